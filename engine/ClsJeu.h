// The settings that pace and shape a game (Ini_Jeu, section [Vitesse]):
// ticks per second, frames per second and the ranges the options window
// offers, fast display, ghosts of non-player characters, the two-player
// modes, and the pause flag of the running game (never stored).
#pragma once

#include <array>
#include <cstdint>
#include <string>

class DossierJeu;

class ClsJeu {
public:
    // Reads Ini_Jeu. A key the file cannot give (missing, no number, out
    // of its bounds) takes its shipped value: a speed or frame rate of 0
    // would run one tick and one picture a second, with sliders that
    // cannot move. Avertissement() then names the file and the keys lost.
    explicit ClsJeu(DossierJeu& dossier);

    std::int16_t FPSMin = 0;
    std::int16_t FPSMax = 0;
    std::int16_t VitesseMin = 0;
    std::int16_t VitesseMax = 0;
    bool Pause = false;
    bool AfficherFantomesPNJ = false;

    // Each setter stores the value unchanged (the ranges bind only the
    // options window's sliders) and writes its key at once: false when the
    // file could not be written (the folder's Cause_Ecriture says why).
    std::int16_t Definir_FPS() const { return FPS; }
    bool Definir_FPS(std::int16_t Valeur);
    std::int16_t Definir_Vitesse() const { return Vitesse; }
    bool Definir_Vitesse(std::int16_t Valeur);
    bool Definir_AffichageRapide() const { return AffichageRapide; }
    bool Definir_AffichageRapide(bool Valeur);
    bool Definir_AfficherFantomesPNJ(bool Valeur);
    bool Definir_Mode2Joueurs() const { return Mode2Joueurs; }
    bool Definir_Mode2Joueurs(bool Valeur);
    bool Definir_Mode2JoueursEcranSepares() const { return Mode2JoueursEcranSepares; }
    bool Definir_Mode2JoueursEcranSepares(bool Valeur);

    // The seconds between two ticks and between two frames. A speed or a
    // frame rate of 0 or less would mean an infinite wait or a division
    // by zero: it counts as 1 per second.
    double IntervalleTour() const;
    double IntervalleTrame() const;

    // What the file cost at the start ("" when every key was read).
    const std::string& Avertissement() const { return avertissement_; }

    static constexpr const char* FichierIni = "Ini_Jeu";
    static constexpr const char* SectionIni = "Vitesse";

    // Every key of the file, described once: the constructor reads them,
    // the setters write them and the options window offers them from this
    // list. A number lies within [Min, Max] or is not read; a switch reads
    // any number, not 0 being on. Livre: the shipped file's value.
    // Options: the name of the options window's control that offers it
    // (a slider for a number, a check box for a switch); none for a key
    // that window does not offer (the ranges are the file's, the
    // two-player modes the setup window's).
    struct Cle {
        const char* Nom;
        // One of the two: a number's field, or a switch's.
        std::int16_t ClsJeu::*Entier;
        bool ClsJeu::*OuiNon;
        std::int16_t Livre, Min, Max;
        const char* Options;
    };
    static const std::array<Cle, 10> Cles;
    // The key whose value is Champ: a field with no row in the table
    // stops the build where it is looked up.
    static consteval const Cle& Cle_De(std::int16_t ClsJeu::*Champ);
    static consteval const Cle& Cle_De(bool ClsJeu::*Champ);
    // The value of a key of the table, as a number (a switch 0 or 1).
    std::int16_t Valeur(const Cle& C) const;
    // Stores the value of a key of the table (a switch: on for any number
    // but 0) and writes it at once, a switch as "1" or "0": false when the
    // file could not be written.
    bool Definir_Valeur(const Cle& C, std::int16_t Valeur);

