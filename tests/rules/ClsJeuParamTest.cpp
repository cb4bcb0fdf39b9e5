// The rules database (ClsJeuParam): its fields and accessors, common and
// race items, indices out of its tables, and the default data loading.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>

#include "platform/DossierJeu.h"
#include "platform/ErreurFichier.h"
#include "rules/ClsJeuParam.h"
#include "rules/ModRandom.h"
#include "tests/Outils.h"

namespace {

namespace fs = std::filesystem;

// Checks the rules database ClsJeuParam against a small hand-written fixture folder and against
// the game's default data. A database is built on a DossierJeu and filled by calling Init for
// stages 0 through 7 in increasing order, which ChargerTout does. The tests then read the public
// counters and fields and the indexed accessors, and compare each with the value the fixture
// implies. Three case tables pair a label with a reading lambda and an expected value, so one loop
// checks many accessors and names the one that fails. Further tests cover race item lists, race
// lookup by name, alphabetical bestiary order, out-of-range indices, the random choice of a
// building's raw material and the independence of two databases.
void ChargerTout(ClsJeuParam& p) {
    // Every stage from 0 to 7 inclusive is run once, in increasing order. Every value checked by
    // the Regles tests is read only after all eight calls. Before them the counters still hold
    // their initial values, as AvantChargement shows.
    for (std::int16_t etape = 0; etape <= 7; ++etape) p.Init(etape);
}

// The small hand-written rules set of tests/fixtures/regles_base, loaded
// through all eight stages.
struct Regles : ::testing::Test {
    // Members are constructed in declaration order, so dossier exists before p is built on it two
    // lines below. Swapping the two declarations would hand p a folder object that is not yet
    // constructed.
    DossierJeu dossier{Fixtures() / "regles_base"};
    // The database is constructed empty here. Nothing is read from the folder until SetUp calls
    // Init for each stage.
    ClsJeuParam p{dossier};
    // ASSERT_NO_THROW makes any exception from a stage a fatal failure inside SetUp. GoogleTest
    // then skips the test body, so no accessor is checked against a half-loaded database.
    void SetUp() override { ASSERT_NO_THROW(ChargerTout(p)); }
};

// One numeric check: a label, a reader and the expected value. The lambdas in the tables take
// auto&, which deduces const ClsJeuParam& here, so every accessor listed in a table has to be
// callable on a const object.
struct CasNombre {
    // Label streamed after a failed expectation, so the report names the accessor and arguments
    // that disagreed.
    const char* quoi;
    // The result is converted to double whatever the accessor returns. Integer, boolean and float
    // values all widen, and float ones pick up the small binary error that AccesseursNombres
    // tolerates.
    std::function<double(const ClsJeuParam&)> lire;
    // Written as a double literal or as an integer that converts exactly. Float literals such as
    // 0.6f keep their float rounding when stored here.
    double attendu;
};
// Same shape as CasNombre for text accessors, compared exactly as std::string.
struct CasTexte {
    const char* quoi;
    // Returns by value, so the lambda can give back a temporary built by the accessor.
    std::function<std::string(const ClsJeuParam&)> lire;
    // Held as std::string so that the comparison is of contents, byte by byte, and not of pointers
    // to literals.
    std::string attendu;
};

}  // namespace

// Builds a database on the fixture folder but never loads it, to pin down the state before the
// first Init call.
TEST(JeuParam, AvantChargement) {
    DossierJeu dossier{Fixtures() / "regles_base"};
    ClsJeuParam p(dossier);
    // The item count starts at -1, while the other counts checked here start at 0.
    EXPECT_EQ(p.NombreTypesObjets, -1);
    // No race exists before loading.
    EXPECT_EQ(p.NombreRaces, 0);
    p.Init(8);  // any other stage does nothing
    p.Init(-1);
    // After the two out-of-range stages the era count is still 0, so neither of them read any
    // table.
    EXPECT_EQ(p.NombreEpoques, 0);
    // Asking for item 0 before any item table exists gives an empty name rather than an error.
    EXPECT_EQ(p.Objet_Nom(0), "");
}

// Checks the public fields set by the eight stages. Many of them are the Persos defaults that
// races without their own value take later in AccesseursNombres.
TEST_F(Regles, ChampsPublics) {
    // Effect references are written 1-based in the file and stored 0-based: EffetMaisonEnFeu=3
    // reads back as 2, a written 0 becomes -1 for none, and an absent key also gives -1. The race
    // counts say that two of the five races are playable. JouerToutesLesRaces reads 0, meaning
    // false, through the double conversion.
    const CasNombre cas[] = {
        {"CoefficientAchat", [](auto& p) { return p.CoefficientAchat; }, 1.5},
        {"PersosNombreApparences", [](auto& p) { return p.PersosNombreApparences; }, 6},
        {"PersosLargeurDefaut", [](auto& p) { return p.PersosLargeurDefaut; }, 24},
        {"PersosHauteurDefaut", [](auto& p) { return p.PersosHauteurDefaut; }, 32},
        {"PersosMaxVie", [](auto& p) { return p.PersosMaxVie; }, 100},
        {"PersosMaxEnergie", [](auto& p) { return p.PersosMaxEnergie; }, 90},
        {"PersosMaxMagie", [](auto& p) { return p.PersosMaxMagie; }, 40},
        {"PersosMaxMoral", [](auto& p) { return p.PersosMaxMoral; }, 80},
        {"PersosNiveauSpecialesDepart", [](auto& p) { return p.PersosNiveauSpecialesDepart; }, 2},
        {"PersosMaxRessources", [](auto& p) { return p.PersosMaxRessources; }, 50},
        {"PersosNiveauServicesDepart", [](auto& p) { return p.PersosNiveauServicesDepart; }, 3},
        {"PersosNiveauObjetsDepart", [](auto& p) { return p.PersosNiveauObjetsDepart; }, 4},
        {"PersosAttaque", [](auto& p) { return p.PersosAttaque; }, 11},
        {"PersosPorteeAttaque", [](auto& p) { return p.PersosPorteeAttaque; }, 12},
        {"PersosDefense", [](auto& p) { return p.PersosDefense; }, 13},
        {"PersosVitesse", [](auto& p) { return p.PersosVitesse; }, 5},
        {"PersosNombreObjetsEquipes", [](auto& p) { return p.PersosNombreObjetsEquipes; }, 10},
        {"PersosNombreObjetsInventaire", [](auto& p) { return p.PersosNombreObjetsInventaire; }, 12},
        {"NombreEpoques", [](auto& p) { return p.NombreEpoques; }, 4},
        {"NombreCompetencesSpeciales", [](auto& p) { return p.NombreCompetencesSpeciales; }, 4},
        {"NombreRessources", [](auto& p) { return p.NombreRessources; }, 5},
        {"NombreTerrainRessource", [](auto& p) { return p.NombreTerrainRessource; }, 4},
        {"NombreTypeBatiments", [](auto& p) { return p.NombreTypeBatiments; }, 7},
        // NoEpoque 1, 2, 9, 3, 9, 3, 9 with four eras: the first type no era
        // reaches, counted from type 1, is type 2.
        {"NombreBatimentsConstructibles", [](auto& p) { return p.NombreBatimentsConstructibles; }, 2},
        {"NombrePeuples", [](auto& p) { return p.NombrePeuples; }, 2},
        {"NombreCompetencesObjets", [](auto& p) { return p.NombreCompetencesObjets; }, 2},
        {"NombreTypesObjets", [](auto& p) { return p.NombreTypesObjets; }, 5},
        {"NombreTresors", [](auto& p) { return p.NombreTresors; }, 2},
        {"NombreDecors", [](auto& p) { return p.NombreDecors; }, 2},
        {"NombreServices", [](auto& p) { return p.NombreServices; }, 3},
        {"NombreEffets", [](auto& p) { return p.NombreEffets; }, 5},
        {"EffetMaisonEnFeu 3", [](auto& p) { return p.EffetMaisonEnFeu; }, 2},
        {"EffetMaisonDetruite 0", [](auto& p) { return p.EffetMaisonDetruite; }, -1},
        {"EffetChateauDetruit absent", [](auto& p) { return p.EffetChateauDetruit; }, -1},
        {"NombreRaces", [](auto& p) { return p.NombreRaces; }, 5},
        {"NombreRacesJouables", [](auto& p) { return p.NombreRacesJouables; }, 2},
        {"ChancesRaceAleatoire", [](auto& p) { return p.ChancesRaceAleatoire; }, 0.25},
        {"JouerToutesLesRaces", [](auto& p) { return p.JouerToutesLesRaces; }, 0},
    };
    // EXPECT_DOUBLE_EQ allows only a few units in the last place. That works here because every
    // expected value, such as 1.5, 0.25 or a whole number, is exact in binary and comes from the
    // same file text.
    for (const auto& c : cas) EXPECT_DOUBLE_EQ(c.lire(p), c.attendu) << c.quoi;
}

