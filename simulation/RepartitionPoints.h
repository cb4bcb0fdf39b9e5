// Spreading n points over a grid of cells so that they keep apart: the
// castles of a new world. Knows nothing of the world: rows and columns in,
// marked cells out.
#pragma once

#include <cstdint>
#include <vector>

class ModRandom;

// Occupancy of the cells rows rmin..rmax x columns cmin..cmax.
class GrillePoints {
public:
    GrillePoints(std::int32_t rmin, std::int32_t rmax, std::int32_t cmin, std::int32_t cmax);
    bool Occupe(std::int32_t ligne, std::int32_t colonne) const;
    void Marquer(std::int32_t ligne, std::int32_t colonne, bool occupe);
    bool Dedans(std::int32_t ligne, std::int32_t colonne) const {
        return ligne >= rmin && ligne <= rmax && colonne >= cmin && colonne <= cmax;
    }
    const std::int32_t rmin, rmax, cmin, cmax;

private:
    std::vector<std::uint8_t> cases_;
};

struct PointGrille {
    std::int32_t Ligne = 0, Colonne = 0;
};

// Spreads n points over the grid: a random draw (Tirer_Points), then
// rounds that move crowded points apart (Ecarter_Points). Always returns
// n distinct marked cells when the grid holds that many.
GrillePoints Repartir_Points(std::int32_t rmin, std::int32_t rmax, std::int32_t cmin, std::int32_t cmax, std::int32_t n,
                             ModRandom& aleatoire);
void Tirer_Points(GrillePoints& grille, std::vector<PointGrille>& points, ModRandom& aleatoire);
void Ecarter_Points(GrillePoints& grille, std::vector<PointGrille>& points, ModRandom& aleatoire);
