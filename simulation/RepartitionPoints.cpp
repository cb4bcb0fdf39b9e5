// Spreading points over a grid of cells, apart from one another: where a
// new world's castles stand. Every draw comes from the game's random
// source; the rounds are bounded whatever the source gives.
#include "simulation/RepartitionPoints.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/Nombres.h"
#include "rules/ModRandom.h"

namespace {

// A loop that redraws until a free cell comes up must end even when the
// source can never produce the value needed (the fixed network table has
// only 17 values): after this many draws, the first free cell is taken.
constexpr int TiragesMax = 200;
constexpr int ToursMax = 5000;

// One random cell of the drawing range (rows rmin..rmax-1, columns
// cmin..cmax-1), drawn row first; redrawn while occupied, then scanned.
PointGrille TirerCaseLibre(const GrillePoints& g, ModRandom& aleatoire) {
    auto tirer = [&](std::int32_t mini, std::int32_t maxi) {
        return static_cast<std::int32_t>(
            Entier(static_cast<double>(aleatoire.Nombre_Aleatoire()) * (maxi - mini) + mini));
    };
    for (int essai = 0; essai < TiragesMax; ++essai) {
        PointGrille p;
        p.Ligne = tirer(g.rmin, g.rmax);
        p.Colonne = tirer(g.cmin, g.cmax);
        if (!g.Occupe(p.Ligne, p.Colonne)) return p;
    }
    for (std::int32_t l = g.rmin; l <= g.rmax; ++l)
        for (std::int32_t c = g.cmin; c <= g.cmax; ++c)
            if (!g.Occupe(l, c)) return {l, c};
    return {g.rmin, g.cmin};  // full grid: the caller asked for more points than cells
}

}  // namespace

GrillePoints::GrillePoints(std::int32_t rmin_, std::int32_t rmax_, std::int32_t cmin_, std::int32_t cmax_)
    : rmin(rmin_), rmax(std::max(rmin_, rmax_)), cmin(cmin_), cmax(std::max(cmin_, cmax_)) {
    cases_.assign(static_cast<std::size_t>(rmax - rmin + 1) * static_cast<std::size_t>(cmax - cmin + 1), 0);
}

bool GrillePoints::Occupe(std::int32_t ligne, std::int32_t colonne) const {
    if (!Dedans(ligne, colonne)) return true;
    return cases_[static_cast<std::size_t>(ligne - rmin) * static_cast<std::size_t>(cmax - cmin + 1) +
                  static_cast<std::size_t>(colonne - cmin)] != 0;
}

void GrillePoints::Marquer(std::int32_t ligne, std::int32_t colonne, bool occupe) {
    if (!Dedans(ligne, colonne)) return;
    cases_[static_cast<std::size_t>(ligne - rmin) * static_cast<std::size_t>(cmax - cmin + 1) +
           static_cast<std::size_t>(colonne - cmin)] = occupe ? 1 : 0;
}

void Tirer_Points(GrillePoints& grille, std::vector<PointGrille>& points, ModRandom& aleatoire) {
    for (auto& p : points) {
        p = TirerCaseLibre(grille, aleatoire);
        grille.Marquer(p.Ligne, p.Colonne, true);
    }
}

namespace {

// How many other points lie closer than d (in steps along the grid) to
// point k moved by (a, b).
std::int32_t Voisins(const std::vector<PointGrille>& points, std::size_t k, std::int32_t a, std::int32_t b,
                     std::int32_t d) {
    std::int32_t compte = 0;
    for (std::size_t j = 0; j < points.size(); ++j) {
        if (j == k) continue;
        if (std::abs(points[k].Ligne + a - points[j].Ligne) + std::abs(points[k].Colonne + b - points[j].Colonne) < d)
            ++compte;
    }
    return compte;
}

// The distance from point k to its nearest neighbour.
std::int32_t Plus_Proche(const std::vector<PointGrille>& points, std::size_t k) {
    std::int32_t mini = 1 << 30;
    for (std::size_t j = 0; j < points.size(); ++j)
        if (j != k)
            mini = std::min(
                mini, std::abs(points[k].Ligne - points[j].Ligne) + std::abs(points[k].Colonne - points[j].Colonne));
    return mini;
}

// The free cell of the lattice (every pas cells) least crowded for point
// k and, among those, furthest from its nearest neighbour, when that
// beats its own cell (crowded by Compte); else its own cell.
PointGrille Case_Moins_Encombree(const GrillePoints& g, std::vector<PointGrille>& points, std::size_t k,
                                 std::int32_t Compte, std::int32_t pas, std::int32_t d) {
    const PointGrille ici = points[k];
    PointGrille destination = ici;
    std::int32_t meilleurCompte = Compte;
    std::int32_t meilleurEcart = Plus_Proche(points, k);
    for (std::int32_t l = g.rmin + 1; l <= g.rmax; l += pas) {
        for (std::int32_t c = g.cmin + 1; c <= g.cmax; c += pas) {
            if (g.Occupe(l, c)) continue;
            points[k] = {l, c};
            const std::int32_t compte = Voisins(points, k, 0, 0, d);
            if (compte > meilleurCompte) continue;
            const std::int32_t ecart = Plus_Proche(points, k);
            if (compte < meilleurCompte || ecart > meilleurEcart) {
                meilleurCompte = compte;
                meilleurEcart = ecart;
                destination = {l, c};
            }
        }
    }
    points[k] = ici;
    return destination;
}

}  // namespace

