// The modes of a local player's cursor (JoueurLocal::ModeCurseur).
#pragma once

#include <cstdint>

#include "state/ModEmplacement.h"

// What a local player's cursor points at or is doing: the picture of the
// cursor sheet it shows, its tooltip and what a click orders. Most are the
// codes of Tester_Emplacement under the cursor; placing a house and giving
// to an ally are the cursor's own.
namespace ModesCurseur {
enum : std::int16_t {
    Carte = Emplacement::Libre,  // open ground: walk there
    Ressource = Emplacement::Ressource,
    MaisonLibre = 2,    // placing a house where it may stand
    MaisonOccupee = 3,  // placing a house where it may not
    MaisonEnChantier = Emplacement::MaisonEnChantier,
    MaisonAchevee = Emplacement::MaisonAchevee,
    ChateauPropre = Emplacement::ChateauPropre,
    MaisonAlliee = Emplacement::MaisonAlliee,
    ChateauAllie = Emplacement::ChateauAllie,
    PersoEnnemi = Emplacement::PersoEnnemi,
    MaisonEnnemie = Emplacement::MaisonEnnemie,
    ChateauEnnemi = Emplacement::ChateauEnnemi,
    MaisonService = Emplacement::MaisonService,
    Tresor = Emplacement::Tresor,
    DonnerAllie = 14,  // holding an item over an ally: give it
};

// Placing a house, where it may stand or not.
constexpr bool Placement(std::int16_t Mode) { return Mode == MaisonLibre || Mode == MaisonOccupee; }
// A building of the character's side: its own house, built or not, its
// own castle, a house or a castle of its side.
constexpr bool Batiment_De_Son_Camp(std::int16_t Mode) { return Mode >= MaisonEnChantier && Mode <= ChateauAllie; }
// An enemy character, house or castle.
constexpr bool Ennemi(std::int16_t Mode) { return Mode >= PersoEnnemi && Mode <= ChateauEnnemi; }
// What a click orders the player's selection rather than its character:
// open ground, a building of its side or an enemy.
constexpr bool Ordre_De_Groupe(std::int16_t Mode) {
    return Mode == Carte || Batiment_De_Son_Camp(Mode) || Ennemi(Mode);
}
// The kind of an enemy target as the attack orders name it: 0 a
// character, 1 a house, 2 a castle, in the order of the enemy modes.
constexpr std::int16_t Genre_Cible(std::int16_t Mode) { return static_cast<std::int16_t>(Mode - PersoEnnemi); }
static_assert(MaisonEnnemie == PersoEnnemi + 1 && ChateauEnnemi == PersoEnnemi + 2,
              "the enemy modes follow the order of the attack orders' target kinds");
}  // namespace ModesCurseur