// Text accessors give back the stored string, even for numeric entries such as "250", "0.25" or
// "-1". The float formatting and the 0-based references of the number accessors are therefore not
// applied to them.
TEST_F(Regles, AccesseursTextes) {
    // Item indices do not follow file order: index 2 is the first item header in the file.
    // Objet_Image falls back to the item's name when no Image key is given, as item 0 shows. An
    // absent monster script, like that of the second monster of people 1, reads as an empty
    // string. Race names switch between masculine and feminine and between singular and plural
    // with the two flags. Race -1 has no name.
    const CasTexte cas[] = {
        {"Epoque_Nom(1)", [](auto& p) { return p.Epoque_Nom(1); }, "Âge de la pierre"},
        {"Epoque_BonusVieChateau(1)", [](auto& p) { return p.Epoque_BonusVieChateau(1); }, "250"},
        {"Speciales_NomCompetences(3)", [](auto& p) { return p.Speciales_NomCompetences(3); }, "Marchander"},
        {"Ressources_Nom(2)", [](auto& p) { return p.Ressources_Nom(2); }, "Bois"},
        {"Ressources_NomCompetence(4)", [](auto& p) { return p.Ressources_NomCompetence(4); }, "Empennage"},
        {"TerrainRessources_Nom(1)", [](auto& p) { return p.TerrainRessources_Nom(1); }, "Buisson"},
        {"Batiment_Nom(3)", [](auto& p) { return p.Batiment_Nom(3); }, "Scierie"},
        {"Batiment_Metier(1, M)", [](auto& p) { return p.Batiment_Metier(1, false); }, "Artisan"},
        {"Batiment_Metier(1, F)", [](auto& p) { return p.Batiment_Metier(1, true); }, "Artisane"},
        {"Batiment_Description(0)", [](auto& p) { return p.Batiment_Description(0); }, "Un abri de branches."},
        {"Peuples_Nom(1)", [](auto& p) { return p.Peuples_Nom(1); }, "Peaux-Vertes"},
        {"Peuples_MonstreFichierIA(1, 0)", [](auto& p) { return p.Peuples_MonstreFichierIA(1, 0); }, "orque.ia"},
        {"Peuples_MonstreFichierIA(1, 1)", [](auto& p) { return p.Peuples_MonstreFichierIA(1, 1); }, ""},
        {"Peuples_NomChateau(0)", [](auto& p) { return p.Peuples_NomChateau(0); }, "Manoir"},
        {"CompetenceObjet_Nom(1)", [](auto& p) { return p.CompetenceObjet_Nom(1); }, "Arcs"},
        // Tabs and blanks around a key, "=" inside a value.
        {"Objet_Nom(0)", [](auto& p) { return p.Objet_Nom(0); }, "Épée courte"},
        {"Objet_NomPluriel(0)", [](auto& p) { return p.Objet_NomPluriel(0); }, "Épées courtes"},
        {"Objet_Description(0)", [](auto& p) { return p.Objet_Description(0); }, "Dégâts = 4 à 6"},
        {"Objet_Image(0) sans Image", [](auto& p) { return p.Objet_Image(0); }, "Épée courte"},
        {"Objet_Image(3)", [](auto& p) { return p.Objet_Image(3); }, "potion_rouge"},
        // "nom = minuscule" follows Nom: keys are compared with their case.
        {"Objet_Nom(3)", [](auto& p) { return p.Objet_Nom(3); }, "Potion de vie"},
        {"Objet_Nom(2) (premier en-tête du fichier)", [](auto& p) { return p.Objet_Nom(2); }, "Bouclier"},
        {"Objet_Nom(1)", [](auto& p) { return p.Objet_Nom(1); }, "Amulette d'ombre"},
        {"Objet_Nom(4)", [](auto& p) { return p.Objet_Nom(4); }, "Arc long"},
        {"Tresor_Nom(1)", [](auto& p) { return p.Tresor_Nom(1); }, "Coffre"},
        {"Decor_Nom(0)", [](auto& p) { return p.Decor_Nom(0); }, "Chêne"},
        {"Decor_Image(1)", [](auto& p) { return p.Decor_Image(1); }, "rocher"},
        {"Service_Nom(1)", [](auto& p) { return p.Service_Nom(1); }, "Résurrection"},
        {"Service_Description(2)", [](auto& p) { return p.Service_Description(2); }, "Soigne contre paiement."},
        {"Service_VitesseCreation(1)", [](auto& p) { return p.Service_VitesseCreation(1); }, "0.25"},
        {"Service_MatierePremiere(2)", [](auto& p) { return p.Service_MatierePremiere(2); }, "2"},
        {"Service_QuantiteMatierePremiere(2)", [](auto& p) { return p.Service_QuantiteMatierePremiere(2); }, "0.75"},
        {"Service_NomCompetence(2)", [](auto& p) { return p.Service_NomCompetence(2); }, "Herboristerie"},
        {"Service_CoefExp(2)", [](auto& p) { return p.Service_CoefExp(2); }, "1.25"},
        {"Service_Effet(2)", [](auto& p) { return p.Service_Effet(2); }, "4"},
        {"Service_Effet(1)", [](auto& p) { return p.Service_Effet(1); }, "-1"},
        {"Effet_Nom(1)", [](auto& p) { return p.Effet_Nom(1); }, "Éclat"},
        {"Effet_Fichier(2)", [](auto& p) { return p.Effet_Fichier(2); }, "feu"},
        {"Effet_Son(0)", [](auto& p) { return p.Effet_Son(0); }, "coup.wav"},
        {"Race_Nom(0)", [](auto& p) { return p.Race_Nom(0); }, "Orque"},
        {"Race_Nom(0, F)", [](auto& p) { return p.Race_Nom(0, true); }, "Orque femelle"},
        {"Race_Nom(0, M, pluriel)", [](auto& p) { return p.Race_Nom(0, false, true); }, "Orques"},
        {"Race_Nom(0, F, pluriel)", [](auto& p) { return p.Race_Nom(0, true, true); }, "Orques femelles"},
        {"Race_Nom(-1)", [](auto& p) { return p.Race_Nom(-1); }, ""},
        {"Race_Description(0)", [](auto& p) { return p.Race_Description(0); }, "Brutal et robuste."},
        {"Race_CheminApparence(1)", [](auto& p) { return p.Race_CheminApparence(1); }, "elfe_h"},
        {"Race_CheminApparence(1, F)", [](auto& p) { return p.Race_CheminApparence(1, true); }, "elfe_f"},
        {"Race_IA_Fichier(0)", [](auto& p) { return p.Race_IA_Fichier(0); }, "orque.ia"},
    };
    // Exact comparison of the bytes. Accented names such as "Âge de la pierre" match only when the
    // database keeps the file's bytes unchanged.
    for (const auto& c : cas) EXPECT_EQ(c.lire(p), c.attendu) << c.quoi;
}

