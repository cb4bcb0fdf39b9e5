// Placing the objects of a new world on a generated map: castles spread
// apart, deposits at free places, characters at their castle's entrance,
// and the race of each generated character. Every draw comes from the
// game's random source, in a fixed order per procedure.
#pragma once

#include <cstdint>

class Partie;

// Gives character Perso its race (and sex, and a monster's AI script).
// Monstre = -1 draws a monster kind of the people.
void Choisir_Race_Perso(Partie& Main, std::int32_t Perso, std::int16_t Peuple, std::int16_t Monstre, bool Drapeau);
// Positions, sizes and raises every castle, spread over the map.
void Placer_Chateaux(Partie& Main);
// Positions and defines every deposit at a free buildable place (in a
// network game the first draw is kept, so that every machine agrees).
void Placer_Ressources(Partie& Main, bool Reseau);
// Every character at its castle's entrance, inside.
void Placer_Persos_Chateaux(Partie& Main);
