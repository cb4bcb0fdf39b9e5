// The game's own viewer, for the desktop that has no program to show a
// file: the game's HTML pages (tables, pictures, links between the pages),
// its text files read as UTF-8, a folder or an outside address shown as
// its path with a button that copies it. Not modal: the windows behind it
// stay usable, and a box that is up keeps its place above it.
#pragma once

#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/ModVisionneurs.h"

class QLineEdit;
class QPushButton;

// The browser of the window: it reads only the game's own files, never the
// network, relative names from the file shown.
class PageVisionneur : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    QUrl Base;

protected:
    QVariant loadResource(int Type, const QUrl& Nom) override;
};

class FrmVisionneur : public QWidget {
    Q_OBJECT
public:
    // Bureau takes the outside addresses the pages link to (none: they are
    // shown here).
    explicit FrmVisionneur(LanceurExterne* Bureau, QWidget* parent = nullptr);

    // Shows the file (or the address) as a new step of the history, or
    // shows it again when it is the one shown (a page written afresh).
    // False when it cannot be read.
    bool Afficher(GenreVue Genre, const std::string& Chemin);
    // What is shown: its kind as asked, and its path or address.
    GenreVue Genre() const { return historique_.empty() ? GenreVue::Page : historique_[position_].Genre; }
    std::string Chemin() const { return historique_.empty() ? std::string() : historique_[position_].Chemin; }

    QPushButton* CmdPrecedent = nullptr;
    QPushButton* CmdSuivant = nullptr;
    QLineEdit* TxtChemin = nullptr;
    QPushButton* CmdCopier = nullptr;
    QPushButton* CmdFermer = nullptr;
    PageVisionneur* Page = nullptr;

private:
    struct Vue {
        GenreVue Genre;
        std::string Chemin;
    };
    // A new step of the history, after the one shown.
    void Ajouter(const Vue& v);
    bool Montrer(const Vue& v);
    void Montrer_Introuvable(const QString& Chemin);
    bool Montrer_Fichier(const QString& Chemin);
    void Montrer_Dossier(const QString& Chemin);
    void Montrer_Adresse(const QString& Adresse);
    void Montrer_Html(const QString& Html, const QUrl& Base, const QString& Titre);
    void Suivre_Lien(const QUrl& Lien);
    void Aller(int Pas);
    void Actualiser_Boutons();

    LanceurExterne* bureau_;
    std::vector<Vue> historique_;
    std::size_t position_ = 0;
};
