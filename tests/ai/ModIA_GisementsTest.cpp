// Deposits that run dry in a long game: a new world of four villages built
// by the game setup from the default data, every villager following its
// race's script, for 200,000 ticks (nearly three hours of play). Once the
// first deposits are empty, no character may still be sent to one, nor
// arrive at one that was already empty, and harvesting goes on elsewhere.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "platform/DossierJeu.h"
#include "saves/PartieFichiers.h"
#include "simulation/ModMonde.h"
#include "simulation/PlacementHeros.h"
#include "tests/Outils.h"

namespace {

// A walk to a deposit, and where it ends.
struct Trajet {
    std::int32_t Cible = -1;
    std::int32_t X = 0, Y = 0;
    bool operator==(const Trajet&) const = default;
};

Trajet Vers(const ClsJeuPerso& p) {
    return p.Action == Actions::AllerA ? Trajet{p.CibleRessource, p.DestinationX, p.DestinationY} : Trajet{};
}

}  // namespace

TEST(GisementsEpuises, AucunTrajetVersUnGisementVide) {
    DossierJeu dossier{DonneesSource()};
    PartieFichiers Main{dossier};
    Main.Charger_Parametres();
    Main.IA2.Charger_IAs();
    // The setup window's default world: 64 x 64 cells, four fiefs of the
    // playable peoples, on the free generator from a fixed seed.
    ChoixPartie c;
    for (std::int32_t f = 0; f < 4; ++f) c.Fiefs.push_back({f, static_cast<std::int16_t>(f % 2), 8});
    c.Graine = 12345;
    Main.Creer_Partie(c);
    ASSERT_FALSE(Main.FinPartie);
    // Deposits a tenth of their size: peaceful villages that harvest at
    // their ease empty some within the first hour, while the others last.
    for (ClsJeuRessources& d : Main.Ressources) d.Quantite = d.QuantiteInitiale = std::ceil(d.QuantiteInitiale / 10);
    Resoudre_Scripts_IA(Main);
    Main.IA.Initialiser_IA();

    const std::size_t n = Main.Persos.size();
    const std::size_t g = Main.Ressources.size();
    std::vector<Trajet> avant(n);
    std::vector<bool> videAvant(g);
    std::int32_t envois = 0, arrivees = 0, premierVide = -1, recolteApres = 0;
    constexpr std::int32_t Tours = 200000, Periode = 40000;
    std::int32_t recoltePeriode = 0;
    double quantitePeriode = 0;
    auto reste = [&] {
        double q = 0;
        for (const ClsJeuRessources& d : Main.Ressources) q += d.Quantite;
        return q;
    };
    double restePeriode = reste();

    for (std::int32_t t = 0; t < Tours; ++t) {
        for (std::size_t i = 0; i < n; ++i) avant[i] = Vers(Main.Persos[i]);
        for (std::size_t k = 0; k < g; ++k) videAvant[k] = !Main.Ressources[k].Visible();
        // The tick in its two halves, as Tour_Simulation runs them: an
        // order given and carried out in one tick is seen between them.
        Main.IA.Gestion_IA();
        Main.IA.Gestion_Fiefs();
        for (std::size_t i = 0; i < n; ++i) {
            const Trajet ordre = Vers(Main.Persos[i]);
            // Sent now to a deposit that was already empty.
            if (ordre.Cible >= 0 && !(ordre == avant[i]) && videAvant[static_cast<std::size_t>(ordre.Cible)]) ++envois;
            avant[i] = ordre;
        }
        ModMonde::Pas_Monde(Main);
        for (std::size_t i = 0; i < n; ++i) {
            const ClsJeuPerso& p = Main.Persos[i];
            // Arrived at a deposit that was already empty.
            if (avant[i].Cible >= 0 && Vers(p).Cible < 0 && p.PositionX == avant[i].X && p.PositionY == avant[i].Y &&
                videAvant[static_cast<std::size_t>(avant[i].Cible)])
                ++arrivees;
            if (p.Action == Actions::Recolter) {
                ++recoltePeriode;
                if (premierVide >= 0) ++recolteApres;
            }
        }
        if (premierVide < 0)
            for (const ClsJeuRessources& d : Main.Ressources)
                if (!d.Visible()) premierVide = t;
        if ((t + 1) % Periode == 0) {
            std::int32_t vides = 0, vivants = 0;
            for (const ClsJeuRessources& d : Main.Ressources) vides += d.Visible() ? 0 : 1;
            for (const ClsJeuPerso& p : Main.Persos) vivants += p.Vivant() ? 1 : 0;
            const double r = reste();
            quantitePeriode = restePeriode - r;
            restePeriode = r;
            // The economy over each period, for whoever tunes the data.
            std::printf(
                "tour %d : %d/%zu gisements vides, %.0f restants, %.0f recoltes, %d tours de recolte, %d vivants\n",
                t + 1, vides, g, r, quantitePeriode, recoltePeriode, vivants);
            recoltePeriode = 0;
        }
    }
    ASSERT_GE(premierVide, 0) << "no deposit ran dry: the test proves nothing";
    EXPECT_EQ(envois, 0) << "characters sent to an empty deposit";
    EXPECT_EQ(arrivees, 0) << "characters arrived at an empty deposit";
    EXPECT_GT(recolteApres, 0) << "nobody harvested after the first deposit ran dry";
}