// Numeric accessors over every table, grouped by table, each read on the fully loaded fixture.
TEST_F(Regles, AccesseursNombres) {
    // References to other rows are stored 0-based, and -1 stands for none. Flags read back as 0 or
    // 1. Missing race values take the Persos fields: race 0 has no Vie, so Race_Vie(0) is 100, the
    // same as PersosMaxVie, and Race_Largeur(0) is 24, the same as PersosLargeurDefaut. An effect
    // step duration that is 0 or absent reads as 1.0. A negative item index reads 0 for flags such
    // as Objet_Unique.
    const CasNombre cas[] = {
        // Eras
        {"Epoque_ChateauxRessourcesDepart(1)", [](auto& p) { return p.Epoque_ChateauxRessourcesDepart(1); }, 300.5},
        {"Epoque_PersosRessourcesDepart(1)", [](auto& p) { return p.Epoque_PersosRessourcesDepart(1); }, 12.25},
        {"Epoque_PersosArgentDepart(0)", [](auto& p) { return p.Epoque_PersosArgentDepart(0); }, 50},
        // Resources: references written 1-based, stored 0-based
        {"Ressources_VitesseExtraction(0)", [](auto& p) { return p.Ressources_VitesseExtraction(0); }, 1.5},
        {"Ressources_TypeMatierePremiere(3)", [](auto& p) { return p.Ressources_TypeMatierePremiere(3); }, 2},
        {"Ressources_TypeMatierePremiere(0)", [](auto& p) { return p.Ressources_TypeMatierePremiere(0); }, -1},
        {"Ressources_QuantiteMatierePremiere(3)", [](auto& p) { return p.Ressources_QuantiteMatierePremiere(3); }, 2},
        {"Ressources_PrixVente(3)", [](auto& p) { return p.Ressources_PrixVente(3); }, 9},
        {"Ressources_NecessairePourConstruire(2)", [](auto& p) { return p.Ressources_NecessairePourConstruire(2); }, 1},
        {"Ressources_NecessairePourConstruire(0)", [](auto& p) { return p.Ressources_NecessairePourConstruire(0); }, 0},
        {"Ressources_NecessairePourAttaquer(4)", [](auto& p) { return p.Ressources_NecessairePourAttaquer(4); }, 1},
        {"Ressources_NecessairePourAttaquer(2)", [](auto& p) { return p.Ressources_NecessairePourAttaquer(2); }, 0},
        {"Ressources_Recoltable(1)", [](auto& p) { return p.Ressources_Recoltable(1); }, 1},
        {"Ressources_Recoltable(3)", [](auto& p) { return p.Ressources_Recoltable(3); }, 0},
        {"Ressources_Recoltable(-1)", [](auto& p) { return p.Ressources_Recoltable(-1); }, 0},
        // Deposit types 0 and 3 both yield resource 1: the last one is kept.
        {"Ressources_TypeTerrainRessource(1)", [](auto& p) { return p.Ressources_TypeTerrainRessource(1); }, 3},
        {"Ressources_TypeTerrainRessource(0)", [](auto& p) { return p.Ressources_TypeTerrainRessource(0); }, 1},
        {"Ressources_TypeTerrainRessource(3)", [](auto& p) { return p.Ressources_TypeTerrainRessource(3); }, 0},
        {"Ressources_Mangeable(0)", [](auto& p) { return p.Ressources_Mangeable(0); }, 1},
        {"Ressources_Mangeable(2)", [](auto& p) { return p.Ressources_Mangeable(2); }, 0},
        {"Ressources_GainVie(0)", [](auto& p) { return p.Ressources_GainVie(0); }, 3},
        {"Ressources_GainEnergie(1)", [](auto& p) { return p.Ressources_GainEnergie(1); }, 5},
        {"Ressources_GainMagie(1)", [](auto& p) { return p.Ressources_GainMagie(1); }, 0.25},
        {"Ressources_GainMoral(0)", [](auto& p) { return p.Ressources_GainMoral(0); }, 0.5},
        {"Ressources_Epoque(3)", [](auto& p) { return p.Ressources_Epoque(3); }, 3},
        {"Ressources_Epoque(0)", [](auto& p) { return p.Ressources_Epoque(0); }, 0},
        {"TerrainRessources_TypeRessource(0)", [](auto& p) { return p.TerrainRessources_TypeRessource(0); }, 1},
        {"TerrainRessources_TypeRessource(1)", [](auto& p) { return p.TerrainRessources_TypeRessource(1); }, 0},
        {"TerrainRessources_Quantite(1)", [](auto& p) { return p.TerrainRessources_Quantite(1); }, 25.5},
        // Buildings
        {"Batiment_Prix(0, 2)", [](auto& p) { return p.Batiment_Prix(0, 2); }, 20},
        {"Batiment_Prix(1, 3)", [](auto& p) { return p.Batiment_Prix(1, 3); }, 10},
        {"Batiment_Prix(0, 0)", [](auto& p) { return p.Batiment_Prix(0, 0); }, 0},
        {"Batiment_MaxVie(1)", [](auto& p) { return p.Batiment_MaxVie(1); }, 500},
        {"Batiment_RessourceFabrique(0) 0", [](auto& p) { return p.Batiment_RessourceFabrique(0); }, -1},
        {"Batiment_RessourceFabrique(3)", [](auto& p) { return p.Batiment_RessourceFabrique(3); }, 3},
        {"Batiment_NombreObjetsFabriques(1)", [](auto& p) { return p.Batiment_NombreObjetsFabriques(1); }, 3},
        {"Batiment_NombreObjetsFabriques(0)", [](auto& p) { return p.Batiment_NombreObjetsFabriques(0); }, 0},
        {"Batiment_ObjetFabrique(1, 0)", [](auto& p) { return p.Batiment_ObjetFabrique(1, 0); }, 0},
        {"Batiment_ObjetFabrique(1, 2)", [](auto& p) { return p.Batiment_ObjetFabrique(1, 2); }, 2},
        {"Batiment_ObjetFabrique(5, 1)", [](auto& p) { return p.Batiment_ObjetFabrique(5, 1); }, 3},
        {"Batiment_ObjetFabrique(0, 0) sans liste", [](auto& p) { return p.Batiment_ObjetFabrique(0, 0); }, -1},
        {"Batiment_Magasin(3)", [](auto& p) { return p.Batiment_Magasin(3); }, 1},
        {"Batiment_Fabrique(1)", [](auto& p) { return p.Batiment_Fabrique(1); }, 1},
        {"Batiment_Fabrique(0)", [](auto& p) { return p.Batiment_Fabrique(0); }, 0},
        {"Batiment_Service(2)", [](auto& p) { return p.Batiment_Service(2); }, 1},
        {"Batiment_Service(4)", [](auto& p) { return p.Batiment_Service(4); }, 2},
        {"Batiment_Service(0) 0", [](auto& p) { return p.Batiment_Service(0); }, 0},
        {"Batiment_MaxStockVente(1)", [](auto& p) { return p.Batiment_MaxStockVente(1); }, 20.5},
        {"Batiment_Niveau(1)", [](auto& p) { return p.Batiment_Niveau(1); }, 2},
        {"Batiment_NoEpoque(1)", [](auto& p) { return p.Batiment_NoEpoque(1); }, 2},
        {"Batiment_NoEpoque(2)", [](auto& p) { return p.Batiment_NoEpoque(2); }, 9},
        {"Batiment_Largeur(0)", [](auto& p) { return p.Batiment_Largeur(0); }, 64},
        {"Batiment_Hauteur(0)", [](auto& p) { return p.Batiment_Hauteur(0); }, 48},
        {"Batiment_EntreePositionX(1)", [](auto& p) { return p.Batiment_EntreePositionX(1); }, 40},
        {"Batiment_EntreePositionY(1)", [](auto& p) { return p.Batiment_EntreePositionY(1); }, 60},
        {"Batiment_NombreEtapeFabrication(1)", [](auto& p) { return p.Batiment_NombreEtapeFabrication(1); }, 4},
        {"Batiment_NombreEtapeAnimation(0)", [](auto& p) { return p.Batiment_NombreEtapeAnimation(0); }, 2},
        {"Batiment_ApparencePerso(1)", [](auto& p) { return p.Batiment_ApparencePerso(1); }, 2},
        // Peoples
        {"Peuples_NombreMonstres(0)", [](auto& p) { return p.Peuples_NombreMonstres(0); }, 0},
        {"Peuples_NombreMonstres(1)", [](auto& p) { return p.Peuples_NombreMonstres(1); }, 2},
        {"Peuples_MonstreIndice(1, 0)", [](auto& p) { return p.Peuples_MonstreIndice(1, 0); }, 0},
        {"Peuples_MonstreIndice(1, 1)", [](auto& p) { return p.Peuples_MonstreIndice(1, 1); }, 4},
        {"Peuples_MonstreIndice(0, 0) sans monstres", [](auto& p) { return p.Peuples_MonstreIndice(0, 0); }, -1},
        {"Peuples_MonstreChance(1, 0)", [](auto& p) { return p.Peuples_MonstreChance(1, 0); }, 0.6f},
        {"Peuples_MonstreChance(1, 1)", [](auto& p) { return p.Peuples_MonstreChance(1, 1); }, 0.4f},
        {"Peuples_ChateauMaxVie(0)", [](auto& p) { return p.Peuples_ChateauMaxVie(0); }, 2000},
        {"Peuples_ChateauLargeur(0)", [](auto& p) { return p.Peuples_ChateauLargeur(0); }, 128},
        {"Peuples_ChateauHauteur(1)", [](auto& p) { return p.Peuples_ChateauHauteur(1); }, 80},
        {"Peuples_ChateauEntreePositionX(0)", [](auto& p) { return p.Peuples_ChateauEntreePositionX(0); }, 60},
        {"Peuples_ChateauEntreePositionY(0)", [](auto& p) { return p.Peuples_ChateauEntreePositionY(0); }, 90},
        // Item competences, treasures, scenery, services, effects
        {"CompetenceObjet_Numero(1)", [](auto& p) { return p.CompetenceObjet_Numero(1); }, 9},
        {"Tresor_ValeurMin(0)", [](auto& p) { return p.Tresor_ValeurMin(0); }, 10},
        {"Decor_Largeur(0)", [](auto& p) { return p.Decor_Largeur(0); }, 32},
        {"Decor_Hauteur(0)", [](auto& p) { return p.Decor_Hauteur(0); }, 64},
        {"Decor_NombreEtapeAnimation(0)", [](auto& p) { return p.Decor_NombreEtapeAnimation(0); }, 4},
        {"Decor_NombreEtapeAnimation(1)", [](auto& p) { return p.Decor_NombreEtapeAnimation(1); }, 0},
        {"Service_Prix(2)", [](auto& p) { return p.Service_Prix(2); }, 15.75},
        {"Service_Coefficient(1)", [](auto& p) { return p.Service_Coefficient(1); }, 1.2},
        {"Effet_Largeur(0)", [](auto& p) { return p.Effet_Largeur(0); }, 32},
        {"Effet_Hauteur(2)", [](auto& p) { return p.Effet_Hauteur(2); }, 64},
        {"Effet_NombreEtapes(4)", [](auto& p) { return p.Effet_NombreEtapes(4); }, 6},
        {"Effet_DureeEtape(0)", [](auto& p) { return p.Effet_DureeEtape(0); }, 0.1},
        {"Effet_DureeEtape(1) 0", [](auto& p) { return p.Effet_DureeEtape(1); }, 1.0},
        {"Effet_DureeEtape(2) absente", [](auto& p) { return p.Effet_DureeEtape(2); }, 1.0},
        // Items (file order 3, 1, 2, 4, 5)
        {"Objet_Secret(1)", [](auto& p) { return p.Objet_Secret(1); }, 1},
        {"Objet_Unique(0)", [](auto& p) { return p.Objet_Unique(0); }, 1},
        {"Objet_Unique(-1)", [](auto& p) { return p.Objet_Unique(-1); }, 0},
        {"Objet_Indestructible(1)", [](auto& p) { return p.Objet_Indestructible(1); }, 1},
        {"Objet_Inseparable(1)", [](auto& p) { return p.Objet_Inseparable(1); }, 1},
        {"Objet_Categorie(2)", [](auto& p) { return p.Objet_Categorie(2); }, 2},
        {"Objet_Categorie(4)", [](auto& p) { return p.Objet_Categorie(4); }, 1},
        {"Objet_Competence(0) 1", [](auto& p) { return p.Objet_Competence(0); }, 0},
        {"Objet_Competence(3) 0", [](auto& p) { return p.Objet_Competence(3); }, -1},
        {"Objet_Competence(2) absente", [](auto& p) { return p.Objet_Competence(2); }, 0},
        {"Objet_PrixRessources(0, 2) indice entre blancs", [](auto& p) { return p.Objet_PrixRessources(0, 2); }, 5},
        {"Objet_PrixRessources(0, 3)", [](auto& p) { return p.Objet_PrixRessources(0, 3); }, 2},
        {"Objet_PrixRessources(2, 2)", [](auto& p) { return p.Objet_PrixRessources(2, 2); }, 4},
        {"Objet_DureeFabrication(0)", [](auto& p) { return p.Objet_DureeFabrication(0); }, 12},
        {"Objet_PrixVente(0)", [](auto& p) { return p.Objet_PrixVente(0); }, 30},
        {"Objet_BonusVie(2)", [](auto& p) { return p.Objet_BonusVie(2); }, 1},
        {"Objet_BonusEnergie(2)", [](auto& p) { return p.Objet_BonusEnergie(2); }, 2},
        {"Objet_BonusMagie(2)", [](auto& p) { return p.Objet_BonusMagie(2); }, 3},
        {"Objet_BonusMoral(2)", [](auto& p) { return p.Objet_BonusMoral(2); }, 4},
        {"Objet_BonusAttaque(0)", [](auto& p) { return p.Objet_BonusAttaque(0); }, 4},
        {"Objet_BonusPorteeAttaque(4)", [](auto& p) { return p.Objet_BonusPorteeAttaque(4); }, 6},
        {"Objet_EffetAttaque(0)", [](auto& p) { return p.Objet_EffetAttaque(0); }, 3},
        {"Objet_SurfaceAttaque(0)", [](auto& p) { return p.Objet_SurfaceAttaque(0); }, 3},
        {"Objet_BonusDefense(2)", [](auto& p) { return p.Objet_BonusDefense(2); }, 5},
        {"Objet_BonusDeplacement(2)", [](auto& p) { return p.Objet_BonusDeplacement(2); }, -1},
        {"Objet_BonusCompetencesSpeciales(0, 2)", [](auto& p) { return p.Objet_BonusCompetencesSpeciales(0, 2); }, 2},
        {"Objet_BonusCompetencesRessources(0, 2)", [](auto& p) { return p.Objet_BonusCompetencesRessources(0, 2); }, 1},
        // Key 2 is the competence of the second service row, at position 0.
        {"Objet_BonusCompetencesServices(0, 0)", [](auto& p) { return p.Objet_BonusCompetencesServices(0, 0); }, 7},
        {"Objet_BonusCompetencesObjets(0, 0)", [](auto& p) { return p.Objet_BonusCompetencesObjets(0, 0); }, 3},
        {"Objet_BonusArmure(2)", [](auto& p) { return p.Objet_BonusArmure(2); }, 2},
        {"Objet_BonusMaxRessources(2)", [](auto& p) { return p.Objet_BonusMaxRessources(2); }, 10},
        {"Objet_BonusVitesseRegenerationVie(2)", [](auto& p) { return p.Objet_BonusVitesseRegenerationVie(2); }, 0.5},
        {"Objet_BonusVitesseRegenerationEnergie(2)", [](auto& p) { return p.Objet_BonusVitesseRegenerationEnergie(2); },
         0.25},
        {"Objet_BonusVitesseRegenerationMagie(2)", [](auto& p) { return p.Objet_BonusVitesseRegenerationMagie(2); },
         0.125},
        {"Objet_BonusVitesseRegenerationMoral(2)", [](auto& p) { return p.Objet_BonusVitesseRegenerationMoral(2); }, 2},
        {"Objet_PerteVie(3)", [](auto& p) { return p.Objet_PerteVie(3); }, 1},
        {"Objet_PerteEnergie(4)", [](auto& p) { return p.Objet_PerteEnergie(4); }, 0.5},
        {"Objet_PerteMagie(4)", [](auto& p) { return p.Objet_PerteMagie(4); }, 0.25},
        {"Objet_PerteMoral(4)", [](auto& p) { return p.Objet_PerteMoral(4); }, 0.125},
        {"Objet_PerteArgent(3)", [](auto& p) { return p.Objet_PerteArgent(3); }, 5},
        {"Objet_PerteRessourceIndice(4)", [](auto& p) { return p.Objet_PerteRessourceIndice(4); }, 4},
        {"Objet_PerteRessourceIndice(0) absente", [](auto& p) { return p.Objet_PerteRessourceIndice(0); }, -1},
        {"Objet_PerteRessourceQuantite(4)", [](auto& p) { return p.Objet_PerteRessourceQuantite(4); }, 1},
        {"Objet_ApparencePerso(1)", [](auto& p) { return p.Objet_ApparencePerso(1); }, 3},
        {"Objet_ChangerApparencePerso(1)", [](auto& p) { return p.Objet_ChangerApparencePerso(1); }, 1},
        {"Objet_Utilisable(3)", [](auto& p) { return p.Objet_Utilisable(3); }, 1},
        {"Objet_UtilisationUnique(3)", [](auto& p) { return p.Objet_UtilisationUnique(3); }, 1},
        {"Objet_UtilisationMort(3)", [](auto& p) { return p.Objet_UtilisationMort(3); }, 1},
        {"Objet_Experience(3)", [](auto& p) { return p.Objet_Experience(3); }, 2.5},
        {"Objet_Invocation(4)", [](auto& p) { return p.Objet_Invocation(4); }, 1},
        {"Objet_Invocation(0) absente", [](auto& p) { return p.Objet_Invocation(0); }, -1},
        {"Objet_Quantite(3)", [](auto& p) { return p.Objet_Quantite(3); }, 1},
        {"Objet_GainVie(3)", [](auto& p) { return p.Objet_GainVie(3); }, 25.5},
        {"Objet_GainEnergie(3)", [](auto& p) { return p.Objet_GainEnergie(3); }, 10},
        {"Objet_GainMagie(3)", [](auto& p) { return p.Objet_GainMagie(3); }, 5},
        {"Objet_GainMoral(3)", [](auto& p) { return p.Objet_GainMoral(3); }, 2},
        {"Objet_GainArgent(3)", [](auto& p) { return p.Objet_GainArgent(3); }, 1.5},
        {"Objet_GainRessource(3, 1)", [](auto& p) { return p.Objet_GainRessource(3, 1); }, 3.5},
        {"Objet_Resurrection(3)", [](auto& p) { return p.Objet_Resurrection(3); }, 2},
        {"Objet_SelfResurrection(3)", [](auto& p) { return p.Objet_SelfResurrection(3); }, -1},
        {"Objet_SelfResurrection(0)", [](auto& p) { return p.Objet_SelfResurrection(0); }, 0},
        {"Objet_PrixTalents(0)", [](auto& p) { return p.Objet_PrixTalents(0); }, 8},
        // Item eras. Made by types 1 (era 2) and 5 (era 3): the first decides.
        {"Objet_Epoque(2) fabriqué", [](auto& p) { return p.Objet_Epoque(2); }, 2},
        // Same, but it also costs planks, whose file era is 4.
        {"Objet_Epoque(0) ressource", [](auto& p) { return p.Objet_Epoque(0); }, 4},
        {"Objet_Epoque(1) secret", [](auto& p) { return p.Objet_Epoque(1); }, -1},
        {"Objet_Epoque(3) sans coût", [](auto& p) { return p.Objet_Epoque(3); }, 3},
        {"Objet_Epoque(4) non fabriqué", [](auto& p) { return p.Objet_Epoque(4); }, 1},
        // Races, with their defaults
        {"Race_Jouable(1)", [](auto& p) { return p.Race_Jouable(1); }, 1},
        {"Race_Jouable(0)", [](auto& p) { return p.Race_Jouable(0); }, 0},
        {"Race_Largeur(0) défaut", [](auto& p) { return p.Race_Largeur(0); }, 24},
        {"Race_Largeur(1)", [](auto& p) { return p.Race_Largeur(1); }, 20},
        {"Race_Hauteur(0) défaut", [](auto& p) { return p.Race_Hauteur(0); }, 32},
        {"Race_Hauteur(1)", [](auto& p) { return p.Race_Hauteur(1); }, 30},
        {"Race_RestrictionSexe(0, F)", [](auto& p) { return p.Race_RestrictionSexe(0, true); }, 1},
        {"Race_RestrictionSexe(0)", [](auto& p) { return p.Race_RestrictionSexe(0); }, 0},
        {"Race_DefinirApparence(1)", [](auto& p) { return p.Race_DefinirApparence(1); }, 1},
        {"Race_Vie(0) défaut", [](auto& p) { return p.Race_Vie(0); }, 100},
        {"Race_Vie(1)", [](auto& p) { return p.Race_Vie(1); }, 120},
        {"Race_Energie(0) défaut", [](auto& p) { return p.Race_Energie(0); }, 90},
        {"Race_Energie(1)", [](auto& p) { return p.Race_Energie(1); }, 70},
        {"Race_Magie(0) défaut", [](auto& p) { return p.Race_Magie(0); }, 40},
        {"Race_Magie(1)", [](auto& p) { return p.Race_Magie(1); }, 60},
        {"Race_Moral(0) défaut", [](auto& p) { return p.Race_Moral(0); }, 80},
        {"Race_Moral(1)", [](auto& p) { return p.Race_Moral(1); }, 50},
        {"Race_Attaque(0) défaut", [](auto& p) { return p.Race_Attaque(0); }, 11},
        {"Race_Attaque(1)", [](auto& p) { return p.Race_Attaque(1); }, 9},
        {"Race_Defense(0) défaut", [](auto& p) { return p.Race_Defense(0); }, 13},
        {"Race_Defense(1)", [](auto& p) { return p.Race_Defense(1); }, 8},
        {"Race_CoefVie(1) 0.5", [](auto& p) { return p.Race_CoefVie(1); }, 0.5},
        {"Race_CoefVie(0) défaut", [](auto& p) { return p.Race_CoefVie(0); }, 1},
        {"Race_CoefEnergie(1)", [](auto& p) { return p.Race_CoefEnergie(1); }, 1.25},
        {"Race_CoefMagie(1)", [](auto& p) { return p.Race_CoefMagie(1); }, 1},
        {"Race_CoefMoral(1)", [](auto& p) { return p.Race_CoefMoral(1); }, 1},
        {"Race_CoefAttaque(1) absente", [](auto& p) { return p.Race_CoefAttaque(1); }, 1},
        {"Race_CoefDefense(1)", [](auto& p) { return p.Race_CoefDefense(1); }, 1},
        {"Race_VitesseRegenerationVie(0)", [](auto& p) { return p.Race_VitesseRegenerationVie(0); }, 0.3f},
        // Tireless: 2 in the file, 0.01 whatever the file says.
        {"Race_VitesseRegenerationEnergie(0)", [](auto& p) { return p.Race_VitesseRegenerationEnergie(0); }, 0.01f},
        {"Race_VitesseRegenerationMagie(0)", [](auto& p) { return p.Race_VitesseRegenerationMagie(0); }, 0.1f},
        {"Race_VitesseRegenerationMoral(0)", [](auto& p) { return p.Race_VitesseRegenerationMoral(0); }, 0.01f},
        {"Race_CoefCompSpeciales(1, 1)", [](auto& p) { return p.Race_CoefCompSpeciales(1, 1); }, 1.5},
        {"Race_CoefCompSpeciales(1, 0) défaut", [](auto& p) { return p.Race_CoefCompSpeciales(1, 0); }, 1},
        {"Race_CoefCompRessources(1, 2)", [](auto& p) { return p.Race_CoefCompRessources(1, 2); }, 0.75},
        {"Race_CoefCompServices(1, 0)", [](auto& p) { return p.Race_CoefCompServices(1, 0); }, 2},
        {"Race_CoefCompServices(1, 1) défaut", [](auto& p) { return p.Race_CoefCompServices(1, 1); }, 1},
        {"Race_CoefCompServices(1, 2) dernière", [](auto& p) { return p.Race_CoefCompServices(1, 2); }, 0},
        {"Race_CoefCompObjets(1, 1)", [](auto& p) { return p.Race_CoefCompObjets(1, 1); }, 1.1f},
        {"Race_CoefCompObjets(1, 0) défaut", [](auto& p) { return p.Race_CoefCompObjets(1, 0); }, 1},
        {"Race_Equiper(1)", [](auto& p) { return p.Race_Equiper(1); }, 1},
        {"Race_Parole(1)", [](auto& p) { return p.Race_Parole(1); }, 1},
        {"Race_Experience(1)", [](auto& p) { return p.Race_Experience(1); }, 1},
        {"Race_Volant(3)", [](auto& p) { return p.Race_Volant(3); }, 1},
        {"Race_CommentairesSpecifique(0)", [](auto& p) { return p.Race_CommentairesSpecifique(0); }, 1},
        {"Race_CommentairesSpecifique(1) absente", [](auto& p) { return p.Race_CommentairesSpecifique(1); }, 0},
        {"Race_PorteeAttaque(0)", [](auto& p) { return p.Race_PorteeAttaque(0); }, 2},
        {"Race_EffetAttaque(0)", [](auto& p) { return p.Race_EffetAttaque(0); }, 0},
        {"Race_Armure(0)", [](auto& p) { return p.Race_Armure(0); }, 3},
        {"Race_Vitesse(0) défaut", [](auto& p) { return p.Race_Vitesse(0); }, 5},
        {"Race_Vitesse(1)", [](auto& p) { return p.Race_Vitesse(1); }, 7},
        {"Race_IA_Pacifique(3)", [](auto& p) { return p.Race_IA_Pacifique(3); }, 1},
        {"Race_IA_Manger(1)", [](auto& p) { return p.Race_IA_Manger(1); }, 1},
        {"Race_IA_Temeraire(0)", [](auto& p) { return p.Race_IA_Temeraire(0); }, 1},
        {"Race_IA_Berserk(0)", [](auto& p) { return p.Race_IA_Berserk(0); }, 1},
        {"Race_IA_Incommandable(3)", [](auto& p) { return p.Race_IA_Incommandable(3); }, 1},
        {"Race_IA_Selectionner(1)", [](auto& p) { return p.Race_IA_Selectionner(1); }, 1},
        {"Race_Infatigable(0)", [](auto& p) { return p.Race_Infatigable(0); }, 1},
        {"Race_Kamikaze(0)", [](auto& p) { return p.Race_Kamikaze(0); }, 1},
        {"Race_RestaurationComplete(1)", [](auto& p) { return p.Race_RestaurationComplete(1); }, 1},
        {"Race_Argent(1)", [](auto& p) { return p.Race_Argent(1); }, 120.5},
        {"Race_Ressources(1, 1)", [](auto& p) { return p.Race_Ressources(1, 1); }, 5.5},
        {"Race_DepartSansRessources(1)", [](auto& p) { return p.Race_DepartSansRessources(1); }, 1},
        {"Race_NombreEquipement(1)", [](auto& p) { return p.Race_NombreEquipement(1); }, 2},
        {"Race_Equipement(1, 0)", [](auto& p) { return p.Race_Equipement(1, 0); }, 0},
        {"Race_Equipement(1, 1)", [](auto& p) { return p.Race_Equipement(1, 1); }, 2},
        {"Race_IndiceBestiaire(0)", [](auto& p) { return p.Race_IndiceBestiaire(0); }, 4},
    };
    // The tolerance of 1e-6 absorbs the float rounding of the accessors that return float. For
    // example, 0.6f widened to double is about 0.6000000238, which is within 2.4e-8 of the
    // expected value 0.6f converted the same way and well within 1e-6 of any exact decimal.
    for (const auto& c : cas) EXPECT_NEAR(c.lire(p), c.attendu, 1e-6) << c.quoi;
}

