// The radius searches of the patrol, the attacker search of the guards and
// the walk through a side's houses of one type. The radius searches look at
// a rotating slice of their array per call, within a radius that grows each
// time the slice has gone round: cheap, and they find some enemy near
// enough rather than the nearest.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "ai/ModIA.h"
#include "characters/ClsJeuPerso.h"
#include "etat/EtatJeu.h"
#include "platform/Nombres.h"
#include "world/ClsJeuBatiment.h"

namespace {

// Whether the point (dx, dy) from a character lies closer than R, as the
// rounded square root says. With both offsets under 2^26 the sum of
// squares is exact in a double, and a correctly rounded root of an
// integer is below an integer R under 2^26 exactly when the integer is
// below R squared: the same verdict in integers, without the root.
bool Dans_Rayon(std::int64_t dx, std::int64_t dy, std::int32_t R) {
    constexpr std::int64_t Exact = std::int64_t{1} << 26;
    if (dx > -Exact && dx < Exact && dy > -Exact && dy < Exact && R > 0 && R < Exact)
        return dx * dx + dy * dy < static_cast<std::int64_t>(R) * R;
    const double fx = static_cast<double>(dx), fy = static_cast<double>(dy);
    return std::sqrt(fx * fx + fy * fy) < R;
}

// A radius past 640 pixels starts again small.
constexpr std::int32_t RayonMax = 640;
constexpr std::int32_t RayonRepli = 64;

// NombreParRecherche + 1 examinations of an array of Nombre entries from
// Curseur on, for character p. The cursor and radius are kept in locals
// during the walk: written through, they were read again at every entry.
template <class Accepter, class Position>
bool Chercher_Rayon(const ClsJeuPerso& p, std::int32_t NombreParRecherche, std::size_t Nombre, std::int32_t& Curseur,
                    std::int32_t& Rayon, std::int32_t Croissance, Accepter accepter, Position position,
                    std::int32_t& Trouve) {
    Trouve = -1;
    // Nothing to look at: the cursor and the radius stay as they are.
    if (Nombre == 0) return false;
    const auto dernier = static_cast<std::int32_t>(Nombre) - 1;
    const std::int64_t px = p.PositionX, py = p.PositionY;
    std::int32_t curseur = Curseur, rayon = Rayon;
    bool resultat = false;
    for (std::int32_t n = 0; n <= NombreParRecherche && !resultat; ++n) {
        if (curseur > dernier || curseur < 0) {
            curseur = 0;
            rayon = Sature32(static_cast<double>(rayon) + Croissance);
            if (rayon > RayonMax) rayon = RayonRepli;
        }
        const std::int32_t j = curseur;
        const auto [x, y] = position(static_cast<std::size_t>(j));
        // The distance first: it reads what is at hand, and most entries
        // fail it; the side and the state only for those within reach.
        if (Dans_Rayon(px - x, py - y, rayon) && accepter(static_cast<std::size_t>(j))) {
            Trouve = j;
            resultat = true;
        }
        ++curseur;
    }
    Curseur = curseur;
    Rayon = rayon;
    return resultat;
}

}  // namespace

const std::vector<std::pair<std::int32_t, std::int32_t>>& ModIA::Positions_Passe() {
    if (!PositionsPretes) {
        PositionsPasse.clear();
        PositionsPretes = true;
    }
    // Characters added in the pass (none leaves one) are read as they come.
    for (std::size_t j = PositionsPasse.size(); j < Main.Persos.size(); ++j)
        PositionsPasse.emplace_back(Main.Persos[j].PositionX, Main.Persos[j].PositionY);
    return PositionsPasse;
}

bool ModIA::Chercher_Perso_Rayon(std::int32_t i, std::int32_t& Trouve) {
    Trouve = -1;
    if (!PersoValide(i)) return false;
    const auto k = static_cast<std::size_t>(i);
    const std::int32_t camp = Main.Persos[k].Camp;
    auto accepter = [&](std::size_t j) { return Main.Persos[j].Camp != camp && Main.Persos[j].Attaquable(); };
    auto chercher = [&](auto position, std::int32_t& curseur, std::int32_t& rayon, std::int32_t& trouve) {
        return Chercher_Rayon(Main.Persos[k], NombreParRecherche, Main.Persos.size(), curseur, rayon, 48, accepter,
                              position, trouve);
    };
    auto dans_le_monde = [&](std::size_t j) { return std::pair{Main.Persos[j].PositionX, Main.Persos[j].PositionY}; };
    // Outside an AI pass characters may have moved since the last look;
    // in a pass none moves.
    if (!EnPasse) return chercher(dans_le_monde, CurseurPerso[k], RayonPerso[k], Trouve);
    const auto& positions = Positions_Passe();
    auto lues = [&](std::size_t j) { return positions[j]; };
    if (!ControleIndex.Actif) return chercher(lues, CurseurPerso[k], RayonPerso[k], Trouve);
    // For the tests: the walk through the world first, on copies.
    std::int32_t c = CurseurPerso[k], r = RayonPerso[k], t = -1;
    const bool attendu = chercher(dans_le_monde, c, r, t);
    const bool trouve = chercher(lues, CurseurPerso[k], RayonPerso[k], Trouve);
    ++ControleIndex.Rayons;
    if (trouve != attendu || Trouve != t || CurseurPerso[k] != c || RayonPerso[k] != r) ++ControleIndex.Ecarts;
    return trouve;
}

