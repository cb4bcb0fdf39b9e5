// The AI's own procedures (ModIA.cpp): its per-character tables and their
// share of the characters per tick, wandering, the nearest-target searches
// and their ties, the all-out attack and the attack on the nearest.
#include <gtest/gtest.h>

#include "ai/ModIA.h"
#include "tests/ai/MondeIA.h"
#include "tests/characters/MondeCombat.h"

namespace {

TEST(ModIA, LesTablesGrandissentEnGardantLeurContenu) {
    MondeCombat w;
    ModIA& ia = w.M().IA;
    ia.Redimensionner_Tableaux_IA(3);
    ia.RayonPerso[2] = 112;
    ia.CourseFaite[1] = true;
    ia.TypeMaisonVoulue[0] = -1;
    ia.Redimensionner_Tableaux_IA(5);
    EXPECT_EQ(ia.DernierPerso, 4);
    EXPECT_EQ(ia.RayonPerso[2], 112);
    EXPECT_TRUE(ia.CourseFaite[1]);
    EXPECT_EQ(ia.TypeMaisonVoulue[0], -1);
    // New entries start at 0, not -1.
    EXPECT_EQ(ia.TypeMaisonVoulue[4], 0);
    EXPECT_EQ(ia.DistanceRecherche[4], 0);
    EXPECT_EQ(ia.QuantiteVoulue.size(), 5u);
}

TEST(ModIA, PartDesPersonnagesParTourEtParRecherche) {
    struct Cas {
        std::int32_t n, parTour, parRecherche;
    };
    // L x 0.01 and L x 0.6 (singles), halves to even, 0 counted as 1.
    for (const Cas& c : {Cas{1, 1, 1}, Cas{2, 1, 1}, Cas{100, 1, 59}, Cas{300, 3, 179}, Cas{1001, 10, 600}}) {
        MondeCombat w;
        w.M().IA.Redimensionner_Tableaux_IA(c.n);
        EXPECT_EQ(w.M().IA.PersosParTour, c.parTour) << c.n;
        EXPECT_EQ(w.M().IA.NombreParRecherche, c.parRecherche) << c.n;
    }
}

class IA : public ::testing::Test {
protected:
    void SetUp() override {
        W.Fief(0, 100, 100);
        W.Fief(1, 1500, 100);
        i = W.Perso(RaceCombat::Humain, 0, 1000, 1000);
    }
    MondeCombat W;
    std::int32_t i = 0;
};

TEST_F(IA, LeHasardResteSurLaCarte) {
    struct Cas {
        std::int32_t x, y;
        float r1, r2;
        std::int32_t dx, dy;
    };
    // (r x 128 - 64) x 32 and (r x 96 - 48) x 32 from the position; the
    // map is 2048 square and a human 20 x 30.
    for (const Cas& c : {Cas{1000, 1000, 0.5f, 0.5f, 1000, 1000}, Cas{1000, 1000, 0.75f, 0.25f, 2024, 232},
                         Cas{0, 0, 0.0f, 0.0f, 0, 0}, Cas{2000, 2000, 0.99f, 0.99f, 2028, 2018},
                         // Already at the right edge, a draw further right keeps it there.
                         Cas{2028, 1000, 0.999f, 0.5f, 2028, 1000}}) {
        W.Pe(i).PositionX = c.x;
        W.Pe(i).PositionY = c.y;
        W.Tirages({c.r1, c.r2});
        W.M().IA.Aller_Au_Hasard(i);
        EXPECT_EQ(W.Tires(), 2);
        EXPECT_EQ(W.Pe(i).Action, Actions::Deplacer);
        EXPECT_EQ(W.Pe(i).DestinationX, c.dx) << c.x << " " << c.r1;
        EXPECT_EQ(W.Pe(i).DestinationY, c.dy) << c.y << " " << c.r2;
    }
}

TEST_F(IA, APlusProcheEgaliteLePremierIndice) {
    EXPECT_EQ(W.M().IA.Chercher_Perso_Proche(i), -1);
    const std::int32_t a = W.Perso(RaceCombat::Humain, 1, 1030, 1040);  // 50
    const std::int32_t b = W.Perso(RaceCombat::Humain, 1, 1040, 1030);  // 50
    W.Perso(RaceCombat::Humain, 0, 1001, 1000);                         // a friend
    const std::int32_t cache = W.Perso(RaceCombat::Humain, 1, 1010, 1000);
    W.Pe(cache).DansMaison = true;
    EXPECT_EQ(W.M().IA.Chercher_Perso_Proche(i), a);
    W.Pe(a).Vivant(false);
    EXPECT_EQ(W.M().IA.Chercher_Perso_Proche(i), b);
    // The nearest castle is the enemy's only.
    EXPECT_EQ(W.M().IA.Chercher_Chateau_Proche(i), 1);
    EXPECT_EQ(W.M().IA.Chercher_Maison_Proche(i), -1);
    W.Maison(b, BatimentCombat::Cabane, 1200, 1200);
    EXPECT_EQ(W.M().IA.Chercher_Maison_Proche(i), b);
}

// The nearest searches on the default rules' world of the AI tests.
using PlusProche = MondeIA;

// Ties keep the lower index; the best distance is kept rounded, so a later
// entry must be strictly nearer than the rounded best.
TEST_F(PlusProche, EgalitesALArrondi) {
    struct Cas {
        const char* nom;
        std::vector<std::pair<std::int32_t, std::int32_t>> ennemis;  // offsets from the searcher
        std::int32_t attendu;                                        // index among the enemies
    };
    const Cas cas[] = {
        {"même distance", {{30, 40}, {-50, 0}}, 0},
        {"même distance, ordre inverse", {{-50, 0}, {0, 50}}, 0},
        {"10,4 puis 10,2 : arrondi 10 gardé", {{10, 3}, {10, 2}}, 0},       // 10.44 then 10.2
        {"10,4 puis 9,8 : plus près que l'arrondi", {{10, 3}, {9, 4}}, 1},  // 10.44 then 9.85
        {"le plus près en dernier", {{200, 0}, {100, 0}, {20, 0}}, 2},
    };
    for (const Cas& c : cas) {
        const auto n = static_cast<std::int32_t>(c.ennemis.size());
        Peupler(1 + 2 * n, 2, 512);
        // Searcher 0 at (5000, 5000); its enemies are the odd indices.
        Perso(0).PositionX = Perso(0).PositionY = 5000;
        for (std::int32_t k = 0; k < 2 * n; ++k) {
            Perso(k + 1).PositionX = 9000;  // the even ones are its friends, far off
            Perso(k + 1).PositionY = 9000;
        }
        for (std::int32_t e = 0; e < n; ++e) {
            Perso(2 * e + 1).PositionX = 5000 + c.ennemis[static_cast<std::size_t>(e)].first;
            Perso(2 * e + 1).PositionY = 5000 + c.ennemis[static_cast<std::size_t>(e)].second;
        }
        EXPECT_EQ(IA().Chercher_Perso_Proche(0), 2 * c.attendu + 1) << c.nom;
    }
}

TEST_F(PlusProche, SansEnnemiRienNEstTrouve) {
    Peupler(3);
    EXPECT_EQ(IA().Chercher_Perso_Proche(0), -1);
    EXPECT_EQ(IA().Chercher_Maison_Proche(0), -1);
    EXPECT_EQ(IA().Chercher_Chateau_Proche(0), -1);
    IA().Attaquer_Perso_Proche(0, false);
    EXPECT_EQ(Perso(0).Action, Actions::Attente);
}

TEST_F(IA, AttaquerToutLesPersonnagesPuisLesChateauxPuisLesMaisons) {
    ModIA& ia = W.M().IA;
    const std::int32_t e = W.Perso(RaceCombat::Humain, 1, 1800, 1800);
    W.Maison(e, BatimentCombat::Cabane, 1200, 1200);
    ia.Attaquer_Tout(i);
    EXPECT_EQ(W.Pe(i).Action, Actions::Attaquer);
    EXPECT_EQ(W.Pe(i).CiblePerso, e);
    // Already fighting: nothing changes.
    ia.Attaquer_Tout(i);
    EXPECT_EQ(W.Pe(i).CiblePerso, e);

    W.Pe(i).Arreter();
    W.Pe(e).Vivant(false);
    ia.Attaquer_Tout(i);
    EXPECT_EQ(W.Pe(i).Action, Actions::DetruireChateau);
    EXPECT_EQ(W.Pe(i).CibleChateau, 1);

    W.Pe(i).Arreter();
    W.Ch(1).Definir_Vie(0);
    ia.Attaquer_Tout(i);
    EXPECT_EQ(W.Pe(i).Action, Actions::DetruireMaison);
    EXPECT_EQ(W.Pe(i).CibleMaison, e);

    W.Pe(i).Arreter();
    W.Ma(e).Definir_Vie(0);
    ia.Attaquer_Tout(i);
    EXPECT_FALSE(W.Pe(i).Vivant());
}

TEST_F(IA, LAttaqueDuPlusProchePeutEtreUnOrdreDeGroupe) {
    const std::int32_t e = W.Perso(RaceCombat::Humain, 1, 1100, 1000);
    const std::int32_t loup = W.Perso(RaceCombat::Loup, 0, 1000, 1000);
    W.Pe(loup).Invocateur = i;
    W.Pe(i).NombreInvocations = 1;
    W.M().IA.Attaquer_Perso_Proche(i, true, true, false);
    EXPECT_EQ(W.Pe(loup).Action, Actions::Attaquer);
    EXPECT_EQ(W.Pe(loup).CiblePerso, e);
    EXPECT_EQ(W.Pe(i).Action, Actions::Attente);
}

}  // namespace
