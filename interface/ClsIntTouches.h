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
#include <vector>

#include "ai/ModDialogue.h"
#include "rules/ClsJeuParam.h"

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
    std::array<std::int16_t, ClsJeuParam::NombreGisementsAtteignables> ToucheTrouverRessource{};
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

// What a key does when pressed. A few actions serve several keys, told
// apart by the key's Parametre: the window (0 building, 1 resources, 2
// character sheet, 3 skills, 4 inventory, 5 bestiary), the deposit kind,
// the target (0 character, 1 house, 2 castle), the direction (0 up, 1
// down, 2 left, 3 right). The Soldats actions are given to the soldiers'
// keys, which the table marks (LiaisonTouche::Soldats).
enum class ActionTouche : std::uint8_t {
    Quitter,
    ZoomNormal,
    ZoomPlus,
    ZoomMoins,
    Fenetre,
    FenetresFermer,
    RetourChateau,
    RetourMaison,
    TrouverRessource,
    AttaquerProche,
    TrouverTresor,
    ModeAuto,
    Aide,
    Arret,
    Chargez,
    Attitude,
    Formation,
    ArgentDeposer,
    ArgentRecuperer,
    DemolirMaison,
    Conseil,
    Menu,
    CaptureEcran,
    SauvegarderMonde,
    PleinEcran,
    ChangerPersonnage,
    Direction,
    Objets,        // the first item key: NombreTouchesObjets codes from it
    NombreObjets,  // a count, not a key: it does nothing of its own
    SoldatsToutes,
    SoldatsMemeType,
    SoldatsEnArme,
    SoldatsEcran,
    SoldatsReposes,
    SoldatsEnArret,
    SoldatsRapides,
    SoldatsNonAffectees,
    SoldatsTerrestres,
    SoldatsVolants,
    SoldatsDefensifs,
    SoldatsOffensifs,
    SoldatsSupprimer,
    Nombre  // not an action: how many there are
};

// One key binding: its name in each player's bindings file (Ini_Touches,
// Ini_Touches_J1, Ini_Touches_J2, which all hold every key), the field
// that keeps its code (none for the eight resource keys, which keep theirs
// in ToucheTrouverRessource at rank Parametre), what it does, the layout
// key of the button tooltip that names it ("" when none does), and whether
// it is a soldiers' key: one that acts with Ctrl only, while the character
// has a living summoned creature, and whose code otherwise falls through
// to the other keys. The table says so of each row, whatever the action's
// place among the others.
struct LiaisonTouche {
    std::string_view Nom;
    std::int16_t TouchesJeu::*Champ = nullptr;
    ActionTouche Action = ActionTouche::Nombre;
    std::int16_t Parametre = 0;
    std::string_view InfoBulle = {};
    bool Soldats = false;

    std::int16_t& Dans(TouchesJeu& t) const {
        return Champ ? t.*Champ : t.ToucheTrouverRessource[static_cast<std::size_t>(Parametre)];
    }
};

// Each key names exactly one field (or one resource key of the eight) and
// an action, no name and no field twice; the keys of one action are all
// soldiers' keys or none.
template <std::size_t N>
constexpr bool Liaisons_Conformes(const std::array<LiaisonTouche, N>& t) {
    for (std::size_t i = 0; i < N; ++i) {
        const bool champ = t[i].Champ != nullptr;
        const bool ressource = t[i].Action == ActionTouche::TrouverRessource && t[i].Parametre >= 0 &&
                               t[i].Parametre < ClsJeuParam::NombreGisementsAtteignables;
        if (champ == ressource || t[i].Nom.empty() || t[i].Action >= ActionTouche::Nombre) return false;
        for (std::size_t j = 0; j < i; ++j) {
            if (t[j].Nom == t[i].Nom) return false;
            if (t[j].Action == t[i].Action && t[j].Soldats != t[i].Soldats) return false;
            if (champ ? t[j].Champ == t[i].Champ : t[j].Champ == nullptr && t[j].Parametre == t[i].Parametre)
                return false;
        }
    }
    return true;
}

