// The nearest-object searches of the AI and the player's find keys: the
// nearest enemy, house or castle, deposit of a type, treasure. Inside ai/
// only.
#pragma once

#include <cmath>
#include <cstdint>

#include "characters/ClsJeuPerso.h"
#include "platform/Nombres.h"
#include "state/EtatJeu.h"

namespace RechercheProche {

inline double Distance(const ClsJeuPerso& p, std::int32_t x, std::int32_t y) {
    const double dx = static_cast<double>(x) - p.PositionX;
    const double dy = static_cast<double>(y) - p.PositionY;
    return std::sqrt(dx * dx + dy * dy);
}

// The entry of [Debut, Fin) that Accepter takes and that lies nearest to p,
// or -1. The bound starts at the map's width plus height in pixels, beyond
// every distance on it; the best distance is kept rounded, so a later entry
// must be strictly nearer than that, and ties keep the lower number.
template <class Accepter, class Position>
std::int32_t Chercher(const EtatJeu& Main, const ClsJeuPerso& p, std::int32_t Debut, std::int32_t Fin,
                      Accepter accepter, Position position) {
    double borne = static_cast<double>(Main.Monde.LargeurCarte) * Main.Monde.LargeurCase +
                   static_cast<double>(Main.Monde.HauteurCarte) * Main.Monde.HauteurCase;
    std::int32_t trouve = -1;
    for (std::int32_t j = Debut; j < Fin; ++j) {
        if (!accepter(j)) continue;
        const auto [x, y] = position(j);
        const double d = Distance(p, x, y);
        if (borne > d) {
            trouve = j;
            borne = Arrondi(d);
        }
    }
    return trouve;
}

}  // namespace RechercheProche
