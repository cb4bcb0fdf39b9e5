// The engine window (FenetreMoteur): its size at the resolution, its place
// on the desktop, a picture scaled down to fit, unchanged pictures not repainted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>

#include <cstdlib>

#include "devices/ClsPerSouris.h"
#include "platform/Surface.h"
#include "platform/qt/EntreesQt.h"
#include "platform/qt/ImagesQt.h"
#include "platform/qt/WidgetEcran.h"
#include "tests/windows/OutilsFenetres.h"
#include "windows/ApplicationJeu.h"
#include "windows/FenetreMoteur.h"

namespace {

using Application = ApplicationTest;

QRect Libre() { return QGuiApplication::primaryScreen()->availableGeometry(); }

}  // namespace

// A back buffer that the desktop's free area holds, frame included: the
// window's inside is exactly its size. With MORVAINE_IMAGE_FENETRE set to a
// bitmap file, that frame is shown instead and the screen is saved next to
// it as a PNG (for a look under Xvfb).
TEST(FenetreMoteur, OuvreALaResolutionEtMontreLImage) {
    Application a;
    FenetreMoteur fenetre;
    fenetre.Ouvrir(640, 480, true);
    Surface back(640, 480);
    back.Remplir(0x406080);
    const char* image = std::getenv("MORVAINE_IMAGE_FENETRE");
    if (image) {
        DecodeurImageQt decodeur;
        if (auto s = decodeur.Decoder(image)) back = *s;
    }
    fenetre.Presenter(back);
    for (int k = 0; k < 20; ++k) fenetre.TraiterEvenements();
    EXPECT_EQ(fenetre.Ecran()->size(), QSize(640, 480));
    EXPECT_EQ(fenetre.Ecran()->Cible(), fenetre.Ecran()->rect());
    EXPECT_EQ(fenetre.Ecran()->Image().pixel(5, 5), VueQImage(back).pixel(5, 5));
    EXPECT_TRUE(Libre().contains(fenetre.frameGeometry()));
    // Full screen: the frame is scaled to fit, its aspect kept.
    fenetre.Ecran()->resize(1600, 900);
    EXPECT_EQ(fenetre.Ecran()->Cible().height(), 900);
    EXPECT_NEAR(fenetre.Ecran()->Cible().center().x(), 800, 1);
    if (image) {
        QScreen* ecran = QGuiApplication::primaryScreen();
        ecran->grabWindow(0).save(QString(image) + ".png");
    }
    fenetre.Fermer();
}

// The layout rule itself, on a 1280 x 1024 desktop with a 30-pixel panel
// and a frame of 4 pixels and a 24-pixel title bar.
TEST(FenetreMoteur, GeometrieSelonLaPlaceLibre) {
    const QRect libre(0, 30, 1280, 994);
    const QMargins cadre(4, 24, 4, 4);
    const struct {
        QSize tampon;
        QRect attendu;
    } cas[] = {
        {{800, 600}, QRect(4, 54, 800, 600)},
        {{1272, 966}, QRect(4, 54, 1272, 966)},   // exactly room
        {{1280, 1024}, QRect(4, 54, 1272, 966)},  // too large: the free area
        {{1273, 100}, QRect(4, 54, 1272, 966)},   // one pixel too wide
    };
    for (const auto& c : cas) EXPECT_EQ(GeometrieFenetre(libre, cadre, c.tampon), c.attendu) << c.tampon.width();
}

