// A small headless world run over ticks: houses are created, built,
// damaged, repaired and demolished; a castle changes era; a fief market
// rebalances; effects run; treasures are dropped and picked up; characters
// harvest, produce, prepare a service, build and craft. Runs on the small
// fixture rules and on the default rules of the data set when it has them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "characters/Echanges.h"
#include "tests/world/MondeObjets.h"

namespace {

// One economy tick as the engine runs it: the fief upkeep (market, repair
// fund, castle restoration), then every character's recovery and the work
// of its action, then the animation of houses and effects.
void Tick(PartieFichiers& main, const ClsJeuParam& P) {
    // Fiefs and Chateaux are walked by the same index, so fief f always restores castle f; Peupler
    // sizes both lists to the fief count.
    for (std::size_t f = 0; f < main.Fiefs.size(); ++f) {
        main.Fiefs[f].Transaction_Ressources(P);
        main.Fiefs[f].Restauration(main.Chateaux[f]);
        main.Chateaux[f].Restauration();
    }
    // Persos and Maisons share an index, so character i works on house slot i; the character's
    // Equipe picks its fief and castle, and Peupler gives character i the team i modulo the fief
    // count.
    for (std::size_t i = 0; i < main.Persos.size(); ++i) {
        ClsJeuPerso& perso = main.Persos[i];
        ClsJeuBatiment& maison = main.Maisons[i];
        ClsJeuFief& fief = main.Fiefs[static_cast<std::size_t>(perso.Equipe)];
        perso.Calculer_Coef_Vitesse();
        perso.Recuperation(fief);
        std::int16_t code = -1;
        switch (perso.Action) {
        case Actions::Recolter: perso.Recolter_Ressources(perso.RessourceEnCours, maison, code, P); break;
        case Actions::ProduireMaison:
            perso.Recolter_Ressources(P.Batiment_RessourceFabrique(maison.TypeBatiment), maison, code, P);
            break;
        case Actions::PreparerService: perso.Preparer_Service(maison, code, P); break;
        case Actions::Construire:
            maison.Endommage = true;
            perso.Batir_Maison(fief, main.Chateaux[static_cast<std::size_t>(perso.Equipe)], maison, P);
            break;
        case Actions::Fabriquer: perso.Fabriquer_Etape(P, maison, code); break;
        // Every action is listed with no default, so a compiler warning on unhandled enumerators
        // flags a new action added without deciding whether it works here.
        case Actions::Attente:
        case Actions::Deplacer:
        case Actions::AllerA:
        case Actions::AllerConstruire:
        case Actions::Repos:
        case Actions::RentrerMaison:
        case Actions::Entrer:
        case Actions::RetournerChateau:
        case Actions::AllerChateau:
        case Actions::AllerTresor:
        case Actions::Donner:
        case Actions::Attaquer:
        case Actions::DetruireMaison:
        case Actions::DetruireChateau:
        case Actions::Ressusciter: break;
        }
    }
    // Empty house slots are not visible and are not animated.
    for (ClsJeuBatiment& maison : main.Maisons)
        if (maison.Visible()) maison.Actualiser_NumeroAnimation(P);
    // Effects advance one step per tick, which is what EffectsRunForTheirSteps counts.
    for (ClsJeuEffet& effet : main.EffetsPersos) effet.Etape_Suivante();
    for (ClsJeuEffet& effet : main.EffetsMaisons) effet.Etape_Suivante();
}

// Building types found by what they are, whatever the rules set.
struct Types {
    std::int16_t Maison = -1, Producteur = -1, Service = -1, Atelier = -1;
};

// Each role takes the lowest-index type that fits it; a role left at -1 means no type fits, and
// SetUp fails on it. The house role excludes producing, crafting and service types, so it never
// shares a type with another role.
Types Choisir_Types(const ClsJeuParam& P) {
    Types t;
    for (std::int16_t b = 0; b < P.NombreTypeBatiments; ++b) {
        // Only what a character can carry the price of.
        bool abordable = true;
        for (std::int32_t r = 0; r < P.NombreRessources; ++r)
            abordable = abordable && P.Batiment_Prix(b, r) <= P.PersosMaxRessources;
        if (!abordable) continue;
        const bool produit = P.Batiment_RessourceFabrique(b) >= 0;
        if (t.Maison < 0 && !produit && !P.Batiment_Fabrique(b) && P.Batiment_Service(b) == 0) t.Maison = b;
        if (t.Producteur < 0 && produit && P.Batiment_Magasin(b) &&
            P.Ressources_TypeMatierePremiere(P.Batiment_RessourceFabrique(b)) >= 0)
            t.Producteur = b;
        if (t.Service < 0 && P.Batiment_Service(b) == 1) t.Service = b;
        if (t.Atelier < 0 && P.Batiment_Fabrique(b) && P.Batiment_NombreObjetsFabriques(b) > 0) t.Atelier = b;
    }
    return t;
}

class Scenario : public ::testing::TestWithParam<bool> {
protected:
    // Each test gets a fresh world, built with the fixture rules or the default rules according to
    // the parameter. There are six characters in two fiefs, so characters 0, 2 and 4 belong to
    // fief 0 and characters 1, 3 and 5 to fief 1. P points into M and stays valid while M lives.
    void SetUp() override {
        M.emplace(GetParam());
        M->Peupler(6, 2);
        P = &M->Parametres();
        T = Choisir_Types(*P);
        ASSERT_GE(T.Maison, 0);
        ASSERT_GE(T.Producteur, 0);
        ASSERT_GE(T.Service, 0);
        ASSERT_GE(T.Atelier, 0);
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) Tick(M->Main, *P);
    }
    // Gives character i whatever building type Type costs.
    void Payer_Pour(std::int32_t i, std::int16_t Type) {
        for (std::int32_t r = 0; r < P->NombreRessources; ++r)
            M->Perso(i).Definir_Ressources(
                r, std::max<double>(M->Perso(i).Definir_Ressources(r), P->Batiment_Prix(Type, r)));
    }
    std::optional<MondeObjets> M;
    const ClsJeuParam* P = nullptr;
    Types T;
};

