// The status panel's frame: where the frame picture lays its plate behind
// the bars and the action line. The picture generator draws the plate
// there, and the layouts with the frame picture place the panel's lines
// inside it.
#pragma once

#include <cstdint>

// A rectangle of the screen in pixels: its first column and row, and the
// first ones past it.
struct RectangleEcran {
    std::int32_t Gauche = 0, Haut = 0, Droite = 0, Bas = 0;
    bool operator==(const RectangleEcran&) const = default;
    bool Contient(const RectangleEcran& r) const {
        return r.Gauche >= Gauche && r.Haut >= Haut && r.Droite <= Droite && r.Bas <= Bas;
    }
    bool Touche(const RectangleEcran& r) const {
        return r.Gauche < Droite && Gauche < r.Droite && r.Haut < Bas && Haut < r.Bas;
    }
};

inline constexpr RectangleEcran PlaqueCadre{2, 2, 208, 116};
