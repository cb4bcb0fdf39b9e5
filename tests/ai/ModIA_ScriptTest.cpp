// The executor of the AI scripts, one small script at a time on the
// default rules: each step category, the walk that passes over met goals,
// the house phase and the pending goals.
#include <algorithm>
#include <string>
#include <string_view>

#include "ai/ClsJeuIA2.h"
#include "platform/Nombres.h"
#include "simulation/ModMonde.h"
#include "tests/ai/MondeIA.h"

namespace {

class ExecuteurIA : public MondeIA {
protected:
    DossierTemporaire dossierIA;

    // Character i follows a script whose every age holds these lines
    // (one per line, as the file has them).
    void Script(std::int32_t i, std::string_view lignes) {
        std::string age;
        for (char c : lignes) age += c == '\n' ? std::string("\r\n") : std::string(1, c);
        std::string texte = "#Essai\r\n";
        for (std::int32_t a = 1; a <= P().NombreEpoques; ++a)
            texte += "\r\nAge_" + std::to_string(a) + "\r\n" + age + "\r\n";
        texte += "\r\n#Fin\r\n";
        const std::string nom = "Essai" + std::to_string(Main.IA2.AIs.size()) + ".ia";
        dossierIA.Ecrire(nom, texte);
        ClsJeuIA2 ia;
        ia.Charger_IA(dossierIA.Chemin(), nom, P(), true, nom);
        Main.IA2.AIs.push_back(ia);
        Perso(i).IA = true;
        Perso(i).IndiceIA = static_cast<std::int16_t>(Main.IA2.AIs.size() - 1);
        // No treasure search: its draw would shift the ones a test chooses.
        Perso(i).Equiper = false;
    }

    static bool Armurerie(const ClsJeuParam& p, std::int16_t t) {
        return p.Batiment_Fabrique(t) && p.Batiment_ObjetFabrique(t, 0) == 0;
    }

