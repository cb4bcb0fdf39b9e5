// Needs, errands, collecting and supply buildings: where a hungry, tired
// or poor character is sent, and what the searches accept.
#include <gtest/gtest.h>

#include <cmath>

#include "simulation/ModMonde.h"
#include "tests/ai/MondeIA.h"

namespace {

using BesoinsTest = MondeIA;

// Building types of the default rules, found by what they are.
struct Types {
    std::int16_t Chaumiere = -1;   // no shop, no product
    std::int16_t Nourriture = -1;  // a shop whose product gives life back
    std::int16_t Energie = -1;     // a shop whose product gives energy back
    std::int16_t Atelier = -1;     // a workshop
    std::int16_t Temple = -1;      // service 1
};

Types TrouverTypes(const ClsJeuParam& P) {
    Types t;
    for (std::int16_t b = 0; b < P.NombreTypeBatiments; ++b) {
        const std::int32_t produit = P.Batiment_RessourceFabrique(b);
        if (t.Chaumiere < 0 && !P.Batiment_Magasin(b) && !P.Batiment_Fabrique(b) && P.Batiment_Service(b) == 0)
            t.Chaumiere = b;
        if (P.Batiment_Magasin(b) && produit >= 0) {
            if (t.Nourriture < 0 && P.Ressources_GainVie(produit) > 0 && P.Ressources_GainEnergie(produit) <= 0)
                t.Nourriture = b;
            if (t.Energie < 0 && P.Ressources_GainEnergie(produit) > 0) t.Energie = b;
        }
        if (t.Atelier < 0 && P.Batiment_Fabrique(b)) t.Atelier = b;
        if (t.Temple < 0 && P.Batiment_Service(b) == 1) t.Temple = b;
    }
    return t;
}

}  // namespace

TEST_F(BesoinsTest, ManqueArgentParEpoque) {
    Peupler(1);
    struct Cas {
        std::int16_t epoque;
        double argent;
        bool manque;
    };
    const Cas cas[] = {{0, 299.99, true}, {0, 300, false}, {1, 599, true}, {1, 600, false}, {2, 900, false}};
    for (const Cas& c : cas) {
        Fief(0).Epoque = c.epoque;
        Perso(0).Definir_Argent(c.argent);
        EXPECT_EQ(IA().Manque_Argent(0), c.manque) << c.epoque << " " << c.argent;
    }
}

TEST_F(BesoinsTest, EnvoisEtCourse) {
    Peupler(3);
    const Types t = TrouverTypes(P());
    Batir(0, t.Nourriture, 400, 100);
    Batir(1, t.Nourriture, 600, 100);

    IA().Marquer_Course(0);
    IA().Envoyer_Batiment(0, 0);  // its own house: home, not a visit
    EXPECT_EQ(Perso(0).Action, Actions::RentrerMaison);
    EXPECT_FALSE(IA().CourseFaite[0]);

    IA().Marquer_Course(0);
    IA().Envoyer_Batiment(0, 1);
    EXPECT_EQ(Perso(0).Action, Actions::Entrer);
    EXPECT_EQ(Perso(0).CibleMaison, 1);
    EXPECT_FALSE(IA().CourseFaite[0]);

    IA().Marquer_Course(0);
    IA().Envoyer_Chateau(0);
    EXPECT_EQ(Perso(0).Action, Actions::RetournerChateau);
    EXPECT_FALSE(IA().CourseFaite[0]);

    Main.Tresors.Ajouter_Tresor(900, 900, P());
    IA().Envoyer_Tresor(0, 1);
    EXPECT_EQ(Perso(0).Action, Actions::AllerTresor);
    EXPECT_TRUE(IA().CourseFaite[0]);

    // A treasure number or a house index that names nothing gives no order.
    Perso(0).Arreter();
    IA().Envoyer_Tresor(0, 2);
    IA().Envoyer_Batiment(0, 55);
    IA().Envoyer_Batiment(0, -3);
    EXPECT_EQ(Perso(0).Action, Actions::Attente);
}

