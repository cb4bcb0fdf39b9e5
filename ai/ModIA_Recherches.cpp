// The radius searches of the patrol, the attacker search of the guards and
// the walk through a side's houses of one type. The radius searches look at
// a rotating slice of their array per call, within a radius that grows each
// time the slice has gone round: cheap, and they find some enemy near
// enough rather than the nearest.
#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "ai/GrillePositions.h"
#include "ai/ModIA.h"
#include "characters/ClsJeuPerso.h"
#include "platform/Nombres.h"
#include "state/EtatJeu.h"
#include "state/GrilleEmplacements.h"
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
// Curseur on, for character p, in stretches of consecutive entries with
// one radius each (the radius grows where the cursor wraps):
// Premier(debut, fin, rayon) is the first entry of a stretch within the
// radius that accepter takes, or -1. The cursor and radius are kept in
// locals during the walk: written through, they were read again at every
// entry.
template <class Premier>
bool Chercher_Rayon(std::int32_t NombreParRecherche, std::size_t Nombre, std::int32_t& Curseur, std::int32_t& Rayon,
                    std::int32_t Croissance, Premier premier, std::int32_t& Trouve) {
    Trouve = -1;
    // Nothing to look at: the cursor and the radius stay as they are.
    if (Nombre == 0) return false;
    const auto dernier = static_cast<std::int32_t>(Nombre) - 1;
    std::int32_t curseur = Curseur, rayon = Rayon;
    bool resultat = false;
    for (std::int64_t restant = static_cast<std::int64_t>(NombreParRecherche) + 1; restant > 0 && !resultat;) {
        if (curseur > dernier || curseur < 0) {
            curseur = 0;
            rayon = Sature32(static_cast<double>(rayon) + Croissance);
            if (rayon > RayonMax) rayon = RayonRepli;
        }
        const auto fin = static_cast<std::int32_t>(std::min<std::int64_t>(dernier, curseur + restant - 1));
        const std::int32_t j = premier(curseur, fin, rayon);
        if (j >= 0) {
            Trouve = j;
            resultat = true;
            curseur = j + 1;
        } else {
            restant -= static_cast<std::int64_t>(fin) - curseur + 1;
            curseur = fin + 1;
        }
    }
    Curseur = curseur;
    Rayon = rayon;
    return resultat;
}

// The first entry of a stretch within the radius of p that accepter takes,
// entry by entry. The distance first: it reads what is at hand, and most
// entries fail it; the side and the state only for those within reach.
template <class Accepter, class Position>
auto Premier_Parcours(const ClsJeuPerso& p, Accepter accepter, Position position) {
    return [&p, accepter, position](std::int32_t debut, std::int32_t fin, std::int32_t rayon) {
        const std::int64_t px = p.PositionX, py = p.PositionY;
        for (std::int32_t j = debut; j <= fin; ++j) {
            const auto [x, y] = position(static_cast<std::size_t>(j));
            if (Dans_Rayon(px - x, py - y, rayon) && accepter(static_cast<std::size_t>(j))) return j;
        }
        return std::int32_t{-1};
    };
}

// The same through a grid of the entries' positions, where it looks at
// fewer entries than the stretch holds. Only for radii the exact integer
// test decides: an entry within such a radius lies in the squares the
// radius reaches.
template <class Accepter, class Position>
auto Premier_Grille(const ClsJeuPerso& p, const GrillePositions& grille, bool Toujours, Accepter accepter,
                    Position position) {
    return [&p, &grille, Toujours, accepter, position](std::int32_t debut, std::int32_t fin, std::int32_t rayon) {
        const std::int64_t px = p.PositionX, py = p.PositionY;
        auto teste = [&](std::int32_t j) {
            const auto [x, y] = position(static_cast<std::size_t>(j));
            return Dans_Rayon(px - x, py - y, rayon) && accepter(static_cast<std::size_t>(j));
        };
        constexpr std::int32_t RayonExact = 1 << 25;
        const bool parGrille =
            rayon > 0 && rayon < RayonExact &&
            (Toujours || grille.Carres_Vus(px, py, rayon) * 4 < static_cast<std::int64_t>(fin) - debut + 1);
        if (parGrille) return grille.Premier(px, py, rayon, debut, fin, teste);
        for (std::int32_t j = debut; j <= fin; ++j)
            if (teste(j)) return j;
        return std::int32_t{-1};
    };
}

