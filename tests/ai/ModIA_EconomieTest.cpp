// The economy of a computer-controlled character on the default rules:
// the equipment passes, raw materials and fief purchases, the building
// choice and site, and the work cycle.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/ai/MondeIA.h"

namespace {

class EconomieIA : public MondeIA {
protected:
    EconomieIA() = default;
    // The rules of another folder (a copy of the data with a change).
    explicit EconomieIA(const std::filesystem::path& Donnees) : MondeIA(Donnees) {}

    // Item types of the default rules.
    static constexpr std::int16_t Dague = 0, EpeeCourte = 1, CasqueDeFer = 15, PotionDeSoin = 22, PlumeDePhenix = 27;
    static constexpr std::int16_t Bois = 2, Ble = 4;

    static bool Armurerie(const ClsJeuParam& p, std::int16_t t) {
        return p.Batiment_Fabrique(t) && p.Batiment_ObjetFabrique(t, 0) == 0;
    }
    static bool Boulangerie(const ClsJeuParam& p, std::int16_t t) { return p.Batiment_RessourceFabrique(t) == 5; }
    static bool Ferme(const ClsJeuParam& p, std::int16_t t) { return p.Batiment_RessourceFabrique(t) == Ble; }
    static bool Archerie(const ClsJeuParam& p, std::int16_t t) { return p.Batiment_RessourceFabrique(t) == 7; }
};

// An item worth at least the one worn replaces it; a cheaper one stays in
// the bag.
TEST_F(EconomieIA, EquiperAutoPorteCeQuiVautAuMoins) {
    struct Cas {
        std::int16_t porte;    // worn in both hands, -1 none
        std::int16_t sac;      // in the bag
        std::int16_t attendu;  // in the first hand afterwards
    };
    const Cas cas[] = {{-1, Dague, Dague}, {Dague, EpeeCourte, EpeeCourte}, {EpeeCourte, Dague, EpeeCourte}};
    for (const Cas& c : cas) {
        Peupler(1);
        ClsJeuPerso& p = Perso(0);
        p.Equiper = true;
        p.Objet_Equipes_Vider_Tout();
        p.Objet_Inventaire_Vider_Tout();
        if (c.porte >= 0) {
            p.Objet_Equipe_Charger(0, c.porte, P());
            p.Objet_Equipe_Charger(1, c.porte, P());
        }
        p.Objet_Inventaire_Charger(3, c.sac, P());
        IA().EmplacementAleatoire = 3;
        IA().Equiper_Auto(0);
        EXPECT_EQ(p.Objet_Equipes_Type(0), c.attendu) << c.sac;
        EXPECT_EQ(IA().EmplacementAleatoire, 5);  // two slots examined
    }
}

// A single-use item waits for a fight; a character whose race wears
// nothing uses nothing; the shared cursor is brought within the served
// character's slots.
TEST_F(EconomieIA, EquiperAutoPotionsRaceEtCurseur) {
    Peupler(1);
    ClsJeuPerso& p = Perso(0);
    p.Equiper = true;
    p.Objet_Inventaire_Vider_Tout();
    p.Objet_Inventaire_Charger(0, PotionDeSoin, P());
    IA().EmplacementAleatoire = 0;
    IA().Equiper_Auto(0);
    EXPECT_TRUE(p.Objet_Inventaire_Actif(0));

    p.Action = Actions::Attaquer;  // fighting: six slots a turn, and the potion is drunk
    IA().EmplacementAleatoire = 500;
    IA().Equiper_Auto(0);
    EXPECT_FALSE(p.Objet_Inventaire_Actif(0));
    EXPECT_EQ(p.CapaciteEnAttente(), PotionDeSoin);
    EXPECT_EQ(IA().EmplacementAleatoire, 6);

    Peupler(1);
    Perso(0).Equiper = false;
    Perso(0).Objet_Inventaire_Charger(0, Dague, P());
    IA().EmplacementAleatoire = 0;
    IA().Equiper_Auto(0);
    EXPECT_TRUE(Perso(0).Objet_Inventaire_Actif(0));
    EXPECT_EQ(IA().EmplacementAleatoire, 0);
}

TEST_F(EconomieIA, ObjetsDesMorts) {
    for (bool equiper : {false, true}) {
        Peupler(1);
        ClsJeuPerso& p = Perso(0);
        p.Equiper = equiper;
        p.Objet_Inventaire_Charger(1, PlumeDePhenix, P());
        p.Vivant(false);
        IA().EmplacementAleatoire = 0;
        IA().Utiliser_Objets_Mort(0);
        EXPECT_EQ(p.CapaciteEnAttente(), equiper ? PlumeDePhenix : -1);
    }
}

// A raw material that grows on the map is harvested, never bought; one
// that does not is bought at a shop of the side, and only with more than
// one coin.
TEST_F(EconomieIA, ChercherMatierePremiere) {
    Peupler(2);
    const std::int32_t bosquet = Gisement(2, 900, 100);
    Batir(0, TypeOu(&EconomieIA::Archerie), 300, 400);
    Perso(0).Definir_Argent(1000);
    IA().Chercher_Matiere_Premiere(0);
    EXPECT_EQ(Perso(0).Action, Actions::AllerA);
    EXPECT_EQ(Perso(0).CibleRessource, bosquet);
    EXPECT_EQ(Perso(0).Definir_Argent(), 1000);

    for (double argent : {1.0, 50.0}) {
        Peupler(2);
        Batir(0, TypeOu(&EconomieIA::Boulangerie), 300, 400);
        Batir(1, TypeOu(&EconomieIA::Ferme), 600, 400, 20);
        Perso(0).Definir_Argent(argent);
        IA().DistanceRecherche[0] = 2000;
        for (int n = 0; n < 3 && Perso(0).Action == Actions::Attente; ++n) IA().Chercher_Matiere_Premiere(0);
        EXPECT_EQ(Perso(0).Action, argent > 1.0 ? 201 : 0) << argent;
        if (argent > 1.0) {
            EXPECT_EQ(Perso(0).CibleMaison, 1);
        }
    }
}

// A baker with the money for wheat that no shop has goes back to its
// castle only when the castle holds more than one unit: with none there
// (or exactly one), it gives no order and waits for the market.
TEST_F(EconomieIA, ChercherMatierePremiereSansVendeur) {
    for (double bleAuChateau : {0.0, 1.0, 30.0}) {
        SCOPED_TRACE(bleAuChateau);
        Peupler(1);
        Gisement(2, 900, 100);
        Batir(0, TypeOu(&EconomieIA::Boulangerie), 300, 400);
        Fief(0).Definir_Ressources(Ble, bleAuChateau);
        ClsJeuPerso& p = Perso(0);
        p.Definir_Ressources(Ble, 0.0);
        p.Definir_Argent(50);
        IA().DistanceRecherche[0] = 2000;
        IA().CourseFaite[0] = true;
        IA().Chercher_Matiere_Premiere(0);
        EXPECT_EQ(p.Action, bleAuChateau > 1.0 ? Actions::RetournerChateau : Actions::Attente);
        EXPECT_EQ(p.Definir_Argent(), 50);
    }
}

// At the castle a baker buys all the wheat it can carry and pay for.
TEST_F(EconomieIA, AcheterMatieresFief) {
    Peupler(1);
    Batir(0, TypeOu(&EconomieIA::Boulangerie), 300, 400);
    Fief(0).Definir_Ressources(Ble, 100);
    Perso(0).Definir_Argent(30);
    IA().Acheter_Matieres_Fief(0);
    const double prix = P().Ressources_PrixVente(Ble) * P().CoefficientAchat;
    const double achete = Perso(0).Definir_Ressources(Ble);
    EXPECT_GT(achete, 0.0);
    EXPECT_EQ(Fief(0).Definir_Ressources(Ble), 100 - achete);
    EXPECT_LE(achete * prix, 30.0 + 1e-9);
    EXPECT_GT((achete + 1) * prix, Perso(0).Definir_Argent() + achete * prix - 1e-9);
}

// Nothing affordable: a type of level 0, one of the hamlet's trades (the
// cottage, of level -1, is never drawn). Something affordable above the own
// house's level: that, once its era has come; before, a type of level 0 in
// its place, which a villager who has no house yet can pay for.
TEST_F(EconomieIA, ChoisirBatiment) {
    Peupler(1);
    const std::int16_t rien = IA().Choisir_Batiment(0, 0, -1);
    EXPECT_EQ(P().Batiment_Niveau(rien), 0);
    EXPECT_FALSE(Perso(0).PeutConstruire_Maison(rien, P()));
    for (std::int32_t r = 0; r < P().NombreRessources; ++r) Perso(0).Definir_Ressources(r, 30);
    for (const std::int16_t epoque : {1, 0}) {
        Fief(0).Epoque = epoque;
        Tirages({0.0f, 0.0f, 0.0f, 0.0f, 0.0f});
        const std::int16_t t = IA().Choisir_Batiment(0, 0, -1);
        EXPECT_EQ(P().Batiment_Niveau(t), epoque) << epoque;
        EXPECT_TRUE(Perso(0).PeutConstruire_Maison(t, P())) << epoque;
    }
}

// The era check asks again for a type of level 0 while the type found
// belongs to a later era; when every such type does, the choice gives up
// instead of asking for ever.
TEST_F(EconomieIA, ChoisirBatimentEpoqueBornee) {
    Peupler(1);
    Fief(0).Epoque = -1;  // before every era: no type of level 0 is allowed
    for (std::int32_t r = 0; r < P().NombreRessources; ++r) Perso(0).Definir_Ressources(r, 30);
    EXPECT_EQ(IA().Choisir_Batiment(0, 0, 0), -1);
}

// A site drawn left of the map moves into the first column of cells; a
// success brings the margin back to the castle's width.
TEST_F(EconomieIA, EmplacementAuBordGauche) {
    Peupler(1);
    ASSERT_EQ(Chateau(0).X, 0);
    // Left of the map, then below the castle.
    Tirages({0.0f, 0.5f, 0.99f});
    std::int32_t x = -1, y = -1;
    ASSERT_TRUE(IA().Chercher_Emplacement_Maison(0, x, y, 0));
    EXPECT_EQ(x, 16);  // half a 32-pixel cell
    const double R = Main.Monde.LargeurCase;
    EXPECT_EQ(y, static_cast<std::int32_t>(std::nearbyint((Chateau(0).Hauteur + 2 * R) * 0.99f + 2000 - R)));
    EXPECT_EQ(IA().RayonEmplacement[0], Chateau(0).Largeur);
}

// Eleven failures in a row leave the margin eleven cells wider.
TEST_F(EconomieIA, EmplacementIntrouvable) {
    Peupler(1, 1, 40);
    // Characters standing everywhere around the castle.
    for (std::int32_t k = 0; k < 40 * 40; ++k) {
        ClsJeuPerso& p = Main.Persos.emplace_back(&Main);
        p.Init(static_cast<std::int32_t>(Main.Persos.size()) - 1, P(), Main.GenerateurPlateforme);
        p.PositionX = (k % 40) * 32;
        p.PositionY = (k / 40) * 32;
        p.Largeur = p.Hauteur = 32;
    }
    IA().RayonEmplacement[0] = 0;
    std::int32_t x = 0, y = 0;
    EXPECT_FALSE(IA().Chercher_Emplacement_Maison(0, x, y, 0));
    EXPECT_EQ(IA().RayonEmplacement[0], 11 * Main.Monde.LargeurCase);
}

TEST_F(EconomieIA, ReparerChateau) {
    Peupler(1);
    Chateau(0).ReserveVie = 0;
    Chateau(0).Definir_Vie(Chateau(0).MaxVie);
    Perso(0).Definir_Argent(100);
    IA().Reparer_Chateau(0);
    EXPECT_EQ(Perso(0).Definir_Argent(), 100);

    Chateau(0).Definir_Vie(Chateau(0).MaxVie / 2.0);
    IA().Reparer_Chateau(0);
    EXPECT_EQ(Perso(0).Definir_Argent(), 49);
    EXPECT_EQ(Fief(0).FondsRestauration, 51);
}

// Two one-handed items of a kind are kept, one of any other; single-use
// items are never sold.
TEST_F(EconomieIA, VendreDoublons) {
    Peupler(1);
    ClsJeuPerso& p = Perso(0);
    p.Objet_Inventaire_Vider_Tout();
    p.Objet_Equipes_Vider_Tout();
    std::int16_t s = 0;
    for (std::int16_t o : {Dague, Dague, Dague, CasqueDeFer, CasqueDeFer, PotionDeSoin, PotionDeSoin})
        p.Objet_Inventaire_Charger(s++, o, P());
    p.Definir_Argent(0);
    IA().Vendre_Doublons(0);  // outside: nothing
    EXPECT_EQ(p.Objet_NombreType(Dague), 3);
    p.DansChateau = true;
    IA().Vendre_Doublons(0);
    EXPECT_EQ(p.Objet_NombreType(Dague), 2);
    EXPECT_EQ(p.Objet_NombreType(CasqueDeFer), 1);
    EXPECT_EQ(p.Objet_NombreType(PotionDeSoin), 2);
    EXPECT_EQ(p.Definir_Argent(), P().Objet_PrixVente(Dague) + P().Objet_PrixVente(CasqueDeFer));
}

// An enchanter carrying two measures of herbs and nothing else: those of
// its tower's items that ask herbs cost four to fifteen, but for the
// healing potion's one, which asks a measure of berries too. It goes to
// the meadow for more, where with one measure or more it stood between
// its tower and its castle for ever, making nothing.
TEST_F(EconomieIA, AtelierVaChercherCeQueCouteSonObjet) {
    constexpr std::int16_t Herbes = 8, Tour = 10;
    constexpr std::int32_t Prairie = 6;
    ASSERT_TRUE(P().Batiment_Fabrique(Tour));
    Peupler(1);
    const std::int32_t prairie = Gisement(Prairie, 900, 100);
    Batir(0, Tour, 300, 400);
    ClsJeuPerso& p = Perso(0);
    for (std::int32_t r = 0; r < P().NombreRessources; ++r) p.Definir_Ressources(r, 0.0);
    p.Definir_Ressources(Herbes, 2);
    p.Definir_Argent(1000);
    // The tower's raw material is drawn among what its items cost, one draw
    // per resource and item pair until one is above a half: herbs come
    // after nine pairs.
    Tirages({0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.9f});
    IA().Chercher_Matiere_Premiere(0);
    EXPECT_EQ(p.Action, Actions::AllerA);
    EXPECT_EQ(p.CibleRessource, prairie);
}

// An enchanter who can carry 10 measures of herbs, its bag full of them:
// the costliest of its items asks for 15, which it can never carry. Asked
// for, it was sent to gather at every turn with a full bag and never went
// home; it goes home and makes what its herbs pay for. With room for more,
// it still fetches them.
TEST_F(EconomieIA, AtelierNeChercheQueCeQuIlPeutPorter) {
    constexpr std::int16_t Herbes = 8, Tour = 10;
    constexpr std::int32_t Prairie = 6;
    struct Cas {
        double limite;
        Actions::Genre action;
    };
    for (const Cas c : {Cas{10.0, Actions::RentrerMaison}, Cas{30.0, Actions::AllerA}}) {
        SCOPED_TRACE(c.limite);
        Peupler(1);
        Gisement(Prairie, 900, 100);
        Batir(0, Tour, 300, 400);
        Fief(0).Epoque = 2;
        ClsJeuPerso& p = Perso(0);
        for (std::int32_t r = 0; r < P().NombreRessources; ++r) p.Definir_Ressources(r, 0.0);
        p.Definir_MaxRessources(Herbes, c.limite);
        p.Definir_Ressources(Herbes, 10);
        ASSERT_EQ(p.Definir_MaxRessources(Herbes), c.limite);
        p.Definir_Argent(100000);
        IA().CourseFaite[0] = true;
        // Herbs are drawn after nine resource and item pairs (see above).
        Tirages({0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.9f});
        IA().Chercher_Matiere_Premiere(0);
        IA().Gestion_Travail(0);
        EXPECT_EQ(p.Action, c.action);
        if (c.action != Actions::RentrerMaison) continue;
        p.Arreter();
        p.DansMaison = true;
        IA().CourseFaite[0] = false;
        IA().Gestion_Travail(0);
        EXPECT_EQ(p.Action, Actions::Fabriquer);
    }
}

// A workshop whose every item belongs to a later era: the redraw is
// bounded, and the owner, with nothing to make, goes to the castle.
TEST_F(EconomieIA, FabriquerObjetTiragesBornes) {
    Peupler(1);
    Batir(0, TypeOu(&EconomieIA::Armurerie), 300, 400);
    Fief(0).Epoque = -1;
    Perso(0).DansMaison = true;
    IA().Fabriquer_Objet(0);
    EXPECT_EQ(Perso(0).Action, Actions::RetournerChateau);
}

// A workshop with nothing that can be made: its owner goes to the castle
// with one of each item in stock when money is short or its shelves are
// full (with full shelves and empty hands it would walk to and fro for
// ever), and with empty hands when it has money and room.
TEST_F(EconomieIA, FabriquerObjetRienAFaireEmporteLeStockSansLeSou) {
    struct Cas {
        const char* nom;
        double argent;
        bool plein;
        int emportes;
    };
    const Cas cas[] = {
        {"short of money", 0.0, false, 1},
        {"shelves full, money to spare", 100000.0, true, 1},
        {"room left, money to spare", 100000.0, false, 0},
    };
    for (const Cas& c : cas) {
        Peupler(1);
        ClsJeuBatiment& atelier = Batir(0, TypeOu(&EconomieIA::Armurerie), 300, 400);
        ClsJeuPerso& p = Perso(0);
        p.Objet_Inventaire_Vider_Tout();
        for (std::int32_t r = 0; r < P().NombreRessources; ++r) p.Definir_Ressources(r, 0.0);
        p.Definir_Argent(c.argent);
        atelier.Stock_Objets(0, 1);
        atelier.MaxStock = c.plein ? 1.0 : 10.0;
        p.DansMaison = true;
        IA().Fabriquer_Objet(0);
        EXPECT_EQ(p.Action, Actions::RetournerChateau) << c.nom;
        EXPECT_EQ(p.Objet_NombreType(P().Batiment_ObjetFabrique(atelier.TypeBatiment, 0)), c.emportes) << c.nom;
    }
}

// A baker without a coin and no wheat, with loaves on its shelves or none:
// at home it takes its loaves to its castle's market; there it sells them,
// and the stone it carries when it has nothing else, and buys its wheat.
// Left at home, it would make nothing, and be sent home again to make more
// at every turn. With money to spare, or no castle standing, it stays and
// the loaves stay on the shelves.
TEST_F(EconomieIA, BoutiquierSansLeSouVendAuChateau) {
    constexpr std::int16_t Pain = 5, Pierre = 3;
    struct Cas {
        const char* nom;
        double argent, stock;
        bool chateau;
        bool part;
    };
    const Cas cas[] = {
        {"penniless, loaves on the shelves", 0.0, 3.0, true, true},
        {"penniless, bare shelves", 0.0, 0.0, true, true},
        {"money to spare", 100000.0, 3.0, true, false},
        {"penniless, castle fallen", 0.0, 3.0, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Peupler(1);
        ClsJeuBatiment& h = Batir(0, TypeOu(&EconomieIA::Boulangerie), 300, 400);
        ClsJeuPerso& p = Perso(0);
        for (std::int32_t r = 0; r < P().NombreRessources; ++r) p.Definir_Ressources(r, 0.0);
        p.Definir_Ressources(Pierre, 30);
        p.Definir_Argent(c.argent);
        h.Ecrire_Stock(c.stock);
        if (!c.chateau) Chateau(0).Definir_Vie(0);
        Fief(0).Definir_Ressources(Ble, 100);
        p.DansMaison = true;
        IA().CourseFaite[0] = false;
        IA().Gestion_Travail(0);
        EXPECT_EQ(h.Definir_Stock(), c.part ? 0.0 : c.stock);
        EXPECT_EQ(p.Action == Actions::RetournerChateau, c.part);
        if (!c.part) continue;
        // At the castle it sells its loaves, or its stone when it has no
        // loaf, and buys wheat with the price.
        p.Arreter();
        p.DansMaison = false;
        p.DansChateau = true;
        IA().Gestion_Travail(0);
        EXPECT_EQ(p.Definir_Ressources(Pain), 0.0);
        EXPECT_EQ(p.Definir_Ressources(Pierre), c.stock > 0.0 ? 30.0 : 0.0);
        EXPECT_GT(p.Definir_Ressources(Ble), 0.0);
    }
}

// A baker with no coin, no wheat, no loaf and nothing else to sell: it
// gathers clay, which the farms' wheat grows from, to sell at its castle
// and buy its wheat with the price; with nothing to sell it walked between
// its house and its castle for ever.
TEST_F(EconomieIA, BoutiquierSansRienGagneSaMatiere) {
    constexpr std::int32_t Argiliere = 4;
    Peupler(1);
    const std::int32_t argiliere = Gisement(Argiliere, 900, 100);
    Batir(0, TypeOu(&EconomieIA::Boulangerie), 300, 400);
    ClsJeuPerso& p = Perso(0);
    for (std::int32_t r = 0; r < P().NombreRessources; ++r) p.Definir_Ressources(r, 0.0);
    p.Definir_Argent(0);
    p.DansMaison = true;
    IA().CourseFaite[0] = false;
    IA().Gestion_Travail(0);
    EXPECT_EQ(p.Action, Actions::AllerA);
    EXPECT_EQ(p.CibleRessource, argiliere);
}

// A poor baker with no wheat, its errand at home done, in a fief where no
// one sells wheat: it was sent home to bake at every turn, and rested there
// for good. It takes its loaves to the castle, or gathers the clay its
// wheat grows from. With wheat at its castle it still goes home to bake.
TEST_F(EconomieIA, BoulangerSansBleAVendreNeRentrePasCuire) {
    constexpr std::int16_t Pain = 5;
    constexpr std::int32_t Argiliere = 4;
    struct Cas {
        const char* nom;
        double argent, pains, bleAuFief;
        Actions::Genre action;
    };
    const Cas cas[] = {
        {"poor, loaves to sell", 0.0, 3.0, 0.0, Actions::RetournerChateau},
        {"poor, nothing to sell", 0.0, 0.0, 0.0, Actions::AllerA},
        {"wheat at the castle", 100000.0, 0.0, 100.0, Actions::RentrerMaison},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Peupler(1);
        const std::int32_t argiliere = Gisement(Argiliere, 900, 100);
        Batir(0, TypeOu(&EconomieIA::Boulangerie), 300, 400);
        ClsJeuPerso& p = Perso(0);
        for (std::int32_t r = 0; r < P().NombreRessources; ++r) p.Definir_Ressources(r, 0.0);
        p.Definir_Ressources(Pain, c.pains);
        p.Definir_Argent(c.argent);
        p.IA_Pacifique = true;
        Fief(0).Definir_Ressources(Ble, c.bleAuFief);
        p.DansMaison = true;
        IA().CourseFaite[0] = true;
        Tirages({0.15f});  // a watch without fight: a walk about
        IA().Gestion_Travail(0);
        EXPECT_EQ(p.Action, c.action);
        if (c.argent == 0.0 && c.pains == 0.0) {
            EXPECT_EQ(p.CibleRessource, argiliere);
        }
    }
}

// A baker with money to spare and no wheat anywhere goes home to bake, as
// any shopkeeper does; the day wheat reaches its castle, its raw-material
// errand sends it there to buy some.
TEST_F(EconomieIA, BoulangerAiseSansBleRentreEtVaAuChateauQuandLeBleArrive) {
    Peupler(1);
    Gisement(4, 900, 100);  // clay, which its wheat grows from
    Batir(0, TypeOu(&EconomieIA::Boulangerie), 300, 400);
    ClsJeuPerso& p = Perso(0);
    for (std::int32_t r = 0; r < P().NombreRessources; ++r) p.Definir_Ressources(r, 0.0);
    p.Definir_Argent(100000);
    p.IA_Pacifique = true;
    p.DansMaison = true;
    IA().DistanceRecherche[0] = 2000;
    IA().CourseFaite[0] = true;
    IA().Chercher_Matiere_Premiere(0);
    IA().Gestion_Travail(0);
    EXPECT_EQ(p.Action, Actions::RentrerMaison);

    Fief(0).Definir_Ressources(Ble, 100);
    p.Arreter();
    IA().CourseFaite[0] = true;
    IA().Chercher_Matiere_Premiere(0);
    EXPECT_EQ(p.Action, Actions::RetournerChateau);
    p.Arreter();
    p.DansMaison = false;
    p.DansChateau = true;
    IA().Gestion_Travail(0);
    EXPECT_GE(p.Definir_Ressources(Ble), P().Ressources_QuantiteMatierePremiere(5));
}

// A poor baker carrying its wheat with loaves on its shelves leaves them
// there: it bakes at home and sells its bread at its castle. Emptying its
// shelves to the castle, it sold at the market what passers-by would have
// bought, and was sent home to bake with nothing to show for it.
TEST_F(EconomieIA, BoulangerPauvreAvecSonBleCuitEtVendSansViderSesEtageres) {
    constexpr std::int16_t Pain = 5;
    Peupler(1);
    ClsJeuBatiment& h = Batir(0, TypeOu(&EconomieIA::Boulangerie), 300, 400);
    ClsJeuPerso& p = Perso(0);
    for (std::int32_t r = 0; r < P().NombreRessources; ++r) p.Definir_Ressources(r, 0.0);
    p.Definir_Ressources(Ble, 10);
    p.Definir_Argent(0);
    h.Ecrire_Stock(3);
    p.DansMaison = true;
    IA().CourseFaite[0] = false;
    IA().Gestion_Travail(0);
    EXPECT_EQ(h.Definir_Stock(), 3.0);
    EXPECT_NE(p.Action, Actions::RetournerChateau);
    EXPECT_TRUE(IA().CourseFaite[0]);
    // Its errand at home done, it is sent to bake.
    p.Arreter();
    IA().Gestion_Travail(0);
    EXPECT_EQ(p.Action, Actions::RentrerMaison);
    // With bread baked, to its castle, where it sells it.
    p.Arreter();
    p.Definir_Ressources(Pain, 4);
    p.Definir_Ressources(Ble, 2);
    IA().CourseFaite[0] = true;
    IA().Gestion_Travail(0);
    EXPECT_EQ(p.Action, Actions::RetournerChateau);
    p.Arreter();
    p.DansMaison = false;
    p.DansChateau = true;
    IA().Gestion_Travail(0);
    EXPECT_EQ(p.Definir_Ressources(Pain), 0.0);
    EXPECT_GT(p.Definir_Argent(), 0.0);
    EXPECT_EQ(h.Definir_Stock(), 3.0);
}

// A baker in its castle, its errand there done, whose purse cannot pay for
// one measure of wheat at the castle's price: it was sent back into the
// castle to buy at every turn, bought nothing, and stood there for good.
TEST_F(EconomieIA, PasRenvoyeAuChateauSansLePrixDUneUnite) {
    const double unite = P().Ressources_PrixVente(Ble) * P().CoefficientAchat;
    ASSERT_GT(unite, 1.0);
    for (const double argent : {unite - 0.1, unite}) {
        SCOPED_TRACE(argent);
        Peupler(1);
        Batir(0, TypeOu(&EconomieIA::Boulangerie), 300, 400);
        ClsJeuPerso& p = Perso(0);
        for (std::int32_t r = 0; r < P().NombreRessources; ++r) p.Definir_Ressources(r, 0.0);
        p.Definir_Argent(argent);
        Fief(0).Definir_Ressources(Ble, 100);
        p.DansChateau = true;
        IA().CourseFaite[0] = true;
        IA().Chercher_Matiere_Premiere(0);
        EXPECT_EQ(p.Action == Actions::RetournerChateau, argent >= unite);
    }
}

// An armourer in another fief's castle sells its wares to that fief.
TEST_F(EconomieIA, VendreAuChateauOuIlSeTrouve) {
    Peupler(2, 2);
    Batir(0, TypeOu(&EconomieIA::Armurerie), 300, 400);
    ClsJeuPerso& p = Perso(0);
    p.Objet_Inventaire_Vider_Tout();
    p.Objet_Inventaire_Charger(2, Dague, P());
    p.Definir_Argent(0);
    p.DansChateauCible = true;
    p.CibleChateau = 1;
    const double bois0 = Fief(0).Definir_Ressources(Bois), bois1 = Fief(1).Definir_Ressources(Bois);
    IA().Vendre_Au_Chateau(0);
    EXPECT_EQ(p.Objet_NombreType(Dague), 0);
    EXPECT_EQ(p.Definir_Argent(), P().Objet_PrixVente(Dague));
    EXPECT_EQ(Fief(1).Definir_Ressources(Bois), bois1 + P().Objet_PrixRessources(Dague, Bois));
    EXPECT_EQ(Fief(0).Definir_Ressources(Bois), bois0);
    EXPECT_TRUE(IA().CourseFaite[0]);
}

// In a workshop, a character that already owns the drawn item buys
// nothing, and its errand still counts as done.
TEST_F(EconomieIA, CourseDansUnAtelier) {
    Peupler(2);
    ClsJeuBatiment& atelier = Batir(1, TypeOu(&EconomieIA::Armurerie), 600, 400);
    for (std::int32_t k = 0; k < P().Batiment_NombreObjetsFabriques(atelier.TypeBatiment); ++k)
        atelier.Stock_Objets(k, 1);
    ClsJeuPerso& p = Perso(0);
    p.Definir_Argent(1000);
    p.DansMaisonCible = true;
    p.CibleMaison = 1;
    Tirages({0.0f});  // the first item, a dagger
    p.Objet_Inventaire_Charger(0, Dague, P());
    IA().Gestion_Travail(0);
    EXPECT_EQ(p.Objet_NombreType(Dague), 1);
    EXPECT_EQ(p.Definir_Argent(), 1000);
    EXPECT_TRUE(IA().CourseFaite[0]);

    Peupler(2);
    ClsJeuBatiment& atelier2 = Batir(1, TypeOu(&EconomieIA::Armurerie), 600, 400);
    atelier2.Stock_Objets(0, 1);
    Perso(0).Definir_Argent(1000);
    Perso(0).DansMaisonCible = true;
    Perso(0).CibleMaison = 1;
    IA().CourseFaite[0] = false;  // the errand flag outlives a game
    Tirages({0.0f});
    IA().Gestion_Travail(0);
    EXPECT_EQ(Perso(0).Objet_NombreType(Dague), 1);
    EXPECT_LT(Perso(0).Definir_Argent(), 1000);
}

// Penniless (one coin or less), with a raw material that does not grow:
// the baker neither looks for a seller nor goes to its castle, whatever
// the castle holds; with more than one coin it goes and buys there.
TEST_F(EconomieIA, SansLeSouPasDAchat) {
    for (double argent : {0.0, 1.0, 50.0}) {
        SCOPED_TRACE(argent);
        Peupler(1);
        Gisement(1, 900, 100);
        Gisement(2, 500, 100);
        Batir(0, TypeOu(&EconomieIA::Boulangerie), 300, 400);
        Fief(0).Definir_Ressources(Ble, 100);
        Perso(0).Definir_Argent(argent);
        IA().CourseFaite[0] = true;
        IA().Chercher_Matiere_Premiere(0);
        EXPECT_EQ(Perso(0).Action, argent > 1.0 ? Actions::RetournerChateau : Actions::Attente);
        EXPECT_EQ(Perso(0).Definir_Argent(), argent);
    }
}

// Its errand done, a villager with coins to spare is sent where its own
// house and castle call it (or patrols), never to a workshop of its side,
// however well stocked. In a workshop, a drawn shelf that is bare sends it
// away empty-handed, its errand done, though the next shelf holds an item.
TEST_F(EconomieIA, CourseFaiteSansDetourParLAtelier) {
    Peupler(3);
    Batir(0, 0, 300, 400);
    ClsJeuBatiment& atelier = Batir(1, TypeOu(&EconomieIA::Armurerie), 400, 400);
    atelier.Stock_Objets(3, 1);
    ClsJeuPerso& p = Perso(0);
    p.Definir_Argent(1000);
    IA().DistanceRecherche[0] = 2000;
    for (int n = 0; n < 40; ++n) {
        p.Arreter();
        IA().CourseFaite[0] = true;
        IA().Gestion_Travail(0);
        ASSERT_FALSE(p.Action == Actions::Entrer && p.CibleMaison == 1) << "turn " << n;
    }

    p.Arreter();
    p.Definir_Argent(100);
    p.DansMaisonCible = true;
    p.CibleMaison = 1;
    IA().CourseFaite[0] = false;
    Tirages({0.0f});  // the first shelf, bare
    IA().Gestion_Travail(0);
    EXPECT_EQ(p.Objet_NombreType(P().Batiment_ObjetFabrique(atelier.TypeBatiment, 3)), 0);
    EXPECT_EQ(atelier.Stock_Objets(3), 1.0);
    EXPECT_EQ(p.Definir_Argent(), 100);
    EXPECT_TRUE(IA().CourseFaite[0]);
}

// A character of the built-in AI back in its castle repairs it, whatever
// its purse: a share of its money as large as the share of life the castle
// lacks, plus one. What it carries stays on it.
TEST_F(EconomieIA, IAIntegreeRepareLeChateauQuelQueSoitSonArgent) {
    for (double argent : {100.0, 1000.0}) {
        Peupler(1);
        ClsJeuPerso& p = Perso(0);
        for (std::int16_t r = 0; r < P().NombreRessources; ++r) p.Definir_Ressources(r, p.Definir_MaxRessources(r));
        p.Definir_Argent(argent);
        p.DansChateau = true;
        Chateau(0).Definir_Vie(Chateau(0).MaxVie * 0.75);
        IA().CourseFaite[0] = false;
        IA().Visite_Chateau(0);
        const double don = std::floor(argent - argent * 0.75) + 1.0;
        EXPECT_DOUBLE_EQ(Fief(0).FondsRestauration, don) << argent;
        EXPECT_DOUBLE_EQ(p.Definir_Argent(), argent - don) << argent;
        for (std::int16_t r = 0; r < P().NombreRessources; ++r)
            EXPECT_EQ(p.Definir_Ressources(r), p.Definir_MaxRessources(r)) << argent << " " << r;
        EXPECT_TRUE(IA().CourseFaite[0]);
    }
}

// Short of money, its errand done, a villager goes home for the cash its
// house holds, but not into a ruin, which lets nobody in: sent there, it
// would stand before it at every turn.
TEST_F(EconomieIA, PasDArgentARamasserDansUneRuine) {
    for (bool ruine : {false, true}) {
        SCOPED_TRACE(ruine);
        Peupler(1);
        ClsJeuBatiment& h = Batir(0, 0, 300, 400);
        h.Argent = 50;
        if (ruine) h.Definir_Vie(0);
        Perso(0).Definir_Argent(0);
        // Its product in hand: it is not called home to make more.
        Perso(0).Definir_Ressources(P().Batiment_RessourceFabrique(0), 5);
        IA().CourseFaite[0] = true;
        IA().Gestion_Travail(0);
        EXPECT_EQ(Perso(0).Action == Actions::RentrerMaison, !ruine);
    }
}

// A villager selling at its castle pays for the repairs whatever its purse:
// a castle at half life takes a half of its money plus one (51 of 100).
TEST_F(EconomieIA, VendreAuChateauRepareToujours) {
    for (double argent : {100.0, 1000.0}) {
        SCOPED_TRACE(argent);
        Peupler(1);
        Batir(0, TypeOu(&EconomieIA::Boulangerie), 300, 400);
        // Nothing to buy first: all its money goes to the repairs.
        Fief(0).Definir_Ressources(Ble, 0);
        Perso(0).Definir_Argent(argent);
        Perso(0).DansChateau = true;
        Chateau(0).Definir_Vie(Chateau(0).MaxVie / 2.0);
        IA().Vendre_Au_Chateau(0);
        EXPECT_EQ(Fief(0).FondsRestauration, std::floor(argent / 2.0) + 1.0);
        EXPECT_EQ(Perso(0).Definir_Argent(), argent - std::floor(argent / 2.0) - 1.0);
    }
}

// A fief whose surroundings were full for a long time: once room frees
// up near its castle, its search finds it. Widened past the map without
// end, every site was drawn on the map's edges, still full, and no search
// ever ended.
TEST_F(EconomieIA, EmplacementRetrouveApresUneLongueAttente) {
    Peupler(1, 1, 40);
    std::vector<std::size_t> milieu;
    for (std::int32_t k = 0; k < 40 * 40; ++k) {
        ClsJeuPerso& p = Main.Persos.emplace_back(&Main);
        p.Init(static_cast<std::int32_t>(Main.Persos.size()) - 1, P(), Main.GenerateurPlateforme);
        const std::int32_t cx = k % 40, cy = k / 40;
        p.PositionX = cx * 32;
        p.PositionY = cy * 32;
        p.Largeur = p.Hauteur = 32;
        if (cx >= 4 && cx < 36 && cy >= 4 && cy < 36) milieu.push_back(Main.Persos.size() - 1);
    }
    std::int32_t x = 0, y = 0;
    for (int n = 0; n < 200; ++n) ASSERT_FALSE(IA().Chercher_Emplacement_Maison(0, x, y, 0));
    // The middle of the map empties; its edges stay full.
    for (std::size_t k : milieu) Main.Persos[k].PositionX = Main.Persos[k].PositionY = -100000;
    bool trouve = false;
    for (int n = 0; n < 100 && !trouve; ++n) trouve = IA().Chercher_Emplacement_Maison(0, x, y, 0);
    EXPECT_TRUE(trouve);
    EXPECT_GE(x, 4 * 32);
    EXPECT_GE(y, 4 * 32);
}

}  // namespace

namespace {

// The default data, where a loaf is baked of one measure of wheat (two in
// the shipped data): less than the 1.2 that the castle asks for one measure
// of wheat at the price of one.
struct DonneesPainDUneMesure {
    DossierTemporaire d;
    DonneesPainDUneMesure() {
        d.CopierDonnees();
        std::string r = d.Lire("Ini_Parametres_Ressources.ini");
        const std::string quantite = "QuantiteMatierePremiere=";
        const std::size_t m = r.find(quantite, r.find("Nom=Pain"));
        if (m != std::string::npos) r.replace(m, r.find('\n', m) - m, quantite + "1");
        d.Ecrire("Ini_Parametres_Ressources.ini", r);
    }
};

class PainDUneMesure : DonneesPainDUneMesure, public EconomieIA {
protected:
    PainDUneMesure() : EconomieIA(d.Chemin()) {}
};

}  // namespace

// A baker without wheat, its errand at home done, with wheat at its castle:
// whether its house can produce and whether it goes to buy its wheat are
// judged by one purse. Judged able to produce by the price of the measure a
// loaf needs (1) and unable to buy by the castle's price of a measure
// (1.2), a purse between them was sent home to bake with no wheat, at
// every turn, for ever. Now it buys when it can; otherwise it earns.
TEST_F(PainDUneMesure, UneBourseJugeeDeMemePourProduireEtAcheter) {
    constexpr std::int16_t Pain = 5;
    constexpr std::int32_t Argiliere = 4;
    ASSERT_EQ(P().Ressources_QuantiteMatierePremiere(Pain), 1.0);
    const double unite = Echanges::Prix_Achat(Ble, P());
    ASSERT_GT(unite, P().Ressources_PrixVente(Ble));
    for (const double argent : {(P().Ressources_PrixVente(Ble) + unite) / 2.0, unite, 5.0}) {
        SCOPED_TRACE(argent);
        Peupler(1);
        Gisement(Argiliere, 900, 100);
        Batir(0, TypeOu(&EconomieIA::Boulangerie), 300, 400);
        ClsJeuPerso& p = Perso(0);
        for (std::int32_t r = 0; r < P().NombreRessources; ++r) p.Definir_Ressources(r, 0.0);
        p.Definir_Argent(argent);
        Fief(0).Definir_Ressources(Ble, 100);
        p.DansMaison = true;
        IA().DistanceRecherche[0] = 2000;
        IA().CourseFaite[0] = true;
        // The work step: its raw material first, then the work cycle.
        IA().Chercher_Matiere_Premiere(0);
        IA().Gestion_Travail(0);
        EXPECT_EQ(p.Action, argent >= unite ? Actions::RetournerChateau : Actions::AllerA);
    }
}
