// The game's application object draws every window in the game's look,
// unless the player asked Qt for another one.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyle>

#include <cstdlib>
#include <string>
#include <vector>

#include "windows/ApplicationJeu.h"

namespace {

struct Look {
    std::string style;
    bool sansFaconnage = false;
    int pointsChevron = 0;  // drawn pixels of the chevron of a menu bar too narrow
    bool coinsTransparents = false;
    std::string boucle;  // the event loop's kind
};

Look Regarder(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(arguments.size());
    ApplicationJeu app(argc, argv.data());
    Look l;
    const QStyle* s = QApplication::style();
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(s)) s = proxy->baseStyle();
    l.style = s->name().toStdString();
    l.sansFaconnage = QApplication::font().styleStrategy() & QFont::PreferNoShaping;
    const QImage chevron =
        QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16, 16).toImage();
    for (int y = 0; y < chevron.height(); ++y)
        for (int x = 0; x < chevron.width(); ++x) l.pointsChevron += qAlpha(chevron.pixel(x, y)) > 0;
    l.coinsTransparents = true;
    for (const QPoint c : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15)})
        l.coinsTransparents = l.coinsTransparents && qAlpha(chevron.pixel(c)) == 0;
    l.boucle = QCoreApplication::eventDispatcher()->metaObject()->className();
    return l;
}

}  // namespace

TEST(ApplicationJeu, StyleDuJeuSaufDemandeContraire) {
    unsetenv("QT_STYLE_OVERRIDE");
    const Look jeu = Regarder({"jeu"});
    EXPECT_EQ(jeu.style, "windows");
    EXPECT_TRUE(jeu.sansFaconnage);
    // Two strokes on a clear ground.
    EXPECT_GT(jeu.pointsChevron, 8);
    EXPECT_LT(jeu.pointsChevron, 16 * 16 / 2);
    EXPECT_TRUE(jeu.coinsTransparents);
    // Qt's own event loop, and the programs the game opens are not told.
    EXPECT_EQ(jeu.boucle.find("Glib"), std::string::npos) << jeu.boucle;
    EXPECT_FALSE(qEnvironmentVariableIsSet("QT_NO_GLIB"));
    EXPECT_EQ(Regarder({"jeu", "-style", "fusion"}).style, "fusion");
    EXPECT_EQ(Regarder({"jeu", "-style=fusion"}).style, "fusion");
    setenv("QT_STYLE_OVERRIDE", "fusion", 1);
    EXPECT_EQ(Regarder({"jeu"}).style, "fusion");
    unsetenv("QT_STYLE_OVERRIDE");
}