// A back buffer larger than the free area: the window takes the free area,
// the picture is scaled down into it with its proportions kept, and the
// mouse follows the scaled picture (a move across the picture is a move
// across the back buffer).
TEST(FenetreMoteur, TropGrandePourLEcranLImageEstReduite) {
    Application a;
    const QRect libre = Libre();
    // Twice the free area's height, in the proportions of 1280 x 1024.
    const int hauteur = 2 * libre.height(), largeur = hauteur * 5 / 4;
    FenetreMoteur fenetre;
    EntreesQt entrees(fenetre.Ecran());
    entrees.Definir_Recentrer(false);
    fenetre.Ouvrir(largeur, hauteur, true);
    Surface back(largeur, hauteur);
    back.Remplir(0x406080);
    fenetre.Presenter(back);
    for (int k = 0; k < 20 && !fenetre.isActiveWindow(); ++k) fenetre.TraiterEvenements();

    EXPECT_TRUE(libre.contains(fenetre.frameGeometry())) << "the whole window is on the free area";
    EXPECT_EQ(fenetre.frameGeometry().size(), libre.size()) << "it takes the free area";
    const QRect cible = fenetre.Ecran()->Cible();
    EXPECT_TRUE(fenetre.Ecran()->rect().contains(cible));
    EXPECT_NEAR(cible.width() * 4.0 / cible.height(), 5.0, 0.02) << "proportions kept";
    EXPECT_TRUE(cible.width() == fenetre.Ecran()->width() || cible.height() == fenetre.Ecran()->height());
    EXPECT_LT(cible.height(), hauteur);

    ASSERT_TRUE(fenetre.isActiveWindow());
    ClsPerSouris souris;
    souris.Init(&entrees.Souris());
    ASSERT_TRUE(souris.Initialise);
    auto bouger = [&](int x, int y) {
        const QPointF p(x, y);
        QMouseEvent e(QEvent::MouseMove, p, fenetre.Ecran()->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(fenetre.Ecran(), &e);
    };
    // From the picture's top left corner to its bottom right one, in
    // small steps: the cursor crosses the whole back buffer.
    float X = 0, Y = 0, Z = 0;
    bouger(cible.left(), cible.top());
    souris.Positions(X, Y, Z, -32000, 32000, -32000, 32000);
    X = Y = 0;
    for (int pas = 1; pas <= 50; ++pas)
        bouger(cible.left() + cible.width() * pas / 50, cible.top() + cible.height() * pas / 50);
    souris.Positions(X, Y, Z, -32000, 32000, -32000, 32000);
    EXPECT_NEAR(X, largeur, 2.0);
    EXPECT_NEAR(Y, hauteur, 2.0);
    souris.Fermer();
    fenetre.Fermer();
}

// A frame the same as the one shown is not painted again; one pixel
// changed is.
TEST(FenetreMoteur, UneImageIdentiqueNEstPasRepeinte) {
    Application a;
    WidgetEcran ecran;
    ecran.resize(320, 200);
    Surface back(320, 200);
    back.Remplir(0x406080);
    ecran.Afficher(back);
    EXPECT_EQ(ecran.Peintures(), 1);
    ecran.Afficher(back);
    EXPECT_EQ(ecran.Peintures(), 1);
    EXPECT_EQ(ecran.Identiques(), 1);
    back.DefinirPixel(319, 199, 0x1234);
    ecran.Afficher(back);
    EXPECT_EQ(ecran.Peintures(), 2);
    EXPECT_EQ(ecran.Image().pixel(319, 199), VueQImage(back).pixel(319, 199));
    // At its size the frame is shown pixel for pixel.
    for (int y = 0; y < 200; ++y) back.DefinirPixel(y, y, static_cast<std::uint16_t>(0x0841 * (y % 31) + y));
    ecran.Afficher(back);
    const QImage vue = ecran.grab().toImage(), source = VueQImage(back);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) ASSERT_EQ(vue.pixel(x, y), source.pixel(x, y)) << x << "," << y;
}

// A 1280 x 1024 picture in a window a few pixels short of it (a frame and a
// panel on a 1280 x 1024 desktop): it is fitted, proportions kept, each
// pixel of the window the picture's pixel under it, or the even mix of the
// two (or four) pixels where the picture loses a row or a column, the same
// at every paint; far smaller, it is smoothed.
TEST(FenetreMoteur, QuelquesPixelsDeMoinsSansLissage) {
    Application a;
    WidgetEcran ecran;
    Surface back(1280, 1024);
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 1280; ++x)
            back.DefinirPixel(x, y, static_cast<std::uint16_t>(1 + (x * 31 + y * 1021) % 65000));
    ecran.resize(1278, 1003);
    ecran.Afficher(back);
    const QRect cible = ecran.Cible();
    EXPECT_EQ(cible.height(), 1003);
    EXPECT_NEAR(cible.width() * 1024.0 / 1003.0, 1280, 2);
    const int l = cible.width(), h = cible.height();
    auto debut = [](int i, int n, int N) { return static_cast<int>(static_cast<long long>(i) * N / n); };
    Surface attendu(l, h);
    int melanges = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < l; ++x) {
            const int c = debut(x, l, 1280), r = debut(y, h, 1024);
            const bool dc = debut(x + 1, l, 1280) - c == 2, dr = debut(y + 1, h, 1024) - r == 2;
            // The two rows first, then the two columns.
            auto colonne = [&](int cc) {
                return dr ? Melange565(back.Pixel(cc, r), back.Pixel(cc, r + 1)) : back.Pixel(cc, r);
            };
            attendu.DefinirPixel(x, y, dc ? Melange565(colonne(c), colonne(c + 1)) : colonne(c));
            melanges += dc || dr;
        }
    EXPECT_GT(melanges, 0);
    const QImage modele = VueQImage(attendu);
    for (int passe = 0; passe < 2; ++passe) {
        const QImage vue = ecran.grab().toImage();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < l; ++x)
                ASSERT_EQ(vue.pixel(cible.left() + x, cible.top() + y), modele.pixel(x, y)) << x << "," << y;
        EXPECT_EQ(vue.pixel(0, 500), qRgb(0, 0, 0)) << "black band beside";
    }
    // Half the size: smoothed, the pixels are blends.
    ecran.resize(640, 512);
    const QImage source = VueQImage(back);
    const QImage moitie = ecran.grab().toImage();
    int lisses = 0;
    for (int x = 0; x < 640; ++x)
        lisses +=
            moitie.pixel(x, 100) != source.pixel(2 * x, 200) && moitie.pixel(x, 100) != source.pixel(2 * x + 1, 200);
    EXPECT_GT(lisses, 100);
}