// The race's own items come first, then the common list of [Races] (file
// items 4 and 3), which a race without NombreObjets gets alone.
TEST_F(Regles, ObjetsCommunsEtObjetsDeRace) {
    // Race 1 lists one item of its own, index 0, and then the two common ones, indices 3 and 2 in
    // that order, for a count of 1 + 2 = 3.
    EXPECT_EQ(p.Race_NombreObjets(1), 3);
    EXPECT_EQ(p.Race_Objet(1, 0), 0);
    // The common list begins right after the race's own items, at position 1.
    EXPECT_EQ(p.Race_Objet(1, 1), 3);
    EXPECT_EQ(p.Race_Objet(1, 2), 2);
    // Race 0 has no item list of its own, so it gets only the two common items, in the same order
    // as for race 1.
    EXPECT_EQ(p.Race_NombreObjets(0), 2);
    // Position 0 of race 0 holds the first common item, not the race's own item 0 as for race 1.
    EXPECT_EQ(p.Race_Objet(0, 0), 3);
    EXPECT_EQ(p.Race_Objet(0, 1), 2);
}

// Race_Indice returns an empty optional when no race matches. Bestiaire_Ordre_Alpha gives the race
// index found at a given alphabetical position.
TEST_F(Regles, IndiceDeRaceEtBestiaire) {
    // Nain is found at index 2.
    EXPECT_EQ(p.Race_Indice("Nain"), std::optional<std::int16_t>(2));
    EXPECT_EQ(p.Race_Indice("Orque"), std::optional<std::int16_t>(0));  // race 4's feminine name comes later
    EXPECT_EQ(p.Race_Indice("Naine"), std::nullopt);                    // feminine names do not count
    // The lower-case spelling finds nothing, so matching on names is case-sensitive.
    EXPECT_EQ(p.Race_Indice("nain"), std::nullopt);
    // Orques, Elfes, Nains, Écorcheurs, gobelins: upper case before lower
    // case, an accented initial after every other letter.
    const std::int16_t attendu[] = {1, 2, 0, 4, 3};
    // The position is streamed on failure, so a wrong entry shows which alphabetical slot it
    // belongs to.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(p.Bestiaire_Ordre_Alpha(i), attendu[i]) << i;
}

