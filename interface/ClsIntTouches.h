// The game's key bindings (Ini_Touches, its keys in a fixed order, each a
// DirectInput key code) and the dispatcher that turns the key pressed in a
// pass into an action: orders to the player's character and its summoned
// creatures, windows and view, soldier selection, item shortcuts, saving,
// screenshots and quitting.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ai/ModDialogue.h"

class ClsInterface;
class ClsJeuMessages;
class DossierJeu;
class ModSavPerso;
class Partie;

// The keys of one player, each a DirectInput key code (0 matches no key).
struct TouchesJeu {
    std::int16_t ToucheQuitter = 0, ToucheZoomNormal = 0, ToucheZoomPlus = 0, ToucheZoomMoins = 0,
                 ToucheFenetreBatiment = 0, ToucheFenetrePersonnage = 0, ToucheFenetreRessources = 0,
                 ToucheFenetreCompetences = 0, ToucheFenetreInventaire = 0, ToucheFenetreBestiaire = 0,
                 ToucheFenetresFermer = 0, ToucheRetourChateau = 0, ToucheRetourMaison = 0;
    std::array<std::int16_t, 8> ToucheTrouverRessource{};
    std::int16_t ToucheTrouverAttaquerPerso = 0, ToucheTrouverAttaquerMaison = 0, ToucheTrouverAttaquerChateau = 0,
                 ToucheTrouverTresor = 0, ToucheModeAuto = 0, ToucheAide = 0, ToucheArret = 0, ToucheChargez = 0,
                 ToucheDefinirAttitude = 0, ToucheDefinirFormation = 0, ToucheArgentDeposer = 0,
                 ToucheArgentRecuperer = 0, ToucheDemolirMaison = 0, ToucheAfficherConseil = 0, ToucheMenu = 0,
                 ToucheCaptureEcran = 0, ToucheSauvegarderMonde = 0, ToucheInterfacePleinEcran = 0,
                 ToucheChangerPersonnage = 0, ToucheDirectionHaut = 0, ToucheDirectionBas = 0,
                 ToucheDirectionGauche = 0, ToucheDirectionDroite = 0, ToucheObjets = 0, NombreTouchesObjets = 0,
                 ToucheSoldatsToutes = 0, ToucheSoldatsMemeType = 0, ToucheSoldatsEnArme = 0, ToucheSoldatsEcran = 0,
                 ToucheSoldatsReposes = 0, ToucheSoldatsEnArret = 0, ToucheSoldatsRapides = 0,
                 ToucheSoldatsNonAffectees = 0, ToucheSoldatsTerrestres = 0, ToucheSoldatsVolants = 0,
                 ToucheSoldatsDefensifs = 0, ToucheSoldatsOffensifs = 0, ToucheSoldatsSupprimer = 0;
};

// One key of the bindings file: its name there and the field that keeps
// it, or the rank of the resource key it is among the eight.
struct LiaisonTouche {
    std::string_view Nom;
    std::int16_t TouchesJeu::*Champ = nullptr;
    std::int16_t Ressource = -1;

    std::int16_t& Dans(TouchesJeu& t) const {
        return Champ ? t.*Champ : t.ToucheTrouverRessource[static_cast<std::size_t>(Ressource)];
    }
};

// Each key names exactly one field (or one resource key of the eight),
// no name and no field twice.
template <std::size_t N>
constexpr bool Liaisons_Conformes(const std::array<LiaisonTouche, N>& t) {
    for (std::size_t i = 0; i < N; ++i) {
        const bool champ = t[i].Champ != nullptr, ressource = t[i].Ressource >= 0 && t[i].Ressource < 8;
        if (champ == ressource || t[i].Nom.empty()) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (t[j].Nom == t[i].Nom) return false;
            if (champ ? t[j].Champ == t[i].Champ : t[j].Ressource == t[i].Ressource) return false;
        }
    }
    return true;
}

