// Reading and writing the game's pace and display settings of Ini_Jeu, and
// the tick and frame intervals the loop waits on.
#include "engine/ClsJeu.h"

#include <algorithm>

#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "rules/ClsFicINI.h"
#include "rules/LectureReglages.h"

// In the order the settings file lists them, which is the order they are
// read in. The lowest speed and frame rate are 1: 0 would stop the clock.
const std::array<ClsJeu::Cle, 10> ClsJeu::Cles = {{
    {"AffichageRapide", nullptr, &ClsJeu::AffichageRapide, 0, 0, 1},
    {"FPS", &ClsJeu::FPS, nullptr, 30, 1, 32767},
    {"FPSMin", &ClsJeu::FPSMin, nullptr, 10, 1, 32767},
    {"FPSMax", &ClsJeu::FPSMax, nullptr, 60, 1, 32767},
    {"Vitesse", &ClsJeu::Vitesse, nullptr, 20, 1, 32767},
    {"VitesseMin", &ClsJeu::VitesseMin, nullptr, 5, 1, 32767},
    {"VitesseMax", &ClsJeu::VitesseMax, nullptr, 50, 1, 32767},
    {"AfficherFantomesPNJ", nullptr, &ClsJeu::AfficherFantomesPNJ, 1, 0, 1},
    {"Mode2Joueurs", nullptr, &ClsJeu::Mode2Joueurs, 0, 0, 1},
    {"Mode2JoueursEcranSepares", nullptr, &ClsJeu::Mode2JoueursEcranSepares, 0, 0, 1},
}};

const ClsJeu::Cle& ClsJeu::Cle_De(std::int16_t ClsJeu::*Champ) {
    return *std::find_if(Cles.begin(), Cles.end(), [Champ](const Cle& c) { return c.Entier == Champ; });
}

const ClsJeu::Cle& ClsJeu::Cle_De(bool ClsJeu::*Champ) {
    return *std::find_if(Cles.begin(), Cles.end(), [Champ](const Cle& c) { return c.OuiNon == Champ; });
}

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

void ClsJeu::Ecrire(const char* cle, const std::string& valeur) {
    ClsFicINI ini(*dossier_);
    ini.NomFichier = FichierIni;
    ini.Section = SectionIni;
    ini.LienCommeAbsent = true;
    ini.Parametre(cle, valeur);
}

void ClsJeu::Definir_Valeur(const Cle& C, std::int16_t Valeur) {
    if (C.Entier) {
        this->*C.Entier = Valeur;
        Ecrire(C.Nom, std::to_string(Valeur));
        return;
    }
    this->*C.OuiNon = Valeur != 0;
    Ecrire(C.Nom, Valeur != 0 ? "1" : "0");
}

ClsJeu::Curseur ClsJeu::Curseur_De(std::int16_t ClsJeu::*Min, std::int16_t ClsJeu::*Max,
                                   std::int16_t ClsJeu::*Valeur) const {
    const std::int16_t plancher = Cle_De(Valeur).Min, valeur = std::max(this->*Valeur, plancher);
    const std::int16_t min = std::max(this->*Min, plancher);
    return {std::min(min, valeur), std::max({min, this->*Max, valeur}), valeur};
}

ClsJeu::Curseur ClsJeu::Curseur_Vitesse() const {
    return Curseur_De(&ClsJeu::VitesseMin, &ClsJeu::VitesseMax, &ClsJeu::Vitesse);
}

ClsJeu::Curseur ClsJeu::Curseur_FPS() const { return Curseur_De(&ClsJeu::FPSMin, &ClsJeu::FPSMax, &ClsJeu::FPS); }

double ClsJeu::IntervalleTour() const { return Vitesse > 0 ? 1.0 / Vitesse : 1.0; }
double ClsJeu::IntervalleTrame() const { return FPS > 0 ? 1.0 / FPS : 1.0; }