// Every field of TouchesJeu (all of them codes) has its key, and every
// action its key: a field or an action added without its row stops the
// build here.
template <std::size_t N>
constexpr bool Liaisons_Completes(const std::array<LiaisonTouche, N>& t) {
    if (N != sizeof(TouchesJeu) / sizeof(std::int16_t)) return false;
    for (std::size_t a = 0; a < static_cast<std::size_t>(ActionTouche::Nombre); ++a) {
        bool trouvee = false;
        for (const LiaisonTouche& l : t) trouvee = trouvee || l.Action == static_cast<ActionTouche>(a);
        if (!trouvee) return false;
    }
    return true;
}

// The game's key bindings, in the order the dispatcher tries them (with
// the same code given to two keys in a file, the first one here acts):
// the only list of them. The files are read, the keys counted and named,
// the tooltips checked and the actions dispatched from it.
inline constexpr std::array LiaisonsTouches = [] {
    using L = LiaisonTouche;
    using A = ActionTouche;
    return std::array{
        L{"ToucheQuitter", &TouchesJeu::ToucheQuitter, A::Quitter, 0, "BoutonMenuInfoBulle2"},
        L{"ToucheZoomNormal", &TouchesJeu::ToucheZoomNormal, A::ZoomNormal},
        L{"ToucheZoomPlus", &TouchesJeu::ToucheZoomPlus, A::ZoomPlus},
        L{"ToucheZoomMoins", &TouchesJeu::ToucheZoomMoins, A::ZoomMoins},
        L{"ToucheFenetreBatiment", &TouchesJeu::ToucheFenetreBatiment, A::Fenetre, 0, "BoutonInfosInfoBulle1"},
        L{"ToucheFenetreRessources", &TouchesJeu::ToucheFenetreRessources, A::Fenetre, 1, "BoutonInfosInfoBulle2"},
        L{"ToucheFenetrePersonnage", &TouchesJeu::ToucheFenetrePersonnage, A::Fenetre, 2, "BoutonInfosInfoBulle3"},
        L{"ToucheFenetreCompetences", &TouchesJeu::ToucheFenetreCompetences, A::Fenetre, 3, "BoutonInfosInfoBulle4"},
        L{"ToucheFenetreInventaire", &TouchesJeu::ToucheFenetreInventaire, A::Fenetre, 4, "BoutonInfosInfoBulle5"},
        L{"ToucheFenetreBestiaire", &TouchesJeu::ToucheFenetreBestiaire, A::Fenetre, 5, "BoutonInfosInfoBulle6"},
        L{"ToucheFenetresFermer", &TouchesJeu::ToucheFenetresFermer, A::FenetresFermer},
        L{"ToucheRetourChateau", &TouchesJeu::ToucheRetourChateau, A::RetourChateau, 0, "BoutonDeplacementInfoBulle1"},
        L{"ToucheRetourMaison", &TouchesJeu::ToucheRetourMaison, A::RetourMaison, 0, "BoutonDeplacementInfoBulle2"},
        L{"ToucheTrouverRessource1", nullptr, A::TrouverRessource, 0, "BoutonDeplacementInfoBulle3"},
        L{"ToucheTrouverRessource2", nullptr, A::TrouverRessource, 1, "BoutonDeplacementInfoBulle4"},
        L{"ToucheTrouverRessource3", nullptr, A::TrouverRessource, 2, "BoutonDeplacementInfoBulle5"},
        L{"ToucheTrouverRessource4", nullptr, A::TrouverRessource, 3, "BoutonDeplacementInfoBulle6"},
        L{"ToucheTrouverRessource5", nullptr, A::TrouverRessource, 4, "BoutonDeplacementInfoBulle7"},
        L{"ToucheTrouverRessource6", nullptr, A::TrouverRessource, 5, "BoutonDeplacementInfoBulle8"},
        L{"ToucheTrouverRessource7", nullptr, A::TrouverRessource, 6, "BoutonDeplacementInfoBulle9"},
        L{"ToucheTrouverRessource8", nullptr, A::TrouverRessource, 7, "BoutonDeplacementInfoBulle10"},
        L{"ToucheTrouverAttaquerPerso", &TouchesJeu::ToucheTrouverAttaquerPerso, A::AttaquerProche, 0,
          "BoutonDeplacementInfoBulle11"},
        L{"ToucheTrouverAttaquerMaison", &TouchesJeu::ToucheTrouverAttaquerMaison, A::AttaquerProche, 1,
          "BoutonDeplacementInfoBulle12"},
        L{"ToucheTrouverAttaquerChateau", &TouchesJeu::ToucheTrouverAttaquerChateau, A::AttaquerProche, 2,
          "BoutonDeplacementInfoBulle13"},
        L{"ToucheTrouverTresor", &TouchesJeu::ToucheTrouverTresor, A::TrouverTresor, 0, "BoutonDeplacementInfoBulle14"},
        L{"ToucheModeAuto", &TouchesJeu::ToucheModeAuto, A::ModeAuto, 0, "BoutonDeplacementInfoBulle15"},
        L{"ToucheAide", &TouchesJeu::ToucheAide, A::Aide, 0, "BoutonDeplacementInfoBulle16"},
        L{"ToucheArret", &TouchesJeu::ToucheArret, A::Arret, 0, "BoutonDeplacementInfoBulle17"},
        L{"ToucheChargez", &TouchesJeu::ToucheChargez, A::Chargez, 0, "BoutonDeplacementInfoBulle18"},
        L{"ToucheDefinirAttitude", &TouchesJeu::ToucheDefinirAttitude, A::Attitude, 0, "BoutonDeplacementInfoBulle19"},
        L{"ToucheDefinirFormation", &TouchesJeu::ToucheDefinirFormation, A::Formation, 0,
          "BoutonDeplacementInfoBulle20"},
        L{"ToucheArgentDeposer", &TouchesJeu::ToucheArgentDeposer, A::ArgentDeposer},
        L{"ToucheArgentRecuperer", &TouchesJeu::ToucheArgentRecuperer, A::ArgentRecuperer},
        L{"ToucheDemolirMaison", &TouchesJeu::ToucheDemolirMaison, A::DemolirMaison},
        L{"ToucheAfficherConseil", &TouchesJeu::ToucheAfficherConseil, A::Conseil},
        L{"ToucheMenu", &TouchesJeu::ToucheMenu, A::Menu, 0, "BoutonInfosInfoBulle7"},
        L{"ToucheCaptureEcran", &TouchesJeu::ToucheCaptureEcran, A::CaptureEcran},
        L{"ToucheSauvegarderMonde", &TouchesJeu::ToucheSauvegarderMonde, A::SauvegarderMonde, 0,
          "BoutonMenuInfoBulle1"},
        L{"ToucheInterfacePleinEcran", &TouchesJeu::ToucheInterfacePleinEcran, A::PleinEcran},
        L{"ToucheChangerPersonnage", &TouchesJeu::ToucheChangerPersonnage, A::ChangerPersonnage},
        L{"ToucheDirectionHaut", &TouchesJeu::ToucheDirectionHaut, A::Direction},
        L{"ToucheDirectionBas", &TouchesJeu::ToucheDirectionBas, A::Direction, 1},
        L{"ToucheDirectionGauche", &TouchesJeu::ToucheDirectionGauche, A::Direction, 2},
        L{"ToucheDirectionDroite", &TouchesJeu::ToucheDirectionDroite, A::Direction, 3},
        L{"ToucheObjets", &TouchesJeu::ToucheObjets, A::Objets},
        L{"NombreTouchesObjets", &TouchesJeu::NombreTouchesObjets, A::NombreObjets},
        L{"ToucheSoldatsToutes", &TouchesJeu::ToucheSoldatsToutes, A::SoldatsToutes, 0, {}, true},
        L{"ToucheSoldatsMemeType", &TouchesJeu::ToucheSoldatsMemeType, A::SoldatsMemeType, 0, {}, true},
        L{"ToucheSoldatsEnArme", &TouchesJeu::ToucheSoldatsEnArme, A::SoldatsEnArme, 0, {}, true},
        L{"ToucheSoldatsEcran", &TouchesJeu::ToucheSoldatsEcran, A::SoldatsEcran, 0, {}, true},
        L{"ToucheSoldatsReposes", &TouchesJeu::ToucheSoldatsReposes, A::SoldatsReposes, 0, {}, true},
        L{"ToucheSoldatsEnArret", &TouchesJeu::ToucheSoldatsEnArret, A::SoldatsEnArret, 0, {}, true},
        L{"ToucheSoldatsRapides", &TouchesJeu::ToucheSoldatsRapides, A::SoldatsRapides, 0, {}, true},
        L{"ToucheSoldatsNonAffectees", &TouchesJeu::ToucheSoldatsNonAffectees, A::SoldatsNonAffectees, 0, {}, true},
        L{"ToucheSoldatsTerrestres", &TouchesJeu::ToucheSoldatsTerrestres, A::SoldatsTerrestres, 0, {}, true},
        L{"ToucheSoldatsVolants", &TouchesJeu::ToucheSoldatsVolants, A::SoldatsVolants, 0, {}, true},
        L{"ToucheSoldatsDefensifs", &TouchesJeu::ToucheSoldatsDefensifs, A::SoldatsDefensifs, 0, {}, true},
        L{"ToucheSoldatsOffensifs", &TouchesJeu::ToucheSoldatsOffensifs, A::SoldatsOffensifs, 0, {}, true},
        L{"ToucheSoldatsSupprimer", &TouchesJeu::ToucheSoldatsSupprimer, A::SoldatsSupprimer, 0, {}, true},
    };
}();
static_assert(Liaisons_Conformes(LiaisonsTouches),
              "each key of the bindings table names its own field, once, and one action's keys share their column");