TEST_F(BesoinsTest, VisiteChateauUneFoisParVisite) {
    Peupler(1);
    Perso(0).DansChateau = true;
    IA().Visite_Chateau(0);
    EXPECT_TRUE(IA().CourseFaite[0]);
    IA().Envoyer_Chateau(0);
    EXPECT_FALSE(IA().CourseFaite[0]);
    Perso(0).DansChateau = false;
    IA().Visite_Chateau(0);
    EXPECT_FALSE(IA().CourseFaite[0]) << "only inside the castle";
}

// The own shop full, or less than one unit of the building's raw material.
TEST_F(BesoinsTest, BesoinMatiere) {
    Peupler(1);
    // A shop whose product is made of a raw material.
    std::int16_t type = -1;
    for (std::int16_t b = 0; b < P().NombreTypeBatiments && type < 0; ++b) {
        const std::int32_t produit = P().Batiment_RessourceFabrique(b);
        if (P().Batiment_Magasin(b) && produit >= 0 && P().Ressources_TypeMatierePremiere(produit) >= 0) type = b;
    }
    ASSERT_GE(type, 0);
    const std::int32_t matiere = P().Ressources_TypeMatierePremiere(P().Batiment_RessourceFabrique(type));
    ClsJeuBatiment& m = Batir(0, type, 400, 100);
    m.MaxStock = 40;
    struct Cas {
        double porte, stock;
        bool besoin;
    };
    const Cas cas[] = {{0.0, 0, true}, {0.99, 0, true}, {1.0, 0, false}, {5.0, 38.9, false}, {5.0, 39.5, true}};
    for (const Cas& c : cas) {
        Perso(0).Definir_Ressources(matiere, c.porte);
        m.Definir_Stock(c.stock);
        EXPECT_EQ(IA().Besoin_Matiere(0), c.besoin) << c.porte << " " << c.stock;
    }
    // A building with no raw material never lacks one.
    const Types t = TrouverTypes(P());
    Batir(0, t.Chaumiere, 400, 100);
    Perso(0).Definir_Ressources(matiere, 0);
    EXPECT_FALSE(IA().Besoin_Matiere(0));
}

// Of two deposits of the type at 10.44 and 10.2 pixels, the first is kept:
// the best is kept rounded to 10.
TEST_F(BesoinsTest, RessourcePlusProche) {
    Peupler(1);
    const std::int16_t baies = P().Ressources_TypeTerrainRessource(0);
    const std::int16_t autre = P().Ressources_TypeTerrainRessource(1);
    ASSERT_GE(baies, 0);
    Gisement(autre, 101, 101);  // nearer, but of another type
    Gisement(baies, 110, 103);  // 10.44
    Gisement(baies, 110, 102);  // 10.2
    Gisement(baies, 900, 900);
    IA().Collecter_Pour_Vie(0);
    EXPECT_EQ(Perso(0).Action, Actions::AllerA);
    EXPECT_EQ(Perso(0).CibleRessource, 1);

    // A deposit run dry is passed over: the next nearest with something
    // left; when every one is dry, no order.
    Perso(0).Arreter();
    Main.Ressources[1].Quantite = 0;
    IA().Collecter_Pour_Vie(0);
    EXPECT_EQ(Perso(0).CibleRessource, 2);
    Main.Ressources[2].Quantite = Main.Ressources[3].Quantite = 0;
    Perso(0).Arreter();
    IA().Collecter_Pour_Vie(0);
    EXPECT_EQ(Perso(0).Action, Actions::Attente);

    // A walker whose deposit runs dry on the way stops there and then.
    Main.Ressources[3].Quantite = 300;
    IA().Collecter_Pour_Vie(0);
    ASSERT_EQ(Perso(0).CibleRessource, 3);
    ModMonde::Pas_Monde(Main);
    ASSERT_EQ(Perso(0).Action, Actions::AllerA);
    Main.Ressources[3].Quantite = 0;
    const std::int32_t x = Perso(0).PositionX;
    ModMonde::Pas_Monde(Main);
    EXPECT_EQ(Perso(0).Action, Actions::Attente);
    EXPECT_LT(std::abs(Perso(0).PositionX - x), 20);
    Perso(0).Arreter();

    // None of the type: no order.
    Perso(0).Arreter();
    IA().Aller_Ressource_Proche(0, 99);
    IA().Collecter_Ressource(0, -1);
    IA().Collecter_Ressource(0, 500);
    EXPECT_EQ(Perso(0).Action, Actions::Attente);
}