// For the tests: the plain walk through the world on copies of the cursor
// and radius, then the search the pass uses; a disagreement in any of the
// four is counted. Kept apart so that a search itself reads as it runs.
template <class Marche, class Rapide>
bool Controler_Rayon(ModIA::Controles& c, std::int32_t& Curseur, std::int32_t& Rayon, std::int32_t& Trouve,
                     Marche marche, Rapide rapide) {
    std::int32_t curseur = Curseur, rayon = Rayon, attenduTrouve = -1;
    const bool attendu = marche(curseur, rayon, attenduTrouve);
    const bool resultat = rapide(Curseur, Rayon, Trouve);
    ++c.Rayons;
    if (resultat != attendu || Trouve != attenduTrouve || Curseur != curseur || Rayon != rayon) ++c.Ecarts;
    return resultat;
}

}  // namespace

const std::vector<std::pair<std::int32_t, std::int32_t>>& ModIA::Positions_Passe() {
    if (!PositionsPretes) {
        // The site grid's walk over the characters reads their places once
        // a pass for both: its copy of them lies side by side.
        const GrilleEmplacements& grille = Grille_Passe(false);
        PositionsPasse.resize(grille.Nombre_Persos());
        for (std::size_t j = 0; j < PositionsPasse.size(); ++j) PositionsPasse[j] = grille.Position_Perso(j);
        PositionsPretes = true;
        GrillePersosPrete = false;
    }
    // Characters added in the pass (none leaves one) are read as they come.
    for (std::size_t j = PositionsPasse.size(); j < Main.Persos.size(); ++j) {
        PositionsPasse.emplace_back(Main.Persos[j].PositionX, Main.Persos[j].PositionY);
        if (GrillePersosPrete)
            GrillePersos->Ajouter(static_cast<std::int32_t>(j), PositionsPasse[j].first, PositionsPasse[j].second);
    }
    return PositionsPasse;
}

namespace {

std::int64_t Largeur_Carte(const EtatJeu& Main) {
    return static_cast<std::int64_t>(Main.Monde.LargeurCarte) * Main.Monde.LargeurCase;
}
std::int64_t Hauteur_Carte(const EtatJeu& Main) {
    return static_cast<std::int64_t>(Main.Monde.HauteurCarte) * Main.Monde.HauteurCase;
}

}  // namespace

const GrillePositions* ModIA::Grille_Persos_Passe() {
    const auto& positions = Positions_Passe();
    if (positions.size() < SeuilGrilleRayons) return nullptr;
    if (!GrillePersosPrete) {
        if (!GrillePersos) GrillePersos = std::make_unique<GrillePositions>();
        GrillePersos->Construire(positions.size(), Largeur_Carte(Main), Hauteur_Carte(Main),
                                 [&](std::size_t j) { return positions[j]; });
        GrillePersosPrete = true;
    }
    return GrillePersos.get();
}

const GrillePositions* ModIA::Grille_Maisons_Passe() {
    const std::size_t n = std::min(Main.Maisons.size(), Main.Persos.size());
    if (n < SeuilGrilleRayons) return nullptr;
    if (!GrilleMaisonsPrete || PositionsMaisons.size() != n) {
        if (!GrilleMaisons) GrilleMaisons = std::make_unique<GrillePositions>();
        PositionsMaisons.resize(n);
        for (std::size_t h = 0; h < n; ++h) PositionsMaisons[h] = {Main.Maisons[h].X, Main.Maisons[h].Y};
        GrilleMaisons->Construire(n, Largeur_Carte(Main), Hauteur_Carte(Main),
                                  [&](std::size_t h) { return PositionsMaisons[h]; });
        GrilleMaisonsPrete = true;
    }
    return GrilleMaisons.get();
}

bool ModIA::Chercher_Perso_Rayon(std::int32_t i, std::int32_t& Trouve) {
    Trouve = -1;
    if (!PersoValide(i)) return false;
    const auto k = static_cast<std::size_t>(i);
    const ClsJeuPerso& p = Main.Persos[k];
    const std::int32_t camp = p.Camp;
    auto accepter = [&](std::size_t j) { return Main.Persos[j].Camp != camp && Main.Persos[j].Attaquable(); };
    auto chercher = [&](auto premier, std::int32_t& curseur, std::int32_t& rayon, std::int32_t& trouve) {
        return Chercher_Rayon(NombreParRecherche, Main.Persos.size(), curseur, rayon, 48, premier, trouve);
    };
    auto dans_le_monde = [&](std::size_t j) { return std::pair{Main.Persos[j].PositionX, Main.Persos[j].PositionY}; };
    // Outside an AI pass characters may have moved since the last look;
    // in a pass none moves: their positions are read once, and filed by
    // square in a large world.
    if (!EnPasse) return chercher(Premier_Parcours(p, accepter, dans_le_monde), CurseurPerso[k], RayonPerso[k], Trouve);
    const GrillePositions* grille = Grille_Persos_Passe();
    const auto& positions = PositionsPasse;
    auto lues = [&](std::size_t j) { return positions[j]; };
    auto rapide = [&](std::int32_t& curseur, std::int32_t& rayon, std::int32_t& trouve) {
        return grille != nullptr ? chercher(Premier_Grille(p, *grille, SeuilGrilleRayons == 0, accepter, lues), curseur,
                                            rayon, trouve)
                                 : chercher(Premier_Parcours(p, accepter, lues), curseur, rayon, trouve);
    };
    if (!ControleIndex.Actif) return rapide(CurseurPerso[k], RayonPerso[k], Trouve);
    auto marche = [&](std::int32_t& curseur, std::int32_t& rayon, std::int32_t& trouve) {
        return chercher(Premier_Parcours(p, accepter, dans_le_monde), curseur, rayon, trouve);
    };
    return Controler_Rayon(ControleIndex, CurseurPerso[k], RayonPerso[k], Trouve, marche, rapide);
}

