// A fingerprint of the whole game state: every field of every world object
// and character, the collections and the random sources' positions, fed
// value by value in a fixed order. Two machines (or two runs) that computed
// the same ticks get the same number; tests compare runs with it and
// network play can compare machines.
//
// Values are fed by their own bytes, least significant first, never as raw
// structure memory; doubles and floats by their bit pattern. The saved
// records are fed from the same field lists the world save writes and
// reads (world/ChampsMonde.h, characters/ClsJeuPerso_Champs.h), so that a
// loaded world hashes as the world that was saved. Left out: what a single
// machine owns (the speech lines over the characters' heads, drawn from
// that machine's own generator, which of its players steers which
// character, and the clock) and what is only drawn and never read by the
// rules (the visual effects, the houses' animation frames).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Hacheur.h"

class Partie;

// The state of the game being played, as one number.
std::uint64_t Hacher_Etat(const Partie& Main);
// The same state in five sections, to tell which differs between two
// machines: characters (with the AI's tables), houses, fiefs (with the
// map, castles and deposits), treasures (with the scenery), the random
// source. The local player's character, which each
// machine has its own, is in none of them.
std::array<std::uint64_t, 5> Hacher_Parties(const Partie& Main);
// Tests: every value the hash is made of, as "place.name=value" lines in
// the hash's order, to name the first field where two states differ.
std::vector<std::string> Relever_Etat(const Partie& Main);