// What each mode of the supply search accepts, with the building 50 pixels
// away and the square at 96.
TEST_F(BesoinsTest, RavitaillementModes) {
    const Types t = TrouverTypes(P());
    ASSERT_GE(t.Nourriture, 0);
    ASSERT_GE(t.Energie, 0);
    ASSERT_GE(t.Atelier, 0);
    ASSERT_GE(t.Temple, 0);
    // Resource 0 selects the need mode: the resource mode is tried with the
    // energy shop's product.
    const auto produit = static_cast<std::int16_t>(P().Batiment_RessourceFabrique(t.Energie));
    ASSERT_GT(produit, 0);
    struct Cas {
        const char* nom;
        std::int16_t type;
        double stock;
        bool autreEquipe, enChantier;
        std::int16_t ressource, besoin, service;
        std::int32_t dx, dy;
        bool accepte;
    };
    const Cas cas[] = {
        {"vie chez le marchand", t.Nourriture, 5, false, false, 0, 1, 0, 50, 0, true},
        {"marchand d'une autre équipe", t.Nourriture, 5, true, false, 0, 1, 0, 50, 0, false},
        {"encore en chantier", t.Nourriture, 5, false, true, 0, 1, 0, 50, 0, false},
        {"moins d'une unité", t.Nourriture, 0.9, false, false, 0, 1, 0, 50, 0, false},
        {"magie chez le marchand de vie", t.Nourriture, 5, false, false, 0, 3, 0, 50, 0, false},
        {"besoin 0 jamais servi", t.Nourriture, 5, false, false, 0, 0, 0, 50, 0, false},
        {"énergie", t.Energie, 5, false, false, 0, 2, 0, 50, 0, true},
        {"hors du carré", t.Nourriture, 5, false, false, 0, 1, 0, 96, 0, false},
        {"ressource vendue", t.Energie, 5, false, false, produit, 0, 0, 60, 60, true},
        {"ressource : coin du carré hors du cercle", t.Energie, 5, false, false, produit, 0, 0, 80, 80, false},
        {"besoin : coin du carré accepté", t.Nourriture, 5, false, false, 0, 1, 0, 80, 80, true},
        {"ressource d'un autre", t.Nourriture, 5, false, false, produit, 0, 0, 10, 10, false},
        {"ressource : stock insuffisant", t.Energie, 0.5, false, false, produit, 0, 0, 10, 10, false},
        {"atelier", t.Atelier, 3, false, false, 0, 5, 0, 50, 0, true},
        {"atelier vide", t.Atelier, 0, false, false, 0, 5, 0, 50, 0, false},
        {"résurrection", t.Temple, 2, false, false, 0, 0, 1, 50, 0, true},
        {"résurrection : le service seul compte", t.Temple, 2, false, false, 4, 5, 1, 50, 0, true},
        {"autre service", t.Temple, 2, false, false, 0, 0, 2, 50, 0, false},
        {"pas un service", t.Nourriture, 5, false, false, 0, 1, 1, 50, 0, false},
    };
    for (const Cas& c : cas) {
        Peupler(2, 2);
        // House 1 belongs to fief 1; for a house of the same team, its owner
        // joins fief 0.
        if (!c.autreEquipe) Perso(1).Equipe = 0;
        ClsJeuBatiment& m = Batir(1, c.type, 100 + c.dx, 100 + c.dy, c.stock);
        if (c.enChantier) {
            m.Definir_Vie(m.MaxVie * 0.5);
            m.Acheve = false;
        }
        std::int32_t trouve = 99;
        // Two houses, two looks a call from house 0 (the cursor outlives the
        // game): the first call sees it.
        IA().CurseurMaison[0] = 0;
        const bool ok = IA().Chercher_Maison_Ravitaillement(Perso(0), 0, c.ressource, c.besoin, c.service, trouve);
        EXPECT_EQ(ok, c.accepte) << c.nom;
        EXPECT_EQ(trouve, c.accepte ? 1 : -1) << c.nom;
    }
}