TEST_P(Scenario, AHouseLivesItsWholeLife) {
    ClsJeuPerso& perso = M->Perso(0);
    ClsJeuBatiment& maison = M->Maison(0);
    const std::int16_t epoque = M->Fief().Epoque;
    // The builder is given the house's price before PeutConstruire_Maison is asked.
    Payer_Pour(0, T.Maison);
    ASSERT_TRUE(perso.PeutConstruire_Maison(T.Maison, *P));
    // A new house starts at 9% of its maximum life, and the builder is expected to be left with
    // nothing once the price is taken.
    Echanges::Creer(maison, 200, 300, T.Maison, perso, *P);
    EXPECT_DOUBLE_EQ(maison.Vie, 0.09 * maison.MaxVie);
    for (std::int32_t r = 0; r < P->NombreRessources; ++r) EXPECT_EQ(perso.Definir_Ressources(r), 0.0);

    // The builder stands at the coordinates the house was created at.
    perso.PositionX = 200;
    perso.PositionY = 300;
    perso.Action = Actions::Construire;
    int ticks = 0;
    // The cap of 20000 ticks makes a build that never ends fail the test instead of hanging it.
    while (perso.Action == Actions::Construire && ticks < 20000) {
        Ticks(1);
        ++ticks;
    }
    EXPECT_TRUE(maison.Acheve);
    EXPECT_EQ(perso.Action, Actions::RentrerMaison);
    EXPECT_GT(perso.Definir_ExpSpeciales(0), 0.0);
    // A first-era house built in the first era moves the fief on once its
    // castle has taken its new life.
    if (epoque < P->Batiment_NoEpoque(T.Maison) && epoque < P->NombreEpoques - 1) {
        EXPECT_TRUE(M->Fief().ChangementEpoque);
        Ticks(20000);
        EXPECT_EQ(M->Fief().Epoque, epoque + 1);
        EXPECT_FALSE(M->Fief().ChangementEpoque);
    }

    // Damaged, then repaired through its reserve.
    maison.Definir_Vie(maison.MaxVie - 10);
    EXPECT_TRUE(maison.Endommage);
    maison.ReserveVie = 10;
    // Each Restauration call moves part of the reserve into life. With 10 points missing and a
    // reserve of 10, the house ends at full life and no longer damaged.
    for (int i = 0; i < 200 && maison.ReserveVie > 0; ++i) maison.Restauration();
    EXPECT_DOUBLE_EQ(maison.Vie, maison.MaxVie);
    EXPECT_FALSE(maison.Endommage);

    // Demolished at full life: half the price back.
    perso.Action = Actions::Repos;
    perso.DansMaison = true;
    Echanges::Demolir(maison, perso, *P);
    // Each resource comes back at half the price, capped by what the character may hold: a price
    // of 30 returns 15.
    for (std::int32_t r = 0; r < P->NombreRessources; ++r)
        EXPECT_DOUBLE_EQ(perso.Definir_Ressources(r),
                         std::min(P->Batiment_Prix(T.Maison, r) * 0.5, perso.Definir_MaxRessources(r)));
    EXPECT_FALSE(maison.Visible());
    EXPECT_EQ(perso.Action, Actions::Attente);
}