// Indices come from files and messages later on: outside a table the
// answer is an empty row, with "none" for references, never a crash.
TEST_F(Regles, IndicesHorsTable) {
    // The values cover a negative index, the smallest 16-bit value, the first index past the five
    // item and five race rows, the first index past the seven building types, a large index and
    // the largest 32-bit value.
    for (std::int32_t i : {-1, -32768, 5, 7, 1000, 2147483647}) {
        // Ten further along, stopping at the largest index (no overflow).
        const std::int32_t loin = i > std::numeric_limits<std::int32_t>::max() - 10 ? i : i + 10;
        // Item and race accessors get i itself. The other tables are probed at loin, ten rows
        // further on: 5 becomes 15, while 2147483647 stays as it is.
        EXPECT_EQ(p.Objet_Nom(i), "") << i;
        // Reference-valued accessors answer -1, meaning none, rather than 0.
        EXPECT_EQ(p.Objet_Invocation(i), -1) << i;
        EXPECT_EQ(p.Objet_Epoque(i), -1) << i;
        // A price outside the table is 0, so an unknown item costs nothing.
        EXPECT_EQ(p.Objet_PrixRessources(i, 0), 0) << i;
        EXPECT_EQ(p.Race_Objet(i, 0), -1) << i;
        // Asking for the feminine plural of a race outside the table gives an empty string, the
        // same as the default form.
        EXPECT_EQ(p.Race_Nom(i, true, true), "") << i;
        EXPECT_EQ(p.Batiment_RessourceFabrique(loin), -1) << i;
        EXPECT_EQ(p.Ressources_TypeMatierePremiere(loin), -1) << i;
        // Text accessors keep the same none convention as text: "-1" for a raw-material reference
        // and "0" for an era's castle life bonus.
        EXPECT_EQ(p.Service_MatierePremiere(loin), "-1") << i;
        EXPECT_EQ(p.Epoque_BonusVieChateau(loin), "0") << i;
        // Only the second index is out of range here: people 1 exists but has just two monsters.
        EXPECT_EQ(p.Peuples_MonstreIndice(1, loin), -1) << i;
        // The bestiary order has five positions, so any position outside 0 to 4 answers -1.
        EXPECT_EQ(p.Bestiaire_Ordre_Alpha(loin), -1) << i;
        // The out-of-range duration matches the default that zero and absent durations get.
        EXPECT_DOUBLE_EQ(p.Effet_DureeEtape(loin), 1.0) << i;
    }
    // Building types outside the table give -1. Whether a draw is taken for them is not checked
    // here.
    ModRandom aleatoire;
    EXPECT_EQ(p.Batiment_TypeMatierePremiere(-1, aleatoire), -1);
    EXPECT_EQ(p.Batiment_TypeMatierePremiere(99, aleatoire), -1);
}

