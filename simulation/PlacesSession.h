// Which character each place of a network session will drive, known before
// the world is built: place k drives character k, and the setup choices of
// a new world or a battle fix which characters come first (the fiefs'
// villagers, or the two armies, in order) and which heroes replace them.
// The setup window's player list announces it; a scenario's characters are
// known only once the file is read: the list says a scenario's character,
// and for a saved world that it is not played in a network game.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "simulation/ChoixPartie.h"

struct PlacePrevue {
    enum class Genre : std::uint8_t {
        Inconnu = 0,     // not known before the world is built
        Heros = 1,       // a hero the host ticked, by its name
        Villageois = 2,  // a villager of a new world, named at its creation
        Soldat = 3,      // a soldier of a battle, named at its creation
        Aucun = 4,       // the world has fewer characters than the session players
        Scenario = 5,    // a character of the scenario, known once the file is read
        HorsReseau = 6,  // a saved world: it is not played in a network game
    };
    static constexpr std::uint8_t GenreMax = 6;
    Genre Type = Genre::Inconnu;
    std::string Nom;          // the hero's name; "" otherwise
    std::int32_t Equipe = 0;  // its team (side), from 1; 0 when not known
    bool operator==(const PlacePrevue&) const = default;
};

// The team saved in a hero's file (from 0), or nothing when the file
// cannot be read: the game leaves such a hero out.
using EquipeDuHeros = std::function<std::optional<std::int32_t>(const std::string& Nom)>;

// The characters of places 0 .. Nombre - 1, as the game setup will make
// them: heroes in the order ticked, each on the first character of its
// side that is no hero yet, until a side has no room left (the game would
// then not start).
std::vector<PlacePrevue> Places_Prevues(const ChoixPartie& Choix, const EquipeDuHeros& Equipe, std::size_t Nombre);

// The announcement of one place, for the player list: "jouera « Hugo »
// (équipe 1)", "jouera un villageois (équipe 2)"; "" when nothing is known.
std::string Texte_Place(const PlacePrevue& Place);