// Once completed, a building stays acceptable after losing life, until it
// falls.
TEST_F(BesoinsTest, RavitaillementAprèsDegats) {
    const Types t = TrouverTypes(P());
    Peupler(2);
    ClsJeuBatiment& m = Batir(1, t.Nourriture, 150, 100, 5);
    m.Definir_Vie(m.MaxVie * 0.3);
    std::int32_t trouve = 0;
    EXPECT_TRUE(IA().Chercher_Maison_Ravitaillement(Perso(0), 0, 0, 1, 0, trouve));
    m.Definir_Vie(0);
    IA().CurseurMaison[0] = 0;
    EXPECT_FALSE(IA().Chercher_Maison_Ravitaillement(Perso(0), 0, 0, 1, 0, trouve));
}

// With one house far off, every look after the first wraps and widens the
// square by 96 until the house is inside; then it starts again at 96.
TEST_F(BesoinsTest, RavitaillementElargit) {
    const Types t = TrouverTypes(P());
    Peupler(1);
    Batir(0, t.Nourriture, 100 + 500, 100, 5);
    std::vector<std::int32_t> distances;
    std::int32_t trouve = 0;
    bool ok = false;
    for (int n = 0; n < 20 && !ok; ++n) {
        ok = IA().Chercher_Maison_Ravitaillement(Perso(0), 0, 0, 1, 0, trouve);
        distances.push_back(IA().DistanceRecherche[0]);
    }
    ASSERT_TRUE(ok);
    EXPECT_EQ(trouve, 0);
    // Two looks a call; 500 pixels away, the house is inside at 576.
    EXPECT_EQ(distances, (std::vector<std::int32_t>{192, 384, 96}));
}

// The treasure radius grows by up to 260 pixels a call; at 724 it still
// searches, past it it starts again at 0.
TEST_F(BesoinsTest, RayonTresor) {
    Peupler(1);
    Main.Tresors.Ajouter_Tresor(100 + 700, 100, P());
    std::int32_t trouve = 0;
    struct Cas {
        std::int32_t avant;
        float r;
        std::int32_t apres;
        bool trouve;
    };
    // A draw of 0.5 adds 130.
    const Cas cas[] = {
        {0, 0.5f, 130, false},   {594, 0.5f, 0, true},  // 724: searches, finds the treasure at 700, resets
        {595, 0.5f, 0, false},                          // 725: resets without searching
        {570, 0.5f, 0, true},                           // 700 exactly: within
        {569, 0.5f, 699, false},                        // 699: not yet
    };
    for (const Cas& c : cas) {
        IA().RayonTresor[0] = c.avant;
        Tirages({c.r});
        EXPECT_EQ(IA().Chercher_Tresor_Rayon(Perso(0), 0, trouve), c.trouve) << c.avant;
        EXPECT_EQ(IA().RayonTresor[0], c.apres) << c.avant;
        if (c.trouve) {
            EXPECT_EQ(trouve, 1);
        }
    }
}

// A treasure holding only items, for a character with no free slot, is
// passed over: it would walk there, take nothing, and be called back at
// every search. The next one within the radius, or one with something
// for it, is taken.
TEST_F(BesoinsTest, TresorSansRienAPrendrePasse) {
    Peupler(1);
    ClsJeuPerso& p = Perso(0);
    for (std::int16_t s = 0; s < p.Nombre_Objets_Inventaire(); ++s) p.Objet_Inventaire_Charger(s, 2, P());
    const std::int32_t objets = Main.Tresors.Ajouter_Tresor(150, 100, P());
    Main.Tresors(objets).Ajouter_Objet(2, P());
    Main.Tresors(objets).Ajouter_Objet(3, P());
    std::int32_t trouve = 0;
    IA().RayonTresor[0] = 500;
    Tirages({0.0f});
    EXPECT_FALSE(IA().Chercher_Tresor_Rayon(p, 0, trouve));

    const std::int32_t argent = Main.Tresors.Ajouter_Tresor(200, 100, P());
    Main.Tresors(argent).Definir_Argent(3);
    IA().RayonTresor[0] = 500;
    Tirages({0.0f});
    ASSERT_TRUE(IA().Chercher_Tresor_Rayon(p, 0, trouve));
    EXPECT_EQ(trouve, argent);

    // With a free slot, the first one is taken again.
    p.Objet_Inventaire_Vider_Tout();
    IA().RayonTresor[0] = 500;
    Tirages({0.0f});
    ASSERT_TRUE(IA().Chercher_Tresor_Rayon(p, 0, trouve));
    EXPECT_EQ(trouve, objets);
}

