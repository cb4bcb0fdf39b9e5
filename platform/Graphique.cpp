// Finding a picture file in the game folder and decoding it into a surface,
// or saying it is missing.
#include "platform/Graphique.h"

#include <cctype>
#include <system_error>

#include "platform/CheminConfine.h"
#include "platform/DossierJeu.h"

std::filesystem::path Graphique::Chemin(std::string_view relatif) const { return dossier_->Chemin(relatif); }

bool Graphique::Existe(std::string_view relatif) const {
    std::error_code ec;
    // A path that leaves the game folder counts as missing. The error_code overloads never throw,
    // and a failing file_size returns the all-ones value, which is above zero, so the final !ec is
    // what rejects that case.
    auto confine = CheminDansDossier(*dossier_, relatif);
    if (!confine) return false;
    const auto& chemin = *confine;
    return std::filesystem::is_regular_file(chemin, ec) && std::filesystem::file_size(chemin, ec) > 0 && !ec;
}

std::optional<Surface> Graphique::Essayer(std::string_view relatif) const {
    // Cleared first so that a reason left by an earlier call is never reported for this one; a
    // missing file returns with it still empty.
    decodeur_->Raison.clear();
    if (!CheminDansDossier(*dossier_, relatif)) {
        decodeur_->Raison = "le chemin sort du dossier du jeu.";
        return std::nullopt;
    }
    if (!Existe(relatif)) return std::nullopt;
    auto image = decodeur_->Decoder(Chemin(relatif));
    if (image && image->Vide()) {
        if (decodeur_->Raison.empty()) decodeur_->Raison = "l'image est vide.";
        return std::nullopt;
    }
    return image;
}

Surface Graphique::Charger(std::string_view relatif) const {
    if (auto image = Essayer(relatif)) return std::move(*image);
    auto chemin = Chemin(relatif);
    std::error_code ec;
    // The checks run again in Essayer's order to name what failed. The decoder's reason is kept
    // only for a file that is present and not empty, and every branch leaves the text non-empty
    // for front() below: "le fichier est vide." becomes "Le fichier est vide.".
    std::string raison = decodeur_->Raison;
    if (!CheminDansDossier(*dossier_, relatif)) raison = "le chemin sort du dossier du jeu.";
    else if (!std::filesystem::is_regular_file(chemin, ec)) raison = "le fichier est introuvable.";
    else if (std::filesystem::file_size(chemin, ec) == 0) raison = "le fichier est vide.";
    else if (raison.empty()) raison = "ce n'est pas une image BMP lisible.";
    raison.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(raison.front())));
    throw ErreurImage("Le fichier image :\n" + chemin.string() + "\nne peut être chargé.\n" + raison, chemin);
}