// The bindings file's keys in its order: the only list of them. The file
// is read and written, the keys counted and named from it.
inline constexpr std::array LiaisonsTouches{
    LiaisonTouche{"ToucheQuitter", &TouchesJeu::ToucheQuitter},
    LiaisonTouche{"ToucheZoomNormal", &TouchesJeu::ToucheZoomNormal},
    LiaisonTouche{"ToucheZoomPlus", &TouchesJeu::ToucheZoomPlus},
    LiaisonTouche{"ToucheZoomMoins", &TouchesJeu::ToucheZoomMoins},
    LiaisonTouche{"ToucheFenetreBatiment", &TouchesJeu::ToucheFenetreBatiment},
    LiaisonTouche{"ToucheFenetrePersonnage", &TouchesJeu::ToucheFenetrePersonnage},
    LiaisonTouche{"ToucheFenetreRessources", &TouchesJeu::ToucheFenetreRessources},
    LiaisonTouche{"ToucheFenetreCompetences", &TouchesJeu::ToucheFenetreCompetences},
    LiaisonTouche{"ToucheFenetreInventaire", &TouchesJeu::ToucheFenetreInventaire},
    LiaisonTouche{"ToucheFenetreBestiaire", &TouchesJeu::ToucheFenetreBestiaire},
    LiaisonTouche{"ToucheFenetresFermer", &TouchesJeu::ToucheFenetresFermer},
    LiaisonTouche{"ToucheRetourChateau", &TouchesJeu::ToucheRetourChateau},
    LiaisonTouche{"ToucheRetourMaison", &TouchesJeu::ToucheRetourMaison},
    LiaisonTouche{"ToucheTrouverRessource1", nullptr, 0},
    LiaisonTouche{"ToucheTrouverRessource2", nullptr, 1},
    LiaisonTouche{"ToucheTrouverRessource3", nullptr, 2},
    LiaisonTouche{"ToucheTrouverRessource4", nullptr, 3},
    LiaisonTouche{"ToucheTrouverRessource5", nullptr, 4},
    LiaisonTouche{"ToucheTrouverRessource6", nullptr, 5},
    LiaisonTouche{"ToucheTrouverRessource7", nullptr, 6},
    LiaisonTouche{"ToucheTrouverRessource8", nullptr, 7},
    LiaisonTouche{"ToucheTrouverAttaquerPerso", &TouchesJeu::ToucheTrouverAttaquerPerso},
    LiaisonTouche{"ToucheTrouverAttaquerMaison", &TouchesJeu::ToucheTrouverAttaquerMaison},
    LiaisonTouche{"ToucheTrouverAttaquerChateau", &TouchesJeu::ToucheTrouverAttaquerChateau},
    LiaisonTouche{"ToucheTrouverTresor", &TouchesJeu::ToucheTrouverTresor},
    LiaisonTouche{"ToucheModeAuto", &TouchesJeu::ToucheModeAuto},
    LiaisonTouche{"ToucheAide", &TouchesJeu::ToucheAide},
    LiaisonTouche{"ToucheArret", &TouchesJeu::ToucheArret},
    LiaisonTouche{"ToucheChargez", &TouchesJeu::ToucheChargez},
    LiaisonTouche{"ToucheDefinirAttitude", &TouchesJeu::ToucheDefinirAttitude},
    LiaisonTouche{"ToucheDefinirFormation", &TouchesJeu::ToucheDefinirFormation},
    LiaisonTouche{"ToucheArgentDeposer", &TouchesJeu::ToucheArgentDeposer},
    LiaisonTouche{"ToucheArgentRecuperer", &TouchesJeu::ToucheArgentRecuperer},
    LiaisonTouche{"ToucheDemolirMaison", &TouchesJeu::ToucheDemolirMaison},
    LiaisonTouche{"ToucheAfficherConseil", &TouchesJeu::ToucheAfficherConseil},
    LiaisonTouche{"ToucheMenu", &TouchesJeu::ToucheMenu},
    LiaisonTouche{"ToucheCaptureEcran", &TouchesJeu::ToucheCaptureEcran},
    LiaisonTouche{"ToucheSauvegarderMonde", &TouchesJeu::ToucheSauvegarderMonde},
    LiaisonTouche{"ToucheInterfacePleinEcran", &TouchesJeu::ToucheInterfacePleinEcran},
    LiaisonTouche{"ToucheChangerPersonnage", &TouchesJeu::ToucheChangerPersonnage},
    LiaisonTouche{"ToucheDirectionHaut", &TouchesJeu::ToucheDirectionHaut},
    LiaisonTouche{"ToucheDirectionBas", &TouchesJeu::ToucheDirectionBas},
    LiaisonTouche{"ToucheDirectionGauche", &TouchesJeu::ToucheDirectionGauche},
    LiaisonTouche{"ToucheDirectionDroite", &TouchesJeu::ToucheDirectionDroite},
    LiaisonTouche{"ToucheObjets", &TouchesJeu::ToucheObjets},
    LiaisonTouche{"NombreTouchesObjets", &TouchesJeu::NombreTouchesObjets},
    LiaisonTouche{"ToucheSoldatsToutes", &TouchesJeu::ToucheSoldatsToutes},
    LiaisonTouche{"ToucheSoldatsMemeType", &TouchesJeu::ToucheSoldatsMemeType},
    LiaisonTouche{"ToucheSoldatsEnArme", &TouchesJeu::ToucheSoldatsEnArme},
    LiaisonTouche{"ToucheSoldatsEcran", &TouchesJeu::ToucheSoldatsEcran},
    LiaisonTouche{"ToucheSoldatsReposes", &TouchesJeu::ToucheSoldatsReposes},
    LiaisonTouche{"ToucheSoldatsEnArret", &TouchesJeu::ToucheSoldatsEnArret},
    LiaisonTouche{"ToucheSoldatsRapides", &TouchesJeu::ToucheSoldatsRapides},
    LiaisonTouche{"ToucheSoldatsNonAffectees", &TouchesJeu::ToucheSoldatsNonAffectees},
    LiaisonTouche{"ToucheSoldatsTerrestres", &TouchesJeu::ToucheSoldatsTerrestres},
    LiaisonTouche{"ToucheSoldatsVolants", &TouchesJeu::ToucheSoldatsVolants},
    LiaisonTouche{"ToucheSoldatsDefensifs", &TouchesJeu::ToucheSoldatsDefensifs},
    LiaisonTouche{"ToucheSoldatsOffensifs", &TouchesJeu::ToucheSoldatsOffensifs},
    LiaisonTouche{"ToucheSoldatsSupprimer", &TouchesJeu::ToucheSoldatsSupprimer},
};
static_assert(Liaisons_Conformes(LiaisonsTouches), "each key of the bindings table names its own field, once");

