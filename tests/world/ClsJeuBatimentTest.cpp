// Buildings (ClsJeuBatiment): building, life and its flags, restoration,
// demolition and its refunds, shops and workshops handing their goods over.
#include <gtest/gtest.h>

#include "characters/Echanges.h"
#include "tests/world/MondeObjets.h"
#include "world/ClsJeuBatiment.h"

namespace {

// Building types of the fixture rules (0-based).
constexpr std::int16_t TypeMaison = 0;   // costs 40 berries and 100 wood, life 1000
constexpr std::int16_t TypeScierie = 1;  // shop of planks (resource 2), stock 20
constexpr std::int16_t TypeAtelier = 2;  // workshop of the sword (0) and the amulet (1)
constexpr std::int16_t TypeTemple = 3;   // resurrection, stock 5
constexpr std::int16_t TypeFerme = 4;    // shop of berries (resource 0), stock 40
constexpr std::int16_t TypeLoge = 6;     // bounty service
constexpr std::int16_t TypePuits = 7;    // shop of water, priced 0
constexpr std::int16_t TypeMine = 8;     // shop of gold, priced 2000

// Fixture for every test below: before each test, SetUp populates a fresh MondeObjets with
// Peupler(2). Tests that need a new world for each case build their own local MondeObjets instead.
class ClsJeuBatimentTest : public ::testing::Test {
protected:
    void SetUp() override { M.Peupler(2); }
    MondeObjets M;
    // Shortcut to the fixture rules, which hold the building types, prices and stocks listed in
    // the constants above.
    const ClsJeuParam& P() { return M.Parametres(); }
};

// Builds a plain house and a workshop with Creer, which takes the coordinates, the building type,
// the builder and the rules.
TEST_F(ClsJeuBatimentTest, CreerStartsAtNinePercentAndChargesTheBuilder) {
    ClsJeuPerso& perso = M.Perso(0);
    perso.Definir_Ressources(0, 30);
    perso.Definir_Ressources(1, 30);
    // Set before Creer so that the Visible check at the end shows that the builder is visible
    // after building.
    perso.DansMaison = true;
    ClsJeuBatiment& maison = M.Maison(0);
    Echanges::Creer(maison, 200, 300, TypeMaison, perso, P());
    EXPECT_EQ(maison.X, 200);
    EXPECT_EQ(maison.Largeur, 64);
    EXPECT_EQ(maison.Hauteur, 48);
    EXPECT_EQ(maison.EntreePositionY, 20);
    EXPECT_EQ(maison.MaxVie, 1000);
    // A new building starts at 9% of its life: 0.09 x 1000 gives 90.
    EXPECT_DOUBLE_EQ(maison.Vie, 90.0);
    EXPECT_FALSE(maison.Acheve);
    EXPECT_TRUE(maison.Visible());
    EXPECT_EQ(maison.Etat(P()), 0);  // Int(0.09 x 4)
    EXPECT_EQ(maison.Definir_Nombre_Stock_Objet(), 0);
    // No check that it can pay: what it carries stops at 0.
    EXPECT_EQ(perso.Definir_Ressources(0), 0.0);
    // Price of the house is 40 berries and 100 wood against 30 of each carried, so both loads end
    // at 0 rather than below.
    EXPECT_EQ(perso.Definir_Ressources(1), 0.0);
    EXPECT_TRUE(perso.Visible());

    // The second character builds a workshop, which makes items 0 and 1, so it becomes a maker
    // with a stock of items.
    ClsJeuBatiment& atelier = M.Maison(1);
    Echanges::Creer(atelier, 600, 300, TypeAtelier, M.Perso(1), P());
    EXPECT_TRUE(atelier.Fabrique);
    EXPECT_EQ(atelier.Definir_Nombre_Stock_Objet(), 1);  // items 0 and 1
    EXPECT_DOUBLE_EQ(atelier.MaxStock, 10.0);
}

TEST_F(ClsJeuBatimentTest, LifeSetsTheFlags) {
    struct Cas {
        double vie;
        bool acheve, endommage;
    };
    ClsJeuBatiment& maison = M.Maison(0);
    maison.MaxVie = 1000;
    // In this order: each case starts from the state the previous left.
    for (const Cas& c : {Cas{1005, true, false}, Cas{999, true, true}, Cas{0, false, false}, Cas{50, false, true}}) {
        // Traced with MaxVie 1000: 1005 finishes the building and is not damaged; 999 keeps it
        // finished but damaged; 0 clears both flags; 50 is then damaged but not finished, since
        // the 0 case cleared the finished flag.
        maison.Definir_Vie(c.vie);
        EXPECT_EQ(maison.Acheve, c.acheve) << c.vie;
        EXPECT_EQ(maison.Endommage, c.endommage) << c.vie;
    }
    // Life set above MaxVie is stored capped at MaxVie.
    maison.Definir_Vie(1005);
    EXPECT_DOUBLE_EQ(maison.Vie, 1000.0);
    maison.ReserveVie = 30.0;
    // Setting life to 0 also empties the reserve of life waiting to be restored.
    maison.Definir_Vie(0);
    EXPECT_EQ(maison.ReserveVie, 0.0);
    maison.Vie = 980;
    maison.ReserveVie = 50;
    // The read form counts the reserve and is capped at MaxVie: 980 + 50 gives 1000, not 1030.
    EXPECT_DOUBLE_EQ(maison.Definir_Vie(), 1000.0);
}

TEST_F(ClsJeuBatimentTest, RestorationDrainsTheReserveByTenths) {
    ClsJeuBatiment& maison = M.Maison(0);
    maison.MaxVie = 1000;
    maison.Definir_Vie(500);
    maison.ReserveVie = 0.25;
    // Each call moves 0.1 from the reserve into life, so two calls take 0.25 to 0.05 and 500 to
    // 500.2.
    maison.Restauration();
    maison.Restauration();
    EXPECT_NEAR(maison.Vie, 500.2, 1e-9);
    EXPECT_NEAR(maison.ReserveVie, 0.05, 1e-9);
    // With 0.05 left, below a tenth, the reserve is emptied and life does not change.
    maison.Restauration();
    EXPECT_EQ(maison.ReserveVie, 0.0);
    EXPECT_NEAR(maison.Vie, 500.2, 1e-9);
}

TEST_F(ClsJeuBatimentTest, DemolitionRefundsHalfThePriceByLifeLeft) {
    ClsJeuPerso& perso = M.Perso(0);
    ClsJeuBatiment& maison = M.Maison_Achevee(0, TypeMaison, 200, 300);
    perso.DansMaison = true;
    perso.Action = Actions::Repos;
    // Half of MaxVie left, so the refund below is half the price, then half again for demolition.
    maison.Definir_Vie(500);
    Echanges::Demolir(maison, perso, P());
    EXPECT_DOUBLE_EQ(perso.Definir_Ressources(0), 10.0);  // 40 x 0.5 x 0.5
    EXPECT_DOUBLE_EQ(perso.Definir_Ressources(1), 25.0);  // 100 x 0.5 x 0.5
    EXPECT_FALSE(maison.Visible());
    EXPECT_FALSE(maison.Acheve);
    EXPECT_FALSE(maison.Endommage);
    // Demolition puts the owner out of the house and moves it from resting to waiting.
    EXPECT_FALSE(perso.DansMaison);
    EXPECT_EQ(perso.Action, Actions::Attente);
    EXPECT_EQ(M.Main.Tresors.Count(), 0);  // an empty house leaves nothing on the ground
}

TEST_F(ClsJeuBatimentTest, RefundBeyondWhatTheOwnerCarriesLiesOnTheGround) {
    ClsJeuPerso& perso = M.Perso(0);
    ClsJeuBatiment& maison = M.Maison_Achevee(0, TypeMaison, 200, 300);
    perso.Definir_Ressources(1, 25);
    // The owner holds 25 wood. The 50 wood refund fills the load to 30, so 45 is left over.
    Echanges::Demolir(maison, perso, P());  // full life: 20 berries and 50 wood back
    EXPECT_DOUBLE_EQ(perso.Definir_Ressources(0), 20.0);
    EXPECT_DOUBLE_EQ(perso.Definir_Ressources(1), 30.0);
    // The part the owner cannot carry becomes one treasure. Treasures are numbered from 1, so
    // Tresors(1) is the first.
    ASSERT_EQ(M.Main.Tresors.Count(), 1);
    const ClsJeuTresors& tresor = M.Main.Tresors(1);
    EXPECT_DOUBLE_EQ(tresor.Definir_Ressources(1), 45.0);
    // The treasure lies at an offset of half the house width (32) from X and from Y alike, less 13
    // on each axis.
    EXPECT_EQ(tresor.X, 200 + 32 - 13);
    EXPECT_EQ(tresor.Y, 300 + 32 - 13);  // the width serves for both
}

// Runs once with the owner touching the farm and once with it moved away. A fresh world for each
// run keeps the farm's money and stock from leaking between runs.
TEST_F(ClsJeuBatimentTest, DemolishedShopOfResourceZeroHandsItsGoodsOver) {
    for (const bool touche : {true, false}) {
        MondeObjets m;
        m.Peupler(1);
        ClsJeuPerso& perso = m.Perso(0);
        ClsJeuBatiment& ferme = m.Maison_Achevee(0, TypeFerme, 200, 300);
        perso.Definir_Ressources(1, 0);
        ferme.Argent = 50;
        ferme.Definir_Stock(12);
        // Moved to X 900, far from the farm at X 200, so the owner no longer touches it.
        if (!touche) perso.PositionX = 900;
        Echanges::Demolir(ferme, perso, m.Parametres());
        EXPECT_EQ(ferme.Argent, 0.0);
        EXPECT_EQ(ferme.Definir_Stock(), 0.0);
        if (touche) {
            // When touching, the farm's 50 money and its 12 berries go straight to the owner, and
            // nothing is left on the ground.
            EXPECT_DOUBLE_EQ(perso.Definir_Argent(), 50.0 + 0.0);
            EXPECT_DOUBLE_EQ(perso.Definir_Ressources(0), 12.0);
            EXPECT_EQ(m.Main.Tresors.Count(), 0);
        } else {
            ASSERT_EQ(m.Main.Tresors.Count(), 1);
            EXPECT_DOUBLE_EQ(m.Main.Tresors(1).Definir_Argent(), 50.0);
            EXPECT_DOUBLE_EQ(m.Main.Tresors(1).Definir_Ressources(0), 12.0);
        }
    }
}

// The owner is moved away, so every item in the workshop's stock ends up in one treasure on the
// ground.
TEST_F(ClsJeuBatimentTest, DemolishedWorkshopHandsOverEveryMadeItem) {
    ClsJeuPerso& perso = M.Perso(0);
    ClsJeuBatiment& atelier = M.Maison_Achevee(0, TypeAtelier, 200, 300);
    atelier.Stock_Objets(0, 2);
    atelier.Stock_Objets(1, 1);  // the last item of the list too
    perso.PositionX = 900;
    Echanges::Demolir(atelier, perso, P());
    ASSERT_EQ(M.Main.Tresors.Count(), 1);
    const ClsJeuTresors& tresor = M.Main.Tresors(1);
    // Two of item 0 and one of item 1 make three items. They are listed from 1, in order of item
    // number.
    ASSERT_EQ(tresor.Nombre_Objets(), 3);
    EXPECT_EQ(tresor.Definir_Objet(1), 0);
    EXPECT_EQ(tresor.Definir_Objet(2), 0);
    EXPECT_EQ(tresor.Definir_Objet(3), 1);
    EXPECT_EQ(atelier.Stock_Objets(0), 0.0);
    EXPECT_EQ(atelier.Stock_Objets(1), 0.0);
}

TEST_F(ClsJeuBatimentTest, DemolishedWorkshopFillsTheOwnersInventoryThenTheGround) {
    ClsJeuPerso& perso = M.Perso(0);
    ClsJeuBatiment& atelier = M.Maison_Achevee(0, TypeAtelier, 200, 300);
    atelier.Stock_Objets(1, 5);  // five amulets, three inventory slots
    Echanges::Demolir(atelier, perso, P());
    // A new amulet may go straight to the neck: what the owner cannot hold
    // lies in one treasure, and none is lost.
    EXPECT_TRUE(perso.Inventaire_Plein());
    ASSERT_EQ(M.Main.Tresors.Count(), 1);
    EXPECT_GE(M.Main.Tresors(1).Nombre_Objets(), 1);
    // Each of the five amulets is either with the owner or in the treasure, whatever went to the
    // neck.
    EXPECT_EQ(perso.Objet_NombreType(1) + M.Main.Tresors(1).Nombre_Objets(), 5);
    EXPECT_EQ(atelier.Stock_Objets(1), 0.0);
}

TEST_F(ClsJeuBatimentTest, RebuildingAFinishedHouseDemolishesItFirst) {
    ClsJeuPerso& perso = M.Perso(0);
    ClsJeuBatiment& maison = M.Maison_Achevee(0, TypeFerme, 200, 300);
    maison.Argent = 7;
    perso.Definir_Ressources(1, 10);
    Echanges::Creer(maison, 200, 300, TypeMaison, perso, P());
    // The farm's 10 wood came back at full life (5) and its cash; then the
    // new house took the wood.
    EXPECT_DOUBLE_EQ(perso.Definir_Argent(), 7.0);
    EXPECT_EQ(perso.Definir_Ressources(1), 0.0);
    EXPECT_EQ(maison.TypeBatiment, TypeMaison);
    // The new house does not keep the farm's cash, which already went to the builder.
    EXPECT_EQ(maison.Argent, 0.0);
}

TEST_F(ClsJeuBatimentTest, RebuildingWithAFullLoadKeepsTheRefundOffTheGround) {
    // A builder with its wood full (30) turns its finished farm (10 wood,
    // 5 back at full life) into a sawmill (10 wood): the price leaves room
    // for the refund, which nothing else would have made, and nothing lies
    // where the farm stood.
    ClsJeuPerso& perso = M.Perso(0);
    ClsJeuBatiment& maison = M.Maison_Achevee(0, TypeFerme, 200, 300);
    perso.Definir_Ressources(1, 30);
    ASSERT_DOUBLE_EQ(perso.Definir_Ressources(1), 30.0);
    // Built at X 500, away from the farm at X 200. The total change is 30 - 10 + 5 = 25.
    Echanges::Creer(maison, 500, 300, TypeScierie, perso, P());
    EXPECT_DOUBLE_EQ(perso.Definir_Ressources(1), 25.0);
    EXPECT_EQ(maison.TypeBatiment, TypeScierie);
    // No treasure is created, not even where the farm stood.
    EXPECT_EQ(M.Main.Tresors.Count(), 0);
}

TEST_F(ClsJeuBatimentTest, StockTransfersMoveWholeUnitsWithinRoom) {
    ClsJeuPerso& perso = M.Perso(0);
    ClsJeuBatiment& scierie = M.Maison_Achevee(0, TypeScierie);
    scierie.Definir_Stock(20);
    // Asking 10.7 takes only whole units: 10 planks move, and 10 are left in the sawmill.
    Echanges::Transfert_Stock_Prendre(scierie, 10.7, perso, P(), false);
    EXPECT_DOUBLE_EQ(perso.Definir_Ressources(2), 10.0);
    EXPECT_DOUBLE_EQ(scierie.Definir_Stock(), 10.0);
    // Whole units asked, cut to the room really left: a load of 25.5 takes
    // 4.5 and is full, nothing cut off by the carrying capacity.
    perso.Definir_Ressources(2, 25.5);
    // With the last argument true, it takes all there is room for, whatever the quantity asked.
    Echanges::Transfert_Stock_Prendre(scierie, 0, perso, P(), true);
    EXPECT_DOUBLE_EQ(perso.Definir_Ressources(2), 30.0);
    EXPECT_DOUBLE_EQ(scierie.Definir_Stock(), 5.5);
    // A load of 29.5 still takes the half unit it has room for.
    perso.Definir_Ressources(2, 29.5);
    // Asks 3 but has room for only 0.5, so the stock goes from 5.5 to 5.0.
    Echanges::Transfert_Stock_Prendre(scierie, 3, perso, P(), false);
    EXPECT_DOUBLE_EQ(perso.Definir_Ressources(2), 30.0);
    EXPECT_DOUBLE_EQ(scierie.Definir_Stock(), 5.0);
    Echanges::Transfert_Stock_Deposer(scierie, 0, perso, P(), true);  // room in the house: 15
    EXPECT_DOUBLE_EQ(perso.Definir_Ressources(2), 15.0);
    EXPECT_DOUBLE_EQ(scierie.Definir_Stock(), 20.0);
    // A negative quantity moves nothing either way.
    Echanges::Transfert_Stock_Prendre(scierie, -5, perso, P(), false);
    EXPECT_DOUBLE_EQ(scierie.Definir_Stock(), 20.0);
}

TEST_F(ClsJeuBatimentTest, MoneyTransfers) {
    ClsJeuPerso& perso = M.Perso(0);
    ClsJeuBatiment& maison = M.Maison_Achevee(0, TypeMaison);
    perso.Definir_Argent(100);
    // Deposits only what is carried: 100 of the 150 asked.
    Echanges::Transfert_Argent_Deposer(maison, 150, perso, false);
    EXPECT_EQ(perso.Definir_Argent(), 0.0);
    EXPECT_EQ(maison.Argent, 100.0);
    Echanges::Transfert_Argent_Prendre(maison, 30, perso, false);
    EXPECT_EQ(perso.Definir_Argent(), 30.0);
    Echanges::Transfert_Argent_Prendre(maison, -30, perso, false);  // never the other way
    EXPECT_EQ(maison.Argent, 70.0);
    // With the last argument true, all of the house's 70 is taken, whatever the amount asked, so
    // the character holds 100.
    Echanges::Transfert_Argent_Prendre(maison, 0, perso, true);
    EXPECT_EQ(perso.Definir_Argent(), 100.0);
    EXPECT_EQ(maison.Argent, 0.0);
}

TEST_F(ClsJeuBatimentTest, BuyingTheProduct) {
    struct Cas {
        const char* nom;
        std::int16_t type;
        double stock, argent, porte, quantite;
        bool tout;
        double achete, paye;
    };
    // Planks sell at 8, bought at 12; gold at 2000, bought at 3000.
    const Cas cas[] = {
        {"all the money pays for", TypeScierie, 20, 100, 0, 0, true, 8, 96},
        {"limited by the stock", TypeScierie, 3, 1000, 0, 10, false, 3, 36},
        {"limited by the room left, a fraction included", TypeScierie, 20, 1000, 28.5, 10, false, 1.5, 18},
        {"the fraction that fills the load", TypeScierie, 20, 1000, 29.5, 10, false, 0.5, 6},
        {"whole units of the stock", TypeScierie, 2.5, 1000, 27.5, 10, false, 2, 24},
        {"more than the money", TypeScierie, 20, 50, 0, 10, false, 4, 48},
        {"price of 0: nothing sold", TypePuits, 10, 100, 0, 5, true, 0, 0},
        {"a total beyond 16 bits", TypeMine, 40, 100000, 0, 20, false, 20, 60000},
    };
    // Each case uses a fresh world with one character and a finished building of the case's type.
    // The house's money starts at 0, so its cash after the sale equals the amount paid.
    for (const Cas& c : cas) {
        MondeObjets m;
        m.Peupler(1);
        ClsJeuPerso& perso = m.Perso(0);
        ClsJeuBatiment& maison = m.Maison_Achevee(0, c.type);
        // The resource made by the building type. This is the resource that is loaded, sold and
        // checked in each case.
        const std::int32_t r = m.Parametres().Batiment_RessourceFabrique(c.type);
        maison.Definir_Stock(c.stock);
        perso.Definir_Argent(c.argent);
        perso.Definir_Ressources(r, c.porte);
        // Traced with planks at 12: 100 money buys 8 units for 96. A load of 28.5 leaves room for
        // 1.5, paid 18. A stock of 2.5 sells only 2 units. 50 money buys 4 for 48. 20 gold at 3000
        // comes to 60000.
        Echanges::Acheter(maison, c.quantite, perso, m.Parametres(), c.tout);
        EXPECT_DOUBLE_EQ(perso.Definir_Ressources(r), c.porte + c.achete) << c.nom;
        EXPECT_DOUBLE_EQ(maison.Definir_Stock(), c.stock - c.achete) << c.nom;
        EXPECT_DOUBLE_EQ(perso.Definir_Argent(), c.argent - c.paye) << c.nom;
        EXPECT_DOUBLE_EQ(maison.Argent, c.paye) << c.nom;
    }
}

TEST_F(ClsJeuBatimentTest, ResurrectionIsForTheDeadWhoCanPay) {
    struct Cas {
        const char* nom;
        bool vivant, chezSoi;
        double argent, stock;
        bool utilisable;
    };
    // The fee is 40, from the test below, so 10 money is not enough. Stock below 1, such as 0.5,
    // cannot serve anyone.
    const Cas cas[] = {
        {"living, with money", true, false, 100, 2, false},
        {"dead, with money", false, false, 100, 2, true},
        {"dead, penniless, elsewhere", false, false, 10, 2, false},
        {"dead, penniless, at home", false, true, 0, 2, true},
        {"dead, with money, nothing prepared", false, false, 100, 0.5, false},
    };
    for (const Cas& c : cas) {
        MondeObjets m;
        m.Peupler(2);
        ClsJeuBatiment& temple = m.Maison_Achevee(0, TypeTemple);
        temple.Definir_Stock(c.stock);
        // Character 0 is the case the test calls at home. There it can use the temple with no
        // money at all.
        ClsJeuPerso& client = m.Perso(c.chezSoi ? 0 : 1);
        client.Definir_Argent(c.argent);
        if (!c.vivant) client.Vivant(false);
        EXPECT_EQ(Echanges::Service_Utilisable(temple, client, m.Parametres()), c.utilisable) << c.nom;
    }
}

TEST_F(ClsJeuBatimentTest, ResurrectionBringsBackHalfTheLifeAndStartsTheEffect) {
    ClsJeuBatiment& temple = M.Maison_Achevee(0, TypeTemple, 100, 100);
    temple.Definir_Stock(2);
    ClsJeuPerso& client = M.Perso(1);
    client.Definir_Argent(100);
    client.Vivant(false);
    ASSERT_TRUE(Echanges::Service_Utilisable(temple, client, P()));
    // The last argument is 0 here. In the bounty test below it is the amount paid to the house.
    Echanges::Service_Utiliser(temple, client, P(), 0);
    EXPECT_TRUE(client.Vivant());
    EXPECT_DOUBLE_EQ(client.Vie, client.Definir_MaxVie() * 0.5);
    EXPECT_DOUBLE_EQ(temple.Definir_Stock(), 1.0);
    // The fee of 40 moves from the client's 100 to the temple, and one unit of stock is used.
    EXPECT_DOUBLE_EQ(client.Definir_Argent(), 60.0);
    EXPECT_DOUBLE_EQ(temple.Argent, 40.0);
    const ClsJeuEffet& effet = M.Main.EffetsMaisons[0];
    EXPECT_TRUE(effet.Actif);
    EXPECT_EQ(effet.TypeEffet, 0);
    EXPECT_EQ(effet.X, 100 + 16);  // centred: 64 wide house, 32 wide effect
    // Once alive, the service does nothing more for it.
    Echanges::Service_Utiliser(temple, client, P(), 0);
    EXPECT_DOUBLE_EQ(temple.Definir_Stock(), 1.0);
    EXPECT_DOUBLE_EQ(client.Definir_Argent(), 60.0);
    EXPECT_DOUBLE_EQ(client.Vie, client.Definir_MaxVie() * 0.5);
}

TEST_F(ClsJeuBatimentTest, BountyGoesToTheHouseAndTheOwnerPaysNothing) {
    ClsJeuBatiment& loge = M.Maison_Achevee(0, TypeLoge);
    ClsJeuPerso& chasseur = M.Perso(0);
    chasseur.Definir_Argent(10);
    // The 25 passed in is credited to the lodge, and the hunter's own money is not touched.
    Echanges::Service_Utiliser(loge, chasseur, P(), 25);
    EXPECT_DOUBLE_EQ(loge.Argent, 25.0);
    EXPECT_DOUBLE_EQ(chasseur.Definir_Argent(), 10.0);
    EXPECT_FALSE(M.Main.EffetsMaisons[0].Actif);  // no effect for this service
}

TEST_F(ClsJeuBatimentTest, DrawingRowAndAnimation) {
    ClsJeuBatiment& ferme = M.Maison_Achevee(0, TypeFerme);
    EXPECT_EQ(ferme.Etat(P()), 3);  // an empty shop shows its empty row
    ferme.Definir_Stock(5);
    EXPECT_EQ(ferme.Etat(P()), 4);
    ClsJeuBatiment& maison = M.Maison_Achevee(1, TypeMaison);
    EXPECT_EQ(maison.Etat(P()), 4);
    maison.Definir_Vie(500);
    maison.Acheve = false;
    // Not finished, at half life, it shows row Int(0.5 x 4) = 2, by the same rule as the 9% house
    // in the first test.
    EXPECT_EQ(maison.Etat(P()), 2);
    std::vector<int> pas;
    for (int i = 0; i < 4; ++i) {
        maison.Actualiser_NumeroAnimation(P());
        pas.push_back(maison.Definir_NumeroAnimation(P()));
    }
    // The animation number goes round three frames, from 0 to 2, and wraps back to 0 after 2.
    EXPECT_EQ(pas, (std::vector<int>{1, 2, 0, 1}));
}

// The total stock of a workshop is the sum of its item stocks. It follows each change of one item.
TEST_F(ClsJeuBatimentTest, ItemStocksMoveTheTotalStock) {
    ClsJeuBatiment& atelier = M.Maison_Achevee(0, TypeAtelier);
    atelier.Stock_Objets(0, 3);
    atelier.Stock_Objets(1, 2);
    EXPECT_DOUBLE_EQ(atelier.Definir_Stock(), 5.0);
    atelier.Stock_Objets(0, 1);
    EXPECT_DOUBLE_EQ(atelier.Definir_Stock(), 3.0);
    atelier.Stock_Objets(2, 9);  // no such item: ignored
    EXPECT_EQ(atelier.Stock_Objets(2), 0.0);
    EXPECT_DOUBLE_EQ(atelier.Definir_Stock(), 3.0);
    atelier.Definir_Stock(50);
    EXPECT_DOUBLE_EQ(atelier.Definir_Stock(), 10.0);  // capped
    // Resetting the number of item kinds also clears the stock already held for item 0.
    atelier.Definir_Nombre_Stock_Objet(4);
    EXPECT_EQ(atelier.Definir_Nombre_Stock_Objet(), 4);
    EXPECT_EQ(atelier.Stock_Objets(0), 0.0);
}

}  // namespace
