// The desktop's programs and its error box: files, folders and pages handed
// to the desktop's own opener (an argument vector, no command line is
// built), errors in a critical message box titled with the application's
// name. An opener that gives up after it started (it found no program for
// the file) hands the file to the game's own viewer.
#pragma once

#include <QObject>
#include <QString>

#include "platform/ModVisionneurs.h"

class LanceurQt : public LanceurExterne {
public:
    // Secours shows what the opener gave up on (none: nothing more is
    // done). Ouvreur is the desktop's opener program, found on the path
    // when empty; where there is none, Qt's own desktop services are asked.
    explicit LanceurQt(VisionneurInterne* Secours = nullptr, QString Ouvreur = {});
    ~LanceurQt() override;
    bool Ouvrir_Fichier_Texte(const std::string& Chemin) override;
    bool Ouvrir_Dossier(const std::string& Chemin) override;
    bool Ouvrir_Page(const std::string& Adresse) override;
    // How many openers are still running.
    int EnCours() const;

private:
    bool Ouvrir(GenreVue Genre, const std::string& Chemin);

    VisionneurInterne* secours_;
    QString ouvreur_;
    // Parent of the openers still running.
    QObject processus_;
};

class AvertisseurQt : public AvertisseurErreur {
public:
    void Erreur(const std::string& Message) override;
    void Erreur_Titre(const std::string& Message, const std::string& Titre) override;
};