bool ModIA::Chercher_Maison_Rayon(std::int32_t i, std::int32_t& Trouve) {
    Trouve = -1;
    if (!PersoValide(i)) return false;
    const auto k = static_cast<std::size_t>(i);
    const std::int32_t camp = Main.Persos[k].Camp;
    // House j is its owner's, character j: a house with no owner is
    // nobody's and never examined.
    const std::size_t n = std::min(Main.Maisons.size(), Main.Persos.size());
    return Chercher_Rayon(
        Main.Persos[k], NombreParRecherche, n, CurseurMaisonEnnemie[k], RayonMaison[k], 96,
        [&](std::size_t j) { return Main.Persos[j].Camp != camp && Main.Maisons[j].Visible(); },
        [&](std::size_t j) { return std::pair{Main.Maisons[j].X, Main.Maisons[j].Y}; }, Trouve);
}

bool ModIA::Chercher_Chateau_Rayon(std::int32_t i, std::int32_t& Trouve) {
    Trouve = -1;
    if (!PersoValide(i)) return false;
    const auto k = static_cast<std::size_t>(i);
    const std::int32_t camp = Main.Persos[k].Camp;
    const std::size_t n = std::min(Main.Chateaux.size(), Main.Fiefs.size());
    // Twice the first people's castle width, a 16-bit sum as the game keeps it.
    const std::int32_t croissance = Sature16(2.0 * Main.Parametres.Peuples_ChateauLargeur(0));
    return Chercher_Rayon(
        Main.Persos[k], NombreParRecherche, n, CurseurChateau[k], RayonChateau[k], croissance,
        [&](std::size_t j) { return Main.Fiefs[j].Camp != camp && Main.Chateaux[j].Visible(); },
        [&](std::size_t j) { return std::pair{Main.Chateaux[j].X, Main.Chateaux[j].Y}; }, Trouve);
}

bool ModIA::Chercher_Assaillant(std::int32_t i, std::int32_t b, bool Chateau, std::int32_t& Trouve) {
    Trouve = -1;
    if (!PersoValide(i) || Main.Persos.empty()) return false;
    std::int32_t& curseur = CurseurPerso[static_cast<std::size_t>(i)];
    const auto dernier = static_cast<std::int32_t>(Main.Persos.size()) - 1;
    for (std::int32_t n = 0; n <= NombreParRecherche; ++n) {
        if (curseur > dernier || curseur < 0) curseur = 0;
        const ClsJeuPerso& q = Main.Persos[static_cast<std::size_t>(curseur)];
        const bool pris = Chateau ? (q.CibleChateau == b && q.Action == Actions::DetruireChateau) : (q.CibleMaison == b && q.Action == Actions::DetruireMaison);
        if (pris) Trouve = curseur;
        ++curseur;
        if (pris) return true;
    }
    return false;
}

void ModIA::Aller_Maison_Suivante(ClsJeuPerso& Perso, std::int16_t t) {
    const std::size_t n = std::min(Main.Maisons.size(), Main.Persos.size());
    if (n == 0) return;
    // A target house that names no house starts the walk at house 0.
    std::int64_t h = static_cast<std::int64_t>(Perso.CibleMaison) + 1;
    for (std::size_t c = 0; c < n; ++c, ++h) {
        if (h < 0 || static_cast<std::uint64_t>(h) >= n) h = 0;
        const ClsJeuBatiment& maison = Main.Maisons[static_cast<std::size_t>(h)];
        if (maison.Visible() && maison.TypeBatiment == t && Main.Persos[static_cast<std::size_t>(h)].Camp == Perso.Camp) {
            Perso.Aller_Maison(maison);
            return;
        }
    }
}