// A heap of resources is always worth the walk: the character takes all
// of it, its load's limit cutting off what it cannot carry, and the heap
// leaves the map. However little room it has.
TEST_F(BesoinsTest, TresorDeRessourcesToujoursPris) {
    Peupler(1);
    ClsJeuPerso& p = Perso(0);
    const std::int16_t bois = 2;
    const double max = p.Definir_MaxRessources(bois);
    struct Cas {
        double auSol, place;
    } cas[] = {{5.0, 0.4}, {5.0, 1.0}, {5.0, 0.0}, {0.6, 0.6}, {0.6, 0.5}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.auSol << " au sol, place " << c.place);
        Main.Tresors.Init_Tresors();
        const std::int32_t t = Main.Tresors.Ajouter_Tresor(150, 100, P());
        Main.Tresors(t).Definir_Ressources(bois, c.auSol);
        p.Definir_Ressources(bois, max - c.place);
        std::int32_t trouve = 0;
        IA().RayonTresor[0] = 500;
        Tirages({0.0f});
        ASSERT_TRUE(IA().Chercher_Tresor_Rayon(p, 0, trouve));
        Echanges::Ramasser_Tresor_Collection(Main.Tresors, trouve, p, Main, P(), Main.Commentaires);
        EXPECT_EQ(Main.Tresors.Count(), 0);
        EXPECT_DOUBLE_EQ(p.Definir_Ressources(bois), max);
    }
}

TEST_F(BesoinsTest, TresorLePlusProche) {
    Peupler(1);
    IA().Aller_Tresor_Proche(0);
    EXPECT_EQ(Perso(0).Action, Actions::Attente) << "no treasure";
    Main.Tresors.Ajouter_Tresor(500, 100, P());
    Main.Tresors.Ajouter_Tresor(100, 300, P());
    Main.Tresors.Ajouter_Tresor(300, 100, P());
    IA().Aller_Tresor_Proche(0);
    EXPECT_EQ(Perso(0).Action, Actions::AllerTresor);
    EXPECT_EQ(Perso(0).CibleTresor, 2);
}

// The treasure the search finds is the one the character walks to,
// peaceful or not, whoever stands by it: a warlike enemy beside the loot,
// at the edge of its old guard or farther, peaceful or dead.
TEST_F(BesoinsTest, TresorTrouvePrisQuiQueCeSoitAutour) {
    struct Cas {
        const char* nom;
        bool pacifique, ennemiPacifique, ennemiMort;
        std::int32_t ennemiX;
    };
    const Cas cas[] = {
        {"pacifique, ennemi à côté du trésor", true, false, false, 720},
        {"pacifique, ennemi à 256 pixels", true, false, false, 700 + 256},
        {"pacifique, ennemi plus loin", true, false, false, 700 + 300},
        {"ennemi pacifique", true, true, false, 720},
        {"ennemi mort", true, false, true, 720},
        {"combattant", false, false, false, 720},
    };
    for (const Cas& c : cas) {
        Peupler(2, 2);
        ClsJeuPerso& p = Perso(0);
        ClsJeuPerso& e = Perso(1);
        ASSERT_NE(p.Camp, e.Camp);
        ASSERT_TRUE(p.Equiper);
        p.Definir_Argent(5000);
        for (std::int32_t r = 0; r < P().NombreRessources; ++r) p.Definir_Ressources(r, 0);
        p.IA_Pacifique = c.pacifique;
        e.IA_Pacifique = c.ennemiPacifique;
        e.PositionX = e.DestinationX = c.ennemiX;
        if (c.ennemiMort) e.Vivant(false);
        const std::int32_t t = Main.Tresors.Ajouter_Tresor(700, 100, P());
        Main.Tresors(t).Definir_Argent(5);
        IA().RayonTresor[0] = 700;
        Tirages({0.0f, 0.0f, 0.0f, 0.0f});
        IA().Gestion_Besoins(0);
        EXPECT_EQ(p.Action, Actions::AllerTresor) << c.nom;
        EXPECT_EQ(p.CibleTresor, t) << c.nom;
    }
}

