// The searches that find somewhere for a character to go: a building of its
// team that supplies what it needs (one slice of the houses per call,
// within a square that widens each time the slice has gone round), a
// treasure within a radius that grows at random, and the nearest treasure.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ai/ModIA.h"
#include "ai/RechercheProche.h"
#include "characters/ClsJeuPerso.h"
#include "platform/Nombres.h"
#include "state/EtatJeu.h"
#include "world/ClsJeuBatiment.h"
#include "world/ClsJeuTresors.h"

namespace {

// A treasure radius past this starts again from 0.
constexpr std::int32_t RayonTresorMax = 724;

}  // namespace

bool ModIA::Chercher_Maison_Ravitaillement(ClsJeuPerso& Perso, std::int32_t Indice, std::int16_t Ressource,
                                           std::int16_t TypeBesoin, std::int16_t Service, std::int32_t& IndiceMaison) {
    IndiceMaison = -1;
    if (!PersoValide(Indice)) return false;
    const auto k = static_cast<std::size_t>(Indice);
    std::int32_t& curseur = CurseurMaison[k];
    std::int32_t& distance = DistanceRecherche[k];
    // Outside an AI pass nothing keeps the index in line with the world.
    if (!IndexMaisons.Actif)
        return Parcourir_Maisons_Ravitaillement(Main, NombreParRecherche, Perso, Ressource, TypeBesoin, Service,
                                                curseur, distance, IndiceMaison);
    // The pass's first question brings the index in line, as do houses
    // that came with characters since.
    if (!IndexMaisons.Accorde(Main)) IndexMaisons.Valider(Main);
    auto indexee = [&](std::int32_t& c, std::int32_t& d, std::int32_t& m) {
        return Chercher_Maisons_Indexees(Main, IndexMaisons, NombreParRecherche, Perso, Ressource, TypeBesoin, Service,
                                         c, d, m);
    };
    if (!ControleIndex.Actif) return indexee(curseur, distance, IndiceMaison);
    // For the tests: the plain walk on copies, then the index, and the
    // index against a fresh one.
    std::int32_t c = curseur, d = distance, m = -1;
    const bool attendu =
        Parcourir_Maisons_Ravitaillement(Main, NombreParRecherche, Perso, Ressource, TypeBesoin, Service, c, d, m);
    const bool trouve = indexee(curseur, distance, IndiceMaison);
    ++ControleIndex.Recherches;
    if (trouve != attendu || IndiceMaison != m || curseur != c || distance != d || !IndexMaisons.Conforme(Main))
        ++ControleIndex.Ecarts;
    return trouve;
}

bool ModIA::Chercher_Tresor_Rayon(ClsJeuPerso& Perso, std::int32_t Indice, std::int32_t& IndiceTresor) {
    if (!PersoValide(Indice)) return false;
    std::int32_t& rayon = RayonTresor[static_cast<std::size_t>(Indice)];
    rayon = Sature32(rayon + static_cast<double>(Main.Aleatoire.Nombre_Aleatoire()) * ClsJeuTresors::Largeur * 10.0);
    if (rayon > RayonTresorMax) {
        rayon = 0;
        return false;
    }
    // Only items, and no free slot for them: it would walk there, take
    // nothing, and be called back at every search, the items staying on
    // the ground. Money and resources it always takes, all of them.
    auto a_prendre = [&](const ClsJeuTresors& tresor) {
        if (tresor.Vide() || tresor.Definir_Argent() > 0.0 || !Perso.Inventaire_Plein()) return true;
        for (std::int32_t r = 0; r < tresor.Nombre_Ressources(); ++r)
            if (tresor.Definir_Ressources(r) > 0.0) return true;
        return false;
    };
    // The first treasure within the radius, in collection order.
    for (std::int32_t t = 1; t <= Main.Tresors.Count(); ++t) {
        const ClsJeuTresors& tresor = Main.Tresors(t);
        if (!a_prendre(tresor)) continue;
        const double dx = static_cast<double>(Perso.PositionX) - tresor.X;
        const double dy = static_cast<double>(Perso.PositionY) - tresor.Y;
        if (std::sqrt(dx * dx + dy * dy) <= rayon) {
            IndiceTresor = t;
            rayon = 0;
            return true;
        }
    }
    return false;
}

void ModIA::Aller_Tresor_Proche(std::int32_t i) {
    if (i < 0 || static_cast<std::size_t>(i) >= Main.Persos.size() || Main.Tresors.Count() == 0) return;
    ClsJeuPerso& p = Main.Persos[static_cast<std::size_t>(i)];
    const std::int32_t choisi = RechercheProche::Chercher(
        Main, p, 1, Main.Tresors.Count() + 1, [](std::int32_t) { return true; },
        [&](std::int32_t t) {
            return std::pair{Main.Tresors(t).X, Main.Tresors(t).Y};
        });
    if (choisi < 0) return;
    p.Aller_Tresor(Main.Tresors(choisi), choisi, ClsJeuTresors::Largeur, ClsJeuTresors::Hauteur);
}
