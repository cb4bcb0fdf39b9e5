// Fiefs (ClsJeuFief): resource stocks, the market's prices, the repair
// fund, era changes, selling, buying and gifts.
#include <gtest/gtest.h>

#include <vector>

#include "characters/Echanges.h"
#include "tests/world/MondeObjets.h"
#include "tests/world/ReglesObjets.h"
#include "world/ClsJeuBatiment.h"
#include "world/ClsJeuFief.h"

namespace {

// Built once on the first call and shared read-only by every test of this file.
const ReglesObjets& Regles() {
    static const ReglesObjets regles;
    return regles;
}

// Stock i goes to resource i, set after Init and the era. An empty list leaves the stocks as Init
// left them.
ClsJeuFief FiefAvecStocks(const std::vector<double>& stocks, std::int16_t epoque = 0) {
    ClsJeuFief fief;
    fief.Init(Regles().Parametres());
    fief.Epoque = epoque;
    for (std::size_t i = 0; i < stocks.size(); ++i) fief.Definir_Ressources(static_cast<std::int32_t>(i), stocks[i]);
    return fief;
}

// Builds a castle with the given maximum and current life. The tests expect its ReserveVie to
// start empty.
ClsJeuBatiment ChateauDebout(std::int32_t maxVie, double vie) {
    ClsJeuBatiment chateau;
    chateau.MaxVie = maxVie;
    chateau.Definir_Vie(vie);
    return chateau;
}

// Reads of indices -1 and 6 both give 0, and a negative stock reads back as 0.
TEST(ClsJeuFief, ResourceStockBounds) {
    ClsJeuFief fief = FiefAvecStocks({});
    EXPECT_EQ(fief.Definir_Ressources(-1), 0.0);
    fief.Definir_Ressources(0, -3.0);
    EXPECT_EQ(fief.Definir_Ressources(0), 0.0);
    fief.Definir_Ressources(6, 7.0);  // six resources: 0..5
    EXPECT_EQ(fief.Definir_Ressources(6), 0.0);
}

TEST(ClsJeuFief, MarketMovesFromPlentyToScarcityUnitForUnit) {
    // Resources 0, 1, 3 are of era 0, resource 2 of era 1, resources 4 and
    // 5 of era 2. Prices: 2, 3, 8, 4, 0 (none) and 2000. Whatever the two
    // prices, the scarce resource gains 0.02 and the plentiful one loses
    // 0.02: the market keeps the count of units, not their worth.
    struct Cas {
        const char* nom;
        std::vector<double> avant;
        std::int16_t epoque;
        std::vector<double> apres;
    };
    // Worked case: era 0 counts resources 0, 1 and 3, with stocks 20, 3 and 8. The most is 20 and
    // the least is 3, so resource 0 drops to 19.98 and resource 1 rises to 3.02. Resource 2, of
    // era 1, is left alone.
    const std::vector<Cas> cas{
        {"whole parts equal: nothing", {5.9, 5.2, 5.0, 5.5}, 0, {5.9, 5.2, 5.0, 5.5}},
        {"below 0.02 apart", {10.00, 10.01, 10.0, 10.0}, 0, {10.00, 10.01, 10.0, 10.0}},
        {"scarce of this era", {20.0, 3.0, 1.0, 8.0}, 0, {19.98, 3.02, 1.0, 8.0}},
        {"later era counts once reached", {20.0, 3.0, 1.0, 8.0}, 1, {19.98, 3.0, 1.02, 8.0}},
        {"ties keep the lower index", {9.0, 2.5, 4.0, 2.1}, 0, {8.98, 2.52, 4.0, 2.1}},
        {"resource 0 scarce whatever", {0.0, 9.0, 0.0, 9.0}, 0, {0.02, 8.98, 0.0, 9.0}},
        {"a dear scarce one costs no more", {3.0, 3.0, 3.0, 3.0, 3.0, 0.0}, 2, {2.98, 3.0, 3.0, 3.0, 3.0, 0.02}},
        {"one unit of plenty is not emptied in a tick",
         {1.0, 1.0, 1.0, 1.0, 1.0, 0.0},
         2,
         {0.98, 1.0, 1.0, 1.0, 1.0, 0.02}},
        {"no price on either side", {5.0, 5.0, 5.0, 5.0, 9.0}, 0, {5.02, 5.0, 5.0, 5.0, 8.98}},
    };
    // A new fief for each case, so each one runs a single market tick from its own stocks.
    for (const Cas& c : cas) {
        ClsJeuFief fief = FiefAvecStocks(c.avant, c.epoque);
        fief.Transaction_Ressources(Regles().Parametres());
        for (std::size_t i = 0; i < c.apres.size(); ++i)
            EXPECT_NEAR(fief.Definir_Ressources(static_cast<std::int32_t>(i)), c.apres[i], 1e-9) << c.nom << " " << i;
    }
}

// At 0.02 a tick, 6000 ticks move at most 120 units. That is room enough to spread the 100 of
// resource 0 over the three era-0 resources, about 33.3 each, while the total is kept.
TEST(ClsJeuFief, MarketRebalancesOverTicks) {
    ClsJeuFief fief = FiefAvecStocks({100.0, 0.0, 0.0, 0.0});
    for (int tick = 0; tick < 6000; ++tick) fief.Transaction_Ressources(Regles().Parametres());
    // Resource 2 is of a later era: it gets nothing.
    EXPECT_EQ(fief.Definir_Ressources(2), 0.0);
    double total = 0.0;
    for (std::int32_t r = 0; r < 4; ++r) total += fief.Definir_Ressources(r);
    EXPECT_NEAR(total, 100.0, 1e-6);
    for (std::int32_t r : {0, 1, 3}) EXPECT_NEAR(fief.Definir_Ressources(r), 100.0 / 3.0, 1.1) << r;
}

// A full castle takes nothing. One missing 30 points, with a fund of 100, gets 100 / 5 = 20 points
// and empties the fund. One missing 5 gets 6 points for 30 money.
TEST(ClsJeuFief, RepairFundPaysFiveMoneyAPoint) {
    ClsJeuFief fief = FiefAvecStocks({});
    ClsJeuBatiment plein = ChateauDebout(1000, 1000);
    fief.FondsRestauration = 100.0;
    fief.Restauration(plein);
    EXPECT_EQ(fief.FondsRestauration, 100.0);
    EXPECT_EQ(plein.ReserveVie, 0.0);

    ClsJeuBatiment abime = ChateauDebout(1000, 970);
    fief.Restauration(abime);
    EXPECT_DOUBLE_EQ(abime.ReserveVie, 20.0);
    EXPECT_EQ(fief.FondsRestauration, 0.0);

    ClsJeuBatiment peu = ChateauDebout(1000, 995);
    fief.FondsRestauration = 1000.0;
    fief.Restauration(peu);
    EXPECT_DOUBLE_EQ(peu.ReserveVie, 6.0);  // missing 5, plus one
    EXPECT_DOUBLE_EQ(fief.FondsRestauration, 970.0);
}

TEST(ClsJeuFief, EraChangeThroughTheCastleReserve) {
    ClsJeuFief fief = FiefAvecStocks({});
    ClsJeuBatiment chateau = ChateauDebout(2000, 2000);
    // The change raises MaxVie from 2000 to 2250 and puts the 250 missing points plus one, 251, in
    // the reserve.
    fief.Changer_Epoque(chateau, Regles().Parametres());
    ASSERT_TRUE(fief.ChangementEpoque);
    EXPECT_EQ(chateau.MaxVie, 2250);
    EXPECT_DOUBLE_EQ(chateau.ReserveVie, 251.0);
    // A second call while the change is under way does nothing.
    fief.Changer_Epoque(chateau, Regles().Parametres());
    EXPECT_EQ(chateau.MaxVie, 2250);

    // Each tick runs the market, then the fund, then the castle's own restoration. The loop ends
    // when the era turns to 1, and the cap of 10000 stops it should the era never turn.
    int ticks = 0;
    while (fief.Epoque == 0 && ticks < 10000) {
        fief.Transaction_Ressources(Regles().Parametres());
        fief.Restauration(chateau);
        chateau.Restauration();
        ++ticks;
    }
    EXPECT_EQ(fief.Epoque, 1);
    EXPECT_FALSE(fief.ChangementEpoque);
    EXPECT_GT(ticks, 2500);  // 0.1 a tick for 251 points
    EXPECT_DOUBLE_EQ(chateau.Definir_Vie(), 2250.0);
    EXPECT_TRUE(chateau.Acheve);
}

TEST(ClsJeuFief, EraChangeRefused) {
    struct Cas {
        const char* nom;
        std::int16_t epoque;
        bool enCours;
        double vie;
    };
    // The change is refused in the last era (2), while a change is under way, or with a castle at
    // 0 life. MaxVie, the reserve and the flag all stay as they were.
    for (const Cas& c :
         {Cas{"last era", 2, false, 2000}, Cas{"under way", 0, true, 2000}, Cas{"castle fallen", 0, false, 0}}) {
        ClsJeuFief fief = FiefAvecStocks({}, c.epoque);
        fief.ChangementEpoque = c.enCours;
        ClsJeuBatiment chateau = ChateauDebout(2000, c.vie);
        fief.Changer_Epoque(chateau, Regles().Parametres());
        EXPECT_EQ(chateau.MaxVie, 2000) << c.nom;
        EXPECT_EQ(chateau.ReserveVie, 0.0) << c.nom;
        EXPECT_EQ(fief.ChangementEpoque, c.enCours) << c.nom;
    }
}

TEST(ClsJeuFief, SellingPaysTheSalePriceForWholeUnits) {
    MondeObjets m;
    m.Peupler(1);
    ClsJeuPerso& perso = m.Perso(0);
    ClsJeuFief& fief = m.Fief();
    perso.Definir_Ressources(1, 12.7);  // wood, sells at 3
    // 12.7 wood sells its 12 whole units at 3 each, for 36, leaving 0.7 with the character.
    Echanges::Vendre(fief, 1, 20, perso, m.Parametres(), false);
    EXPECT_NEAR(perso.Definir_Ressources(1), 0.7, 1e-12);
    EXPECT_DOUBLE_EQ(fief.Definir_Ressources(1), 12.0);
    EXPECT_DOUBLE_EQ(perso.Definir_Argent(), 36.0);
    Echanges::Vendre(fief, 9, 1, perso, m.Parametres(), true);  // no such resource
    EXPECT_DOUBLE_EQ(perso.Definir_Argent(), 36.0);
}

TEST(ClsJeuFief, BuyingFromTheMarket) {
    struct Cas {
        const char* nom;
        std::int32_t ressource;
        double stock, argent, porte, quantite;
        bool tout;
        double achete, paye;
    };
    // Wood sells at 3, bought at 4.5; water has no price.
    const Cas cas[] = {
        {"all the money pays for", 1, 100, 50, 0, 0, true, 11, 49.5},
        {"limited by the stock", 1, 2.5, 50, 0, 5, false, 2, 9},
        {"limited by the room left, a fraction included", 1, 100, 500, 27.5, 10, false, 2.5, 11.25},
        {"the fraction that fills the load", 1, 100, 500, 29.5, 10, false, 0.5, 2.25},
        {"whole units of the stock", 1, 2.5, 500, 29.5, 10, false, 0.5, 2.25},
        {"price of 0: nothing sold", 4, 100, 50, 0, 10, true, 0, 0},
    };
    // Worked cases: 50 money at 4.5 buys 11 units for 49.5. A stock of 2.5 gives 2 whole units for
    // 9. A load of 27.5 takes 2.5 more for 11.25, as these cases fill the load at 30. Resource 4
    // has no price and sells nothing.
    for (const Cas& c : cas) {
        MondeObjets m;
        m.Peupler(1);
        ClsJeuPerso& perso = m.Perso(0);
        ClsJeuFief& fief = m.Fief();
        fief.Definir_Ressources(c.ressource, c.stock);
        perso.Definir_Argent(c.argent);
        perso.Definir_Ressources(c.ressource, c.porte);
        Echanges::Acheter(fief, c.ressource, c.quantite, perso, m.Parametres(), c.tout);
        EXPECT_DOUBLE_EQ(perso.Definir_Ressources(c.ressource), c.porte + c.achete) << c.nom;
        EXPECT_DOUBLE_EQ(fief.Definir_Ressources(c.ressource), c.stock - c.achete) << c.nom;
        EXPECT_DOUBLE_EQ(perso.Definir_Argent(), c.argent - c.paye) << c.nom;
    }
}

TEST(ClsJeuFief, GiftsToTheRepairFund) {
    MondeObjets m;
    m.Peupler(1);
    ClsJeuPerso& perso = m.Perso(0);
    ClsJeuFief& fief = m.Fief();
    perso.Definir_Argent(80);
    // 30 is given and -10 is refused. Then 500 is cut down to the 50 the character still has, so
    // the fund ends at 80 and the purse at 0.
    Echanges::Restaurer_Chateau(fief, 30, perso, false);
    Echanges::Restaurer_Chateau(fief, -10, perso, false);
    EXPECT_DOUBLE_EQ(fief.FondsRestauration, 30.0);
    Echanges::Restaurer_Chateau(fief, 500, perso, false);
    EXPECT_DOUBLE_EQ(fief.FondsRestauration, 80.0);
    EXPECT_EQ(perso.Definir_Argent(), 0.0);
}

}  // namespace
