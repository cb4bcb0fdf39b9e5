// Damaged settings files kept aside under a name of their own.
#include "platform/CopieAbimee.h"

#include <system_error>

#include "platform/CheminConfine.h"
#include "platform/DossierJeu.h"
#include "platform/Texte.h"

namespace fs = std::filesystem;

std::optional<fs::path> Garder_Abime(const DossierJeu& Dossier, const std::string& Nom, bool Deplacer,
                                     std::string& Cause) {
    const fs::path chemin = Dossier.Chemin(Nom);
    const std::string base = fs::path(Nom).stem().string(), extension = fs::path(Nom).extension().string();
    std::error_code ec;
    std::optional<std::string> contenu;
    if (!Deplacer) {
        // A link is never followed: what it leads to is not ours to copy.
        if (fs::is_symlink(chemin, ec)) {
            Cause = "le fichier est un lien";
            return std::nullopt;
        }
        contenu = LireFichier(chemin);
        if (!contenu) {
            Cause = "le fichier n'a pas pu être lu";
            return std::nullopt;
        }
    }
    for (int n = 1; n <= 999; ++n) {
        const fs::path essai =
            Dossier.Chemin(base + ".abime" + (n > 1 ? std::to_string(n) : std::string()) + extension);
        if (fs::symlink_status(essai, ec).type() != fs::file_type::not_found) {
            if (contenu && fs::is_regular_file(fs::symlink_status(essai, ec)) &&
                fs::file_size(essai, ec) == contenu->size() && LireFichier(essai) == contenu)
                return essai;
            continue;
        }
        if (!Deplacer) {
            if (!EcrireFichierAtomique(essai, *contenu, &Cause)) return std::nullopt;
            return essai;
        }
        std::error_code erreur;
        fs::rename(chemin, essai, erreur);
        if (erreur) {
            Cause = CauseSysteme(erreur.value());
            return std::nullopt;
        }
        return essai;
    }
    Cause = "les 999 noms de ses copies sont tous pris";
    return std::nullopt;
}

namespace {

// What a thing of the folder is, as the player is told ("un dossier"), or
// nothing for a file the game reads: a file, or a link within the folder
// to one.
std::optional<std::string> Nature_Intrus(const DossierJeu& Dossier, const fs::path& Chemin, bool& Dehors) {
    std::error_code ec;
    const fs::file_status propre = fs::symlink_status(Chemin, ec);
    Dehors = false;
    if (propre.type() == fs::file_type::not_found || fs::is_regular_file(propre)) return std::nullopt;
    auto nature = [](fs::file_type t) -> std::string {
        switch (t) {
        case fs::file_type::directory: return "un dossier";
        case fs::file_type::fifo: return "un tube nommé";
        case fs::file_type::socket: return "une prise réseau locale (socket)";
        case fs::file_type::block:
        case fs::file_type::character: return "un périphérique";
        case fs::file_type::not_found:
        case fs::file_type::none: return "rien";
        case fs::file_type::regular:
        case fs::file_type::symlink:
        case fs::file_type::unknown: break;
        }
        return "autre chose qu'un fichier";
    };
    if (!fs::is_symlink(propre)) return nature(propre.type());
    if (RefusLien(Dossier, Chemin)) {
        Dehors = true;
        return "un lien qui mène hors du dossier du jeu";
    }
    const fs::file_status cible = fs::status(Chemin, ec);
    if (fs::is_regular_file(cible)) return std::nullopt;
    return "un lien qui mène à " + nature(cible.type());
}

}  // namespace

std::optional<IntrusEcarte> Ecarter_Intrus(const DossierJeu& Dossier, const std::string& Nom) {
    // The game runs the text it holds for this file; what stands on disk
    // was told when it was met.
    if (Dossier.Tenu(Nom)) return std::nullopt;
    const fs::path chemin = Dossier.Chemin(Nom);
    bool dehors = false;
    const std::optional<std::string> quoi = Nature_Intrus(Dossier, chemin, dehors);
    if (!quoi) return std::nullopt;
    std::error_code ec;
    const bool lien = fs::is_symlink(fs::symlink_status(chemin, ec));
    const std::string refus = dehors ? *RefusLien(Dossier, chemin)
                                     : "Le fichier « " + Dossier.Nom_Affiche(chemin) + " » est " + *quoi +
                                           ", pas un fichier : le jeu ne le lit pas et ne l'écrit pas.";
    // What the player finds under the copy's name: the link as it is, the
    // folder with all it held.
    const std::string chose = lien ? "Le lien" : *quoi == "un dossier" ? "Le dossier" : "Ce qui s'y trouvait";
    std::string cause;
    if (const auto garde = Garder_Abime(Dossier, Nom, true, cause))
        return IntrusEcarte{refus,
                            chose + " est gardé sous « " + Dossier.Nom_Affiche(*garde) + " »" +
                                (*quoi == "un dossier" ? ", avec ce qu'il contient." : "."),
                            *quoi};
    // Left in place, it is still neither read nor written: every read
    // meets it as a missing file.
    return IntrusEcarte{refus, chose + " n'a pas pu être mis de côté : " + cause + ".", *quoi};
}