// Which raw material a building uses depends on what it makes and on draws from ModRandom. Each
// draw moves PositionAleatoire on by one, so the position counts the candidate pairs that were
// tried.
TEST_F(Regles, MatierePremiereDesBatiments) {
    ModRandom aleatoire;
    // Starts from a fresh table at position 0, so the draws below follow a known sequence.
    aleatoire.Initialiser_Aleatoire();
    // Workshop: the first pair that costs is (wood, short sword); the fresh
    // table's first draw, 0.533424, is above one half.
    EXPECT_EQ(p.Batiment_TypeMatierePremiere(1, aleatoire), 2);
    // One draw was used, because the first pair was taken at once.
    EXPECT_EQ(aleatoire.PositionAleatoire, 1);

    // From a draw of 0.2895625 then 0.301948 then 0.7747401: the pairs
    // (wood, sword) and (wood, shield) fail, (planks, sword) succeeds.
    aleatoire.PositionAleatoire = 2;
    // The third pair succeeds, so planks, resource 3, is chosen.
    EXPECT_EQ(p.Batiment_TypeMatierePremiere(1, aleatoire), 3);
    // Three draws were used, moving the position from 2 to 5.
    EXPECT_EQ(aleatoire.PositionAleatoire, 5);

    // When no draw succeeds: the last candidate, the highest costed resource.
    aleatoire.PositionAleatoire = 5;  // 0.01401764 once, for (wood, shield)
    // Building 5 offers only the pair (wood, shield). Its single draw fails, and the fallback
    // gives wood, resource 2.
    EXPECT_EQ(p.Batiment_TypeMatierePremiere(5, aleatoire), 2);
    // The fallback itself takes no draw, so the position moves on by only one.
    EXPECT_EQ(aleatoire.PositionAleatoire, 6);

    // Makes only an item that costs nothing: no draw, no resource.
    EXPECT_EQ(p.Batiment_TypeMatierePremiere(6, aleatoire), -1);
    // The position is unchanged from before the call.
    EXPECT_EQ(aleatoire.PositionAleatoire, 6);

    // Service buildings: the service's raw material, written 0-based.
    EXPECT_EQ(p.Batiment_TypeMatierePremiere(2, aleatoire), 0);
    // Building 4 offers service 2, whose raw material is written "2" in the file and is returned
    // as 2.
    EXPECT_EQ(p.Batiment_TypeMatierePremiere(4, aleatoire), 2);
    // Producers: the raw material of what they produce (planks from wood).
    EXPECT_EQ(p.Batiment_TypeMatierePremiere(3, aleatoire), 2);
    // Neither: the dwelling produces nothing.
    EXPECT_EQ(p.Batiment_TypeMatierePremiere(0, aleatoire), -1);
    // The service, producer and dwelling cases take no draw: the position is still 6 from the last
    // random case.
    EXPECT_EQ(aleatoire.PositionAleatoire, 6);
}

