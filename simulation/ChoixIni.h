// The setup choices in Ini_Partie, the setup window's settings file: every
// field that the choices' list (ChoixPartie_Champs.h) keeps there, written
// and read through that list. The keys stand as the window shows its
// controls (a list's position, a tab, a tick per hero), so the lists the
// window shows come along to turn a position into a name and back.
// A key that is missing leaves the field as the caller set it, and so does
// one read whole whose value is not a number, which Listes::NonNombre
// names; the window then checks each value against its controls.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "simulation/ChoixPartie.h"

class ClsFicINI;

namespace ChoixIni {

// What the window shows beside the choices.
struct Listes {
    std::vector<std::int32_t> BonusXP;  // the difficulties' bonuses, in their list's order
    // The difficulty shown: two difficulties may give the same bonus.
    int Difficulte = -1;
    std::vector<std::string> Heros;   // the roster
    std::vector<std::string> Objets;  // an army's item list
    std::vector<std::string> Duo[2];  // the two players' lists
    // Written after the fiefs in play: the rows the window keeps for a
    // larger count.
    std::vector<ChoixPartie::Fief> FiefsCaches;
    // Written: the armies' sections (a window that never showed them
    // leaves the file's as they are).
    bool Armees = true;
    // Read: the count of fiefs (the choices' Fiefs holds every row the
    // caller sized it to) and the difficulty's position as stored.
    std::optional<std::int32_t> NombreFiefs;
    // Read: the keys whose value no choice of the window could have
    // written, each "[section] clé : what is wrong", the field left at its
    // default (the game-type tab -7: the first tab).
    std::vector<std::string> HorsBornes;
    // Read: the first key read whole as a number (its section, then its
    // key) whose value is not one ("64 cases", "48abc"): the window never
    // writes such a value, and the file is wrong as a table key would make
    // it. The field is left as the caller set it.
    std::optional<std::pair<std::string, std::string>> NonNombre;
};

// Writes every kept field; false when a key could not be written.
bool Ecrire(ClsFicINI& ini, const ChoixPartie& c, const Listes& l);
// Reads every kept field whose key holds a value; returns their names (the
// list's names: "LargeurCarte", "Fief", "Armee0", ...). Fiefs are read for
// every row of c.Fiefs as the caller sized it.
std::set<std::string> Lire(ClsFicINI& ini, Listes& l, ChoixPartie& c);

}  // namespace ChoixIni