void Ecarter_Points(GrillePoints& g, std::vector<PointGrille>& points, ModRandom& aleatoire) {
    const auto n = static_cast<std::int32_t>(points.size());
    if (n < 2) return;  // a lone point is never crowded
    const std::int32_t d =
        static_cast<std::int32_t>(Entier(static_cast<double>(g.rmax - g.rmin + g.cmax - g.cmin) / (n - 1))) + 5;

    auto voisins = [&](std::size_t k, std::int32_t a, std::int32_t b) { return Voisins(points, k, a, b, d); };

    // Big maps are searched on a coarser lattice: about 64 x 64 cells.
    const std::int32_t pas = std::max(1, std::max(g.rmax - g.rmin, g.cmax - g.cmin) / 64);
    std::uint64_t version = 1;
    std::vector<std::uint64_t> versionRecherche(points.size(), 0);

    bool encombre = true;
    for (int tour = 0; tour < ToursMax && encombre; ++tour) {
        encombre = false;
        bool bouge = false;
        std::uint64_t tirages = 0;
        for (std::size_t k = 0; k < points.size(); ++k) {
            std::int32_t comptes[3][3];
            for (int a = -1; a <= 1; ++a)
                for (int b = -1; b <= 1; ++b) comptes[a + 1][b + 1] = voisins(k, a, b);
            if (comptes[1][1] == 0) continue;
            encombre = true;

            std::int32_t meilleur = n;
            bool trouve = false;
            PointGrille cible;
            for (int a = -1; a <= 1; ++a) {
                for (int b = -1; b <= 1; ++b) {
                    const std::int32_t l = points[k].Ligne + a, c = points[k].Colonne + b;
                    if (comptes[a + 1][b + 1] <= meilleur && l > g.rmin && l <= g.rmax && c > g.cmin && c <= g.cmax) {
                        aleatoire.Nombre_Aleatoire();  // drawn and unused: keeps the count of draws of a seed
                        ++tirages;
                        if (!g.Occupe(l, c)) {
                            cible = {l, c};
                            meilleur = comptes[a + 1][b + 1];
                            trouve = true;
                        }
                    }
                }
            }
            if (!trouve) continue;
            // A step that lowers the crowding is taken. Otherwise the point
            // jumps to the free cell that is least crowded and, among
            // those, furthest from its nearest neighbour, when that beats
            // its own cell; else it stays. Plain steps alone would make
            // the points drift together, since the count rarely changes
            // from one cell to the next. The search needs no draw, so it
            // works as well with the fixed network table; it is skipped
            // while nothing moved since this point last searched.
            PointGrille destination = points[k];
            if (meilleur < comptes[1][1]) {
                destination = cible;
            } else if (versionRecherche[k] != version) {
                versionRecherche[k] = version;
                destination = Case_Moins_Encombree(g, points, k, comptes[1][1], pas, d);
            }
            if (destination.Ligne == points[k].Ligne && destination.Colonne == points[k].Colonne) continue;
            g.Marquer(points[k].Ligne, points[k].Colonne, false);
            points[k] = destination;
            g.Marquer(points[k].Ligne, points[k].Colonne, true);
            ++version;
            bouge = true;
        }
        // Still crowded and nothing moved: every later round would see the
        // same points, search nothing new and make the same draws, up to
        // the last round. Those draws are passed over at once, so that the
        // world built from a seed stays the same; 64 castles on a small
        // map took 0.3 s of such rounds.
        if (encombre && !bouge) {
            aleatoire.Sauter(tirages * static_cast<std::uint64_t>(ToursMax - tour - 1));
            break;
        }
    }
}

GrillePoints Repartir_Points(std::int32_t rmin, std::int32_t rmax, std::int32_t cmin, std::int32_t cmax, std::int32_t n,
                             ModRandom& aleatoire) {
    GrillePoints grille(rmin, rmax, cmin, cmax);
    std::vector<PointGrille> points(static_cast<std::size_t>(std::max(0, n)));
    Tirer_Points(grille, points, aleatoire);
    Ecarter_Points(grille, points, aleatoire);
    return grille;
}
