// The map (ClsJeuMonde): reading its file, pixels to cells, building and
// speed, grids, options, errors naming file and key, the default data.
#include <gtest/gtest.h>

#include "platform/DossierJeu.h"
#include "platform/ErreurFichier.h"
#include "tests/Outils.h"
#include "world/ClsJeuMonde.h"

namespace {

// Three terrain sections and one world. The section Monde_1 is read back as world 0, and its
// surfaces list one weight per terrain.
const char* TerrainSimple =
    "[Terrains]\nLargeurCase=32\nHauteurCase=32\nNombreEtapesAnimation=4\nNombreTypesTerrains=2\n"
    "[Terrain_0]\nNom=Prairie\nCoefVitesse=1\n"
    "[Terrain_1]\nNom=Eau\nCoefVitesse=0.5\nAnimation=1\nInconstructible=1\nImgPersoDecalageY=8\n"
    "[Terrain_2]\nNom=Forêt\nCoefVitesse=0.75\nImgPersoDecalageX=-3\n"
    "[Mondes]\nNombreTypesMondes=1\n"
    "[Monde_1]\nNom=Vallée\nRelief=0.1\nSurfaceTerrain(0)=1\nSurfaceTerrain(1)=2\nSurfaceTerrain(2)=3\nRoute=2\n";

// Each test gets a temporary folder holding this file, a world read from it, and a 40 x 30 map
// whose grids Creer_Grilles makes for that size.
struct Monde : ::testing::Test {
    DossierTemporaire d;
    std::unique_ptr<DossierJeu> dossier;
    std::unique_ptr<ClsJeuMonde> monde;
    void SetUp() override {
        d.Ecrire("Ini_Terrain.ini", TerrainSimple);
        dossier = std::make_unique<DossierJeu>(d.Chemin());
        monde = std::make_unique<ClsJeuMonde>(*dossier);
        monde->LargeurCarte = 40;
        monde->HauteurCarte = 30;
        monde->Creer_Grilles();
    }
};

}  // namespace

TEST_F(Monde, LectureDuFichier) {
    EXPECT_EQ(monde->LargeurCase, 32);
    EXPECT_EQ(monde->NombreTypesTerrains(), 2);
    EXPECT_EQ(monde->TypeTerrain(1).Nom, "Eau");
    EXPECT_FLOAT_EQ(monde->TypeTerrain(2).CoefVitesse, 0.75f);
    EXPECT_EQ(monde->Param_MondeNom(0), "Vallée");
    EXPECT_EQ(monde->TypeMondeTerrain(0).SurfaceTerrain, (std::vector<std::int16_t>{1, 2, 3}));
    EXPECT_EQ(monde->TypeMondeTerrain(0).Route, 2);
}

TEST_F(Monde, PixelVersCase) {
    struct Cas {
        int x, y, indice;
    };
    // Pixels are divided by 32 and rounded to the nearest cell, halves to even. So 16 goes to 0,
    // 17 and 47 to 1, and 48 to 2, and (80, 48) lands on column 2 of row 2. Rows are 40 cells
    // apart.
    const Cas cas[] = {{0, 0, 0}, {16, 16, 0}, {17, 16, 1}, {47, 0, 1}, {48, 0, 2}, {0, 17, 40}, {80, 48, 2 * 40 + 2}};
    for (const auto& c : cas) EXPECT_EQ(monde->TerrainIndice(c.x, c.y), c.indice) << c.x << "," << c.y;
}

