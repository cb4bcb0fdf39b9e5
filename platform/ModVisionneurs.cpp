// Showing a file, folder, page or address: the desktop's program first,
// the game's own viewer otherwise, and a clear word when the file is gone.
#include "platform/ModVisionneurs.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace {

// A file or folder that is not there is the caller's missing file, not a
// missing program: the player is told which one.
bool Present(AvertisseurErreur& Avertisseur, const std::string& Chemin, bool Dossier) {
    std::error_code ec;
    const std::filesystem::path p(Chemin);
    if (Dossier ? std::filesystem::is_directory(p, ec) : std::filesystem::is_regular_file(p, ec)) return true;
    Avertisseur.Erreur((Dossier ? "Le dossier « " : "Le fichier « ") + Chemin + " » est introuvable.");
    return false;
}

// Nothing could show it: the game's words, then the file on a line of its
// own so that the player can find it.
void Introuvable(AvertisseurErreur& Avertisseur, const char* Logiciel, const std::string& Chemin) {
    Avertisseur.Erreur(std::string("Logiciel ") + Logiciel + " introuvable.\n" + Chemin);
}

}  // namespace

namespace ModVisionneurs {

bool Est_Adresse(const std::string& Texte) {
    // A scheme is a letter then letters, digits, "+", "-" or "." up to ":";
    // one letter alone would be a drive name, not a scheme.
    const std::size_t deuxPoints = Texte.find(':');
    if (deuxPoints == std::string::npos || deuxPoints < 2 || !std::isalpha(static_cast<unsigned char>(Texte[0])))
        return false;
    const bool schema = std::all_of(Texte.begin(), Texte.begin() + static_cast<std::ptrdiff_t>(deuxPoints), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
    });
    if (!schema) return false;
    std::string nom = Texte.substr(0, deuxPoints);
    std::transform(nom.begin(), nom.end(), nom.begin(), [](unsigned char c) { return std::tolower(c); });
    return nom != "file";
}

void Ouvrir_Notepad(LanceurExterne& Lanceur, AvertisseurErreur& Avertisseur, const std::string& Chemin) {
    if (!Present(Avertisseur, Chemin, false)) return;
    if (!Lanceur.Ouvrir_Fichier_Texte(Chemin)) Introuvable(Avertisseur, "Notepad", Chemin);
}

void Ouvrir_Explorer(LanceurExterne& Lanceur, AvertisseurErreur& Avertisseur, const std::string& Chemin) {
    if (!Present(Avertisseur, Chemin, true)) return;
    if (!Lanceur.Ouvrir_Dossier(Chemin)) Introuvable(Avertisseur, "Explorer", Chemin);
}

void Ouvrir_Navigateur(LanceurExterne& Lanceur, AvertisseurErreur& Avertisseur, const std::string& Chemin) {
    // A page of the game must be there; an address is the browser's.
    if (!Est_Adresse(Chemin) && Chemin.rfind("file:", 0) != 0 && !Present(Avertisseur, Chemin, false)) return;
    if (!Lanceur.Ouvrir_Page(Chemin)) Introuvable(Avertisseur, "Internet Explorer", Chemin);
}

}  // namespace ModVisionneurs