bool ModIA::Chercher_Maison_Rayon(std::int32_t i, std::int32_t& Trouve) {
    Trouve = -1;
    if (!PersoValide(i)) return false;
    const auto k = static_cast<std::size_t>(i);
    const ClsJeuPerso& p = Main.Persos[k];
    const std::int32_t camp = p.Camp;
    // House j is its owner's, character j: a house with no owner is
    // nobody's and never examined.
    const std::size_t n = std::min(Main.Maisons.size(), Main.Persos.size());
    auto accepter = [&](std::size_t j) { return Main.Persos[j].Camp != camp && Main.Maisons[j].Visible(); };
    auto position = [&](std::size_t j) { return std::pair{Main.Maisons[j].X, Main.Maisons[j].Y}; };
    auto chercher = [&](auto premier, std::int32_t& curseur, std::int32_t& rayon, std::int32_t& trouve) {
        return Chercher_Rayon(NombreParRecherche, n, curseur, rayon, 96, premier, trouve);
    };
    const GrillePositions* grille = EnPasse ? Grille_Maisons_Passe() : nullptr;
    if (grille == nullptr)
        return chercher(Premier_Parcours(p, accepter, position), CurseurMaisonEnnemie[k], RayonMaison[k], Trouve);
    auto rapide = [&](std::int32_t& curseur, std::int32_t& rayon, std::int32_t& trouve) {
        return chercher(Premier_Grille(p, *grille, SeuilGrilleRayons == 0, accepter, position), curseur, rayon, trouve);
    };
    if (!ControleIndex.Actif) return rapide(CurseurMaisonEnnemie[k], RayonMaison[k], Trouve);
    auto marche = [&](std::int32_t& curseur, std::int32_t& rayon, std::int32_t& trouve) {
        return chercher(Premier_Parcours(p, accepter, position), curseur, rayon, trouve);
    };
    return Controler_Rayon(ControleIndex, CurseurMaisonEnnemie[k], RayonMaison[k], Trouve, marche, rapide);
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
        NombreParRecherche, n, CurseurChateau[k], RayonChateau[k], croissance,
        Premier_Parcours(
            Main.Persos[k], [&](std::size_t j) { return Main.Fiefs[j].Camp != camp && Main.Chateaux[j].Visible(); },
            [&](std::size_t j) {
                return std::pair{Main.Chateaux[j].X, Main.Chateaux[j].Y};
            }),
        Trouve);
}

bool ModIA::Chercher_Assaillant(std::int32_t i, std::int32_t b, bool Chateau, std::int32_t& Trouve) {
    Trouve = -1;
    if (!PersoValide(i) || Main.Persos.empty()) return false;
    std::int32_t& curseur = CurseurPerso[static_cast<std::size_t>(i)];
    const auto dernier = static_cast<std::int32_t>(Main.Persos.size()) - 1;
    for (std::int32_t n = 0; n <= NombreParRecherche; ++n) {
        if (curseur > dernier || curseur < 0) curseur = 0;
        const ClsJeuPerso& q = Main.Persos[static_cast<std::size_t>(curseur)];
        const bool pris = Chateau ? (q.CibleChateau == b && q.Action == Actions::DetruireChateau)
                                  : (q.CibleMaison == b && q.Action == Actions::DetruireMaison);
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
        if (maison.Visible() && maison.TypeBatiment == t &&
            Main.Persos[static_cast<std::size_t>(h)].Camp == Perso.Camp) {
            Perso.Aller_Maison(maison);
            return;
        }
    }
}
