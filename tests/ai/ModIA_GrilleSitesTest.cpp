// The site grid of the AI pass against the full scan, over a real game: a
// new world of scripted villagers where many characters decide in each
// pass, so that houses rise and treasures drop between two site searches
// of one pass. Every verdict the grid gives is checked against
// Emplacement_Libre; the first difference throws and fails the test.
#include <gtest/gtest.h>

#include "platform/DossierJeu.h"
#include "saves/PartieFichiers.h"
#include "simulation/PlacementHeros.h"
#include "tests/Outils.h"

TEST(GrilleSitesIA, ChaqueVerdictEstCeluiDuParcoursComplet) {
    DossierJeu dossier{DonneesSource()};
    PartieFichiers Main{dossier};
    Main.Charger_Parametres();
    Main.IA2.Charger_IAs();
    ChoixPartie c;
    c.LargeurCarte = c.HauteurCarte = 96;
    c.NombreRessources = 150;
    c.Fiefs = {{0, 0, 120}, {1, 1, 120}, {2, 0, 80}, {3, 2, 40}};
    c.Reseau = true;
    Main.Creer_Partie(c);
    ASSERT_FALSE(Main.FinPartie);
    Resoudre_Scripts_IA(Main);
    for (ClsJeuPerso& p : Main.Persos) p.IA_Active = true;
    Main.IA.Initialiser_IA();
    Main.Aleatoire.TableActive = false;
    Main.Aleatoire.Generateur().Semer(21);
    Main.GenerateurPlateforme.Semer(22);
    // A tenth of the characters a pass instead of a hundredth.
    Main.IA.PersosParTour = static_cast<std::int32_t>(Main.Persos.size() / 10);
    Main.IA.VerifierGrille = true;

    std::vector<std::int32_t> sites(Main.Maisons.size(), 0);
    auto site = [&](std::size_t h) {
        const ClsJeuBatiment& m = Main.Maisons[h];
        return m.X * 7919 + m.Y * 31 + m.TypeBatiment;
    };
    for (std::size_t h = 0; h < Main.Maisons.size(); ++h) sites[h] = site(h);
    std::int32_t posees = 0;
    const std::uint64_t tresors = Main.Tresors.Changements_Tresors();
    for (int t = 0; t < 5000; ++t) {
        ASSERT_NO_THROW(Main.Tour_Simulation()) << "tour " << t;
        for (std::size_t h = 0; h < sites.size(); ++h)
            if (site(h) != sites[h]) {
                sites[h] = site(h);
                ++posees;
            }
    }
    // The grid was asked often, houses rose on what it found free, and
    // treasures came and went.
    EXPECT_GT(Main.IA.VerdictsVerifies, 5000);
    EXPECT_GT(posees, 200);
    EXPECT_GT(Main.Tresors.Changements_Tresors(), tresors + 20);
}
