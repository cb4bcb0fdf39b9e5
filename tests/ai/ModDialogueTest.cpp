// Calls for help, the leader's orders to its creatures, the formations and
// the orders of a selection.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "ai/ModDialogue.h"
#include "tests/characters/MondeCombat.h"

namespace {

using Places = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Fixture with fief 0 at (100, 100), fief 1 at (1500, 100) and a human leader of fief 0 at (1000,
// 1000); its creatures are wolves whose Invocateur is the leader.
class Dialogue : public ::testing::Test {
protected:
    void SetUp() override {
        W.Fief(0, 100, 100);
        W.Fief(1, 1500, 100);
        chef = W.Perso(RaceCombat::Humain, 0, 1000, 1000);
    }
    // n living creatures of the leader, counted on it.
    std::vector<std::int32_t> Creatures(std::int32_t n) {
        // Each creature is made on the leader's spot. The leader's NombreInvocations grows by n
        // once, after the loop, so a test that wants creatures the count does not know sets the
        // count back afterwards.
        std::vector<std::int32_t> c;
        for (std::int32_t k = 0; k < n; ++k) {
            const std::int32_t i = W.Perso(RaceCombat::Loup, 0, 1000, 1000);
            W.Pe(i).Invocateur = chef;
            c.push_back(i);
        }
        W.Pe(chef).NombreInvocations += n;
        return c;
    }
    // Offsets come back in the order of the given indices, so comparing them with a Places list
    // checks which creature got which slot, not only the set of slots.
    Places Offsets(const std::vector<std::int32_t>& c) {
        Places p;
        for (std::int32_t i : c) p.emplace_back(W.Pe(i).DecalageFormationX, W.Pe(i).DecalageFormationY);
        return p;
    }
    ClsJeuPerso& L() { return W.Pe(chef); }

    MondeCombat W;
    // Index of the leader in W, set by SetUp; every helper of the fixture is relative to it.
    std::int32_t chef = 0;
};

// ---- Formations ----

struct CasFormation {
    const char* nom;
    std::int16_t formation;
    std::int32_t n;
    // Expected (DecalageFormationX, DecalageFormationY) of each creature, in creature order.
    Places places;
};

class Formation : public Dialogue, public ::testing::WithParamInterface<CasFormation> {};

// Both flags of Placer_Formation are false here; the leader's comment after placing is "genre 22"
// for every formation code in the table, the unknown one included.
TEST_P(Formation, PlacesDesCreatures) {
    const CasFormation& c = GetParam();
    const auto creatures = Creatures(c.n);
    L().Formation = c.formation;
    ModDialogue::Placer_Formation(W.M(), chef, false, false);
    EXPECT_EQ(Offsets(creatures), c.places);
    EXPECT_EQ(L().Definir_Commentaires(), "genre 22");
}

// Worked slots: a square of 9 is 3 by 3 at 24 pixels, x and y in -24, 0, 24; a square of 4 is 2 by
// 2 at ±12. Ranks of 9 are rows of 4 with x from -36 to 36 by 24, y going -24, -48, -72 for code 1
// and +24, +48, +72 for code 2, the ninth creature opening a third row at -36. Codes 3 and 4 swap
// the axes. Code 7 leaves both creatures at (0, 0).
INSTANTIATE_TEST_SUITE_P(
    Dialogue, Formation,
    ::testing::Values(
        CasFormation{"carre_9",
                     0,
                     9,
                     {{-24, 24}, {0, 24}, {24, 24}, {-24, 0}, {0, 0}, {24, 0}, {-24, -24}, {0, -24}, {24, -24}}},
        CasFormation{"carre_4", 0, 4, {{-12, 12}, {12, 12}, {-12, -12}, {12, -12}}},
        CasFormation{
            "rangs_haut_9",
            1,
            9,
            {{-36, -24}, {-12, -24}, {12, -24}, {36, -24}, {-36, -48}, {-12, -48}, {12, -48}, {36, -48}, {-36, -72}}},
        CasFormation{"rangs_bas_9",
                     2,
                     9,
                     {{-36, 24}, {-12, 24}, {12, 24}, {36, 24}, {-36, 48}, {-12, 48}, {12, 48}, {36, 48}, {-36, 72}}},
        CasFormation{
            "colonnes_gauche_9",
            3,
            9,
            {{-24, -36}, {-24, -12}, {-24, 12}, {-24, 36}, {-48, -36}, {-48, -12}, {-48, 12}, {-48, 36}, {-72, -36}}},
        CasFormation{"colonnes_droite_9",
                     4,
                     9,
                     {{24, -36}, {24, -12}, {24, 12}, {24, 36}, {48, -36}, {48, -12}, {48, 12}, {48, 36}, {72, -36}}},
        CasFormation{"inconnue", 7, 2, {{0, 0}, {0, 0}}}),
    [](const auto& info) { return std::string(info.param.nom); });

// With the second flag set, no formation from 0 to 4 writes the offset of a creature when the
// leader's count is 0.
TEST_F(Dialogue, AFormationWithNoCountedCreaturePlacesNobody) {
    // A creature that the leader's count does not know (a count of 0 gives
    // a row length of 0).
    const auto c = Creatures(2);
    W.Pe(c[0]).DecalageFormationX = 7;
    L().NombreInvocations = 0;
    for (std::int16_t f = 0; f <= 4; ++f) {
        L().Formation = f;
        ModDialogue::Placer_Formation(W.M(), chef, false, true);
        EXPECT_EQ(W.Pe(c[0]).DecalageFormationX, 7) << f;
    }
}

// Four counted creatures make a 2 by 2 square of ±12; c[2] is skipped because Suivre is 1 and
// keeps its offset of 99, so only three of the four slots are used, by c[0], c[3] and c[4]. A
// marching leader says "genre 23" instead of "genre 22".
TEST_F(Dialogue, FormationsSkipTheDeadAndThoseOnAnErrand) {
    const auto c = Creatures(5);
    W.Pe(c[1]).Vivant(false);  // the count follows: 4
    W.Pe(c[2]).Suivre = 1;
    W.Pe(c[2]).DecalageFormationX = 99;
    L().Formation = 0;
    L().EnMarche = true;
    ModDialogue::Placer_Formation(W.M(), chef, false, false);
    EXPECT_EQ(Offsets({c[0], c[3], c[4]}), (Places{{-12, 12}, {12, 12}, {-12, -12}}));
    EXPECT_EQ(W.Pe(c[2]).DecalageFormationX, 99);
    EXPECT_EQ(L().Definir_Commentaires(), "genre 23");
    // Changing the formation first: 0 to 1.
    L().Definir_Commentaires("");
    // With both flags set, the formation advances from 0 to 1 and the leader says nothing.
    ModDialogue::Placer_Formation(W.M(), chef, true, true);
    EXPECT_EQ(L().Formation, 1);
    EXPECT_EQ(L().Definir_Commentaires(), "");
}

// ---- Orders to the creatures ----

TEST_F(Dialogue, OneCreatureOrderedTakesTheLowestIndex) {
    // With the first flag set and the second clear, only c[0] is sent at the enemy and a single
    // draw of the two queued is taken; the leader says "genre 25".
    const auto c = Creatures(3);
    const std::int32_t ennemi = W.Perso(RaceCombat::Humain, 1, 1200, 1000);
    W.Tirages({0.5f, 0.5f});
    ModDialogue::Ordre_Attaquer_Groupe(W.M(), chef, ModDialogue::CiblePerso, ennemi, true, false);
    EXPECT_EQ(W.Pe(c[0]).Action, Actions::Attaquer);
    EXPECT_EQ(W.Pe(c[0]).CiblePerso, ennemi);
    EXPECT_NE(W.Pe(c[1]).Action, Actions::Attaquer);
    EXPECT_EQ(W.Tires(), 1);
    EXPECT_EQ(L().Definir_Commentaires(), "genre 25");
}

// Each case builds its own world of seven wolves at (900, 900) and a target index of 1, then
// counts every character of that world in combat. The flags give seven ordered when both are
// clear, five when only the second is set, and all seven when both are set, since only seven
// exist.
TEST_F(Dialogue, TheGroupOrderCountsAndAnnounces) {
    struct Cas {
        const char* nom;
        bool choix1, choix2;
        std::int16_t type;
        std::size_t ordonnes;
        std::string ligne;
    };
    for (const Cas& k : {Cas{"tous", false, false, ModDialogue::CibleMaison, 7, "genre 28"},
                         Cas{"cinq", false, true, ModDialogue::CibleChateau, 5, "genre 30"},
                         Cas{"dix", true, true, ModDialogue::CiblePerso, 7, "genre 26"}}) {
        MondeCombat w;
        w.Fief(0);
        w.Fief(1, 1500, 0);
        const std::int32_t l = w.Perso(RaceCombat::Humain, 0, 1000, 1000);
        for (int n = 0; n < 7; ++n) w.Pe(w.Perso(RaceCombat::Loup, 0, 900, 900)).Invocateur = l;
        w.Pe(l).NombreInvocations = 7;
        ModDialogue::Ordre_Attaquer_Groupe(w.M(), l, k.type, 1, k.choix1, k.choix2);
        std::size_t n = 0;
        for (const ClsJeuPerso& p : w.M().Persos) n += p.EnCombat() ? 1 : 0;
        EXPECT_EQ(n, k.ordonnes) << k.nom;
        EXPECT_EQ(w.Pe(l).Definir_Commentaires(), k.ligne) << k.nom;
    }
}

// A leader whose creature count is zero answers "genre 32" and orders nobody.
TEST_F(Dialogue, ALeaderWithoutCreaturesSaysSo) {
    ModDialogue::Ordre_Attaquer_Groupe(W.M(), chef, ModDialogue::CiblePerso, 0, false, false);
    EXPECT_EQ(L().Definir_Commentaires(), "genre 32");
}

// CibleActuelle with target -1 picks what the leader is doing: first no attacker, so the creatures
// follow it.
TEST_F(Dialogue, CreaturesDefendTheirLeaderOrFollowIt) {
    const auto c = Creatures(2);
    // Nobody attacks the leader: they take their places around its
    // destination.
    L().Aller_A(1300, 1000);
    L().Action = Actions::Attente;
    ModDialogue::Ordre_Attaquer_Groupe(W.M(), chef, ModDialogue::CibleActuelle, -1, false, false);
    EXPECT_EQ(W.Pe(c[0]).Action, Actions::Deplacer);
    // The destination is the leader's destination plus the creature's own formation offset.
    EXPECT_EQ(W.Pe(c[0]).DestinationX, 1300 + W.Pe(c[0]).DecalageFormationX);
    EXPECT_EQ(L().Definir_Commentaires(), "genre 22");

    // Two attackers: the nearer one is taken.
    const std::int32_t loin = W.Perso(RaceCombat::Humain, 1, 1300, 1000);
    // pres is 100 pixels from the leader and loin 300, and c[1] is sent at pres.
    const std::int32_t pres = W.Perso(RaceCombat::Humain, 1, 1100, 1000);
    W.Pe(loin).Attaquer_Perso(chef);
    W.Pe(pres).Attaquer_Perso(chef);
    ModDialogue::Ordre_Attaquer_Groupe(W.M(), chef, ModDialogue::CibleActuelle, -1, false, false);
    EXPECT_EQ(W.Pe(c[1]).Action, Actions::Attaquer);
    EXPECT_EQ(W.Pe(c[1]).CiblePerso, pres);
    EXPECT_EQ(L().Definir_Commentaires(), "genre 24");

    // The leader's own attack is joined.
    for (std::int32_t i : c) W.Pe(i).Arreter();
    L().Attaquer_Chateau(1);
    ModDialogue::Ordre_Attaquer_Groupe(W.M(), chef, ModDialogue::CibleActuelle, -1, false, false);
    EXPECT_EQ(W.Pe(c[0]).Action, Actions::DetruireChateau);
    EXPECT_EQ(W.Pe(c[0]).CibleChateau, 1);
}

TEST_F(Dialogue, StoppingTheCreaturesOrTheSelection) {
    const auto c = Creatures(2);
    W.Pe(c[0]).Attaquer_Perso(0);
    // A false third argument acts on the leader's creatures: c[0] drops its attack and waits, and
    // the leader says "genre 21".
    ModDialogue::Ordre_Arreter_Groupe(W.M(), chef, false, {});
    EXPECT_EQ(W.Pe(c[0]).Action, Actions::Attente);
    EXPECT_EQ(L().Definir_Commentaires(), "genre 21");

    // An empty selection still makes the leader speak.
    L().Definir_Commentaires("");
    ModDialogue::Ordre_Arreter_Groupe(W.M(), chef, true, {});
    EXPECT_EQ(L().Definir_Commentaires(), "genre 21");

    // No creature: silence.
    MondeCombat w;
    w.Fief(0);
    const std::int32_t seul = w.Perso(RaceCombat::Humain, 0, 0, 0);
    ModDialogue::Ordre_Arreter_Groupe(w.M(), seul, false, {});
    EXPECT_EQ(w.Pe(seul).Definir_Commentaires(), "");
}

TEST_F(Dialogue, HandingTheCreaturesToTheAI) {
    const auto c = Creatures(2);
    W.Pe(c[1]).Vivant(false);
    // The living creature has its AI turned off; the dead one is only required to be off or still
    // dead, and turning the AI back on is checked on the living one.
    ModDialogue::Activer_IA_Invocations(W.M(), chef, false);
    EXPECT_FALSE(W.Pe(c[0]).IA_Active);
    EXPECT_TRUE(W.Pe(c[1]).IA_Active == false || !W.Pe(c[1]).Vivant());
    ModDialogue::Activer_IA_Invocations(W.M(), chef, true);
    EXPECT_TRUE(W.Pe(c[0]).IA_Active);
}

// ---- A selection ----

TEST_F(Dialogue, TheSelectionGathersAtAHouse) {
    const std::int32_t b = W.Perso(RaceCombat::Humain, 0, 900, 900);
    const std::int32_t d = W.Perso(RaceCombat::Humain, 0, 800, 900);
    // Houses are placed for the leader at (400, 400) and for b at (600, 400).
    W.Maison(chef, BatimentCombat::Cabane, 400, 400);
    W.Maison(b, BatimentCombat::Cabane, 600, 400);

    // Alone, to its own house.
    ModDialogue::Ordre_Rentrer_Maison(W.M(), chef, {chef}, chef);
    // Sent alone to its own house, the leader goes home ("genre 36"); with others, to another
    // house, it enters while the others follow with Suivre 1 ("genre 39").
    EXPECT_EQ(L().Action, Actions::RentrerMaison);
    EXPECT_EQ(L().Definir_Commentaires(), "genre 36");

    // Three of them, to another house.
    L().Definir_Commentaires("");
    ModDialogue::Ordre_Rentrer_Maison(W.M(), chef, {chef, b, d}, b);
    EXPECT_EQ(L().Action, Actions::Entrer);
    for (std::int32_t m : {b, d}) {
        EXPECT_EQ(W.Pe(m).Suivre, 1);
        EXPECT_EQ(W.Pe(m).CibleMaison, b);
        EXPECT_EQ(W.Pe(m).Action, Actions::Deplacer);
        // 600 + 24 - 10, 400 + 24 - 15.
        EXPECT_EQ(W.Pe(m).DestinationX, 614);
        EXPECT_EQ(W.Pe(m).DestinationY, 409);
    }
    EXPECT_EQ(L().Definir_Commentaires(), "genre 39");

    // A house index that names nothing: no order, no word.
    L().Definir_Commentaires("");
    // Both an index of -1 and one past the houses give neither an order nor a word.
    ModDialogue::Ordre_Rentrer_Maison(W.M(), chef, {chef}, -1);
    ModDialogue::Ordre_Rentrer_Maison(W.M(), chef, {chef}, 99);
    EXPECT_EQ(L().Definir_Commentaires(), "");
}

TEST_F(Dialogue, TheSelectionGathersAtACastle) {
    const std::int32_t b = W.Perso(RaceCombat::Humain, 0, 900, 900);
    // The leader heads for castle 1 while b follows with Suivre 2 on the same castle; the leader
    // says "genre 43".
    ModDialogue::Ordre_Rentrer_Chateau(W.M(), chef, {chef, b}, 1);
    EXPECT_EQ(L().Action, Actions::AllerChateau);
    EXPECT_EQ(W.Pe(b).Suivre, 2);
    EXPECT_EQ(W.Pe(b).CibleChateau, 1);
    EXPECT_EQ(L().Definir_Commentaires(), "genre 43");
}

TEST_F(Dialogue, TheSelectionMovesAndAttacks) {
    const std::int32_t b = W.Perso(RaceCombat::Humain, 0, 900, 900);
    W.Pe(b).DecalageFormationX = 24;
    W.Pe(b).Suivre = 2;
    ModDialogue::Ordre_Deplacer_Groupe(W.M(), chef, {chef, b}, 500, 600);
    // b's destination is the target plus its offset of 24, and the move clears its Suivre from 2
    // to 0.
    EXPECT_EQ(W.Pe(b).DestinationX, 524);
    EXPECT_EQ(W.Pe(b).Suivre, 0);
    EXPECT_EQ(L().Definir_Commentaires(), "genre 23");

    // The acknowledgements never touch the game's random source.
    W.Tirages({});
    L().Definir_Commentaires("");
    ModDialogue::Ordre_Attaquer_Chateau(W.M(), chef, {chef, b}, 1);
    EXPECT_EQ(W.Tires(), 0);
    EXPECT_EQ(W.Pe(b).Action, Actions::DetruireChateau);
    EXPECT_EQ(L().Action, Actions::DetruireChateau);
    EXPECT_EQ(L().Definir_Commentaires(), "genre 30");
    // No target: nothing.
    L().Definir_Commentaires("");
    ModDialogue::Ordre_Attaquer_Perso(W.M(), chef, {chef, b}, -1);
    EXPECT_EQ(L().Definir_Commentaires(), "");
    // House 0 is a valid target, so this order speaks ("genre 27") where the character target of
    // -1 did not.
    ModDialogue::Ordre_Attaquer_Maison(W.M(), chef, {chef}, 0);
    EXPECT_EQ(L().Definir_Commentaires(), "genre 27");
}

// ---- Calls for help ----

class Aide : public ::testing::Test {
protected:
    // A caller and n others of its side, all fit and AI-led; the caller
    // fights an enemy.
    void Peupler(std::int32_t n) {
        // The enemy is made first, then the caller, then the n helpers at (300, 300), so the tests
        // address the helpers from index 2 on. Each helper is AI-led with CoefVitesse at 1.0, the
        // fit case.
        W.Fief(0);
        W.Fief(1, 1500, 0);
        ennemi = W.Perso(RaceCombat::Humain, 1, 500, 500);
        appelant = W.Perso(RaceCombat::Humain, 0, 400, 400);
        for (std::int32_t k = 0; k < n; ++k) {
            const std::int32_t i = W.Perso(RaceCombat::Humain, 0, 300, 300);
            W.Pe(i).IA_Active = true;
            W.Pe(i).CoefVitesse = 1.0;
        }
        W.Pe(appelant).Attaquer_Perso(ennemi);
    }
    MondeCombat W;
    std::int32_t ennemi = 0, appelant = 0;
};

TEST_F(Aide, ASmallFiefAnswersWhole) {
    Peupler(1);  // the fief counts 2: 3 / 3 = 1 lets every draw through
    // Three draws at 0.99 are all consumed and all pass; the helper attacks the caller's enemy and
    // says "genre 10", the caller "genre 6".
    W.Tirages({0.99f, 0.99f, 0.99f});
    ModDialogue::Appel_Aide(W.M(), appelant);
    EXPECT_EQ(W.Tires(), 3);
    EXPECT_EQ(W.Pe(2).Action, Actions::Attaquer);
    EXPECT_EQ(W.Pe(2).CiblePerso, ennemi);
    EXPECT_EQ(W.Pe(2).Definir_Commentaires(), "genre 10");
    EXPECT_EQ(W.Pe(appelant).Definir_Commentaires(), "genre 6");
}

TEST_F(Aide, ALargerFiefAnswersByChance) {
    Peupler(4);  // 5 counted: 3 / 6 = 0.5
    // With a chance of 0.5, helpers 2 and 4 answer while 3 and 5 stay out.
    W.Tirages({0.1f, 0.1f, 0.49f, 0.5f, 0.1f, 0.7f});
    ModDialogue::Appel_Aide(W.M(), appelant);
    EXPECT_EQ(W.Pe(2).Action, Actions::Attaquer);
    EXPECT_NE(W.Pe(3).Action, Actions::Attaquer);
    EXPECT_EQ(W.Pe(4).Action, Actions::Attaquer);
    EXPECT_NE(W.Pe(5).Action, Actions::Attaquer);
}

TEST_F(Aide, TheUnfitNeverAnswer) {
    // Each helper from 2 to 7 fails one condition alone: a speed coefficient below 1, peaceful AI,
    // a creature of character 0, AI off, life at exactly half, or a house job. Every draw is 0.0,
    // so chance cannot be what keeps them out.
    Peupler(6);
    W.Pe(2).CoefVitesse = 0.875;
    W.Pe(3).IA_Pacifique = true;
    W.Pe(4).Invocateur = 0;
    W.Pe(5).IA_Active = false;
    W.Pe(6).Vie = 50;  // exactly half
    W.Pe(7).Action = Actions::ProduireMaison;
    W.Tirages({0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    ModDialogue::Appel_Aide(W.M(), appelant);
    for (std::int32_t i = 2; i <= 7; ++i) EXPECT_NE(W.Pe(i).Action, Actions::Attaquer) << i;
}

TEST_F(Aide, ACallerNotFightingSendsHelpAtItsAttacker) {
    Peupler(1);
    // The caller stops and is attacked instead; the helper is sent at that attacker and the caller
    // says "genre 9".
    W.Pe(appelant).Arreter();
    W.Pe(ennemi).Attaquer_Perso(appelant);
    // One draw per character examined, then one per attacker examined.
    W.Tirages({0.0f, 0.9f, 0.9f, 0.0f, 0.9f});
    ModDialogue::Appel_Aide(W.M(), appelant);
    EXPECT_EQ(W.Pe(2).Action, Actions::Attaquer);
    EXPECT_EQ(W.Pe(2).CiblePerso, ennemi);
    EXPECT_EQ(W.Pe(appelant).Definir_Commentaires(), "genre 9");

    // Nobody attacks it: nobody moves, the draws are made all the same.
    MondeCombat w;
    // Second world: v and p of fief 0 at (0, 0), only p AI-led, and no one attacks v, so p keeps
    // waiting even though draws are taken.
    w.Fief(0);
    const std::int32_t v = w.Perso(RaceCombat::Humain, 0, 0, 0);
    const std::int32_t p = w.Perso(RaceCombat::Humain, 0, 0, 0);
    w.Pe(p).IA_Active = true;
    w.Tirages({0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
    ModDialogue::Appel_Aide(w.M(), v);
    EXPECT_EQ(w.Pe(p).Action, Actions::Attente);
    // v is examined too (one draw; not AI-led, it does not answer); p
    // answers and looks at both for an attacker.
    EXPECT_EQ(w.Tires(), 4);
}

}  // namespace
