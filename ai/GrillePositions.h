// The points of one array (characters' or houses' positions) filed by
// square of a coarse grid over the map, each square's indices in rising
// order: a radius search asks for the lowest index of a range whose point
// lies within a radius, and looks only at the squares the radius reaches
// instead of at the whole range. Not part of the game's state: built from
// the world when a pass first needs it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

class GrillePositions {
public:
    // Pixels on a side of a square.
    static constexpr std::int64_t Cote = 128;

    // Files points 0 to n - 1 (Position(j) gives j's x, y) over a map of
    // Largeur x Hauteur pixels; points off the map go to its edge squares.
    template <class Position>
    void Construire(std::size_t n, std::int64_t Largeur, std::int64_t Hauteur, Position position) {
        colonnes_ = static_cast<std::int32_t>(std::clamp<std::int64_t>((Largeur + Cote - 1) / Cote, 1, 4096));
        rangees_ = static_cast<std::int32_t>(std::clamp<std::int64_t>((Hauteur + Cote - 1) / Cote, 1, 4096));
        carres_.resize(static_cast<std::size_t>(colonnes_) * static_cast<std::size_t>(rangees_));
        for (auto& c : carres_) c.clear();
        nombre_ = 0;
        for (std::size_t j = 0; j < n; ++j) {
            const auto [x, y] = position(j);
            Ajouter(static_cast<std::int32_t>(j), x, y);
        }
    }
    // Point j (above every point filed) at x, y.
    void Ajouter(std::int32_t j, std::int64_t x, std::int64_t y) {
        carres_[Carre(x, y)].push_back(j);
        nombre_ = std::max<std::size_t>(nombre_, static_cast<std::size_t>(j) + 1);
    }
    // Point j moved from (x0, y0) to (x1, y1).
    void Deplacer(std::int32_t j, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
        auto& avant = carres_[Carre(x0, y0)];
        const auto t = std::lower_bound(avant.begin(), avant.end(), j);
        if (t != avant.end() && *t == j) avant.erase(t);
        auto& apres = carres_[Carre(x1, y1)];
        apres.insert(std::lower_bound(apres.begin(), apres.end(), j), j);
    }

    // The lowest j from Debut to Fin whose point lies in the open square of
    // half side R around (px, py) and that Teste(j) accepts; -1 when none.
    template <class Teste>
    std::int32_t Premier(std::int64_t px, std::int64_t py, std::int64_t R, std::int32_t Debut, std::int32_t Fin,
                         Teste teste) const {
        std::int32_t meilleur = -1;
        const std::int32_t c0 = Colonne(px - R), c1 = Colonne(px + R);
        const std::int32_t r0 = Rangee(py - R), r1 = Rangee(py + R);
        for (std::int32_t r = r0; r <= r1; ++r)
            for (std::int32_t c = c0; c <= c1; ++c) {
                const auto& carre = carres_[static_cast<std::size_t>(r) * static_cast<std::size_t>(colonnes_) +
                                            static_cast<std::size_t>(c)];
                for (auto k = std::lower_bound(carre.begin(), carre.end(), Debut); k != carre.end(); ++k) {
                    if (*k > Fin || (meilleur >= 0 && *k >= meilleur)) break;
                    if (teste(*k)) {
                        meilleur = *k;
                        break;
                    }
                }
            }
        return meilleur;
    }
    // How many squares a search of half side R looks at.
    std::int64_t Carres_Vus(std::int64_t px, std::int64_t py, std::int64_t R) const {
        return static_cast<std::int64_t>(Colonne(px + R) - Colonne(px - R) + 1) * (Rangee(py + R) - Rangee(py - R) + 1);
    }

private:
    std::int32_t Colonne(std::int64_t x) const {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(x / Cote, 0, colonnes_ - 1));
    }
    std::int32_t Rangee(std::int64_t y) const {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(y / Cote, 0, rangees_ - 1));
    }
    std::size_t Carre(std::int64_t x, std::int64_t y) const {
        return static_cast<std::size_t>(Rangee(y)) * static_cast<std::size_t>(colonnes_) +
               static_cast<std::size_t>(Colonne(x));
    }

    std::int32_t colonnes_ = 1, rangees_ = 1;
    std::size_t nombre_ = 0;
    std::vector<std::vector<std::int32_t>> carres_;
};