TEST_P(Scenario, TheRepairFundDrivesAnEraChange) {
    ClsJeuFief& fief = M->Fief(1);
    ClsJeuBatiment& chateau = M->Chateau(1);
    const std::int32_t maxVie = chateau.MaxVie;
    chateau.Definir_Vie(maxVie - 100);
    // All 1000 of the character's money goes into the fief's repair fund, which Tick later spends
    // through the fief's Restauration of its castle.
    M->Perso(1).Definir_Argent(1000);
    Echanges::Restaurer_Chateau(fief, 0, M->Perso(1), true);
    EXPECT_DOUBLE_EQ(fief.FondsRestauration, 1000.0);
    fief.Changer_Epoque(chateau, *P);
    ASSERT_TRUE(fief.ChangementEpoque);
    // The rules give the era's castle life bonus as text, which is parsed here.
    const double bonus = std::stod(P->Epoque_BonusVieChateau(1));
    int ticks = 0;
    // The cap of 50000 ticks ends a change that never finishes.
    while (fief.Epoque == 0 && ticks < 50000) {
        Ticks(1);
        ++ticks;
    }
    EXPECT_EQ(fief.Epoque, 1);
    EXPECT_DOUBLE_EQ(chateau.Definir_Vie(), maxVie + bonus);
    // The era's reserve holds one point more than the bonus: the fund paid
    // for the 100 points missing (99 plus one), at 5 a point.
    EXPECT_NEAR(fief.FondsRestauration, 1000.0 - 5 * 100, 1e-6);
}

TEST_P(Scenario, TheMarketRebalances) {
    ClsJeuFief& fief = M->Fief(0);
    // Only fief 0 gets any of resource 0.
    fief.Definir_Ressources(0, 60);
    auto ecart = [&] {
        double mini = 1e300, maxi = -1e300;
        for (std::int32_t r = 0; r < P->NombreRessources; ++r) {
            // ecart skips resources of later eras, while total counts every resource.
            if (P->Ressources_Epoque(r) > fief.Epoque) continue;
            mini = std::min(mini, fief.Definir_Ressources(r));
            maxi = std::max(maxi, fief.Definir_Ressources(r));
        }
        return maxi - mini;
    };
    auto total = [&] {
        double t = 0.0;
        for (std::int32_t r = 0; r < P->NombreRessources; ++r) t += fief.Definir_Ressources(r);
        return t;
    };
    const double avant = ecart();
    Ticks(500);
    // The plentiful resource gave 0.02 a tick to the scarce ones; nothing
    // was made or lost.
    EXPECT_NEAR(fief.Definir_Ressources(0), 60 - 500 * 0.02, 1e-6);
    EXPECT_NEAR(total(), 60.0, 1e-6);
    // The spread must shrink by at least 500 × 0.02 = 10 points, with a small tolerance.
    EXPECT_LT(ecart(), avant - 500 * 0.02 + 1e-6);
}