static_assert(Liaisons_Completes(LiaisonsTouches), "every field of TouchesJeu and every action has its key");

class ClsIntTouches : public TouchesJeu {
public:
    static constexpr std::int16_t NombreTouches = static_cast<std::int16_t>(LiaisonsTouches.size());
    // Key names in the file's order.
    static const std::array<std::string_view, NombreTouches>& Noms();

    // Reads the bindings file (section "Touches"): the leading number of
    // each value. A key missing, or whose value is no number or does not
    // fit a 16-bit code, is 0 (it matches no key) and is listed in
    // Touches_Illisibles. A number too long to read whole throws
    // ErreurFichier (the whole file is refused). A link out of the game
    // folder, a folder or anything else that is no file in the file's
    // place is moved aside (Ecarter_Intrus) and every key is missing, as
    // in a file emptied. Two players sharing the keyboard
    // each have their own file.
    explicit ClsIntTouches(DossierJeu& Dossier, std::string_view Fichier = "Ini_Touches");
    // Reads the bindings file Fichier ("Ini_Touches_J1") and mends it from
    // the shipped one when it is damaged, emptied, a link or a folder:
    // each key it cannot give (missing, blank, no number) takes its shipped
    // code, the player's own keys that read are kept, the damaged copy is
    // kept aside and the file written again. Two actions of one kind (with
    // Ctrl or without) on one code: one keeps it, the other stays unbound
    // (0), and the text names both; a mended key yields to the player's. Returns what the
    // player is told, "" when the file was read whole; throws ErreurFichier
    // when it can be neither read nor mended (a read-only folder).
    static std::string Mettre_En_Etat(DossierJeu& Dossier, std::string_view Fichier);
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

