// The game's application object draws every window in the game's look,
// unless the player asked Qt for another one.
#include <gtest/gtest.h>

#include <QFont>
#include <QStyle>

#include <cstdlib>
#include <string>
#include <vector>

#include "windows/ApplicationJeu.h"

namespace {

std::string Style(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(arguments.size());
    ApplicationJeu app(argc, argv.data());
    EXPECT_TRUE(QApplication::font().styleStrategy() & QFont::PreferNoShaping);
    return QApplication::style()->name().toStdString();
}

}  // namespace

TEST(ApplicationJeu, StyleDuJeuSaufDemandeContraire) {
    unsetenv("QT_STYLE_OVERRIDE");
    EXPECT_EQ(Style({"jeu"}), "windows");
    EXPECT_EQ(Style({"jeu", "-style", "fusion"}), "fusion");
    EXPECT_EQ(Style({"jeu", "-style=fusion"}), "fusion");
    setenv("QT_STYLE_OVERRIDE", "fusion", 1);
    EXPECT_EQ(Style({"jeu"}), "fusion");
    unsetenv("QT_STYLE_OVERRIDE");
}