// A hungry idle character: buys food at a shop of its team when it has
// the money, else harvests; never buys from another team.
TEST_F(BesoinsTest, FaimEtFatigue) {
    const Types t = TrouverTypes(P());
    const std::int16_t baies = P().Ressources_TypeTerrainRessource(0);
    struct Cas {
        const char* nom;
        double argent;
        bool autreEquipe;
        bool vieBasse, energieBasse;
        std::int16_t action;  // expected
    };
    const Cas cas[] = {
        {"pauvre : cueille", 10, false, true, false, 3},
        {"riche : au marchand", 5000, false, true, false, 201},
        {"riche, marchand ennemi : cueille", 5000, true, true, false, 3},
        {"repu", 5000, false, false, false, 0},
        {"las et pauvre : pêche", 10, false, false, true, 3},
    };
    for (const Cas& c : cas) {
        Peupler(2, 2);
        if (!c.autreEquipe) Perso(1).Equipe = 0;
        Batir(1, t.Nourriture, 150, 100, 10);
        Gisement(baies, 300, 300);
        Gisement(P().Ressources_TypeTerrainRessource(1), 600, 300);
        ClsJeuPerso& p = Perso(0);
        p.Definir_Argent(c.argent);
        for (std::int32_t r = 0; r < P().NombreRessources; ++r) p.Definir_Ressources(r, 0);
        if (c.vieBasse) p.Vie = p.Definir_MaxVie() * 0.5;
        if (c.energieBasse) p.Energie = p.Definir_MaxEnergie() * 0.2;
        // No treasure lies about: the treasure draw changes nothing.
        IA().Gestion_Besoins(0);
        EXPECT_EQ(p.Action, c.action) << c.nom;
        if (c.action == 3) {
            EXPECT_EQ(p.CibleRessource, c.energieBasse ? 1 : 0) << c.nom;
        }
    }
}

// Food carried is eaten first; at exactly half energy nothing is fetched.
TEST_F(BesoinsTest, MangeCeQuIlPorte) {
    Peupler(1);
    Gisement(P().Ressources_TypeTerrainRessource(0), 300, 300);
    Gisement(P().Ressources_TypeTerrainRessource(1), 300, 300);
    ClsJeuPerso& p = Perso(0);
    p.Vie = p.Definir_MaxVie() - 5;
    p.Definir_Ressources(0, 10);
    p.Energie = p.Definir_MaxEnergie() * 0.5;
    IA().Gestion_Besoins(0);
    EXPECT_LT(p.Definir_Ressources(0), 10);
    EXPECT_EQ(p.Definir_Vie(), p.Definir_MaxVie());
    EXPECT_EQ(p.Action, Actions::Attente);
}

// Busy characters are sent for energy (not for life or treasures) when
// not fighting and not inside a building.
TEST_F(BesoinsTest, OccupeEnvoyeSeulementPourLEnergie) {
    Peupler(1);
    Gisement(P().Ressources_TypeTerrainRessource(0), 300, 300);
    Gisement(P().Ressources_TypeTerrainRessource(1), 600, 300);
    ClsJeuPerso& p = Perso(0);
    p.Aller_A(900, 900);
    p.Vie = 10;
    IA().Gestion_Besoins(0);
    EXPECT_EQ(p.Action, Actions::Deplacer);
    p.Energie = 1;
    IA().Gestion_Besoins(0);
    EXPECT_EQ(p.Action, Actions::AllerA);
    EXPECT_EQ(p.CibleRessource, 1);
    p.Attaquer_Perso(0);
    p.CibleRessource = 0;
    IA().Gestion_Besoins(0);
    EXPECT_EQ(p.Action, Actions::Attaquer);
}