    // One armourer, at home, whose script wants a dagger: its armoury, with
    // Dagues daggers on the shelf.
    ClsJeuBatiment& Armurier_Qui_Veut_Une_Dague(double Dagues) {
        Peupler(1);
        ClsJeuBatiment& atelier = Batir(0, TypeOu(&ExecuteurIA::Armurerie), 300, 400);
        atelier.Stock_Objets(0, Dagues);
        Script(0, "Objet_1=1");
        Perso(0).DansMaison = true;
        return atelier;
    }
};

constexpr std::int16_t Baies = 0, Bois = 2, Dague = 0;
// Deposit kinds of the default rules.
constexpr std::int32_t BuissonDeBaies = 0, Bosquet = 2, FilonDeFer = 5;

TEST_F(ExecuteurIA, CollecterVaAuGisement) {
    Peupler(1);
    const std::int32_t g = Gisement(BuissonDeBaies, 600, 100);
    Script(0, "Ressource_1=5");
    IA().Executer_IA(0);
    EXPECT_EQ(Perso(0).Action, Actions::AllerA);
    EXPECT_EQ(Perso(0).CibleRessource, g);
    EXPECT_EQ(IA().RessourceVoulue[0], Baies);
    EXPECT_EQ(IA().QuantiteVoulue[0], 5);
}

// A met goal is passed over and the next step acts in the same turn; a
// mode change acts and goes on.
TEST_F(ExecuteurIA, EtapesSatisfaitesEtChangementDeMode) {
    Peupler(1);
    Gisement(BuissonDeBaies, 600, 100);
    const std::int32_t bois = Gisement(Bosquet, 900, 100);
    Script(0, "Ressource_1=5\nChangerMode_1\nRessource_3=5");
    Perso(0).Definir_Ressources(Baies, 5);
    IA().Executer_IA(0);
    EXPECT_TRUE(Perso(0).IA_Pacifique);
    EXPECT_EQ(Perso(0).CibleRessource, bois);
    EXPECT_EQ(IA().RessourceVoulue[0], Bois);
}

// A patrol step ends the walk: the steps after it never act.
TEST_F(ExecuteurIA, PatrouilleArreteLeParcours) {
    Peupler(1);
    Gisement(BuissonDeBaies, 600, 100);
    Script(0, "Patrouiller\nRessource_1=5");
    Tirages({0.15f, 0.5f, 0.5f, 0.95f, 0.95f});
    IA().Executer_IA(0);
    EXPECT_EQ(Perso(0).Action, Actions::Deplacer);  // wandering
    EXPECT_EQ(IA().RessourceVoulue[0], -1);
}

TEST_F(ExecuteurIA, Attaquer) {
    struct Cas {
        const char* nom;
        bool repose;
        bool victoire;
        std::int16_t action;
    };
    const Cas cas[] = {
        {"reposé", true, false, 300},
        {"attaque pas encore revenue : il attend", false, false, 0},
        {"après la victoire du premier joueur : patrouille", true, true, 1},
    };
    for (const Cas& c : cas) {
        Peupler(2, 2);
        Script(0, "Attaquer Ennemi");
        Perso(1).PositionX = Perso(1).DestinationX = 300;
        ClsJeuPerso& p = Perso(0);
        p.Definir_Attaque(c.repose ? p.Definir_MaxAttaque() : p.Definir_MaxAttaque() - 1.0);
        IA().VictoirePremierJoueur = c.victoire;
        Tirages({0.15f, 0.5f, 0.5f, 0.95f, 0.95f, 0.95f, 0.95f});
        IA().Executer_IA(0);
        EXPECT_EQ(p.Action, c.action) << c.nom;
        if (c.action == 300) {
            EXPECT_EQ(p.CiblePerso, 1) << c.nom;
        }
    }
}

// With every enemy sheltering in a building, the attack step finds no
// enemy in the open and patrols, castle standing or not: it never turns on
// their houses.
TEST_F(ExecuteurIA, AttaquerSansEnnemiDehorsPatrouille) {
    for (bool chateauDebout : {false, true}) {
        Peupler(2, 2);
        Script(0, "Attaquer Ennemi");
        ClsJeuPerso& e = Perso(1);
        Batir(1, 0, 600, 400);
        e.DansMaison = true;
        ASSERT_FALSE(e.Attaquable());
        if (!chateauDebout) Chateau(1).Definir_Vie(0);
        Tirages({0.15f, 0.5f, 0.5f, 0.95f});
        IA().Executer_IA(0);
        EXPECT_EQ(Perso(0).Action, Actions::Deplacer) << chateauDebout;  // wandering
    }
}

// A scripted character at a deposit, or on its way to one, harvests on
// with an enemy at arm's length or none near, whatever its script and
// whether its needs are met or not: a character at work is not disturbed.
TEST_F(ExecuteurIA, LaRecolteNEstPasInterrompue) {
    struct Cas {
        const char* nom;
        const char* script;
        std::int32_t ecart;  // pixels between it and the enemy
        bool blesse;
        std::int16_t action;
    };
    const Cas cas[] = {
        {"soldat, ennemi au contact", "ChangerMode_2\nAttaquer Ennemi", 4, false, Actions::Recolter},
        {"pillard de donjons, ennemi au contact", "Attaquer Donjon", 4, false, Actions::Recolter},
        {"villageois, ennemi au contact", "Ressource_1=5", 4, false, Actions::Recolter},
        {"soldat rassasié, ennemi loin", "Attaquer Ennemi", 900, false, Actions::Recolter},
        {"soldat rassasié en route", "Attaquer Ennemi", 900, false, Actions::AllerA},
        {"soldat blessé, ennemi loin", "Attaquer Ennemi", 900, true, Actions::Recolter},
    };
    for (const Cas& c : cas) {
        Peupler(2, 2);
        Script(0, c.script);
        ClsJeuPerso& p = Perso(0);
        Perso(1).PositionX = Perso(1).DestinationX = p.PositionX + p.Largeur + c.ecart;
        p.Action = static_cast<Actions::Genre>(c.action);
        p.Definir_Attaque(p.Definir_MaxAttaque());
        // No food on it: a hurt one cannot heal by eating.
        for (std::int16_t r = 0; r < P().NombreRessources; ++r) p.Definir_Ressources(r, 0);
        p.Definir_Ressources(p.RessourceAttaque, p.CoutAttaque);
        if (c.blesse) p.Definir_Vie(p.Definir_MaxVie() / 2);
        IA().Executer_IA(0);
        EXPECT_EQ(p.Action, c.action) << c.nom;
    }
}

// A character at work or in a fight is not disturbed.
TEST_F(ExecuteurIA, OccupeNonDerange) {
    for (std::int16_t action : {2, 3, 102, 500, 600, 300}) {
        Peupler(1);
        Gisement(BuissonDeBaies, 600, 100);
        Script(0, "Ressource_1=5");
        Perso(0).Action = static_cast<Actions::Genre>(action);
        IA().Executer_IA(0);
        EXPECT_EQ(Perso(0).Action, action);
        EXPECT_EQ(IA().RessourceVoulue[0], -1) << action;
    }
}

// Building: the step asks for the type, the house phase gathers its price
// and then opens the site near the castle and sends the builder.
TEST_F(ExecuteurIA, BatimentJusquAuChantier) {
    Peupler(1);
    Gisement(Bosquet, 600, 100);
    Script(0, "Batiment_1");
    IA().Executer_IA(0);
    EXPECT_EQ(IA().TypeMaisonVoulue[0], 0);

    const double prix = P().Batiment_Prix(0, Bois);
    ASSERT_GT(prix, 0);
    IA().Executer_IA(0);
    EXPECT_EQ(Perso(0).Action, Actions::AllerA);
    EXPECT_EQ(IA().RessourceVoulue[0], Bois);
    EXPECT_EQ(IA().QuantiteVoulue[0], prix);

    Perso(0).Definir_Ressources(Bois, prix);
    Perso(0).Arreter();
    IA().Executer_IA(0);  // the wood it carries: the pending goal ends
    IA().Executer_IA(0);
    const ClsJeuBatiment& m = Maison(0);
    ASSERT_TRUE(m.Visible());
    EXPECT_EQ(m.TypeBatiment, 0);
    EXPECT_EQ(Perso(0).Action, Actions::AllerConstruire);  // going to build
    EXPECT_EQ(Perso(0).Definir_Ressources(Bois), 0.0);
    // Near its castle.
    const ClsJeuBatiment& c = Chateau(0);
    EXPECT_LT(std::abs(m.X - c.X), 3 * Main.Monde.LargeurCase + c.Largeur);
    EXPECT_LT(std::abs(m.Y - c.Y), 3 * Main.Monde.HauteurCase + c.Hauteur);
}

// Moving to a new house: the old one's goods are fetched while they fit in
// its load. A load already full of them does not send it home for more,
// which it would come out without, at every turn.
TEST_F(ExecuteurIA, MaisonQuitteeSansAllerRetourPourSonStock) {
    const std::int16_t verger = 2;
    ASSERT_TRUE(P().Batiment_Magasin(verger));
    ASSERT_EQ(P().Batiment_RessourceFabrique(verger), Baies);
    struct Cas {
        const char* nom;
        bool plein;  // its load of berries is full
        bool pris;   // what taking the house's goods answers
    };
    const Cas cas[] = {
        {"de la place : il rentre prendre le stock", false, false},
        {"chargé à plein : rien à aller prendre", true, true},
    };
    for (const Cas& c : cas) {
        Peupler(1);
        ClsJeuBatiment& m = Batir(0, verger, 300, 400, 35.0);
        ClsJeuPerso& p = Perso(0);
        p.Definir_Ressources(Baies, c.plein ? p.Definir_MaxRessources(Baies) : 0.0);
        EXPECT_EQ(IA().Prendre_Maison(0), c.pris) << c.nom;
        EXPECT_EQ(p.Action, c.pris ? Actions::Attente : Actions::RentrerMaison) << c.nom;
        EXPECT_EQ(m.Definir_Stock(), 35.0) << c.nom;
        // Inside, it takes what fits.
        p.Arreter();
        p.DansMaison = true;
        EXPECT_TRUE(IA().Prendre_Maison(0)) << c.nom;
        EXPECT_EQ(p.Definir_Ressources(Baies), p.Definir_MaxRessources(Baies)) << c.nom;
    }
}

// Earning money: short of it and without the building, the character asks
// for the building; with enough, the next step acts.
TEST_F(ExecuteurIA, GagnerArgent) {
    for (double argent : {50.0, 150.0}) {
        Peupler(1);
        Gisement(BuissonDeBaies, 600, 100);
        Script(0, "GagnerArgent_2=100\nRessource_1=5");
        Perso(0).Definir_Argent(argent);
        IA().Executer_IA(0);
        if (argent < 100) {
            EXPECT_EQ(IA().TypeMaisonVoulue[0], 1);
            EXPECT_EQ(IA().RessourceVoulue[0], -1);
        } else {
            EXPECT_EQ(IA().TypeMaisonVoulue[0], -1);
            EXPECT_EQ(IA().RessourceVoulue[0], Baies);
        }
    }
}

// An item: bought at a workshop of the side that has it in stock.
TEST_F(ExecuteurIA, ObjetAcheteAUnAtelier) {
    Peupler(2);
    const std::int16_t armurerie = TypeOu(&ExecuteurIA::Armurerie);
    ASSERT_GE(armurerie, 0);
    ClsJeuBatiment& atelier = Batir(1, armurerie, 800, 400);
    atelier.Stock_Objets(0, 2);
    Script(0, "Objet_1=1");
    Perso(0).Definir_Argent(500);
    IA().Executer_IA(0);
    EXPECT_EQ(Perso(0).Action, Actions::Entrer);
    EXPECT_EQ(Perso(0).CibleMaison, 1);

    // Inside it, it buys one.
    Perso(0).Arreter();
    Perso(0).DansMaisonCible = true;
    IA().Executer_IA(0);
    EXPECT_EQ(Perso(0).Objet_NombreType(Dague), 1);
    EXPECT_LT(Perso(0).Definir_Argent(), 500);
    EXPECT_EQ(atelier.Stock_Objets(0), 1);
}

// A workshop of its side makes the item but cannot sell it now (none left,
// or dearer than the purse): the item step acts all the same, as for an
// item nobody has. The villager turns to the workshop type that makes it
// and gathers what it costs; the step after it waits.
TEST_F(ExecuteurIA, ObjetIndisponibleLEtapeAgit) {
    struct Cas {
        const char* nom;
        double stock, argent;
    };
    const Cas cas[] = {
        {"plus rien en rayon", 0.0, 500.0},
        {"trop cher pour sa bourse", 2.0, 5.0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Peupler(2);
        const std::int16_t armurerie = TypeOu(&ExecuteurIA::Armurerie);
        ASSERT_GE(armurerie, 0);
        Batir(1, armurerie, 800, 400).Stock_Objets(0, c.stock);
        Gisement(BuissonDeBaies, 600, 100);
        Gisement(Bosquet, 700, 100);
        Gisement(FilonDeFer, 900, 100);
        Script(0, "Objet_1=1\nRessource_1=5");
        Perso(0).Definir_Argent(c.argent);
        IA().Executer_IA(0);
        EXPECT_EQ(IA().ObjetVoulu[0], Dague);
        EXPECT_EQ(IA().TypeMaisonVoulue[0], armurerie);
        EXPECT_NE(IA().RessourceVoulue[0], Baies);
    }
}

// An item nobody has: the character turns to the workshop type that makes
// it, and gathers what the item costs, each cost a pending resource.
TEST_F(ExecuteurIA, ObjetAFabriquer) {
    Peupler(1);
    Gisement(Bosquet, 600, 100);
    Gisement(FilonDeFer, 700, 100);
    Script(0, "Objet_1=3");
    IA().Executer_IA(0);
    EXPECT_EQ(IA().ObjetVoulu[0], Dague);
    EXPECT_EQ(IA().TypeMaisonVoulue[0], TypeOu(&ExecuteurIA::Armurerie));
    EXPECT_GE(IA().RessourceVoulue[0], 0);
}

// Work without a house: a building type is chosen.
TEST_F(ExecuteurIA, TravaillerSansMaison) {
    Peupler(1);
    Script(0, "Travailler");
    IA().Executer_IA(0);
    EXPECT_GE(IA().TypeMaisonVoulue[0], 0);
}

// Steps naming what the rules do not have are skipped; a pending goal
// that names nothing is dropped.
TEST_F(ExecuteurIA, ValeursHorsDesTables) {
    Peupler(1);
    Gisement(BuissonDeBaies, 600, 100);
    Script(0, "Ressource_1=5");
    ClsJeuIA2& ia = Main.IA2.AIs.back();
    ia.Ajouter_Etape(0, 3);
    // Before the good step: bad resource, building, item and category.
    ia.Intervertir_Etapes(0, 0, 3);
    ia.Definir_Categorie(0, 0, GenreEtape::Ressource);
    ia.Definir_Valeur(0, 0, 999);
    ia.Definir_Quantite(0, 0, 5);
    ia.Definir_Categorie(0, 1, GenreEtape::Batiment);
    ia.Definir_Valeur(0, 1, -3);
    ia.Definir_Categorie(0, 2, static_cast<GenreEtape>(42));
    IA().RessourceVoulue[0] = 777;
    IA().ObjetVoulu[0] = 999;
    IA().TypeMaisonVoulue[0] = 555;
    IA().Executer_IA(0);
    EXPECT_EQ(IA().ObjetVoulu[0], -1);
    EXPECT_EQ(IA().TypeMaisonVoulue[0], -1);
    EXPECT_EQ(IA().RessourceVoulue[0], Baies);
    EXPECT_EQ(Perso(0).Action, Actions::AllerA);
}

// Something that does not grow, bought at the castle: the character is
// sent there, and once inside buys it, whatever its own house makes. (A
// pending resource that its house does not make used to send it home
// instead, where it gathered the house's raw material, and back: the
// errand was cancelled and restarted for ever, the goal never met.)
TEST_F(ExecuteurIA, RessourceEnAttenteAcheteeAuChateau) {
    const std::int16_t pain = 5, maisonSimple = 0, ferme = 5, boulangerie = 6;
    ASSERT_EQ(P().Batiment_RessourceFabrique(boulangerie), pain);
    ASSERT_NE(P().Batiment_RessourceFabrique(maisonSimple), pain);
    ASSERT_NE(P().Batiment_RessourceFabrique(ferme), pain);
    for (std::int16_t maison : {boulangerie, maisonSimple, ferme}) {
        SCOPED_TRACE(maison);
        Peupler(1);
        ASSERT_FALSE(P().Ressources_Recoltable(pain));
        Batir(0, maison, 300, 400);
        Fief(0).Definir_Ressources(pain, 20);
        Script(0, "Ressource_6=2");
        Perso(0).Definir_Argent(400);
        IA().Executer_IA(0);
        EXPECT_EQ(IA().RessourceVoulue[0], pain);
        EXPECT_EQ(Perso(0).Action, Actions::RetournerChateau);  // back to the castle
        // On its way the pending errand stands.
        IA().Executer_IA(0);
        EXPECT_EQ(Perso(0).Action, Actions::RetournerChateau);

        Perso(0).Arreter();
        Perso(0).DansChateau = true;
        IA().Executer_IA(0);
        EXPECT_EQ(Perso(0).Definir_Ressources(pain), 2.0);
        EXPECT_EQ(Fief(0).Definir_Ressources(pain), 18.0);
        EXPECT_LT(Perso(0).Definir_Argent(), 400);
        EXPECT_EQ(IA().RessourceVoulue[0], -1);
    }
}

// A pending resource that does not grow and that its own house does not
// make: however near a seller, the idle villager goes home first; inside,
// with no raw material to gather for its house, it drops the goal, and the
// step that asked for it sends it to buy.
TEST_F(ExecuteurIA, RessourceEnAttenteDAbordChezSoi) {
    const std::int16_t pain = 5, chaumiere = 0;
    ASSERT_NE(P().Batiment_RessourceFabrique(chaumiere), pain);
    Peupler(1);
    Batir(0, chaumiere, 300, 400);
    Fief(0).Definir_Ressources(pain, 20);
    Script(0, "Ressource_6=2");
    Perso(0).Definir_Argent(400);
    IA().RessourceVoulue[0] = pain;
    IA().QuantiteVoulue[0] = 2;
    IA().Executer_IA(0);
    EXPECT_EQ(Perso(0).Action, Actions::RentrerMaison);
    EXPECT_EQ(IA().RessourceVoulue[0], pain);

    Perso(0).Arreter();
    Perso(0).DansMaison = true;
    IA().Executer_IA(0);
    EXPECT_EQ(IA().RessourceVoulue[0], -1);
    IA().Executer_IA(0);
    EXPECT_EQ(Perso(0).Action, Actions::RetournerChateau);
    EXPECT_EQ(IA().RessourceVoulue[0], pain);
}

// A pending item it already holds is dropped and the script walks on: left
// pending, it ended every turn there, the steps after it never reached.
TEST_F(ExecuteurIA, ObjetEnAttenteObtenuAbandonne) {
    Peupler(1);
    const std::int32_t g = Gisement(BuissonDeBaies, 600, 100);
    Script(0, "Ressource_1=5");
    Perso(0).Objet_Inventaire_Charger(0, Dague, P());
    IA().ObjetVoulu[0] = Dague;
    IA().QuantiteVoulue[0] = 1;
    for (int t = 0; t < 2; ++t) IA().Executer_IA(0);
    EXPECT_EQ(IA().ObjetVoulu[0], -1);
    EXPECT_EQ(Perso(0).Action, Actions::AllerA);
    EXPECT_EQ(Perso(0).CibleRessource, g);
}

// A workshop of its side in ruins keeps its stock but lets nobody in: the
// item step does not send the villager there (it would stand before the
// ruin at every turn) but turns to making the item.
TEST_F(ExecuteurIA, AtelierEnRuinePasVisite) {
    Peupler(2);
    const std::int16_t armurerie = TypeOu(&ExecuteurIA::Armurerie);
    ClsJeuBatiment& atelier = Batir(1, armurerie, 800, 400);
    atelier.Stock_Objets(0, 2);
    atelier.Definir_Vie(0);
    ASSERT_FALSE(atelier.Visible());
    Gisement(Bosquet, 700, 100);
    Gisement(FilonDeFer, 900, 100);
    Script(0, "Objet_1=1");
    Perso(0).Definir_Argent(500);
    IA().Executer_IA(0);
    EXPECT_FALSE(Perso(0).Action == Actions::Entrer && Perso(0).CibleMaison == 1);
    EXPECT_EQ(IA().ObjetVoulu[0], Dague);
    EXPECT_EQ(IA().TypeMaisonVoulue[0], armurerie);
}

// A pending resource that nothing can supply (no deposit, no seller, no
// money, not made at home): the step that asked for it is set aside for a
// while and the script goes on to its next step; the step comes back once
// the while is over.
TEST_F(ExecuteurIA, EtapeSansFournisseurEcartee) {
    const std::int16_t pain = 5;
    Peupler(1);
    const std::int32_t g = Gisement(BuissonDeBaies, 600, 100);
    Batir(0, 0, 300, 400);
    Script(0, "Ressource_6=2\nRessource_1=5");
    Perso(0).Definir_Argent(0);
    // At home, where its house has nothing to gather for the bread.
    Perso(0).DansMaison = true;
    IA().RessourceVoulue[0] = pain;
    IA().QuantiteVoulue[0] = 2;
    for (int t = 0; t < 10 && IA().RessourceVoulue[0] != Baies; ++t) IA().Executer_IA(0);
    EXPECT_EQ(IA().RessourceVoulue[0], Baies);
    EXPECT_EQ(Perso(0).Action, Actions::AllerA);
    EXPECT_EQ(Perso(0).CibleRessource, g);
    EXPECT_TRUE(IA().Ressource_Ecartee(0, pain));
    // While set aside, the walk passes over the bread.
    Perso(0).Arreter();
    Perso(0).Definir_Ressources(Baies, 0);
    IA().RessourceVoulue[0] = -1;
    IA().Executer_IA(0);
    EXPECT_EQ(IA().RessourceVoulue[0], Baies);
    for (int t = 0; t < ModIA::ToursEcartement; ++t) IA().Decompter_Ecartees(0);
    EXPECT_FALSE(IA().Ressource_Ecartee(0, pain));
}

// A step set aside comes back: stone with no deposit, no seller and no
// money is set aside; once the fief's castle holds stone and the villager
// has the price, the step is taken up again and the stone bought. Set
// aside for good, the step was lost for the rest of the game, whatever
// the world offered since.
TEST_F(ExecuteurIA, EtapeEcarteeReprendQuandLeMondeLOffre) {
    const std::int16_t pierre = 3;
    Peupler(1);
    Gisement(BuissonDeBaies, 600, 100);
    Batir(0, 0, 300, 400);
    Script(0, "Ressource_4=10\nRessource_1=5");
    Perso(0).Definir_Argent(0);
    IA().Executer_IA(0);
    ASSERT_TRUE(IA().Ressource_Ecartee(0, pierre));
    Fief(0).Definir_Ressources(pierre, 100);
    Perso(0).Definir_Argent(P().Ressources_PrixVente(pierre) * 10.0);
    bool auChateau = false;
    for (int t = 0; t < 1000 && !auChateau; ++t) {
        Perso(0).Arreter();
        Perso(0).Definir_Ressources(Baies, 5);  // the next step met
        IA().Executer_IA(0);
        auChateau = Perso(0).Action == Actions::RetournerChateau && IA().RessourceVoulue[0] == pierre;
    }
    EXPECT_TRUE(auChateau) << "the stone step was taken up again";
}

// A villager of the first era without a house, carrying 30 of every
// resource, whose script asks for the orchard while the wood is set aside
// for want of any supply: it raises a house at its first turns, the one
// the building choice gives whatever is set aside, and keeps it standing
// turn after turn. Holding the choice back from every type priced in wood
// left it with no house for some twenty turns.
TEST_F(ExecuteurIA, MaisonLeveeDesLesPremiersToursMalgreUnPrixEcarte) {
    Peupler(1);
    Script(0, "Batiment_3\nTravailler");
    ClsJeuPerso& p = Perso(0);
    for (std::int32_t r = 0; r < P().NombreRessources; ++r) p.Definir_Ressources(r, 30);
    ASSERT_GT(P().Batiment_Prix(2, Bois), 0.0);
    IA().Ecarter_Ressource(0, Bois);
    std::int32_t levee = -1;
    std::int16_t type = -1;
    for (int t = 0; t < 200; ++t) {
        p.Arreter();
        IA().Executer_IA(0);
        if (levee < 0 && Maison(0).Visible()) {
            levee = t;
            type = Maison(0).TypeBatiment;
        }
        if (levee >= 0) {
            ASSERT_TRUE(Maison(0).Visible()) << "pulled down at turn " << t;
            ASSERT_EQ(Maison(0).TypeBatiment, type) << t;
        }
    }
    EXPECT_GE(levee, 0);
    EXPECT_LE(levee, 3);
}

// No goal that can neither be met nor dropped: a villager whose script
// asks for bread, in a fief with none, no shop and no money, played turn
// after turn with the world moving: its pending goals change or end, and
// its script reaches the step after the bread.
TEST_F(ExecuteurIA, AucunButSansFin) {
    const std::int16_t pain = 5;
    Peupler(1);
    Gisement(BuissonDeBaies, 700, 300);
    Batir(0, 0, 300, 400);
    Script(0, "Ressource_6=2\nRessource_1=5\nPatrouiller");
    Perso(0).Definir_Argent(0);
    std::int32_t memeBut = 0, plusLong = 0;
    std::int16_t but = -1;
    bool baies = false;
    for (int t = 0; t < 20000; ++t) {
        if (t % 2 == 0) IA().Executer_IA(0);
        ModMonde::Pas_Monde(Main);
        const std::int16_t r = IA().RessourceVoulue[0];
        memeBut = r >= 0 && r == but ? memeBut + 1 : 0;
        but = r;
        if (r == pain) plusLong = std::max(plusLong, memeBut);
        baies = baies || Perso(0).Definir_Ressources(Baies) >= 5;
    }
    EXPECT_LT(plusLong, 100) << "bread waited on";
    EXPECT_TRUE(baies) << "the step after the bread was reached";
}

// Every deposit of a resource that grows is empty: while so, the collect
// step buys it where it is sold instead of sending the character to a
// deposit with nothing left.
TEST_F(ExecuteurIA, GisementsEpuisesRessourceAchetee) {
    Peupler(1);
    const std::int32_t g = Gisement(Bosquet, 600, 100, 0.0);
    Fief(0).Definir_Ressources(Bois, 50);
    Script(0, "Ressource_3=10");
    Perso(0).Definir_Argent(400);
    IA().Executer_IA(0);
    EXPECT_EQ(Perso(0).Action, Actions::RetournerChateau);
    EXPECT_EQ(IA().RessourceVoulue[0], Bois);
    Perso(0).Arreter();
    Perso(0).DansChateau = true;
    IA().Executer_IA(0);
    EXPECT_EQ(Perso(0).Definir_Ressources(Bois), 10.0);
    // Once the deposit grows again, it is harvested again.
    Main.Ressources[static_cast<std::size_t>(g)].Quantite = 100;
    Perso(0).DansChateau = false;
    Perso(0).Definir_Ressources(Bois, 0);
    IA().Executer_IA(0);
    EXPECT_EQ(Perso(0).Action, Actions::AllerA);
    EXPECT_EQ(Perso(0).CibleRessource, g);
}

// Wood that no deposit holds any more, no seller has and no purse can pay
// for: the wood camp, which makes wood but is built of it, is no way to
// it. Whether a collect step asks for the wood or the house phase wants
// the camp itself, the wood is set aside and the script goes on, instead
// of wanting the camp for ever.
TEST_F(ExecuteurIA, BatimentBatiDeCeQuIlFaitPasUneIssue) {
    const std::int16_t camp = 3;
    ASSERT_EQ(P().Batiment_RessourceFabrique(camp), Bois);
    ASSERT_GT(P().Batiment_Prix(camp, Bois), 0.0);
    struct Cas {
        const char* nom;
        std::int16_t voulue;
    };
    for (const Cas& c : {Cas{"étape de collecte", -1}, Cas{"camp voulu", camp}}) {
        Peupler(1);
        Gisement(Bosquet, 900, 100, 0.0);
        const std::int32_t baies = Gisement(BuissonDeBaies, 600, 100);
        Batir(0, 0, 300, 400);
        Script(0, "Ressource_3=10\nRessource_1=5");
        Perso(0).Definir_Argent(0);
        // The rest of the camp's price it has.
        for (std::int16_t r = 0; r < P().NombreRessources; ++r)
            if (r != Bois) Perso(0).Definir_Ressources(r, P().Batiment_Prix(camp, r));
        IA().TypeMaisonVoulue[0] = c.voulue;
        for (int t = 0; t < 3 && IA().RessourceVoulue[0] != Baies; ++t) IA().Executer_IA(0);
        EXPECT_TRUE(IA().Ressource_Ecartee(0, Bois)) << c.nom;
        EXPECT_NE(IA().TypeMaisonVoulue[0], camp) << c.nom;
        EXPECT_EQ(IA().RessourceVoulue[0], Baies) << c.nom;
        EXPECT_EQ(Perso(0).CibleRessource, baies) << c.nom;
    }
}

// The wood camp's own owner makes wood at home: for it the camp is the
// way to wood, and the step is not set aside.
TEST_F(ExecuteurIA, LeBucheronFaitSonBoisChezLui) {
    const std::int16_t camp = 3;
    Peupler(1);
    Gisement(Bosquet, 900, 100, 0.0);
    Batir(0, camp, 300, 400);
    Script(0, "Ressource_3=10");
    Perso(0).Definir_Argent(0);
    IA().Executer_IA(0);
    EXPECT_FALSE(IA().Ressource_Ecartee(0, Bois));
    EXPECT_EQ(IA().RessourceVoulue[0], Bois);
    // Nobody to buy it from and no money: fetching it gives no order, and
    // the wood would be waited on for ever. It goes home and makes it.
    IA().Executer_IA(0);
    EXPECT_EQ(Perso(0).Action, Actions::RentrerMaison);
    EXPECT_EQ(IA().RessourceVoulue[0], Bois);
}

// An item that no workshop of its side makes, whose workshop the villager
// cannot pay for (its iron is nowhere to be had): at home, its house makes
// way for the workshop; the item step is then passed over, and its script
// goes on to the step after it.
TEST_F(ExecuteurIA, ObjetSansAtelierPossibleLeScriptContinue) {
    const std::int16_t anneau = 19, fer = 6, tour = 10;
    ASSERT_EQ(P().Batiment_ObjetFabrique(tour, 3), anneau);
    Peupler(1);
    Gisement(FilonDeFer, 900, 100, 0.0);
    const std::int32_t baies = Gisement(BuissonDeBaies, 600, 100);
    Batir(0, 0, 300, 400);
    Script(0, "Objet_20=1\nRessource_1=5");
    Perso(0).Definir_Argent(0);
    ASSERT_GT(P().Batiment_Prix(tour, fer), 0.0);
    bool baiesVisees = false;
    for (int t = 0; t < 40 && !baiesVisees; ++t) {
        Perso(0).Arreter();
        Perso(0).DansMaison = t % 2 == 0;
        IA().Executer_IA(0);
        baiesVisees = IA().RessourceVoulue[0] == Baies && Perso(0).CibleRessource == baies;
    }
    EXPECT_TRUE(baiesVisees) << "the step after the item was reached";
    EXPECT_EQ(IA().ObjetVoulu[0], -1);
}

// An apothecary wants a ring, which its own workshop does not make: at
// home it does not wait for its shop to make the ring (it never would).
// The shop makes way for the enchanter's tower, and it goes to gather what
// the tower and the ring cost.
TEST_F(ExecuteurIA, ObjetDUnAutreAtelierPasAttenduChezSoi) {
    const std::int16_t anneau = 19, officine = 9, tour = 10;
    ASSERT_TRUE(P().Batiment_Fabrique(officine));
    for (std::int16_t s = 0; s < P().Batiment_NombreObjetsFabriques(officine); ++s)
        ASSERT_NE(P().Batiment_ObjetFabrique(officine, s), anneau);
    Peupler(1);
    Gisement(Bosquet, 900, 100);
    Gisement(FilonDeFer, 1000, 100);
    Gisement(3, 1100, 100);  // stone
    Batir(0, officine, 300, 400);
    Script(0, "Objet_20=1");
    Perso(0).Definir_Argent(0);
    IA().ObjetVoulu[0] = anneau;
    IA().QuantiteVoulue[0] = 1;
    IA().TypeMaisonVoulue[0] = officine;
    Perso(0).DansMaison = true;
    IA().Executer_IA(0);
    EXPECT_FALSE(Maison(0).Visible());
    Perso(0).Arreter();
    IA().Executer_IA(0);
    EXPECT_EQ(IA().TypeMaisonVoulue[0], tour);
    EXPECT_GE(IA().RessourceVoulue[0], 0);
    EXPECT_EQ(Perso(0).Action, Actions::AllerA) << "off to a deposit";
}

// A farmer whose era's script builds its farm and then wants a healing
// potion: with no workshop of its side holding one, the item step passes
// and it works its farm, its house standing; made the potion's artisan, it
// would pull its farm down for an apothecary's shop, the building step
// would put the farm back, and so on for ever. Once a workshop of its side
// holds a potion, it goes there to buy it.
TEST_F(ExecuteurIA, ObjetPasseQuandLeScriptFixeLeMetier) {
    const std::int16_t potion = 22, ferme = 5;
    ASSERT_FALSE(P().Batiment_Fabrique(ferme));
    std::int16_t atelier = -1;
    for (std::int16_t t = 0; t < P().NombreTypeBatiments && atelier < 0; ++t)
        for (std::int16_t s = 0; s < P().Batiment_NombreObjetsFabriques(t); ++s)
            if (P().Batiment_Fabrique(t) && P().Batiment_ObjetFabrique(t, s) == potion) atelier = t;
    ASSERT_GE(atelier, 0);
    Peupler(2);
    Batir(0, ferme, 300, 400);
    Script(0, "Batiment_6\nObjet_23=1\nTravailler");
    Perso(0).Definir_Argent(100000);
    IA().TypeMaisonVoulue[0] = ferme;
    for (int tour = 0; tour < 5; ++tour) {
        Perso(0).Arreter();
        IA().Executer_IA(0);
        ASSERT_EQ(IA().TypeMaisonVoulue[0], ferme) << "turn " << tour;
        ASSERT_TRUE(Maison(0).Visible()) << "turn " << tour;
        ASSERT_EQ(IA().ObjetVoulu[0], -1) << "turn " << tour;
    }

    ClsJeuBatiment& officine = Batir(1, atelier, 600, 400);
    for (std::int16_t s = 0; s < P().Batiment_NombreObjetsFabriques(atelier); ++s)
        if (P().Batiment_ObjetFabrique(atelier, s) == potion) officine.Stock_Objets(s, 1);
    Perso(0).Arreter();
    IA().Executer_IA(0);
    EXPECT_EQ(Perso(0).Action, Actions::Entrer);
    EXPECT_EQ(Perso(0).CibleMaison, 1);
    EXPECT_EQ(IA().TypeMaisonVoulue[0], ferme);
}

// An apothecary waits on a healing potion that its own workshop makes but
// cannot: no meadow on the map grows herbs, nobody sells them and it has
// no money. The herbs are set aside, the potion with them, and the script
// goes on to its next step, whether the potion was left pending or the
// item step asks for it. Left pending, the potion held it at home for
// ever.
TEST_F(ExecuteurIA, ObjetDontUnIngredientManqueLeScriptContinue) {
    const std::int16_t potion = 22, officine = 9, herbes = 8;
    ASSERT_EQ(P().Objet_Nom(potion), "Potion de soin");
    ASSERT_GT(P().Objet_PrixRessources(potion, herbes), 0.0);
    for (std::int16_t t = 0; t < P().NombreTypeBatiments; ++t) ASSERT_NE(P().Batiment_RessourceFabrique(t), herbes);
    bool fait = false;
    for (std::int16_t s = 0; s < P().Batiment_NombreObjetsFabriques(officine); ++s)
        fait = fait || P().Batiment_ObjetFabrique(officine, s) == potion;
    ASSERT_TRUE(fait);
    for (bool enAttente : {true, false}) {
        SCOPED_TRACE(enAttente ? "potion en attente" : "étape de l'objet");
        Peupler(1);
        const std::int32_t bois = Gisement(Bosquet, 900, 100);
        Batir(0, officine, 300, 400);
        Script(0, "Objet_23=1\nRessource_3=5");
        Perso(0).Definir_Argent(0);
        for (std::int16_t r = 0; r < P().NombreRessources; ++r)
            if (r != herbes) Perso(0).Definir_Ressources(r, P().Objet_PrixRessources(potion, r));
        if (enAttente) {
            IA().ObjetVoulu[0] = potion;
            IA().QuantiteVoulue[0] = 1;
        }
        IA().TypeMaisonVoulue[0] = officine;
        bool boisVise = false;
        for (int t = 0; t < 10 && !boisVise; ++t) {
            Perso(0).Arreter();
            Perso(0).DansMaison = true;  // at home, as the villagers were
            IA().Executer_IA(0);
            boisVise = IA().RessourceVoulue[0] == Bois && Perso(0).CibleRessource == bois;
        }
        EXPECT_TRUE(boisVise) << "the step after the potion was reached";
        EXPECT_EQ(IA().ObjetVoulu[0], -1);
        EXPECT_TRUE(IA().Ressource_Ecartee(0, herbes));
        EXPECT_TRUE(Maison(0).Visible());
        EXPECT_EQ(Maison(0).TypeBatiment, officine);
    }
}

// The collect step buys its whole quantity and must have its price: a
// builder with 19 stones of 25 and the price of 25 goes to the castle and
// buys 25, as much as its load takes; with the price of 6 only, no deposit
// and nothing that makes stone, the step is set aside and the script goes
// on to its next step.
TEST_F(ExecuteurIA, CollecteAcheteLaQuantiteDeLEtape) {
    const std::int16_t pierre = 3;
    for (std::int16_t t = 0; t < P().NombreTypeBatiments; ++t) ASSERT_NE(P().Batiment_RessourceFabrique(t), pierre);
    const double prix = P().Ressources_PrixVente(pierre) * P().CoefficientAchat;
    struct Cas {
        const char* nom;
        double argent;
        bool achete;
    };
    const Cas cas[] = {
        {"le prix de 25", P().Ressources_PrixVente(pierre) * 25.0, true},
        {"le prix de 6", prix * 6.0 + 1.0, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Peupler(1);
        const std::int32_t baies = Gisement(BuissonDeBaies, 600, 100);
        Batir(0, 0, 300, 400);
        Fief(0).Definir_Ressources(pierre, 100);
        Script(0, "Ressource_4=25\nRessource_1=5");
        Perso(0).Definir_Argent(c.argent);
        Perso(0).Definir_Ressources(pierre, 19);
        IA().Executer_IA(0);
        if (!c.achete) {
            EXPECT_TRUE(IA().Ressource_Ecartee(0, pierre));
            EXPECT_EQ(IA().RessourceVoulue[0], Baies);
            EXPECT_EQ(Perso(0).CibleRessource, baies);
            continue;
        }
        EXPECT_EQ(IA().RessourceVoulue[0], pierre);
        EXPECT_EQ(Perso(0).Action, Actions::RetournerChateau);
        Perso(0).Arreter();
        Perso(0).DansChateau = true;
        IA().Executer_IA(0);
        const double pris = std::min(25.0, Entier(Perso(0).Definir_MaxRessources(pierre) - 19.0));
        EXPECT_DOUBLE_EQ(Perso(0).Definir_Ressources(pierre), 19.0 + pris);
        EXPECT_DOUBLE_EQ(Fief(0).Definir_Ressources(pierre), 100.0 - pris);
        EXPECT_NEAR(Perso(0).Definir_Argent(), c.argent - prix * pris, 1e-9);
        EXPECT_EQ(IA().RessourceVoulue[0], -1);
    }
}

// Inside a shop of another resource, the collect step buys nothing and the
// villager comes out to look for its resource: a villager wanting stone,
// still standing in the fishers' hut of an earlier errand, neither buys fish
// there nor stays, turn after turn; in a shop of that very resource it buys
// the step's quantity and the goal ends.
TEST_F(ExecuteurIA, CollecteDansUneBoutiqueNAcheteQueSaRessource) {
    const std::int16_t pierre = 3, cabane = 1;
    ASSERT_TRUE(P().Batiment_Magasin(cabane));
    const std::int32_t poisson = P().Batiment_RessourceFabrique(cabane);
    ASSERT_GE(poisson, 0);
    ASSERT_NE(poisson, pierre);
    Peupler(2);
    Batir(1, cabane, 500, 400, 20);
    Script(0, "Ressource_4=5");
    Perso(0).Definir_Argent(1000);
    Perso(0).Definir_Ressources(poisson, 0);
    Perso(0).CibleMaison = 1;
    Perso(0).DansMaisonCible = true;
    Perso(0).Action = Actions::Attente;
    for (int tour = 0; tour < 200 && Perso(0).DansMaisonCible; ++tour) IA().Executer_IA(0);
    EXPECT_FALSE(Perso(0).DansMaisonCible);
    EXPECT_LT(Perso(0).Definir_Ressources(poisson), 1.0);
    EXPECT_EQ(Maison(1).Definir_Stock(), 20.0);

    // A shop of the very resource asked for sells it there.
    Perso(0).CibleMaison = 1;
    Perso(0).DansMaisonCible = true;
    IA().Collecter_Etape(0, static_cast<std::int16_t>(poisson), 5);
    EXPECT_EQ(Perso(0).Definir_Ressources(poisson), 5.0);
    EXPECT_EQ(IA().RessourceVoulue[0], -1);
}

// A script asking a full load of bread, the villager inside a bakery with
// half a loaf's room left and money to spare: cut to the whole units of
// room left, its purchase was none, the goal was dropped and asked again,
// and it stood there, for ever. It buys the half it has room for and the
// step is met.
TEST_F(ExecuteurIA, UnePleineChargeAcheteeEnBoutiqueMalgreUneFraction) {
    const auto boulangerie = TypeOu([](const ClsJeuParam& p, std::int16_t t) {
        const std::int32_t r = p.Batiment_RessourceFabrique(t);
        return p.Batiment_Magasin(t) && r >= 0 && p.Ressources_Nom(r) == "Pain";
    });
    ASSERT_GE(boulangerie, 0);
    const std::int32_t pain = P().Batiment_RessourceFabrique(boulangerie);
    Peupler(2);
    ClsJeuBatiment& boutique = Batir(1, boulangerie, 500, 400, 30);
    ClsJeuPerso& p = Perso(0);
    const double plein = p.Definir_MaxRessources(pain);
    Script(0, "Ressource_" + std::to_string(pain + 1) + "=" + std::to_string(static_cast<int>(plein)));
    p.Definir_Argent(100000);
    p.Definir_Ressources(pain, plein - 0.5);
    p.CibleMaison = 1;
    p.DansMaisonCible = true;
    p.Action = Actions::Attente;
    for (int tour = 0; tour < 500 && p.Definir_Ressources(pain) < plein; ++tour) IA().Executer_IA(0);
    EXPECT_DOUBLE_EQ(p.Definir_Ressources(pain), plein);
    EXPECT_DOUBLE_EQ(boutique.Definir_Stock(), 29.5);
    EXPECT_LT(p.Definir_Argent(), 100000.0) << "the half loaf is paid for";
}

// No site anywhere for the new house it can pay for: it searches again at
// its next turn, the margin widening further.
TEST_F(ExecuteurIA, SansSiteIlChercheAChaqueTour) {
    Peupler(1, 1, 40);
    Batir(0, 0, 300, 400);
    for (std::int32_t k = 0; k < 40 * 40; ++k) {
        ClsJeuPerso& p = Main.Persos.emplace_back(&Main);
        p.Init(static_cast<std::int32_t>(Main.Persos.size()) - 1, P(), Main.GenerateurPlateforme);
        p.PositionX = (k % 40) * 32;
        p.PositionY = (k / 40) * 32;
        p.Largeur = p.Hauteur = 32;
    }
    Script(0, "Travailler");
    const std::int16_t cabane = 1;
    IA().TypeMaisonVoulue[0] = cabane;
    for (std::int16_t r = 0; r < P().NombreRessources; ++r)
        Perso(0).Definir_Ressources(r, P().Batiment_Prix(cabane, r));
    IA().Executer_IA(0);
    EXPECT_EQ(Maison(0).TypeBatiment, 0) << "nowhere to build";
    const std::int32_t marge = IA().RayonEmplacement[0];
    Perso(0).Arreter();
    IA().Executer_IA(0);
    EXPECT_NE(IA().RayonEmplacement[0], marge) << "searched again";
    EXPECT_EQ(IA().TypeMaisonVoulue[0], cabane);
}

// A treasure its needs pass found near an idle scripted villager: the walk
// to it is no work that the script waits for, and the script's step gives
// its order in the same turn.
TEST_F(ExecuteurIA, TresorPasUneOccupation) {
    Peupler(1);
    const std::int32_t g = Gisement(BuissonDeBaies, 600, 100);
    Script(0, "Ressource_1=5");
    Perso(0).Equiper = true;
    Main.Tresors.Ajouter_Tresor(300, 160, P());
    Main.Tresors(1).Definir_Argent(30);
    IA().RayonTresor[0] = 500;
    Tirages({0.0f});
    IA().Executer_IA(0);
    EXPECT_EQ(Perso(0).Action, Actions::AllerA);
    EXPECT_EQ(Perso(0).CibleRessource, g);
    EXPECT_EQ(IA().RessourceVoulue[0], Baies);
}

// A hungry scripted character looks after itself before its script.
TEST_F(ExecuteurIA, BesoinsAvantLeScript) {
    Peupler(1);
    const std::int32_t g = Gisement(BuissonDeBaies, 600, 100);
    Gisement(Bosquet, 300, 100);
    Script(0, "Ressource_3=5");
    Perso(0).IA_Manger = true;
    Perso(0).Vie = 1;
    Perso(0).Definir_Argent(0);
    IA().Gestion_IA_Perso(0);
    EXPECT_EQ(Perso(0).Action, Actions::AllerA);
    EXPECT_EQ(Perso(0).CibleRessource, g);
}

}  // namespace

namespace {

// The default data, with a cottage that also costs bread (made by the
// baker from wheat, which only the farm grows, here from nothing) and
// clay, in a folder of its own.
struct DonneesChaumiereAuPain {
    DossierTemporaire d;
    DonneesChaumiereAuPain() {
        d.CopierDonnees();
        std::string r = d.Lire("Ini_Parametres_Ressources.ini");
        const std::size_t ble = r.find("Nom=Blé");
        const std::string matiere = "TypeMatierePremiere=";
        const std::size_t m = r.find(matiere, ble);
        if (ble != std::string::npos && m != std::string::npos) r.replace(m, r.find('\n', m) - m, matiere + "0");
        d.Ecrire("Ini_Parametres_Ressources.ini", r);
        std::string t = d.Lire("Ini_Parametres_Batiments.ini");
        const std::string prix = "PrixRessources(3)=15\n";
        const std::size_t k = t.find(prix, t.find("[Batiment_1]"));
        if (k != std::string::npos) t.insert(k + prix.size(), "PrixRessources(6)=5\nPrixRessources(10)=7\n");
        d.Ecrire("Ini_Parametres_Batiments.ini", t);
    }
};

class MaisonVoulue : DonneesChaumiereAuPain, public MondeIA {
protected:
    MaisonVoulue() : MondeIA(d.Chemin()) {}
};

}  // namespace

// The house phase gathers the wanted type's price resource by resource,
// reading the wanted type again at each one: the bread, which only a farm
// can start, turns the wish to a farm, and the clay after it is asked for
// in the farm's quantity, not the cottage's.
TEST_F(MaisonVoulue, RelueAChaqueRessource) {
    const ClsJeuParam& p = P();
    constexpr std::int16_t Ble = 4, Pain = 5, Argile = 9;
    ASSERT_EQ(p.Batiment_Prix(0, Pain), 5);
    ASSERT_EQ(p.Batiment_Prix(0, Argile), 7);
    ASSERT_FALSE(p.Ressources_Recoltable(Ble));
    ASSERT_LT(p.Ressources_TypeMatierePremiere(Ble), 0);
    std::int16_t ferme = -1;
    for (std::int16_t t = 0; t < p.NombreTypeBatiments && ferme < 0; ++t)
        if (p.Batiment_RessourceFabrique(t) == Ble) ferme = t;
    ASSERT_GE(ferme, 0);
    ASSERT_GT(p.Batiment_Prix(ferme, Argile), 0);
    ASSERT_NE(p.Batiment_Prix(ferme, Argile), 7);
    Peupler(1);
    // Wood and clay grow here: only the bread must be made.
    Gisement(2, 600, 100);
    Gisement(4, 700, 100);
    Perso(0).Definir_Argent(0);  // it cannot buy the bread: it must make it
    IA().TypeMaisonVoulue[0] = 0;
    IA().Executer_IA(0);
    EXPECT_EQ(IA().TypeMaisonVoulue[0], ferme);
    EXPECT_EQ(IA().RessourceVoulue[0], Argile);
    EXPECT_EQ(IA().QuantiteVoulue[0], p.Batiment_Prix(ferme, Argile));
}

// An armourer wants a dagger that its own shelf holds, its pack full of
// potions: it could never take it, and asked again at every turn, at home,
// for ever. It goes to its castle, sells a potion there (never the dagger's
// room, never the item it wants), and comes home to take the dagger.
TEST_F(ExecuteurIA, UnSacPleinSeVideAuChateauPourLObjetVoulu) {
    constexpr std::int16_t Potion = 22;
    ClsJeuBatiment& atelier = Armurier_Qui_Veut_Une_Dague(1);
    ClsJeuPerso& p = Perso(0);
    p.Definir_Argent(500);
    for (std::int16_t s = 0; s < p.Nombre_Objets_Inventaire(); ++s) p.Objet_Inventaire_Charger(s, Potion, P());
    ASSERT_TRUE(p.Inventaire_Plein());
    IA().Executer_IA(0);
    EXPECT_EQ(p.Action, Actions::RetournerChateau);
    EXPECT_EQ(p.Objet_NombreType(Dague), 0);

    p.Arreter();
    p.DansMaison = false;
    p.DansChateau = true;
    IA().Executer_IA(0);
    EXPECT_FALSE(p.Inventaire_Plein());
    EXPECT_EQ(p.Objet_NombreType(Potion), p.Nombre_Objets_Inventaire() - 1);
    EXPECT_EQ(p.Definir_Argent(), 500 + P().Objet_PrixVente(Potion));

    p.Arreter();
    p.DansChateau = false;
    p.DansMaison = true;
    for (int tour = 0; tour < 2 && p.Objet_NombreType(Dague) == 0; ++tour) IA().Executer_IA(0);
    EXPECT_EQ(p.Objet_NombreType(Dague), 1);
    EXPECT_EQ(atelier.Stock_Objets(0), 0.0);
}

// An armourer wants a dagger, has what it costs, and its shelves are full
// of its other items: no room to make it, so it waited at home for a
// passer-by to buy. It takes down one of what its shelves hold most of,
// and makes the dagger.
TEST_F(ExecuteurIA, DesEtageresPleinesFontPlaceALObjetVoulu) {
    ClsJeuBatiment& atelier = Armurier_Qui_Veut_Une_Dague(0);
    const std::int16_t n = P().Batiment_NombreObjetsFabriques(atelier.TypeBatiment);
    ASSERT_GE(n, 2);
    for (std::int16_t s = 1; s < n; ++s) atelier.Stock_Objets(s, 1);
    atelier.Stock_Objets(1, 3);
    atelier.MaxStock = atelier.Definir_Stock();
    ClsJeuPerso& p = Perso(0);
    p.Definir_Argent(0);
    for (std::int32_t r = 0; r < P().NombreRessources; ++r)
        p.Definir_Ressources(r, P().Objet_PrixRessources(P().Batiment_ObjetFabrique(atelier.TypeBatiment, 0), r));
    IA().ObjetVoulu[0] = Dague;
    IA().QuantiteVoulue[0] = 1;
    IA().TypeMaisonVoulue[0] = atelier.TypeBatiment;
    const double stock = atelier.Definir_Stock();
    IA().Executer_IA(0);
    EXPECT_EQ(atelier.Definir_Stock(), stock - 1.0);
    EXPECT_EQ(atelier.Stock_Objets(1), 2.0) << "the item it has most of";
    p.Arreter();
    IA().Executer_IA(0);
    EXPECT_EQ(p.Action, Actions::Fabriquer);
}

// A pending resource beyond what the character can carry: with a full load
// it stood at the deposit, a full bag harvesting nothing, for good. A full
// load meets the goal.
TEST_F(ExecuteurIA, UneChargePleineRemplitLeBesoin) {
    Peupler(1);
    Gisement(BuissonDeBaies, 600, 100);
    Script(0, "Travailler");
    ClsJeuPerso& p = Perso(0);
    const double plein = p.Definir_MaxRessources(Baies);
    p.Definir_Ressources(Baies, plein);
    IA().RessourceVoulue[0] = Baies;
    IA().QuantiteVoulue[0] = static_cast<std::int16_t>(plein + 7);
    IA().Executer_IA(0);
    EXPECT_EQ(IA().RessourceVoulue[0], -1);
}

// An armourer too poor to buy a dagger, at home, a dagger on its own shelf:
// it was sent home, where it stood, at every turn, for ever. It takes it.
TEST_F(ExecuteurIA, ObjetDeSonEtagerePrisSansLeSou) {
    ClsJeuBatiment& atelier = Armurier_Qui_Veut_Une_Dague(1);
    ClsJeuPerso& p = Perso(0);
    p.Definir_Argent(0);
    p.Arreter();
    IA().Executer_IA(0);
    EXPECT_EQ(p.Objet_NombreType(Dague), 1);
    EXPECT_EQ(atelier.Stock_Objets(0), 0.0);
    EXPECT_EQ(p.Definir_Argent(), 0.0);
}