TEST_P(Scenario, EffectsRunForTheirSteps) {
    ClsJeuEffet& effet = M->Main.EffetsPersos[2];
    effet.Activer_Effet(0, 0, 0, 32, 32, *P, false);
    ASSERT_TRUE(effet.Actif);
    // The 1e-9 keeps an exact product from rounding up one tick too many. For example, 4 steps of
    // 1.5 ticks give 6 ticks, not 7.
    const int attendu = static_cast<int>(std::ceil(P->Effet_NombreEtapes(0) * P->Effet_DureeEtape(0) - 1e-9));
    int ticks = 0;
    while (effet.Actif && ticks < 10000) {
        // The step index stays below the step count; max with 1 covers an effect that has no
        // steps.
        EXPECT_LT(effet.Etape_Effet(), std::max<std::int16_t>(1, effet.NombreEtapes));
        Ticks(1);
        ++ticks;
    }
    EXPECT_EQ(ticks, attendu);
}

TEST_P(Scenario, TreasuresFollowTheirFortuneAndArePickedUp) {
    ClsJeuPerso& perso = M->Perso(3);
    perso.Definir_Argent(5000);
    // Character 3's money is dropped on the ground as one treasure, which the collection numbers
    // from 1.
    perso.Argent_Prendre(0, true);
    perso.Ressources_Deposer_Sol(-1);
    ASSERT_EQ(M->Main.Tresors.Count(), 1);
    ClsJeuTresors& riche = M->Main.Tresors(1);
    std::int16_t attendu = 0;
    // The expected image is the highest treasure index whose minimum value is below 5000. With
    // minimums of 0, 100, 1000 and 10000, index 2 is chosen.
    for (std::int16_t t = P->NombreTresors - 1; t >= 0; --t)
        if (P->Tresor_ValeurMin(t) < 5000) {
            attendu = t;
            break;
        }
    EXPECT_EQ(riche.IndiceImage, attendu);
    M->Main.Tresors.Ajouter_Tresor(500, 500, *P);
    M->Main.Tresors(2).Definir_Argent(3);
    M->Perso(4).Aller_Tresor(M->Main.Tresors(2), 2, 26, 26);
    M->Perso(5).Aller_Tresor(M->Main.Tresors(1), 1, 26, 26);
    // Picking up treasure 1 leaves one treasure. The former treasure 2 is then expected at index
    // 1, and character 4's target is expected to follow it.
    Echanges::Ramasser_Tresor_Collection(M->Main.Tresors, 1, M->Perso(5), M->Main, *P, M->Main.Commentaires);
    EXPECT_DOUBLE_EQ(M->Perso(5).Definir_Argent(), 5000.0);
    EXPECT_EQ(M->Perso(5).Action, Actions::Attente);
    EXPECT_EQ(M->Perso(4).CibleTresor, 1);
    EXPECT_EQ(M->Main.Tresors.Count(), 1);
}

