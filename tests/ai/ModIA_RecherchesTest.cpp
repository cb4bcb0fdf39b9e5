// The AI's searches (ModIA_Recherches.cpp): radius searches, their growth
// and their cursor, the attacker of a building and the walk to the next
// house of a type.
#include <gtest/gtest.h>

#include "tests/ai/MondeIA.h"

namespace {

using RechercheTest = MondeIA;

// A character far from every enemy: each time the cursor wraps the radius
// grows by 48, and past 640 it falls back to 64, then cycles 64 to 640.
TEST_F(RechercheTest, CycleDuRayonPersos) {
    Peupler(4, 2, 512);
    Perso(1).PositionX = 15000;  // the only enemies, far away
    Perso(3).PositionX = 15000;
    std::vector<std::int32_t> rayons{IA().RayonPerso[0]};
    std::int32_t trouve = 0;
    for (int appel = 0; appel < 40; ++appel) {
        EXPECT_FALSE(IA().Chercher_Perso_Rayon(0, trouve));
        EXPECT_EQ(trouve, -1);
        if (IA().RayonPerso[0] != rayons.back()) rayons.push_back(IA().RayonPerso[0]);
    }
    std::vector<std::int32_t> attendu{0};
    for (std::int32_t r = 48; r <= 624; r += 48) attendu.push_back(r);
    for (std::int32_t r = 64; r <= 640; r += 48) attendu.push_back(r);
    attendu.push_back(64);
    ASSERT_GE(rayons.size(), attendu.size());
    rayons.resize(attendu.size());
    EXPECT_EQ(rayons, attendu);
}

TEST_F(RechercheTest, CroissanceParTableau) {
    struct Cas {
        const char* nom;
        bool (ModIA::*chercher)(std::int32_t, std::int32_t&);
        std::vector<std::int32_t> ModIA::*rayon;
        std::int32_t attendu;
    };
    // From 500: characters grow by 48, houses by 96, castles by twice the
    // first people's castle width (2 x 128), which passes 640 and starts
    // again from 64.
    const Cas cas[] = {{"persos", &ModIA::Chercher_Perso_Rayon, &ModIA::RayonPerso, 548},
                       {"maisons", &ModIA::Chercher_Maison_Rayon, &ModIA::RayonMaison, 596},
                       {"châteaux", &ModIA::Chercher_Chateau_Rayon, &ModIA::RayonChateau, 64}};
    for (const Cas& c : cas) {
        Peupler(2, 2, 512);
        (IA().*c.rayon)[0] = 500;
        std::int32_t trouve = 0;
        // Two entries and two looks a call: the second call's first look
        // wraps the cursor.
        (IA().*c.chercher)(0, trouve);
        (IA().*c.chercher)(0, trouve);
        EXPECT_EQ((IA().*c.rayon)[0], c.attendu) << c.nom;
    }
}

// In the first game every radius is 0: nothing is found until the cursor
// has gone round once; the next call resumes after what was found.
TEST_F(RechercheTest, RayonTrouvePuisReprend) {
    Peupler(6, 2);
    // Enemies (odd indices) 40 to 200 pixels away; 5 is inside a building,
    // 3 is dead.
    Perso(5).DansMaison = true;
    Perso(3).Vivant(false);
    std::int32_t trouve = 0;
    // NombreParRecherche = 3: four looks a call.
    EXPECT_FALSE(IA().Chercher_Perso_Rayon(0, trouve));
    EXPECT_EQ(IA().RayonPerso[0], 0);
    // Second call: looks at 4, 5, then wraps (radius 48) and looks at 0, 1.
    EXPECT_TRUE(IA().Chercher_Perso_Rayon(0, trouve));
    EXPECT_EQ(trouve, 1);
    EXPECT_EQ(IA().CurseurPerso[0], 2);
    // Third: 2, 3 (dead), 4, 5 (hidden): nothing within 48 anyway.
    EXPECT_FALSE(IA().Chercher_Perso_Rayon(0, trouve));
    EXPECT_EQ(trouve, -1);
}

TEST_F(RechercheTest, MaisonDUnProprietaireQuiAChangeDeCamp) {
    Peupler(2, 2);
    Batir(1, 1, 130, 100);
    IA().RayonMaison[0] = 600;
    std::int32_t trouve = 0;
    EXPECT_TRUE(IA().Chercher_Maison_Rayon(0, trouve) || IA().Chercher_Maison_Rayon(0, trouve));
    EXPECT_EQ(trouve, 1);
    Perso(1).Camp = Perso(0).Camp;
    EXPECT_FALSE(IA().Chercher_Maison_Rayon(0, trouve) || IA().Chercher_Maison_Rayon(0, trouve));
}

TEST_F(RechercheTest, Assaillant) {
    Peupler(5, 2);
    Batir(0, 1, 400, 400);
    Perso(1).Attaquer_Maison(0);
    Perso(3).Attaquer_Chateau(0);
    Perso(4).CibleMaison = 0;  // a target, but not attacking it
    std::int32_t trouve = 0;
    bool ok = false;
    for (int n = 0; n < 3 && !ok; ++n) ok = IA().Chercher_Assaillant(2, 0, false, trouve);
    EXPECT_TRUE(ok);
    EXPECT_EQ(trouve, 1);
    ok = false;
    for (int n = 0; n < 3 && !ok; ++n) ok = IA().Chercher_Assaillant(2, 0, true, trouve);
    EXPECT_TRUE(ok);
    EXPECT_EQ(trouve, 3);
    EXPECT_FALSE(IA().Chercher_Assaillant(2, 1, false, trouve));
    EXPECT_EQ(trouve, -1);
}

TEST_F(RechercheTest, MaisonSuivanteCycle) {
    Peupler(6, 2);
    Batir(0, 2, 400, 400);
    Batir(2, 2, 600, 400);
    Batir(4, 1, 800, 400);  // another type
    Batir(1, 2, 900, 400);  // another side
    ClsJeuPerso& p = Perso(0);
    p.CibleMaison = -7;
    std::vector<std::int32_t> suite;
    for (int n = 0; n < 4; ++n) {
        IA().Aller_Maison_Suivante(p, 2);
        suite.push_back(p.CibleMaison);
    }
    EXPECT_EQ(suite, (std::vector<std::int32_t>{0, 2, 0, 2}));
    EXPECT_EQ(p.Action, Actions::Entrer);

    p.Arreter();
    p.CibleMaison = 3;
    IA().Aller_Maison_Suivante(p, 5);  // no house of that type
    EXPECT_EQ(p.Action, Actions::Attente);
    EXPECT_EQ(p.CibleMaison, 3);
}

}  // namespace