// Magic below half with no money: nothing, but the search cursor moved.
TEST_F(BesoinsTest, MagieSansArgent) {
    Peupler(3);
    ClsJeuPerso& p = Perso(0);
    p.Magie = 0;
    p.Definir_Argent(0);
    const std::int32_t avant = IA().CurseurMaison[0];
    IA().Gestion_Besoins(0);
    EXPECT_EQ(p.Action, Actions::Attente);
    EXPECT_NE(IA().CurseurMaison[0], avant);
}

// The resource its blows consume: resource 0 is always harvested (the
// search never serves it); a kind outside the rules is never fetched, nor
// one that no deposit yields (arrows), which would send it to a berry bush
// at every turn.
TEST_F(BesoinsTest, RessourceDAttaque) {
    const Types t = TrouverTypes(P());
    constexpr std::int16_t Fleches = 7;
    ASSERT_FALSE(P().Ressources_Recoltable(Fleches));
    for (std::int16_t r : {std::int16_t{0}, std::int16_t{-1}, std::int16_t{400}, Fleches}) {
        Peupler(2);
        Batir(1, t.Nourriture, 150, 100, 10);
        Gisement(P().Ressources_TypeTerrainRessource(0), 300, 300);
        ClsJeuPerso& p = Perso(0);
        p.IA_Manger = false;
        p.Definir_Argent(5000);
        p.RessourceAttaque = r;
        p.CoutAttaque = 2;
        IA().Gestion_Besoins(0);
        EXPECT_EQ(p.Action, r == 0 ? 3 : 0) << r;
    }
}

TEST_F(BesoinsTest, TresorsProchesRamasses) {
    Peupler(1);
    Main.Tresors.Ajouter_Tresor(150, 100, P());
    ClsJeuPerso& p = Perso(0);
    for (int n = 0; n < 20 && p.Action != Actions::AllerTresor; ++n) IA().Gestion_Besoins(0);
    EXPECT_EQ(p.Action, Actions::AllerTresor);
    EXPECT_TRUE(IA().CourseFaite[0]);
    // A race that may not equip items leaves them lying.
    p.Arreter();
    p.Equiper = false;
    for (int n = 0; n < 20; ++n) IA().Gestion_Besoins(0);
    EXPECT_EQ(p.Action, Actions::Attente);
}

TEST_F(BesoinsTest, Riposte) {
    struct Cas {
        const char* nom;
        std::int16_t action;
        std::int32_t cible;
        bool cibleCachee, memeCamp;
        std::int16_t attendu;
    };
    const Cas cas[] = {
        {"détruit un château, ennemi visible", 302, 1, false, false, 300},
        {"détruit une maison", 301, 1, false, false, 300},
        {"cible cachée", 302, 1, true, false, 302},
        {"cible de son camp", 302, 1, false, true, 302},
        {"cible inexistante", 302, 77, false, false, 302},
        {"cible négative", 301, -1, false, false, 301},
        {"ne détruit rien", 0, 1, false, false, 0},
    };
    for (const Cas& c : cas) {
        Peupler(2, 2);
        ClsJeuPerso& p = Perso(0);
        p.Action = static_cast<Actions::Genre>(c.action);
        p.CiblePerso = c.cible;
        // Out of reach: only the retaliation turns it on its target.
        Perso(1).PositionX = Perso(1).DestinationX = 1000;
        Perso(1).DansMaison = c.cibleCachee;
        if (c.memeCamp) Perso(1).Camp = p.Camp;
        IA().Riposter(0);
        EXPECT_EQ(p.Action, c.attendu) << c.nom;
        if (c.attendu == 300) {
            EXPECT_EQ(p.CiblePerso, 1);
        }
    }
}

