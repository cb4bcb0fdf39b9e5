// Work, one tick at a time: harvesting, production, services, building and
// crafting, driven directly as the tick would.
#include <gtest/gtest.h>

#include <cmath>

#include "characters/Echanges.h"
#include "tests/world/MondeObjets.h"

namespace {

// Indices of building types in the MondeObjets rules used by these cases.
constexpr std::int16_t TypeMaison = 0;
constexpr std::int16_t TypeAtelier = 2;
constexpr std::int16_t TypeTemple = 3;
constexpr std::int16_t TypeBoulangerie = 5;  // bread (3) from berries (0), one each

class Travail : public ::testing::Test {
protected:
    // Parameters are read only after Peupler(2) has built the world with two characters.
    void SetUp() override {
        M.Peupler(2);
        P = &M.Parametres();
    }
    // Character 0 harvesting at a deposit of berries holding Quantite.
    ClsJeuRessources& Gisement(double Quantite) {
        // emplace_back may move earlier deposits, so a reference from a previous call would no
        // longer be valid; each case makes only one deposit.
        ClsJeuRessources& g = M.Main.Ressources.emplace_back();
        g.TypeRessource = 0;
        g.Quantite = Quantite;
        ClsJeuPerso& perso = M.Perso(0);
        // The target is the index of the deposit just added, the last element.
        perso.CibleRessource = static_cast<std::int32_t>(M.Main.Ressources.size()) - 1;
        perso.Action = Actions::Recolter;
        return g;
    }
    MondeObjets M;
    const ClsJeuParam* P = nullptr;
};

TEST_F(Travail, HarvestingTakesFromTheDeposit) {
    ClsJeuPerso& perso = M.Perso(0);
    ClsJeuRessources& gisement = Gisement(500);
    const double energie = perso.Energie;
    // Expected harvest per tick: CoefVitesse x 0.0025 x (level + 30). For example, coef 1 and
    // level 10 give 0.1.
    const double r = perso.CoefVitesse * 0.0025 * (perso.Definir_Niveau_CompetenceRessources(0) + 30);
    std::int16_t code = -1;
    perso.Recolter_Ressources(0, M.Maison(0), code, *P);
    // A code of -1 means the work goes on; each tick costs 0.00625 energy.
    EXPECT_EQ(code, -1);
    EXPECT_EQ(perso.Action, Actions::Recolter);
    EXPECT_DOUBLE_EQ(perso.Definir_Ressources(0), r);
    EXPECT_DOUBLE_EQ(gisement.Quantite, 500 - r);
    EXPECT_DOUBLE_EQ(perso.Energie, energie - 0.00625);
    EXPECT_GT(perso.Definir_ExpRessources(0), 0.0);
}

// A load of 30 counts as full. The harvest stops with code 0 before anything is taken, so the
// deposit and energy are unchanged.
TEST_F(Travail, AFullHarvesterStops) {
    ClsJeuPerso& perso = M.Perso(0);
    ClsJeuRessources& gisement = Gisement(500);
    perso.Definir_Ressources(0, 30);
    const double energie = perso.Energie;
    std::int16_t code = -1;
    perso.Recolter_Ressources(0, M.Maison(0), code, *P);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(perso.Action, Actions::Attente);
    EXPECT_EQ(gisement.Quantite, 500.0);
    EXPECT_EQ(perso.Energie, energie);
}

TEST_F(Travail, AnExhaustedDepositEndsTheHarvest) {
    ClsJeuPerso& perso = M.Perso(0);
    // 0.01 is less than one tick's harvest, so only what is left is taken. The deposit drops to 0
    // and is hidden, and the next tick ends with code 1.
    ClsJeuRessources& gisement = Gisement(0.01);
    std::int16_t code = -1;
    perso.Recolter_Ressources(0, M.Maison(0), code, *P);
    EXPECT_DOUBLE_EQ(perso.Definir_Ressources(0), 0.01);
    EXPECT_EQ(gisement.Quantite, 0.0);
    EXPECT_FALSE(gisement.Visible());
    perso.Recolter_Ressources(0, M.Maison(0), code, *P);
    // Nothing left to work on, not a full bag: it says so in the words of
    // a worker short of material.
    EXPECT_EQ(code, 1);
    EXPECT_EQ(perso.Action, Actions::Attente);
    EXPECT_DOUBLE_EQ(perso.Definir_Ressources(0), 0.01);
}

// A remainder smaller than what adding it to the load can show: the load
// did not change, the deposit kept it, and the harvest went on for ever.
TEST_F(Travail, ARemainderTooSmallToCarryEmptiesTheDeposit) {
    ClsJeuPerso& perso = M.Perso(0);
    // 11 + 1e-16 rounds back to 11 in a double. The loop is capped at three ticks, so a harvest
    // that never ends shows up as a failure instead of a hang.
    ClsJeuRessources& gisement = Gisement(1e-16);
    perso.Definir_Ressources(0, 11);
    std::int16_t code = -1;
    for (int tick = 0; tick < 3 && perso.Action == Actions::Recolter; ++tick)
        perso.Recolter_Ressources(0, M.Maison(0), code, *P);
    EXPECT_FALSE(gisement.Visible());
    EXPECT_EQ(perso.Action, Actions::Attente);
    EXPECT_EQ(code, 1);
}

// The bakery turns berries into bread one for one. A tick makes a bread with a = the harvest rate
// at competence 3 and takes a berries. With the carrier at 30 the output goes to house stock; with
// the stock full the baker rests with code 0.
TEST_F(Travail, ProducingAtHomeFillsTheCarrierThenTheHouse) {
    ClsJeuPerso& boulanger = M.Perso(0);
    ClsJeuBatiment& maison = M.Maison_Achevee(0, TypeBoulangerie);
    boulanger.DansMaison = true;
    boulanger.Action = Actions::ProduireMaison;
    boulanger.Definir_Ressources(0, 10);
    const double a = boulanger.CoefVitesse * 0.0025 * (boulanger.Definir_Niveau_CompetenceRessources(3) + 30);
    std::int16_t code = -1;
    boulanger.Recolter_Ressources(3, maison, code, *P);
    EXPECT_DOUBLE_EQ(boulanger.Definir_Ressources(3), a);
    EXPECT_DOUBLE_EQ(boulanger.Definir_Ressources(0), 10 - a);

    boulanger.Definir_Ressources(3, 30);
    boulanger.Recolter_Ressources(3, maison, code, *P);
    EXPECT_DOUBLE_EQ(maison.Definir_Stock(), a);
    EXPECT_EQ(boulanger.Action, Actions::ProduireMaison);

    maison.Definir_Stock(maison.MaxStock);
    boulanger.Recolter_Ressources(3, maison, code, *P);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(boulanger.Action, Actions::Repos);  // it rests in its house
}

// With no berries the baker stops with code 1, and spends no energy, moral or experience.
TEST_F(Travail, MissingRawMaterialRestsWithoutCost) {
    ClsJeuPerso& boulanger = M.Perso(0);
    ClsJeuBatiment& maison = M.Maison_Achevee(0, TypeBoulangerie);
    boulanger.DansMaison = true;
    boulanger.Action = Actions::ProduireMaison;
    const double energie = boulanger.Energie;
    const double moral = boulanger.Moral;
    std::int16_t code = -1;
    boulanger.Recolter_Ressources(3, maison, code, *P);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(boulanger.Action, Actions::Repos);
    EXPECT_EQ(boulanger.Energie, energie);
    EXPECT_EQ(boulanger.Moral, moral);
    EXPECT_EQ(boulanger.Definir_ExpRessources(3), 0.0);
}

TEST_F(Travail, PreparingAService) {
    ClsJeuPerso& pretre = M.Perso(0);
    ClsJeuBatiment& temple = M.Maison_Achevee(0, TypeTemple);
    pretre.DansMaison = true;
    pretre.Action = Actions::PreparerService;
    // r = service level x CoefVitesse x 0.0025. The first call has no berries, so it stops with
    // code 1 and prepares nothing.
    const double r = pretre.Definir_Niveau_CompetenceServices(0) * pretre.CoefVitesse * 0.0025;
    std::int16_t code = -1;
    // Berries are its raw material, one per unit prepared.
    pretre.Preparer_Service(temple, code, *P);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(pretre.Action, Actions::Repos);
    EXPECT_EQ(temple.Definir_Stock(), 0.0);

    // With 5 berries a tick prepares 0.5 r, takes the same in berries, gives that much experience
    // and marks service 1 in progress.
    pretre.Definir_Ressources(0, 5);
    pretre.Action = Actions::PreparerService;
    pretre.Preparer_Service(temple, code, *P);
    EXPECT_EQ(pretre.Action, Actions::PreparerService);
    EXPECT_EQ(pretre.ServiceEnCours, 1);
    EXPECT_DOUBLE_EQ(temple.Definir_Stock(), 0.5 * r);
    EXPECT_DOUBLE_EQ(pretre.Definir_Ressources(0), 5 - 0.5 * r);
    EXPECT_DOUBLE_EQ(pretre.Definir_ExpServices(0), 1.0 * 0.5 * r);

    temple.Definir_Stock(temple.MaxStock);
    code = -1;
    pretre.Preparer_Service(temple, code, *P);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(pretre.Action, Actions::Repos);
}

TEST_F(Travail, BuildingAddsSixLifeATickUntilDone) {
    ClsJeuPerso& batisseur = M.Perso(0);
    ClsJeuBatiment& maison = M.Maison(0);
    // Echanges::Creer lays out a house at (200, 300). Its life starts at 90, so the first tick at
    // six a tick reads 96.
    Echanges::Creer(maison, 200, 300, TypeMaison, batisseur, *P);
    ASSERT_DOUBLE_EQ(batisseur.CoefVitesse, 1.0);
    int ticks = 0;
    batisseur.Batir_Maison(M.Fief(), M.Chateau(), maison, *P);
    ++ticks;
    EXPECT_DOUBLE_EQ(maison.Vie, 96.0);
    EXPECT_EQ(batisseur.Action, Actions::Construire);
    while (batisseur.Action == Actions::Construire && ticks < 1000) {
        // Building may change CoefVitesse, so it is reset each tick. The cap of 1000 ticks ends
        // the loop if the house never completes.
        batisseur.CoefVitesse = 1.0;  // keep the rate of a rested builder
        batisseur.Batir_Maison(M.Fief(), M.Chateau(), maison, *P);
        ++ticks;
    }
    // 90 + 6n reaches 1000 at n = 151.67, so the 152nd tick finishes. The builder then heads home
    // and the castle's maximum life grows by 250.
    EXPECT_EQ(ticks, 152);  // (1000 - 90) / 6, rounded up
    EXPECT_EQ(batisseur.Action, Actions::RentrerMaison);
    EXPECT_TRUE(maison.Acheve);
    // A house of the first era built in era 0 moves the fief on.
    EXPECT_TRUE(M.Fief().ChangementEpoque);
    EXPECT_EQ(M.Chateau().MaxVie, 2000 + 250);
}

TEST_F(Travail, AHouseReachingItsMaximumExactlyIsDoneAtOnce) {
    ClsJeuPerso& batisseur = M.Perso(0);
    ClsJeuBatiment& maison = M.Maison(0);
    Echanges::Creer(maison, 200, 300, TypeMaison, batisseur, *P);
    // 994 + 6 is exactly 1000, so one tick completes the house. With the fief already at era 1
    // there is no era change.
    maison.Vie = 994;
    M.Fief().Epoque = 1;  // already beyond the house's era: no change
    batisseur.Batir_Maison(M.Fief(), M.Chateau(), maison, *P);
    EXPECT_EQ(batisseur.Action, Actions::RentrerMaison);
    EXPECT_FALSE(M.Fief().ChangementEpoque);
}

// Building type 1 costs 10 of resource 1, so 9.5 is refused. Type 0 needs 40 berries and 100 wood.
// Indices -1 and NombreTypeBatiments are out of range and refused.
TEST_F(Travail, WhoCanPayForAHouse) {
    ClsJeuPerso& perso = M.Perso(0);
    perso.Definir_Ressources(1, 10);
    EXPECT_TRUE(perso.PeutConstruire_Maison(1, *P));
    EXPECT_FALSE(perso.PeutConstruire_Maison(0, *P));  // 40 berries, 100 wood
    perso.Definir_Ressources(1, 9.5);
    EXPECT_FALSE(perso.PeutConstruire_Maison(1, *P));
    EXPECT_FALSE(perso.PeutConstruire_Maison(-1, *P));
    EXPECT_FALSE(perso.PeutConstruire_Maison(P->NombreTypeBatiments, *P));
}

TEST_F(Travail, CraftingPaysWhenTheItemIsDone) {
    ClsJeuPerso& artisan = M.Perso(0);
    ClsJeuBatiment& atelier = M.Maison_Achevee(0, TypeAtelier);
    artisan.Definir_Ressources(1, 5);
    // Each tick re-checks that the wood is still 5: materials are paid only when the item is done.
    artisan.Creer_Objet(0, atelier, *P);  // the sword: 3 wood, 10 of work
    EXPECT_EQ(artisan.Action, Actions::Fabriquer);
    // Work per tick is the item competence level x 0.1, so about ceil(10 / pas) ticks, within one.
    // The item is then stocked and 3 wood paid, leaving 2.
    const double pas = artisan.Definir_Niveau_CompetenceObjets(P->Objet_Competence(0)) * 0.1;
    ASSERT_GT(pas, 0.0);
    std::int16_t code = -1;
    int ticks = 0;
    while (artisan.Action == Actions::Fabriquer && ticks < 10000) {
        artisan.CoefVitesse = 1.0;
        EXPECT_DOUBLE_EQ(artisan.Definir_Ressources(1), 5.0);
        artisan.Fabriquer_Etape(*P, atelier, code);
        ++ticks;
    }
    EXPECT_NEAR(ticks, std::ceil(10.0 / pas), 1.0);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(artisan.Action, Actions::Repos);
    EXPECT_EQ(atelier.Stock_Objets(0), 1.0);
    EXPECT_DOUBLE_EQ(artisan.Definir_Ressources(1), 2.0);
}

TEST_F(Travail, AnItemOfNoDurationIsDoneAtTheFirstStep) {
    ClsJeuPerso& artisan = M.Perso(0);
    ClsJeuBatiment& atelier = M.Maison_Achevee(0, TypeAtelier);
    artisan.Definir_Ressources(0, 4);
    artisan.Definir_Ressources(2, 1);
    ASSERT_TRUE(artisan.PeutConstruire_Objet(1, atelier, *P));
    // The amulet completes on its first step, paying 3 berries (4 to 1) and its one unit of
    // resource 2.
    artisan.Creer_Objet(1, atelier, *P);  // the amulet
    std::int16_t code = -1;
    artisan.Fabriquer_Etape(*P, atelier, code);
    EXPECT_EQ(artisan.Action, Actions::Repos);
    EXPECT_EQ(atelier.Stock_Objets(1), 1.0);
    EXPECT_DOUBLE_EQ(artisan.Definir_Ressources(0), 1.0);
    EXPECT_EQ(artisan.Definir_Ressources(2), 0.0);
}

}  // namespace
