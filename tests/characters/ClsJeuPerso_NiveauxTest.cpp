// Levels and experience, the competence tables and their summaries:
// thresholds, bargaining, overall level, treasure score and trade name.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/characters/ReglesPersos.h"

namespace {

using namespace ObjetFixture;

// Builds characters from the shared rules. The comment set is made from the rules' folder and a
// local generator seeded with 9.
class PersoNiveaux : public ::testing::Test {
protected:
    // Members are built in the order they are declared. regles_ and generateur_ come before
    // commentaires_, so both exist when commentaires_ is built. Reordering the members would hand
    // it objects not yet built.
    PersoNiveaux() : commentaires_(regles_.Dossier(), generateur_) {}

    const ClsJeuParam& P() const { return regles_.Parametres(); }
    // Strips the equipment so that no item bonus shifts the levels or maxima under test.
    ClsJeuPerso Humain() {
        ClsJeuPerso p = regles_.Nouveau(RaceFixture::Humain);
        p.Objet_Equipes_Vider_Tout();
        return p;
    }

    ReglesPersos regles_;
    GenerateurLocal generateur_{9};
    ClsJeuCommentaires commentaires_;
};

// A drop from 100 to 55 gives 45 experience in one go. That passes the first threshold, 20, but
// not the next, 60. The base life rises by one to 101, and the current life stays 55.
TEST_F(PersoNiveaux, UnePerteFranchitUnSeuil) {
    ClsJeuPerso p = Humain();
    p.Definir_Vie(55);  // 45 experience in one loss
    EXPECT_EQ(p.ExpVie, 45.0);
    EXPECT_EQ(p.NiveauVie, 1);
    EXPECT_EQ(p.VieBase, 101);
    EXPECT_EQ(p.ExpNivVie, 20.0);
    EXPECT_EQ(p.ExpNivPlusVie, 60.0);
    EXPECT_EQ(p.Definir_MaxVie(), 101);
    EXPECT_EQ(p.Vie, 55.0);
}

// 1200 experience crosses two thresholds in one call. The base attack goes from 40 to 42, and the
// next threshold doubles to 2400.
TEST_F(PersoNiveaux, PlusieursNiveauxDUnCoup) {
    ClsJeuPerso p = Humain();
    p.ExpAttaque = 1200;
    p.Gestion_Tous_Niveaux();
    EXPECT_EQ(p.NiveauAttaque, 2);
    EXPECT_EQ(p.AttaqueBase, 42);
    EXPECT_EQ(p.ExpNivAttaque, 1200.0);
    EXPECT_EQ(p.ExpNivPlusAttaque, 2400.0);
    // A level keeps every current value at its share of the maximum.
    EXPECT_EQ(p.Definir_MaxAttaque(), 42);
    EXPECT_DOUBLE_EQ(p.Attaque, 42.0);
}

// Each step adds just enough experience to reach the next threshold: 15, then 45, then 90. After
// each, the carrying capacity of resource 1 rises by one above its 30.
TEST_F(PersoNiveaux, SeuilsDesCompetencesDeRessources) {
    ClsJeuPerso p = Humain();
    const double seuils[] = {15, 45, 90, 150};
    double exp = 0;
    for (int n = 0; n < 3; ++n) {
        p.Gagner_Experience_CompetenceRessource(1, seuils[n] - exp);
        exp = seuils[n];
        EXPECT_EQ(p.Niveau_CompetenceRessources(1), n + 1);
        EXPECT_EQ(p.Definir_ExpNivPlusRessources(1), seuils[n + 1]);
        EXPECT_EQ(p.Definir_MaxRessources(1), 31 + n);  // one unit more per level
        EXPECT_EQ(p.Definir_Niveau_CompetenceRessources(1), n + 1);
    }
    // Resource 0 got no experience, so it stays at its starting capacity of 30.
    EXPECT_EQ(p.Definir_MaxRessources(0), 30);
}

// Specials, services and items share the thresholds 20, 60, 120. For specials the competence value
// is 10 plus the level, 12 here. Life uses the same thresholds, 130 reaching level 3. Defence's
// first threshold is at or below 250 and its next is 750.
TEST_F(PersoNiveaux, SeuilsDesAutresFamillesEtDesCaracteristiques) {
    ClsJeuPerso p = Humain();
    p.Definir_ExpSpeciales(0, 65);
    p.Definir_ExpServices(1, 20);
    p.Definir_ExpObjets(2, 119.5);
    p.ExpVie = 130;
    p.ExpDefense = 250;
    p.Gestion_Tous_Niveaux();
    EXPECT_EQ(p.Niveau_CompetenceSpeciales(0), 2);  // 20, 60
    EXPECT_EQ(p.Definir_ExpNivPlusSpeciales(0), 120.0);
    EXPECT_EQ(p.Definir_Carac_CompetenceSpeciales(0), 12);
    EXPECT_EQ(p.Niveau_CompetenceServices(1), 1);
    EXPECT_EQ(p.Niveau_CompetenceObjets(2), 2);  // 120 not reached
    EXPECT_EQ(p.Definir_Niveau_CompetenceObjets(2), 12);
    EXPECT_EQ(p.NiveauVie, 3);  // 20, 60, 120
    EXPECT_EQ(p.ExpNivPlusVie, 200.0);
    EXPECT_EQ(p.VieBase, 103);
    EXPECT_EQ(p.NiveauDefense, 1);
    EXPECT_EQ(p.ExpNivPlusDefense, 750.0);
}

// A race whose Experience flag is false gains nothing from a loss of life or from a direct gain.
// Its next threshold stays at 20.
TEST_F(PersoNiveaux, UneRaceSansExperienceNApprendRien) {
    ClsJeuPerso loup = regles_.Nouveau(RaceFixture::Loup);
    ASSERT_FALSE(loup.Experience);
    loup.Definir_Vie(10);
    loup.Gagner_Experience_CompetenceSpeciale(0, 500);
    EXPECT_EQ(loup.ExpVie, 0.0);
    EXPECT_EQ(loup.NiveauVie, 0);
    EXPECT_EQ(loup.Definir_ExpSpeciales(0), 0.0);
    EXPECT_EQ(loup.Definir_ExpNivPlusSpeciales(0), 20.0);
}

// Even 1e300 experience ends after a bounded number of levels with a finite next threshold. A fall
// to minus infinity clamps energy to 0 without experience. NaN and infinite gains are dropped, and
// a sum that would overflow leaves the stored 1e308.
TEST_F(PersoNiveaux, LExperienceNeBoucleJamaisSansFin) {
    ClsJeuPerso p = Humain();
    p.ExpVie = 1e300;
    p.Gestion_Tous_Niveaux();
    EXPECT_GT(p.NiveauVie, 0);
    EXPECT_LE(p.NiveauVie, 10000);
    EXPECT_TRUE(std::isfinite(p.ExpNivPlusVie));

    ClsJeuPerso q = Humain();
    q.Definir_Energie(-std::numeric_limits<double>::infinity());
    EXPECT_EQ(q.Energie, 0.0);
    EXPECT_EQ(q.ExpEnergie, 0.0);
    q.Gagner_Experience_CompetenceObjet(1, std::numeric_limits<double>::quiet_NaN());
    q.Gagner_Experience_CompetenceObjet(1, std::numeric_limits<double>::infinity());
    EXPECT_EQ(q.Definir_ExpObjets(1), 0.0);
    q.Gagner_Experience_CompetenceObjet(1, 1e308);
    q.Gagner_Experience_CompetenceObjet(1, 1e308);  // the sum would be infinite
    EXPECT_EQ(q.Definir_ExpObjets(1), 1e308);
}

// Progress is measured inside the window from 20 to 60, that is 40 points. The loss is scaled by
// MaxVie over VieBase so that exactly 39.9 experience is earned. A negative index reads 0.
TEST_F(PersoNiveaux, ProgressionVersLeNiveauSuivant) {
    ClsJeuPerso p = Humain();
    p.Definir_Vie(80);  // exactly 20: level 1
    EXPECT_EQ(p.Progression_Vie(), 0.0);
    p.Definir_Vie(p.Vie - 39.9 * p.Definir_MaxVie() / p.VieBase);
    EXPECT_NEAR(p.Progression_Vie(), 39.9 / 40, 1e-9);
    EXPECT_EQ(p.Progression_CompetenceObjet(-1), 0.0);
}

TEST_F(PersoNiveaux, PrixMarchande) {
    struct Cas {
        std::int16_t niveau;
        double prix;
        std::int16_t attendu;
    };
    // (10 / L + 1) x (prix / 2), halves to even; a level of 0 bargains as 1.
    const Cas cas[] = {{10, 25, 25}, {20, 25, 19}, {20, 5, 4}, {40, 10, 6}, {0, 25, 138}, {10, 1e6, 32767}};
    // Level 20 with price 25: (0.5 + 1) x 12.5 = 18.75 gives 19. Level 0 bargains as 1: 11 x 12.5
    // = 137.5 gives the even 138. A price of 1e6 is capped at 32767.
    for (const auto& c : cas) {
        ClsJeuPerso p = Humain();
        p.Definir_Carac_CompetenceSpeciales(3, c.niveau);
        p.Actualiser_Bonus();
        EXPECT_EQ(p.Prix_Marchandee(c.prix, P()), c.attendu) << c.niveau << " " << c.prix;
    }
}

// The combat special (index 2) learns from Attaque. With no item raising it, the item competences
// learn nothing.
TEST_F(PersoNiveaux, CompetencesSpecialesParLeCombat) {
    ClsJeuPerso p = Humain();
    p.Attaque = 30;
    p.Gestion_Niveau_Comp_Speciale(2, 50, P());
    EXPECT_DOUBLE_EQ(p.Definir_ExpSpeciales(2), 3.0);  // 30 x 20 x 0.005
    EXPECT_EQ(p.Definir_ExpObjets(1), 0.0);

    // The sword raises combat: its competence (arms) learns as much.
    ASSERT_TRUE(p.Objet_Equiper(Epee, P(), commentaires_, false, false));
    ASSERT_TRUE(p.Bonus_CompetenceSpeciales(2));
    p.Attaque = 30;
    p.Gestion_Niveau_Comp_Speciale(2, 50, P());
    // With the sword raising the special, a second hit adds 3 again, for 6. Item competence 1
    // learns the same 3.
    EXPECT_DOUBLE_EQ(p.Definir_ExpSpeciales(2), 6.0);
    EXPECT_DOUBLE_EQ(p.Definir_ExpObjets(1), 3.0);

    p.Gestion_Niveau_Comp_Speciale(0, 100, P());  // building: 100 x 20 x 0.001
    EXPECT_DOUBLE_EQ(p.Definir_ExpSpeciales(0), 2.0);
    // Index 3 earns the same 2 as building for the same amount. Indices 7 and -1 are outside the
    // table and change nothing.
    p.Gestion_Niveau_Comp_Speciale(3, 100, P());
    EXPECT_DOUBLE_EQ(p.Definir_ExpSpeciales(3), 2.0);
    p.Gestion_Niveau_Comp_Speciale(7, 100, P());
    p.Gestion_Niveau_Comp_Speciale(-1, 100, P());
    EXPECT_DOUBLE_EQ(p.Definir_ExpSpeciales(1), 0.0);
}

TEST_F(PersoNiveaux, PrimeDeService) {
    ClsJeuPerso p = Humain();
    p.Gestion_Niveau_Prime(10, P());  // coefficient 0.5 of the third service
    EXPECT_DOUBLE_EQ(p.Definir_ExpServices(1), 5.0);
    EXPECT_DOUBLE_EQ(p.Definir_ExpServices(0), 0.0);
}

// ---- Competence tables ----

TEST_F(PersoNiveaux, SansObjetAucuneCompetenceNEstRelevee) {
    // A stripped character of each of three races raises no special, service or item competence.
    for (std::int16_t race : {RaceFixture::Humain, RaceFixture::Nain, RaceFixture::Loup}) {
        ClsJeuPerso p = regles_.Nouveau(race);
        p.Objet_Equipes_Vider_Tout();
        for (std::int32_t i = 0; i < p.Nombre_CompetencesSpeciales(); ++i) EXPECT_FALSE(p.Bonus_CompetenceSpeciales(i));
        for (std::int32_t i = 0; i < p.Nombre_CompetencesServices(); ++i) EXPECT_FALSE(p.Bonus_CompetenceServices(i));
        for (std::int32_t i = 0; i < p.Nombre_CompetencesObjets(); ++i) EXPECT_FALSE(p.Bonus_CompetenceObjets(i));
        // A resource competence compares coef x 30 + level - 30 with
        // level x coef: equal only for a coefficient of 1 (the dwarf's wood
        // at x2 reads as raised, though no item trains without a bonus).
        for (std::int32_t i = 0; i < p.Nombre_CompetencesRessources(); ++i)
            EXPECT_EQ(p.Bonus_CompetenceRessources(i), race == RaceFixture::Nain && i == 1) << race << " " << i;
    }
}

TEST_F(PersoNiveaux, UnObjetQuiRattrapeLeCoefficientDeRaceCompte) {
    ClsJeuPerso p = regles_.Nouveau(RaceFixture::Nain);
    ASSERT_TRUE(p.Objet_Equiper(AnneauPorteur, P(), commentaires_, false, false));
    // (10 + 2) x 0.5 = 6: above 10 x 0.5, though below the base itself.
    EXPECT_EQ(p.Definir_Niveau_CompetenceObjets(1), 6);
    EXPECT_TRUE(p.Bonus_CompetenceObjets(1));
    EXPECT_TRUE(p.Bonus_CompetenceRessources(1));
    EXPECT_FALSE(p.Bonus_CompetenceRessources(0));
}

// Reads outside a table give 0, and writes outside one are ignored.
TEST_F(PersoNiveaux, AccesseursHorsTable) {
    ClsJeuPerso p = Humain();
    EXPECT_EQ(p.Definir_ExpSpeciales(-1), 0.0);
    EXPECT_EQ(p.Definir_ExpObjets(99), 0.0);
    EXPECT_EQ(p.Definir_MaxRessources(-1), 0.0);
    EXPECT_FALSE(p.Bonus_CompetenceServices(5));
    p.Definir_ExpServices(9, 4.0);  // ignored
    EXPECT_EQ(p.Definir_ExpServices(9), 0.0);
    // 16-bit views of 32-bit tables: a written value comes back unchanged.
    p.Definir_Carac_CompetenceObjets(1, -3);
    EXPECT_EQ(p.Definir_Carac_CompetenceObjets(1), -3);
    p.Definir_Carac_Ressources(0, 70000);
    EXPECT_EQ(p.Definir_Carac_Ressources(0), 70000);
    // A capacity of 44.5 reads back through the 16-bit view as 44.
    p.Definir_MaxRessources(2, 44.5);
    EXPECT_EQ(p.Definir_Carac_Ressources(2), 44);
}

TEST_F(PersoNiveaux, MinimumMoyenneMaximum) {
    ClsJeuPerso p = Humain();
    // Effective values: specials 10, resources 30 (capacity) or 30 (level
    // + starting capacity), services 10, item competences 10.
    EXPECT_EQ(p.Definir_Min_Competence(0), 10);
    EXPECT_EQ(p.Definir_Max_Competence(0), 30);
    EXPECT_DOUBLE_EQ(p.Definir_Moy_Competence(0), (4 * 10 + 3 * 30 + 2 * 10 + 2 * 10) / 12.0);
    // All levels 0: 11 values of 1 over 12 competences (item competence 0
    // is counted in the divisor only).
    EXPECT_EQ(p.Definir_Min_Competence(1), 1);
    EXPECT_EQ(p.Definir_Max_Competence(1), 1);
    EXPECT_DOUBLE_EQ(p.Definir_Moy_Competence(1), 11.0 / 12.0);
    // Modes 7, -1 and 3 are not among the modes 0 to 2 and give 0.
    EXPECT_EQ(p.Definir_Min_Competence(7), 0);
    EXPECT_EQ(p.Definir_Max_Competence(-1), 0);
    EXPECT_EQ(p.Definir_Moy_Competence(3), 0.0);
}

TEST_F(PersoNiveaux, MinimumDesExperiencesArrondiAuPair) {
    ClsJeuPerso p = Humain();
    p.Definir_ExpSpeciales(0, 10.5);
    for (int i = 1; i < 4; ++i) p.Definir_ExpSpeciales(i, 11 + i);
    for (int i = 0; i < 3; ++i) p.Definir_ExpRessources(i, 12);
    for (int i = 0; i < 2; ++i) p.Definir_ExpServices(i, 13);
    p.Definir_ExpObjets(0, 1);  // item competence 0 is left out
    p.Definir_ExpObjets(1, 14);
    p.Definir_ExpObjets(2, 15.5);
    // Of the experiences counted, the smallest, 10.5, rounds to the even 10. The largest, 15.5,
    // rounds to 16.
    EXPECT_EQ(p.Definir_Min_Competence(2), 10);
    EXPECT_EQ(p.Definir_Max_Competence(2), 16);
    // A whole-number sum rounded at each addition: 10.5 gives 10, and the
    // last 125 + 15.5 gives 140 (halves to even).
    EXPECT_DOUBLE_EQ(p.Definir_Moy_Competence(2), 140 / 12.0);
}

struct CasNiveau {
    std::int32_t vie, attaque, speciale0, ressource1, objet0, bestiaire;
    double niveau;
    std::int16_t score;
};

TEST_F(PersoNiveaux, NiveauGeneralEtScoreDeTresor) {
    // U = 2 + 1 + 2 = 5 upper bounds, w = Int(1.25) = 1, divisor 5 + 6 = 11.
    const CasNiveau cas[] = {
        {0, 0, 0, 0, 0, 0, 1.0, 0},   {2, 1, 3, 2, 1, 900, 1.0 + 9.0 / 11, 4},  // 18/11 + 2 = 3.64
        {0, 0, 0, 0, 0, 225, 1.0, 0},                                           // 0.5 goes to the even 0
        {0, 0, 0, 0, 0, 675, 1.0, 2},                                           // 1.5 goes to 2
        {0, 0, 11, 0, 0, 0, 2.0, 2},
    };
    // With every level at 0 and an empty bestiary, the general level is 1 and the score 0.
    // Bestiary 675 gives a score of 2, while 225 gives 0.
    for (const auto& c : cas) {
        ClsJeuPerso p = Humain();
        p.NiveauVie = c.vie;
        p.NiveauAttaque = c.attaque;
        p.Niveau_CompetenceSpeciales(0, static_cast<std::int16_t>(c.speciale0));
        p.Niveau_CompetenceRessources(1, static_cast<std::int16_t>(c.ressource1));
        p.Niveau_CompetenceObjets(0, static_cast<std::int16_t>(c.objet0));
        p.Definir_Bestiaire(2, c.bestiaire);
        EXPECT_DOUBLE_EQ(p.Niveau(), c.niveau);
        EXPECT_EQ(p.Defnir_Score_Tresor(), c.score);
    }
}

// A character built with no tables still gives level 1, a mean of 0 and a score of 0, with no
// division by zero.
TEST_F(PersoNiveaux, NiveauSansTableNeDivisePasParZero) {
    ClsJeuPerso vide;
    EXPECT_EQ(vide.Niveau(), 1.0);
    EXPECT_EQ(vide.Definir_Moy_Competence(0), 0.0);
    EXPECT_EQ(vide.Defnir_Score_Tresor(), 0);
}

struct CasMetier {
    const char* attendu;
    bool feminin;
    std::int16_t ressource0, ressource1, objet1, service0;
    double progressionObjet1;
};

TEST_F(PersoNiveaux, MetierLeMieuxPratique) {
    const CasMetier cas[] = {
        {"", false, 0, 0, 0, 0, 0},
        {"Cueilleur", false, 2, 0, 0, 0, 0},
        {"Cueilleuse", true, 2, 0, 0, 0, 0},
        {"Forgeron", false, 2, 0, 3, 0, 0},
        {"Bûcheron", false, 0, 3, 3, 0, 0},  // tie: the first building type wins
        {"Forgeronne", true, 0, 3, 3, 0, 0.5},
        {"Guérisseur", false, 1, 1, 1, 4, 0},
    };
    // The trade comes from the highest competence level, in the feminine form when Sexe is set.
    // With all levels at 0 the name is empty. A service at 4 beats the others at 1.
    for (const auto& c : cas) {
        ClsJeuPerso p = Humain();
        p.Sexe = c.feminin;
        p.Niveau_CompetenceRessources(0, c.ressource0);
        p.Niveau_CompetenceRessources(1, c.ressource1);
        p.Niveau_CompetenceObjets(1, c.objet1);
        p.Niveau_CompetenceServices(0, c.service0);
        // In the tie at 3, progress halfway into item competence 1 breaks the tie toward the
        // smith.
        p.Definir_ExpObjets(1, c.progressionObjet1 * 20);  // window 0 to 20
        EXPECT_EQ(p.Metier(P()), c.attendu);
    }
}

}  // namespace