// Two rules databases in one process share nothing.
TEST_F(Regles, DeuxBasesIndependantes) {
    // A temporary folder receives a copy of every fixture file, so the edit below leaves the
    // shared fixture untouched.
    DossierTemporaire d;
    for (const auto& f : fs::directory_iterator(Fixtures() / "regles_base"))
        fs::copy(f.path(), d.Chemin() / f.path().filename());
    // Only the effects file is edited. The other files are the same as those behind p.
    std::string effets = d.Lire("Ini_Parametres_Effets.ini");
    // "EffetMaisonEnFeu=3" is exactly 18 characters, so the edit replaces the whole entry. If the
    // text were not found, find would return npos and replace would throw std::out_of_range,
    // failing the test.
    effets.replace(effets.find("EffetMaisonEnFeu=3"), 18, "EffetMaisonEnFeu=5");
    d.Ecrire("Ini_Parametres_Effets.ini", effets);
    // The second database reads from its own folder object built on the copy.
    DossierJeu autreDossier(d.Chemin());
    ClsJeuParam autre(autreDossier);
    // The copy is loaded through all eight stages, like the fixture in SetUp.
    ASSERT_NO_THROW(ChargerTout(autre));
    // The file value 5 is stored 0-based as 4.
    EXPECT_EQ(autre.EffetMaisonEnFeu, 4);
    // The first database still reads 2 after the second one has loaded, so loading one does not
    // write into the other.
    EXPECT_EQ(p.EffetMaisonEnFeu, 2);
}

