// Reading and writing the game's pace and display settings of Ini_Jeu, and
// the tick and frame intervals the loop waits on.
#include "engine/ClsJeu.h"

#include <algorithm>

#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "rules/ClsFicINI.h"
#include "rules/LectureReglages.h"

std::int16_t ClsJeu::Valeur(const Cle& C) const {
    if (C.Entier) return this->*C.Entier;
    return this->*C.OuiNon ? 1 : 0;
}

ClsJeu::ClsJeu(DossierJeu& dossier) : dossier_(&dossier) {
    LectureReglages l(dossier, FichierIni, SectionIni);
    for (const Cle& c : Cles) {
        if (c.Entier) {
            // Lenient in what it keeps (halves to even), strict in what it
            // takes: a value that is no number, or 0, is the shipped one.
            this->*c.Entier = static_cast<std::int16_t>(l.Nombre(c.Nom, c.Min, c.Max).value_or(c.Livre));
        } else {
            // A switch is on for any number but 0; a text that is no number
            // at all is a switch the file lost.
            this->*c.OuiNon = l.OuiNon(c.Nom).value_or(c.Livre != 0);
        }
    }
    // A range upside down would offer no value: both ends are the shipped
    // ones then.
    auto ranger = [&l](std::int16_t& min, std::int16_t& max, const Cle& cmin, const Cle& cmax) {
        if (min <= max) return;
        l.Faute(cmax.Nom,
                "« " + std::to_string(max) + " » est plus petit que " + cmin.Nom + " (" + std::to_string(min) + ").");
        min = cmin.Livre;
        max = cmax.Livre;
    };
    ranger(FPSMin, FPSMax, Cle_De(&ClsJeu::FPSMin), Cle_De(&ClsJeu::FPSMax));
    ranger(VitesseMin, VitesseMax, Cle_De(&ClsJeu::VitesseMin), Cle_De(&ClsJeu::VitesseMax));
    LectureReglages::Valeurs enUsage;
    for (const Cle& c : Cles) enUsage.emplace_back(c.Nom, std::to_string(Valeur(c)));
    avertissement_ = l.Avertissement("de la vitesse et de l'affichage", enUsage);
}

bool ClsJeu::Ecrire(const char* cle, const std::string& valeur) {
    ClsFicINI ini(*dossier_);
    ini.NomFichier = FichierIni;
    ini.Section = SectionIni;
    ini.LienCommeAbsent = true;
    return ini.Parametre(cle, valeur);
}

bool ClsJeu::Definir_Valeur(const Cle& C, std::int16_t Valeur) {
    if (C.Entier) {
        this->*C.Entier = Valeur;
        return Ecrire(C.Nom, std::to_string(Valeur));
    }
    this->*C.OuiNon = Valeur != 0;
    return Ecrire(C.Nom, Valeur != 0 ? "1" : "0");
}

ClsJeu::Curseur ClsJeu::Curseur_De(const Cle& Min, const Cle& Max, const Cle& Valeur) const {
    const std::int16_t plancher = Valeur.Min, valeur = std::max(this->*Valeur.Entier, plancher);
    const std::int16_t min = std::max(this->*Min.Entier, plancher);
    return {std::min(min, valeur), std::max({min, this->*Max.Entier, valeur}), valeur};
}

ClsJeu::Curseur ClsJeu::Curseur_Vitesse() const {
    return Curseur_De(Cle_De(&ClsJeu::VitesseMin), Cle_De(&ClsJeu::VitesseMax), Cle_De(&ClsJeu::Vitesse));
}

ClsJeu::Curseur ClsJeu::Curseur_FPS() const {
    return Curseur_De(Cle_De(&ClsJeu::FPSMin), Cle_De(&ClsJeu::FPSMax), Cle_De(&ClsJeu::FPS));
}

double ClsJeu::IntervalleTour() const { return Vitesse > 0 ? 1.0 / Vitesse : 1.0; }
double ClsJeu::IntervalleTrame() const { return FPS > 0 ? 1.0 / FPS : 1.0; }