TEST_P(Scenario, CharactersWorkAndPayWhatTheyOwe) {
    // Character 0 harvests at a deposit of the first deposit kind.
    ClsJeuRessources& gisement = M->Main.Ressources.emplace_back();
    gisement.TypeTerrainRessource = 0;
    gisement.TypeRessource = P->TerrainRessources_TypeRessource(0);
    gisement.Quantite = gisement.QuantiteInitiale = P->TerrainRessources_Quantite(0);
    ClsJeuPerso& recolteur = M->Perso(0);
    recolteur.CibleRessource = 0;
    recolteur.Action = Actions::Recolter;
    recolteur.RessourceEnCours = gisement.TypeRessource;
    Ticks(50);
    EXPECT_GT(recolteur.Definir_Ressources(gisement.TypeRessource), 0.0);
    // Harvesting conserves quantity: what the harvester carries plus what the deposit still holds
    // equals the deposit's starting quantity.
    EXPECT_NEAR(recolteur.Definir_Ressources(gisement.TypeRessource) + gisement.Quantite, gisement.QuantiteInitiale,
                1e-6);

    // Character 1 produces at home from its raw material, into its house
    // once it carries all it can.
    ClsJeuPerso& producteur = M->Perso(1);
    // The three buildings stand at 2000, 3000 and 4000 so that they are well apart.
    ClsJeuBatiment& atelierProd = M->Maison_Achevee(1, T.Producteur, 2000, 2000);
    const std::int32_t produit = P->Batiment_RessourceFabrique(T.Producteur);
    const std::int32_t matiere = P->Ressources_TypeMatierePremiere(produit);
    producteur.Definir_Ressources(matiere, producteur.Definir_MaxRessources(matiere));
    // The product is full from the start, so whatever is made goes into the house's stock.
    producteur.Definir_Ressources(produit, producteur.Definir_MaxRessources(produit));
    producteur.DansMaison = true;
    producteur.Action = Actions::ProduireMaison;
    const double matiereAvant = producteur.Definir_Ressources(matiere);
    Ticks(20);
    EXPECT_GT(atelierProd.Definir_Stock(), 0.0);
    // The raw material used equals the stock times the raw material per unit. At 2 per unit, a
    // stock of 3 uses 6.
    EXPECT_NEAR(matiereAvant - producteur.Definir_Ressources(matiere),
                atelierProd.Definir_Stock() * P->Ressources_QuantiteMatierePremiere(produit), 1e-6);

    // Character 2 prepares the resurrection service.
    ClsJeuPerso& pretre = M->Perso(2);
    ClsJeuBatiment& temple = M->Maison_Achevee(2, T.Service, 3000, 2000);
    // The priest carries the most it may hold of every resource.
    for (std::int32_t r = 0; r < P->NombreRessources; ++r)
        pretre.Definir_Ressources(r, pretre.Definir_MaxRessources(r));
    pretre.DansMaison = true;
    pretre.Action = Actions::PreparerService;
    Ticks(50);
    EXPECT_GT(temple.Definir_Stock(), 0.0);
    EXPECT_GT(pretre.Definir_ExpServices(0), 0.0);

    // Character 3 crafts the first item its workshop makes.
    ClsJeuPerso& artisan = M->Perso(3);
    ClsJeuBatiment& atelier = M->Maison_Achevee(3, T.Atelier, 4000, 2000);
    const std::int32_t objet = P->Batiment_ObjetFabrique(T.Atelier, 0);
    // The artisan is given exactly the item's price, which is why every resource is expected at 0
    // once crafting ends.
    for (std::int32_t r = 0; r < P->NombreRessources; ++r)
        artisan.Definir_Ressources(r, P->Objet_PrixRessources(objet, r));
    ASSERT_TRUE(artisan.PeutConstruire_Objet(0, atelier, *P));
    artisan.Creer_Objet(0, atelier, *P);
    int ticks = 0;
    // Crafting ends when the action leaves Fabriquer; the cap of 100000 ticks stops a craft that
    // never ends.
    while (artisan.Action == Actions::Fabriquer && ticks < 100000) {
        Ticks(1);
        ++ticks;
    }
    EXPECT_EQ(atelier.Stock_Objets(0), 1.0);
    // The resource index is printed with any failure.
    for (std::int32_t r = 0; r < P->NombreRessources; ++r) EXPECT_EQ(artisan.Definir_Ressources(r), 0.0) << r;

    // Its neighbour buys it at the haggled price.
    ClsJeuPerso& client = M->Perso(4);
    client.Definir_Argent(100000);
    // The haggled price is worked out before the purchase, from the selling price times the buying
    // coefficient; the workshop gains it and the client loses it.
    const double prix = client.Prix_Marchandee(P->Objet_PrixVente(objet) * P->CoefficientAchat, *P);
    client.Objet_Acheter_Maison(0, atelier, *P, M->Main.Commentaires);
    EXPECT_EQ(client.Objet_NombreType(objet), 1);
    EXPECT_DOUBLE_EQ(atelier.Argent, prix);
    EXPECT_DOUBLE_EQ(client.Definir_Argent(), 100000 - prix);
}

// true runs the small fixture rules and false the default rules; the lambda names each run Fixture
// or ParDefaut.
INSTANTIATE_TEST_SUITE_P(Regles, Scenario, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Fixture" : "ParDefaut";
                         });

}  // namespace