    // What the options window's speed and frame-rate sliders offer: the
    // file's range, never below the lowest value a key may hold, and
    // widened to the value that runs so that the slider shows it.
    struct Curseur {
        std::int16_t Min, Max, Valeur;
    };
    Curseur Curseur_Vitesse() const;
    Curseur Curseur_FPS() const;

private:
    bool Ecrire(const char* cle, const std::string& valeur);
    Curseur Curseur_De(const Cle& Min, const Cle& Max, const Cle& Valeur) const;

    DossierJeu* dossier_;
    bool AffichageRapide = false;
    std::int16_t FPS = 0;
    std::int16_t Vitesse = 0;
    bool Mode2Joueurs = false;
    bool Mode2JoueursEcranSepares = false;
    std::string avertissement_;
};

// In the order the settings file lists them, which is the order they are
// read in. The lowest speed and frame rate are 1: 0 would stop the clock.
inline constexpr std::array<ClsJeu::Cle, 10> ClsJeu::Cles = {{
    {"AffichageRapide", nullptr, &ClsJeu::AffichageRapide, 0, 0, 1, "CheckAffichageRapide"},
    {"FPS", &ClsJeu::FPS, nullptr, 30, 1, 32767, "SliderFPS"},
    {"FPSMin", &ClsJeu::FPSMin, nullptr, 10, 1, 32767, nullptr},
    {"FPSMax", &ClsJeu::FPSMax, nullptr, 60, 1, 32767, nullptr},
    {"Vitesse", &ClsJeu::Vitesse, nullptr, 20, 1, 32767, "SliderVitesse"},
    {"VitesseMin", &ClsJeu::VitesseMin, nullptr, 5, 1, 32767, nullptr},
    {"VitesseMax", &ClsJeu::VitesseMax, nullptr, 50, 1, 32767, nullptr},
    {"AfficherFantomesPNJ", nullptr, &ClsJeu::AfficherFantomesPNJ, 1, 0, 1, "CheckAfficherFantomes"},
    {"Mode2Joueurs", nullptr, &ClsJeu::Mode2Joueurs, 0, 0, 1, nullptr},
    {"Mode2JoueursEcranSepares", nullptr, &ClsJeu::Mode2JoueursEcranSepares, 0, 0, 1, nullptr},
}};

// A field with no row throws, which no constant expression may: the build
// stops at the look-up.
consteval const ClsJeu::Cle& ClsJeu::Cle_De(std::int16_t ClsJeu::*Champ) {
    for (const Cle& c : Cles)
        if (c.Entier == Champ) return c;
    throw "a field of ClsJeu without its row in ClsJeu::Cles";
}

consteval const ClsJeu::Cle& ClsJeu::Cle_De(bool ClsJeu::*Champ) {
    for (const Cle& c : Cles)
        if (c.OuiNon == Champ) return c;
    throw "a field of ClsJeu without its row in ClsJeu::Cles";
}

inline bool ClsJeu::Definir_FPS(std::int16_t Valeur) { return Definir_Valeur(Cle_De(&ClsJeu::FPS), Valeur); }
inline bool ClsJeu::Definir_Vitesse(std::int16_t Valeur) { return Definir_Valeur(Cle_De(&ClsJeu::Vitesse), Valeur); }
inline bool ClsJeu::Definir_AffichageRapide(bool Valeur) {
    return Definir_Valeur(Cle_De(&ClsJeu::AffichageRapide), Valeur);
}
inline bool ClsJeu::Definir_AfficherFantomesPNJ(bool Valeur) {
    return Definir_Valeur(Cle_De(&ClsJeu::AfficherFantomesPNJ), Valeur);
}
inline bool ClsJeu::Definir_Mode2Joueurs(bool Valeur) { return Definir_Valeur(Cle_De(&ClsJeu::Mode2Joueurs), Valeur); }
inline bool ClsJeu::Definir_Mode2JoueursEcranSepares(bool Valeur) {
    return Definir_Valeur(Cle_De(&ClsJeu::Mode2JoueursEcranSepares), Valeur);
}