// The game's own data set goes through the real loader without a fault.
TEST(JeuParamDonnees, LeJeuDeDonneesParDefautSeCharge) {
    // Points at the game's real data folder instead of the fixture, so nothing about its exact
    // contents is assumed below.
    DossierJeu dossier(DonneesSource());
    ClsJeuParam p(dossier);
    // Each stage runs separately so that a failure names the stage that threw.
    for (std::int16_t etape = 0; etape <= 7; ++etape) {
        try {
            // Stages run in the same increasing order as in ChargerTout.
            p.Init(etape);
        } catch (const ErreurFichier& e) {
            // FAIL is fatal and returns from the test body, so the stages after the first error
            // are not run.
            FAIL() << "étape " << etape << " : " << e.what();
        }
    }
    // Only that each main table loaded at least one row is checked, which holds for any usable
    // data set.
    EXPECT_GT(p.NombreTypesObjets, 0);
    EXPECT_GT(p.NombreRaces, 0);
    // At least one race has to be playable.
    EXPECT_GT(p.NombreRacesJouables, 0);
    // NombreBatimentsConstructibles counts the building types from type 1 up to the first one that
    // no era reaches, so a positive count means at least one building type can be built.
    EXPECT_GT(p.NombreBatimentsConstructibles, 0);
}
