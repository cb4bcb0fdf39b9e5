// Reading and writing one key of an INI file through the game folder's
// parsed copy.
#include "rules/ClsFicINI.h"

#include "platform/CheminConfine.h"
#include "platform/DossierJeu.h"
#include "platform/ErreurFichier.h"
#include "platform/Texte.h"

ClsFicINI::ClsFicINI(DossierJeu& dossier) : dossier_(&dossier) {}

const std::string& ClsFicINI::NomComplet() {
    nomComplet_.assign(NomFichier);
    nomComplet_ += Extension;
    return nomComplet_;
}

std::string ClsFicINI::Parametre(std::string_view Nom) {
    std::string valeur;
    try {
        valeur = dossier_->LireCle(NomComplet(), Section, Nom);
    } catch (const ErreurLien&) {
        if (!LienCommeAbsent) throw;
    }
    // The profile functions read through a 255-character buffer.
    std::string_view coupee = PremiersCaracteres(valeur, LongueurMax);
    tronquee_ = coupee.size() < valeur.size();
    if (tronquee_ && RefuserNombresTronques) {
        std::string_view t = Rogner(valeur);
        std::size_t i = (!t.empty() && (t.front() == '-' || t.front() == '+')) ? 1 : 0;
        if (i < t.size() && t[i] == '.') ++i;
        if (i < t.size() && t[i] >= '0' && t[i] <= '9')
            throw ErreurFichier(NomFichier + Extension, "Section [" + Section + "], clé " + std::string(Nom) +
                                                            " : valeur trop longue (plus de " +
                                                            std::to_string(LongueurMax) +
                                                            " caractères) : ce n'est pas un nombre.");
    }
    valeur.resize(coupee.size());  // coupee is the start of valeur
    // Written into the text kept from the last key: no new buffer per key.
    DerniereLecture.assign(Nom);
    DerniereLecture += '=';
    DerniereLecture += valeur;
    return valeur;
}

bool ClsFicINI::Parametre(std::string_view Nom, std::string_view Valeur) {
    try {
        return dossier_->EcrireCle(NomComplet(), Section, Nom, Valeur);
    } catch (const ErreurLien&) {
        if (!LienCommeAbsent) throw;
        return false;
    }
}
