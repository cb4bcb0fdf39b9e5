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
            Cause = erreur.message();
            return std::nullopt;
        }
        return essai;
    }
    Cause = "les 999 noms de ses copies sont tous pris";
    return std::nullopt;
}

std::optional<LienEcarte> Ecarter_Lien(const DossierJeu& Dossier, const std::string& Nom) {
    std::optional<std::string> refus = RefusLien(Dossier, Dossier.Chemin(Nom));
    if (!refus) return std::nullopt;
    std::string cause;
    if (const auto lien = Garder_Abime(Dossier, Nom, true, cause))
        return LienEcarte{*refus, "Le lien est gardé sous « " + Dossier.Nom_Affiche(*lien) + " »."};
    // Left in place, it is still neither read nor written: every read
    // meets the refusal.
    return LienEcarte{*refus, "Le lien n'a pas pu être mis de côté : " + cause + "."};
}