// A workshop's owner between errands: the shared draws of one pass, counted
// by replaying the seeded generator. Only the last choice (go to the castle
// or patrol) draws, once, the raw material of the workshop; going home for
// the cash or to work draws nothing, and the test of a lacking raw material
// draws nothing either.
TEST_F(BesoinsTest, TiragesDUnAtelierEntreDeuxCourses) {
    Peupler(1);
    const Types t = TrouverTypes(P());
    ASSERT_GE(t.Atelier, 0);
    ClsJeuBatiment& m = Batir(0, t.Atelier, 400, 100);
    ASSERT_TRUE(Chateau(0).Visible());
    constexpr std::uint64_t Graine = 4242;
    // The draws one call made: the first value drawn after it, found again
    // in a twin of the generator.
    auto tirages = [&](const auto& appel) {
        Main.Aleatoire.Generateur().Semer(Graine);
        appel();
        const float suivant = Main.Aleatoire.Nombre_Aleatoire();
        GenerateurLocal jumeau(Graine);
        for (int n = 0; n < 1000; ++n)
            if (jumeau.Suivant() == suivant) return n;
        return -1;
    };
    // The workshop's raw material as the rules draw it: one draw per
    // (resource, item that costs it) until one is above one half.
    int matiere = 0;
    {
        GenerateurLocal jumeau(Graine);
        bool fini = false;
        for (std::int32_t r = 0; r < P().NombreRessources && !fini; ++r)
            for (std::int32_t k = 0; k < P().Batiment_NombreObjetsFabriques(m.TypeBatiment) && !fini; ++k)
                if (P().Objet_PrixRessources(P().Batiment_ObjetFabrique(m.TypeBatiment, k), r) > 0) {
                    ++matiere;
                    fini = jumeau.Suivant() > 0.5f;
                }
    }
    ASSERT_GE(matiere, 1);
    EXPECT_EQ(tirages([&] { IA().Besoin_Matiere(0); }), 0);

    struct Cas {
        const char* nom;
        double argent, caisse, maxStock;
        std::int16_t action;
        int tirages;
    } cas[] = {
        {"sa caisse", 0, 5, 40, Actions::RentrerMaison, 0},
        {"travailler", 1000, 0, 40, Actions::RentrerMaison, 0},
        {"vendre au chateau", 0, 0, -1, Actions::RetournerChateau, matiere},
    };
    for (const Cas& c : cas) {
        ClsJeuPerso& p = Perso(0);
        p.Arreter();
        p.Action = Actions::Attente;
        p.DansMaison = p.DansMaisonCible = p.DansChateau = p.DansChateauCible = false;
        IA().CourseFaite[0] = true;
        p.Definir_Argent(c.argent);
        m.Argent = c.caisse;
        m.MaxStock = c.maxStock;
        EXPECT_EQ(tirages([&] { IA().Gestion_Travail(0); }), c.tirages) << c.nom;
        EXPECT_EQ(Perso(0).Action, c.action) << c.nom;
    }
}

// An enemy at arm's length changes nothing by itself: only a character
// busy destroying a building turns on its target character. One waiting,
// harvesting or walking beside an enemy goes on as it was, fighter or not.
TEST_F(BesoinsTest, EnnemiAPorteeSansRiposte) {
    struct Cas {
        const char* nom;
        std::int16_t action;
        std::int32_t ecart;  // pixels between the two boxes
        bool pacifique;
    };
    const Cas cas[] = {
        {"en attente, ennemi au contact", Actions::Attente, 0, false},
        {"récolte à côté de l'ennemi", Actions::Recolter, 10, false},
        {"marche à un pas de l'ennemi", Actions::AllerA, 20, false},
        {"pacifique au contact", Actions::Recolter, 0, true},
    };
    for (const Cas& c : cas) {
        Peupler(3, 2);
        ClsJeuPerso& p = Perso(0);
        ClsJeuPerso& e = Perso(1);
        ASSERT_NE(p.Camp, e.Camp);
        Perso(2).PositionX = Perso(2).DestinationX = 3000;
        e.PositionX = e.DestinationX = p.PositionX + p.Largeur + c.ecart;
        p.Action = static_cast<Actions::Genre>(c.action);
        p.IA_Pacifique = c.pacifique;
        IA().Riposter(0);
        EXPECT_EQ(p.Action, c.action) << c.nom;
    }
}
