// The places of the head-up display's buttons that the hit test and the
// drawing tell apart: the order buttons by kind, in groups whose sizes come
// from the rules and the orders (one button per deposit kind the keys
// reach, one per kind of target), and the menu and build buttons whose
// first places do something of their own. The layout file gives their
// positions and tooltips, in this order. (The info buttons, one per window
// kind and the pause, stand beside the window kinds in ClsInterface.h.)
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "ai/ModDialogue.h"
#include "interface/ClsIntTouches.h"
#include "platform/ValeurNommee.h"
#include "rules/ClsJeuParam.h"

// The kinds of order button, in the layout file's order: its tooltips
// BoutonDeplacementInfoBulle1, 2... name the buttons of the first kind,
// then of the next. A kind is its row of GroupesBoutonsOrdre below.
enum class BoutonOrdre : std::uint8_t {
    RentrerChateau,
    RentrerMaison,
    Gisement,  // the nearest deposit, one button per kind the keys reach
    Attaquer,  // the nearest enemy, one button per kind of target
    Tresor,
    ModeAuto,
    Aide,
    Arret,
    Charger,  // the summoned creatures attack the leader's target
    Attitude,
    Formation,
};

// One kind of order button: how many buttons it has, side by side, and
// the action of the keys that give the same orders (a key's Parametre is
// the rank of its button in the kind).
struct GroupeBoutonsOrdre {
    BoutonOrdre Genre;
    std::int16_t Nombre;
    ActionTouche Touche;
};

// Entry i is kind i, of one button at least.
template <std::size_t N>
constexpr bool Groupes_Conformes(const std::array<GroupeBoutonsOrdre, N>& t) {
    for (std::size_t i = 0; i < N; ++i)
        if (t[i].Genre != static_cast<BoutonOrdre>(i) || t[i].Nombre < 1) return false;
    return true;
}

// The kinds stop where the table stops.
template <std::size_t N>
constexpr bool Groupes_Complets(const std::array<GroupeBoutonsOrdre, N>&) {
    return !Valeur_Nommee<static_cast<BoutonOrdre>(N)>();
}

// Every kind of order button, in the order of the kinds: the only list.
inline constexpr std::array GroupesBoutonsOrdre{
    GroupeBoutonsOrdre{BoutonOrdre::RentrerChateau, 1, ActionTouche::RetourChateau},
    GroupeBoutonsOrdre{BoutonOrdre::RentrerMaison, 1, ActionTouche::RetourMaison},
    GroupeBoutonsOrdre{BoutonOrdre::Gisement, ClsJeuParam::NombreGisementsAtteignables, ActionTouche::TrouverRessource},
    GroupeBoutonsOrdre{BoutonOrdre::Attaquer, ModDialogue::CibleChateau + 1, ActionTouche::AttaquerProche},
    GroupeBoutonsOrdre{BoutonOrdre::Tresor, 1, ActionTouche::TrouverTresor},
    GroupeBoutonsOrdre{BoutonOrdre::ModeAuto, 1, ActionTouche::ModeAuto},
    GroupeBoutonsOrdre{BoutonOrdre::Aide, 1, ActionTouche::Aide},
    GroupeBoutonsOrdre{BoutonOrdre::Arret, 1, ActionTouche::Arret},
    GroupeBoutonsOrdre{BoutonOrdre::Charger, 1, ActionTouche::Chargez},
    GroupeBoutonsOrdre{BoutonOrdre::Attitude, 1, ActionTouche::Attitude},
    GroupeBoutonsOrdre{BoutonOrdre::Formation, 1, ActionTouche::Formation},
};
static_assert(Groupes_Conformes(GroupesBoutonsOrdre), "entry i of the table is kind i of BoutonOrdre");
static_assert(Groupes_Complets(GroupesBoutonsOrdre), "one group for every kind of BoutonOrdre");

// How many order buttons the game knows: what each layout file gives.
inline constexpr std::int16_t NombreBoutonsOrdre = [] {
    std::int16_t n = 0;
    for (const GroupeBoutonsOrdre& g : GroupesBoutonsOrdre) n = static_cast<std::int16_t>(n + g.Nombre);
    return n;
}();

// Order button i: its kind and its rank among the buttons of its kind.
struct PlaceBoutonOrdre {
    BoutonOrdre Genre;
    std::int16_t Rang;
};

// Nothing past the last button the game knows (a layout may give more:
// they do nothing).
constexpr std::optional<PlaceBoutonOrdre> Place_Bouton_Ordre(std::size_t i) {
    for (const GroupeBoutonsOrdre& g : GroupesBoutonsOrdre) {
        if (i < static_cast<std::size_t>(g.Nombre)) return PlaceBoutonOrdre{g.Genre, static_cast<std::int16_t>(i)};
        i -= static_cast<std::size_t>(g.Nombre);
    }
    return std::nullopt;
}

// The first button of a kind.
constexpr std::size_t Premier_Bouton_Ordre(BoutonOrdre Genre) {
    std::size_t i = 0;
    for (const GroupeBoutonsOrdre& g : GroupesBoutonsOrdre) {
        if (g.Genre == Genre) break;
        i += static_cast<std::size_t>(g.Nombre);
    }
    return i;
}

// A key whose row names an order button's tooltip (the tooltip then shows
// the key) gives that button's order: its action is the button's kind's,
// its Parametre the button's rank. A kind put before another moves the
// buttons after it, and the rows that named them stop the build.
template <std::size_t N>
constexpr bool Touches_Des_Boutons_Ordre(const std::array<LiaisonTouche, N>& t) {
    constexpr std::string_view prefixe = "BoutonDeplacementInfoBulle";
    for (const LiaisonTouche& l : t) {
        if (!l.InfoBulle.starts_with(prefixe)) continue;
        std::size_t numero = 0;
        for (char c : l.InfoBulle.substr(prefixe.size())) {
            if (c < '0' || c > '9') return false;
            numero = numero * 10 + static_cast<std::size_t>(c - '0');
        }
        const std::optional<PlaceBoutonOrdre> place = numero >= 1 ? Place_Bouton_Ordre(numero - 1) : std::nullopt;
        if (!place || GroupesBoutonsOrdre[static_cast<std::size_t>(place->Genre)].Touche != l.Action ||
            place->Rang != l.Parametre)
            return false;
    }
    return true;
}
static_assert(Touches_Des_Boutons_Ordre(LiaisonsTouches),
              "the order button a key's tooltip names gives the key's order");

// The menu buttons, shown while the game is paused.
enum BoutonMenu : std::int16_t { BoutonMenuSauvegarder = 0, BoutonMenuQuitter = 1 };

// The build buttons: the first demolishes the player's house, button i
// after it chooses house type i - 1.
inline constexpr std::int16_t BoutonDemolir = 0;
constexpr std::int32_t Type_Bouton_Construire(std::size_t i) { return static_cast<std::int32_t>(i) - 1; }
