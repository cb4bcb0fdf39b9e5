// Showing the game's files to the player: a text file, a folder, a page or
// an address. The desktop's own programs come first (started by the
// platform layer, never through a shell command line); where the desktop
// has none, the game's own viewer shows the file. Only when nothing at all
// could show it is the player told so, with the file's path, and the caller
// goes on. A file or folder that does not exist is reported as such,
// before any program is asked.
#pragma once

#include <string>

// What is shown: the three kinds the desktop has a program for.
enum class GenreVue { Texte, Dossier, Page };

// The desktop's programs; false when it has none for the file.
class LanceurExterne {
public:
    virtual ~LanceurExterne() = default;
    virtual bool Ouvrir_Fichier_Texte(const std::string& Chemin) = 0;
    virtual bool Ouvrir_Dossier(const std::string& Chemin) = 0;
    // The browser is asked for a maximised window.
    virtual bool Ouvrir_Page(const std::string& Adresse) = 0;
};

// The game's own viewer; false when it cannot show the file either.
class VisionneurInterne {
public:
    virtual ~VisionneurInterne() = default;
    virtual bool Afficher(GenreVue Genre, const std::string& Chemin) = 0;
};

// The desktop first, the game's own viewer where the desktop has nothing.
class LanceurSecouru : public LanceurExterne {
public:
    // Both must outlive this object.
    LanceurSecouru(LanceurExterne& Bureau, VisionneurInterne& Secours) : bureau_(Bureau), secours_(Secours) {}
    bool Ouvrir_Fichier_Texte(const std::string& Chemin) override {
        return bureau_.Ouvrir_Fichier_Texte(Chemin) || secours_.Afficher(GenreVue::Texte, Chemin);
    }
    bool Ouvrir_Dossier(const std::string& Chemin) override {
        return bureau_.Ouvrir_Dossier(Chemin) || secours_.Afficher(GenreVue::Dossier, Chemin);
    }
    bool Ouvrir_Page(const std::string& Adresse) override {
        return bureau_.Ouvrir_Page(Adresse) || secours_.Afficher(GenreVue::Page, Adresse);
    }

private:
    LanceurExterne& bureau_;
    VisionneurInterne& secours_;
};

// A message box with the critical-stop icon and the application title.
class AvertisseurErreur {
public:
    virtual ~AvertisseurErreur() = default;
    virtual void Erreur(const std::string& Message) = 0;
    // The same with a title of its own; an empty title keeps the
    // application's.
    virtual void Erreur_Titre(const std::string& Message, const std::string& Titre) { Erreur(Message); }
};

namespace ModVisionneurs {

void Ouvrir_Notepad(LanceurExterne& Lanceur, AvertisseurErreur& Avertisseur, const std::string& Chemin);
void Ouvrir_Explorer(LanceurExterne& Lanceur, AvertisseurErreur& Avertisseur, const std::string& Chemin);
// A path (a page or a picture of the game) or an address with its scheme
// ("https:", "mailto:").
void Ouvrir_Navigateur(LanceurExterne& Lanceur, AvertisseurErreur& Avertisseur, const std::string& Chemin);

// True when Texte is an address with a scheme of its own ("https://...",
// "mailto:..."), false for a path ("file:" addresses count as paths).
bool Est_Adresse(const std::string& Texte);

}  // namespace ModVisionneurs