class ClsIntTouches : public TouchesJeu {
public:
    static constexpr std::int16_t NombreTouches = static_cast<std::int16_t>(LiaisonsTouches.size());
    // Key names in the file's order.
    static const std::array<std::string_view, NombreTouches>& Noms();

    // Reads the bindings file (section "Touches"): the leading number of
    // each value, 0 for a missing or non-numeric one (it matches no key).
    // Throws ErreurFichier when a value does not fit a 16-bit code. Two
    // players sharing the keyboard each have their own file.
    explicit ClsIntTouches(DossierJeu& Dossier, std::string_view Fichier = "Ini_Touches");
    // The bindings file of local player Joueur (from 0) of Nombre:
    // Ini_Touches alone, Ini_Touches_J1 and Ini_Touches_J2 for two.
    static std::string Fichier_Joueur(std::int16_t Joueur, std::int16_t Nombre);


    // Alt + F4, whatever the bindings.
    static constexpr std::int16_t ToucheF4 = 62;

    // The key Touche was pressed this pass by the player whose character is
    // Main.Persos[NoPerso]. Interface and Messages are that player's; the
    // tip key and the item keys' hover test use the first local player's
    // (Interface0, Messages0). Switching character moves NoPerso (and the
    // characters' JoueurLocal flags). DernierPerso: the last index of
    // Persos (backward wrap). The quit key sets Main.FinPartie. Each
    // character keeps its interface options in its file (SavPerso).
    void Presser_Touche(std::int16_t Touche, Partie& Main, const ModSavPerso& SavPerso, ClsInterface& Interface,
                        ClsJeuMessages& Messages, std::int32_t& NoPerso, std::int32_t DernierPerso, bool Ctrl,
                        bool Shift, bool Alt, bool& SelectionActive, ModDialogue::Groupe& Selection,
                        std::int16_t NumeroJoueur = 0, ClsInterface* Interface0 = nullptr,
                        ClsJeuMessages* Messages0 = nullptr);

    // The field of key k (0-based, file order).
    std::int16_t& Touche(std::int16_t k);
    std::int16_t Touche(std::int16_t k) const;

private:
    // The families of keys Presser_Touche tries in turn; each returns true
    // when the key is one of its own. Vue: quitting, zoom and windows.
    // Ordres: the character's orders. Poste: this machine's services (tip,
    // menu, screenshot, save, full view, changing character).
    bool Touches_Vue(std::int16_t Touche, Partie& Main, ClsInterface& Interface, ClsJeuMessages& Messages);
    bool Touches_Ordres(std::int16_t Touche, Partie& Main, std::int32_t NoPerso, bool Ctrl, bool Shift, bool Alt,
                        bool SelectionActive, const ModDialogue::Groupe& Selection);
    bool Touches_Poste(std::int16_t Touche, Partie& Main, const ModSavPerso& SavPerso, ClsInterface& Interface,
                       ClsJeuMessages& Messages0, std::int32_t& NoPerso, std::int32_t DernierPerso, bool Shift);
    bool Touches_Direction(std::int16_t Touche, Partie& Main, std::int32_t NoPerso);
    bool Touches_Soldats(std::int16_t Touche, Partie& Main, std::int32_t NoPerso, ClsInterface& Interface,
                         std::int16_t NumeroJoueur, bool& SelectionActive, ModDialogue::Groupe& Selection);
    void Touche_Objets(std::int16_t Touche, Partie& Main, std::int32_t NoPerso, const ClsInterface& Interface0);
    void Changer_Personnage(Partie& Main, const ModSavPerso& SavPerso, std::int32_t& NoPerso, std::int32_t DernierPerso,
                            bool Shift, ClsInterface& Interface);
};