    // The keys of the file that could not be read (missing, or no key
    // code), in the table's order: each is 0.
    const std::vector<std::string>& Touches_Illisibles() const { return Illisibles_; }
    // What the player is to be told of them: the file, the keys and what
    // is wrong with each; "" when every key was read.
    std::string Avertissement() const;

    // The key that code Touche presses: among the soldier keys or among
    // the others, the first in the table's order; none for 0.
    const LiaisonTouche* Liaison(std::int16_t Touche, bool Soldats) const;

private:
    // One key press: the pressed code and what Presser_Touche was given.
    struct Appui {
        std::int16_t Touche;
        Partie& Main;
        const ModSavPerso& SavPerso;
        ClsInterface& Interface;
        ClsJeuMessages& Messages;
        ClsInterface& Interface0;
        ClsJeuMessages& Messages0;
        std::int32_t& NoPerso;
        std::int32_t DernierPerso;
        bool Ctrl, Shift, Alt;
        bool& SelectionActive;
        ModDialogue::Groupe& Selection;
        std::int16_t NumeroJoueur;
    };
    void Agir(const LiaisonTouche& l, Appui& a);
    // The keys that give the character an order.
    void Ordre(const LiaisonTouche& l, Appui& a);
    void Touches_Soldats(ActionTouche Action, Appui& a);
    void Touche_Objets(Appui& a);
    void Changer_Personnage(Appui& a);
    static void Afficher_Conseil(ClsJeuMessages& Messages0);

    std::string Fichier_;
    // The refusal of a link out of the game folder and where it went ("" when the file is none).
    std::string Lien_;
    std::vector<std::string> Illisibles_, Details_;
};
