// A save file read whole into its block: the bytes as they are on disk (a
// byte order mark left out), and nothing for what is not a readable file.
#include <gtest/gtest.h>

#include <string>

#include "platform/VueFichier.h"
#include "tests/Outils.h"

TEST(VueFichier, LeTexteTelQuIlEstSurLeDisque) {
    DossierTemporaire d;
    std::string grand;
    for (int i = 0; grand.size() < 3'000'000; ++i) grand += " " + std::to_string(i) + " \r\n";
    struct Cas {
        const char* nom;
        std::string ecrit, lu;
    };
    const Cas cas[] = {
        {"vide.sav", "", ""},
        {"bom.sav", "\xEF\xBB\xBF 12 \r\n", " 12 \r\n"},
        {"bom_seul.sav", "\xEF\xBB\xBF", ""},
        {"court.sav", "x", "x"},
        {"grand.sav", grand, grand},
    };
    for (const Cas& c : cas) {
        d.Ecrire(c.nom, c.ecrit);
        const VueFichier f(d.Chemin() / c.nom);
        ASSERT_TRUE(f.Ouverte()) << c.nom;
        EXPECT_EQ(f.Texte(), c.lu) << c.nom;
    }
    EXPECT_FALSE(VueFichier(d.Chemin() / "absent.sav").Ouverte());
    EXPECT_FALSE(VueFichier(d.Chemin()).Ouverte());  // a folder
    EXPECT_TRUE(VueFichier(d.Chemin() / "absent.sav").Texte().empty());
}
