// The loading screen (ClsAffChargement): its bar and picture, nothing drawn
// without a picture, a first call that does not start at zero.
#include <gtest/gtest.h>

#include "display/ClsAffChargement.h"
#include "platform/DossierJeu.h"
#include "platform/Graphique.h"
#include "platform/ImageBMP.h"
#include "platform/qt/ImagesQt.h"
#include "tests/Outils.h"

namespace {

// Each test gets its own temporary game folder; the Graphique is built in SetUp because it needs
// the DossierJeu made from that folder's path.
struct Chargement : ::testing::Test {
    DossierTemporaire d;
    std::unique_ptr<DossierJeu> dossier;
    DecodeurImageQt decodeur;
    std::unique_ptr<Graphique> dd;
    ClsAffChargement ecran;
    Surface back{200, 150};
    const Vue vue{200, 150, 0, 0};
    std::vector<std::string> bulles;

    void SetUp() override {
        dossier = std::make_unique<DossierJeu>(d.Chemin());
        dd = std::make_unique<Graphique>(*dossier, decodeur);
        // Every text the screen shows is recorded here, so the size of bulles counts the calls
        // that drew their text.
        ecran.AfficherBulle = [this](std::int32_t, std::int32_t, std::string_view t, Surface&) {
            bulles.emplace_back(t);
        };
    }
    // A picture opaque at the top, transparent from row 40 down.
    void Image() {
        Surface image(200, 150);
        image.RemplirRectangle(0, 0, 200, 40, 0x406080);
        ASSERT_TRUE(EcrireBMP(image, d.Chemin() / "Images" / "Fenetres" / "Chargement200.bmp"));
    }
    // Counts the non-black pixels of row 140 from the left, so it measures the bar only if the
    // drawing leaves black just past the bar's end.
    int LargeurBarre() const {
        int l = 0;
        while (l < 200 && back.Pixel(l, 140) != 0) ++l;
        return l;
    }
};

}  // namespace

// With no picture in the folder, the call returns false and leaves every pixel and the text list
// as they were.
TEST_F(Chargement, SansImageRienNestDessine) {
    back.RemplirPixel565(0x1234);
    EXPECT_FALSE(
        ecran.Afficher_Image_Chargement(*dd, 0, "Création du terrain : 05 %", back, vue, 200, 150, nullptr, 0, 0));
    for (auto p : back.Pixels()) ASSERT_EQ(p, 0x1234);
    EXPECT_TRUE(bulles.empty());
}

TEST_F(Chargement, BarreEtImage) {
    Image();
    EXPECT_TRUE(ecran.Afficher_Image_Chargement(*dd, 0, "début", back, vue, 200, 150, nullptr, 10, 10));
    EXPECT_EQ(LargeurBarre(), 0);
    EXPECT_EQ(back.Pixel(10, 10), Surface::Couleur565(0x406080));
    struct Cas {
        std::int16_t pourcent;
        int largeur;
        std::uint32_t couleur;
    };
    // Width is the percentage of the 200-pixel screen: 50 gives 100, 33 gives 66, and 150 is held
    // at 200 with the colour of 100.
    const Cas cas[] = {{50, 100, 0x7C83}, {100, 200, 0xF906}, {33, 66, 0x522E}, {150, 200, 0xF906}};
    for (const auto& c : cas) {
        back.RemplirPixel565(0x1234);
        ASSERT_TRUE(ecran.Afficher_Image_Chargement(*dd, c.pourcent, "suite", back, vue, 200, 150, nullptr, 0, 0));
        EXPECT_EQ(ClsAffChargement::CouleurBarre(std::min<std::int16_t>(c.pourcent, 100)), c.couleur);
        EXPECT_EQ(LargeurBarre(), c.largeur) << c.pourcent;
        EXPECT_EQ(back.Pixel(0, 140), Surface::Couleur565(c.couleur));
        // Rows 49 to 149 take the bar's colour and row 48 is cleared to black, while row 39 above
        // still shows the picture.
        EXPECT_EQ(back.Pixel(0, 150 - 101), Surface::Couleur565(c.couleur)) << "a band 101 pixels high";
        EXPECT_EQ(back.Pixel(0, 150 - 102), 0);
        EXPECT_EQ(back.Pixel(0, 39), Surface::Couleur565(0x406080));
        EXPECT_EQ(back.Pixel(199, 2), Surface::Couleur565(0x406080)) << "the picture stays loaded";
    }
    // Five texts: the opening call plus one for each of the four cases.
    EXPECT_EQ(bulles.size(), 5u);
    EXPECT_EQ(bulles.back(), "suite");
}

TEST_F(Chargement, PremierAppelSansZero) {
    // The picture is loaded only at 0 %: a sequence that starts later draws
    // the bar and the text without it.
    Image();
    back.RemplirPixel565(0x1234);
    // At 40 % the bar is 80 pixels wide, but pixel (10, 10) stays black because no call at 0 %
    // loaded the picture.
    EXPECT_TRUE(ecran.Afficher_Image_Chargement(*dd, 40, "x", back, vue, 200, 150, nullptr, 0, 0));
    EXPECT_EQ(LargeurBarre(), 80);
    EXPECT_EQ(back.Pixel(10, 10), 0);
    EXPECT_EQ(bulles.size(), 1u);
    // After a game the picture is forgotten.
    ecran.Afficher_Image_Chargement(*dd, 0, "x", back, vue, 200, 150, nullptr, 0, 0);
    ecran.Liberer();
    ecran.Afficher_Image_Chargement(*dd, 40, "x", back, vue, 200, 150, nullptr, 0, 0);
    EXPECT_EQ(back.Pixel(10, 10), 0);
}