TEST_F(Monde, ConstructibleEtVitesse) {
    // Index 2 is cell (64, 0), and index 41 is the cell that pixel (32, 32) reaches.
    monde->Param_TerrainCategorie(2, 1);       // water at column 2
    monde->Param_TerrainCategorie(41, 2);      // forest
    EXPECT_FALSE(monde->Constructible(0, 0));  // cell 0: never
    EXPECT_TRUE(monde->Constructible(32, 0));
    EXPECT_FALSE(monde->Constructible(64, 0));         // water
    // With a width and height given, the cells they cover are checked too. A width of 10 reaches
    // only dx = 0, while a width of 32 also reaches dx = 32, which is water.
    EXPECT_TRUE(monde->Constructible(32, 0, 10, 0));   // only dx = 0
    EXPECT_FALSE(monde->Constructible(32, 0, 32, 0));  // dx = 0, 32
    EXPECT_FALSE(monde->Constructible(0, 0, 64, 0));
    const auto dernier = static_cast<int>(monde->TailleGrille()) - 1;
    EXPECT_FALSE(monde->Constructible((dernier % 40) * 32, (dernier / 40) * 32));

    EXPECT_FLOAT_EQ(monde->CoefVitesse(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(monde->CoefVitesse(64, 0), 0.5f);
    EXPECT_FLOAT_EQ(monde->CoefVitesse(32, 32), 0.75f);
    EXPECT_EQ(monde->ImgDecalageY(64, 0), 8);
    EXPECT_EQ(monde->ImgDecalageX(32, 32), -3);
    EXPECT_EQ(monde->ImgDecalageY(0, 0), 0);
    EXPECT_TRUE(monde->Param_TerrainAnimation(2));
    // The 40 x 30 map is 1280 x 960 pixels, whose diagonal is exactly 1600.
    EXPECT_EQ(monde->Longueur_Diagonale(), 1600);  // 1280 x 960
}

// With no map size, the grid starts with one cell and grows to index + 1 on a write, the new cells
// reading 0; -1 and MaxCellules are refused. The fixture's 40 x 30 map holds 41 x 31 + 1 cells, so
// 41 x 31 is its last index.
TEST_F(Monde, GrillesAgrandiesMaisBornees) {
    DossierJeu autre(d.Chemin());
    ClsJeuMonde m(autre);
    EXPECT_EQ(m.TailleGrille(), 1u);
    ASSERT_TRUE(m.Param_TerrainCategorie(500, 3));
    EXPECT_EQ(m.TailleGrille(), 501u);
    EXPECT_EQ(m.Param_TerrainCategorie(499), 0);
    EXPECT_EQ(m.Param_TerrainCategorie(500), 3);
    EXPECT_EQ(m.Param_TerrainApparence(500), 0);
    ASSERT_TRUE(m.Param_TerrainApparence(10, 7));
    EXPECT_FALSE(m.Param_TerrainCategorie(-1, 1));
    EXPECT_FALSE(m.Param_TerrainCategorie(ClsJeuMonde::MaxCellules, 1));
    // With a map size, nothing past the map's grid is accepted.
    EXPECT_FALSE(monde->Param_TerrainCategorie(41 * 31 + 1, 1));
    EXPECT_TRUE(monde->Param_TerrainCategorie(41 * 31, 1));
}

// A second world read from the same folder sees both options, so each setter writes the file at
// once.
TEST_F(Monde, OptionsEcritesAussitot) {
    monde->Definir_TerrainAnime(false);
    monde->Definir_TerrainOptimise(true);
    DossierJeu relu(d.Chemin());
    ClsJeuMonde m(relu);
    EXPECT_FALSE(m.TerrainAnime);
    EXPECT_TRUE(m.TerrainOptimise);
    EXPECT_NE(d.Lire("Ini_Terrain.ini").find("TerrainAnime=0"), std::string::npos);
}

TEST(MondeInvalide, ErreursNommantFichierEtCle) {
    struct Cas {
        std::string texte;
        std::string attendu;
    };
    // Each text breaks one key: a width of 0 or 99999, or a missing height, terrain count or world
    // count.
    const Cas cas[] = {
        {"[Terrains]\nLargeurCase=0\nHauteurCase=32\nNombreTypesTerrains=1\n[Mondes]\nNombreTypesMondes=1\n",
         "LargeurCase"},
        {"[Terrains]\nLargeurCase=32\nNombreTypesTerrains=1\n[Mondes]\nNombreTypesMondes=1\n", "HauteurCase"},
        {"[Terrains]\nLargeurCase=32\nHauteurCase=32\n[Mondes]\nNombreTypesMondes=1\n", "NombreTypesTerrains"},
        {"[Terrains]\nLargeurCase=32\nHauteurCase=32\nNombreTypesTerrains=1\n", "NombreTypesMondes"},
        {"[Terrains]\nLargeurCase=99999\nHauteurCase=32\nNombreTypesTerrains=1\n", "LargeurCase"},
    };
    for (const auto& c : cas) {
        DossierTemporaire d;
        d.Ecrire("Ini_Terrain.ini", c.texte);
        DossierJeu dossier(d.Chemin());
        // The constructor must throw; reaching the next line means the text was accepted.
        try {
            ClsJeuMonde m(dossier);
            ADD_FAILURE() << "aucune erreur pour " << c.attendu;
        } catch (const ErreurFichier& e) {
            std::string message = e.what();
            EXPECT_NE(message.find("Le fichier Ini_Terrain.ini est invalide."), std::string::npos);
            EXPECT_NE(message.find(c.attendu), std::string::npos) << message;
        }
    }
}

// Reads the game's own data: cells of 32 pixels, at least two worlds, each named, and in each
// world the road terrain has a sowing weight of 0.
TEST(MondeParDefaut, DonneesDuJeu) {
    DossierJeu dossier(DonneesSource());
    ClsJeuMonde m(dossier);
    EXPECT_EQ(m.LargeurCase, 32);
    EXPECT_EQ(m.HauteurCase, 32);
    EXPECT_GE(m.NombreTypesMondes, 2);
    for (int t = 0; t < m.NombreTypesMondes; ++t) {
        const auto& type = m.TypeMondeTerrain(t);
        EXPECT_FALSE(type.Nom.empty());
        if (type.Route > 0) {
            EXPECT_EQ(type.SurfaceTerrain[static_cast<std::size_t>(type.Route)], 0) << "la route ne pousse pas";
        }
    }
}
