// The AI's idle behaviours (ModIA_Comportements.cpp): what a patrol turn
// chooses from one draw, and the guards' rounds about their building and
// their answer to its attacker.
#include <gtest/gtest.h>

#include "tests/ai/MondeIA.h"

namespace {

using Comportement = MondeIA;

// One draw chooses what a patrol turn does.
TEST_F(Comportement, PatrouilleChoix) {
    enum Attendu { Rien, AChateau, Retour, Hasard, AMaison, APerso };
    struct Cas {
        bool pacifique;
        float r;
        Attendu attendu;
    };
    const Cas cas[] = {
        {true, 0.05f, Retour},   {true, 0.15f, Hasard},  {true, 0.2f, Rien},    {true, 0.9f, Rien},
        {false, 0.0f, AChateau}, {false, 0.07f, Retour}, {false, 0.1f, Hasard}, {false, 0.3f, AMaison},
        {false, 0.4f, APerso},   {false, 0.99f, APerso},
    };
    for (const Cas& c : cas) {
        Peupler(2, 2, 256);
        // An enemy, its house and its castle all within every radius.
        Perso(1).PositionX = 110;
        Batir(1, 1, 120, 110);
        Chateau(1).X = 150;
        Chateau(1).Y = 150;
        IA().RayonPerso[0] = IA().RayonMaison[0] = IA().RayonChateau[0] = 600;
        Perso(0).IA_Pacifique = c.pacifique;
        Tirages({c.r, 0.9f, 0.9f});
        IA().Patrouiller(0);
        const ClsJeuPerso& p = Perso(0);
        Attendu obtenu = Rien;
        if (p.Action == Actions::DetruireChateau) obtenu = AChateau;
        else if (p.Action == Actions::RetournerChateau) obtenu = Retour;
        else if (p.Action == Actions::Deplacer) obtenu = Hasard;
        else if (p.Action == Actions::DetruireMaison) obtenu = AMaison;
        else if (p.Action == Actions::Attaquer) obtenu = APerso;
        EXPECT_EQ(obtenu, c.attendu) << c.pacifique << " " << c.r;
    }
}

// The guard walks to a point just outside one side of the building.
TEST_F(Comportement, GardeTourneAutour) {
    Peupler(2);
    const ClsJeuBatiment& m = Batir(0, 1, 400, 500);
    ClsJeuPerso& g = Perso(1);
    g.Invocateur = 0;
    g.Suivre = 1;
    g.CibleMaison = 0;
    // The house is 64 x 64 at (400, 500); the guard 24 x 32.
    ASSERT_EQ(m.Largeur, 64);
    ASSERT_EQ(m.Hauteur, 64);
    ASSERT_EQ(g.Largeur, 24);
    ASSERT_EQ(g.Hauteur, 32);
    struct Cas {
        float r, r2;
        std::int32_t X, Y;
    };
    const Cas cas[] = {
        {0.1f, 0.0f, 376, 468},   // north side, from its west end
        {0.1f, 0.5f, 420, 468},   // half-way along the north side
        {0.3f, 0.5f, 464, 516},   // half-way down the east side
        {0.6f, 0.25f, 442, 564},  // a quarter along the south side, from the east
        {0.8f, 0.0f, 376, 564},   // the west side from its south end
    };
    for (const Cas& c : cas) {
        Tirages({c.r, c.r2});
        IA().Garder_Batiment(1, false);
        EXPECT_EQ(g.Action, Actions::Deplacer);
        EXPECT_EQ(g.DestinationX, c.X) << c.r << " " << c.r2;
        EXPECT_EQ(g.DestinationY, c.Y) << c.r << " " << c.r2;
    }
}

TEST_F(Comportement, GardeAttaqueLAssaillant) {
    Peupler(3, 2);
    Batir(0, 1, 400, 500);
    ClsJeuPerso& g = Perso(2);
    g.Invocateur = 0;
    g.Suivre = 1;
    g.CibleMaison = 0;
    Perso(1).Attaquer_Maison(0);
    for (int n = 0; n < 3 && g.Action != Actions::Attaquer; ++n) IA().Garder_Batiment(2, false);
    EXPECT_EQ(g.Action, Actions::Attaquer);
    EXPECT_EQ(g.CiblePerso, 1);
    // In combat it does nothing else.
    IA().Garder_Batiment(2, false);
    EXPECT_EQ(g.Action, Actions::Attaquer);
}

// A castle that fell stays fallen: gifts to its repair fund are made
// inside it, and its survivors' patrol knows nothing else to do for it.
// With money in its purse a survivor patrols as anyone does, its coins
// stay with it, and the fief's dead have no castle to wait in.
TEST_F(Comportement, ChateauTombeResteTombe) {
    Peupler(3, 2);
    for (std::int32_t i : {0, 2}) Perso(i).IA_Pacifique = true;
    Chateau(0).Definir_Vie(0);
    ASSERT_FALSE(Chateau(0).Visible());
    Perso(0).Definir_Argent(100);
    Perso(2).Vivant(false);
    Perso(2).Arreter();

    // Draws: nothing (0.9), back to the castle that is no more (0.05), a
    // walk (0.15), nothing again.
    const struct {
        float r;
        std::int16_t action;
    } tours[] = {{0.9f, Actions::Attente}, {0.05f, Actions::Attente}, {0.15f, Actions::Deplacer}};
    for (const auto& t : tours) {
        Perso(0).Arreter();
        // Standing at the ruins' door changes nothing.
        const ClsJeuBatiment& c = Chateau(0);
        Perso(0).PositionX = c.X + c.Largeur / 2 + c.EntreePositionX - Perso(0).Largeur / 2;
        Perso(0).PositionY = c.Y + c.Hauteur / 2 + c.EntreePositionY - Perso(0).Hauteur / 2;
        Tirages({t.r, 0.5f, 0.5f});
        IA().Patrouiller(0);
        EXPECT_EQ(Perso(0).Action, t.action) << t.r;
        EXPECT_DOUBLE_EQ(Perso(0).Definir_Argent(), 100.0) << t.r;
        EXPECT_DOUBLE_EQ(Fief(0).FondsRestauration, 0.0) << t.r;
    }
    for (int t = 0; t < 10; ++t) IA().Gestion_Fiefs();
    EXPECT_FALSE(Chateau(0).Visible());

    // The fief's dead has no castle to go back to.
    IA().Gestion_IA_Perso(2);
    EXPECT_EQ(Perso(2).Action, Actions::Attente);
}

}  // namespace
