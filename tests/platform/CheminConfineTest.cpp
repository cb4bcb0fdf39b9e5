// Paths kept inside the game folder (CheminConfine): a path that leaves it is
// refused, for pictures and for the sounds' folder alike.
#include <gtest/gtest.h>

#include <filesystem>

#include "devices/ClsPerSon.h"
#include "platform/CheminConfine.h"
#include "platform/DossierJeu.h"
#include "platform/ErreurFichier.h"
#include "platform/Graphique.h"
#include "platform/qt/ImagesQt.h"
#include "tests/Outils.h"

namespace fs = std::filesystem;

// Names read from files stay inside the game folder: a way up, an absolute
// path, a drive or a link leading out are refused; the game's own way of
// writing paths passes.
TEST(CheminConfine, DansLeDossierDuJeuOuRefuse) {
    DossierTemporaire d;
    d.Ecrire("Images/Objets/Dague.bmp", "x");
    fs::create_directories(d.Chemin() / "Sons");
    std::error_code ec;
    fs::create_directory_symlink("/etc", d.Chemin() / "Sons" / "Dehors", ec);
    ASSERT_FALSE(ec) << ec.message();
    fs::create_symlink("/etc/passwd", d.Chemin() / "Sons" / "Fuite.wav", ec);
    ASSERT_FALSE(ec) << ec.message();
    fs::create_directory_symlink(d.Chemin() / "Images", d.Chemin() / "Sons" / "Dedans", ec);
    ASSERT_FALSE(ec) << ec.message();
    // The same folder reached through a link: the verdicts do not change.
    DossierTemporaire autre;
    fs::create_directory_symlink(d.Chemin(), autre.Chemin() / "jeu", ec);
    ASSERT_FALSE(ec) << ec.message();

    struct Cas {
        const char* relatif;
        bool accepte;
    };
    const Cas cas[] = {
        {"\\Images\\Objets\\Dague.bmp", true},
        {"Images/Objets/Dague.bmp", true},
        {"\\Sons\\", true},
        {"Absent\\Nouveau.ini", true},  // a file still to be made
        {"../../../../etc/passwd", false},
        {"\\Images\\..\\..\\secret", false},
        {"Images/ .. /x", false},
        {"/etc/passwd", false},
        {"C:\\Windows\\win.ini", false},
        {"Images\\a\tb", false},
        {"\\Sons\\Dehors\\passwd", false},  // a link leading out
        {"\\Sons\\Dehors\\Absent\\x", false},
        {"Sons/Fuite.wav", false},               // a file link leading out
        {"Sons/Dedans/Objets/Dague.bmp", true},  // a link that stays inside
        {"sons\\dedans\\objets", true},
    };
    for (const fs::path& racine : {d.Chemin(), autre.Chemin() / "jeu"}) {
        // The folder's object resolves its links once for all names,
        // through a link to the folder too.
        const DossierJeu dossier(racine);
        for (const auto& c : cas) {
            const auto chemin = CheminDansDossier(dossier, c.relatif);
            EXPECT_EQ(chemin.has_value(), c.accepte) << racine << " " << c.relatif;
            if (chemin) {
                EXPECT_EQ(chemin->string().rfind(racine.string(), 0), 0u) << c.relatif;
            }
            // A path already made below the folder: only its links can
            // lead it out, and the verdict is the same.
            if (!DefautChemin(c.relatif)) {
                const fs::path p = dossier.Chemin(c.relatif);
                EXPECT_EQ(ResteDansDossier(dossier, p), c.accepte) << racine << " " << c.relatif;
                EXPECT_EQ(RefusLien(dossier, p).has_value(), !c.accepte) << racine << " " << c.relatif;
            }
        }
    }

    // The names below the folder when no link stands among them: the place
    // of a file as the player reads it.
    const fs::path r = d.Chemin();
    EXPECT_EQ(NomsSousDossier(r, r / "Images" / "Objets" / "Dague.bmp"), "Images/Objets/Dague.bmp");
    EXPECT_EQ(NomsSousDossier(r, r / "Absent" / "x"), "Absent/x");
    EXPECT_EQ(NomsSousDossier(r, r), "");
    EXPECT_FALSE(NomsSousDossier(r, r / "Sons" / "Dedans" / "Objets"));  // a link, even one that stays inside
    EXPECT_FALSE(NomsSousDossier(r, r / "Images" / ".." / "Sons"));
    EXPECT_FALSE(NomsSousDossier(r, fs::path(r.string() + "x") / "y"));  // a folder whose name goes on

    // A refused path's fault line names where it was read.
    const auto faute = FauteChemin("../../../../etc/passwd", "Section [Sons], clé Chemin");
    ASSERT_TRUE(faute);
    EXPECT_NE(faute->find("Section [Sons], clé Chemin : le chemin « ../../../../etc/passwd » sort du dossier du jeu"),
              std::string::npos)
        << *faute;
}

// A picture named outside the folder is never opened: the message says why.
TEST(CheminConfine, UneImageHorsDuDossierNEstPasOuverte) {
    DossierTemporaire d;
    DossierJeu dossier(d.Chemin());
    DecodeurImageQt decodeur;
    Graphique graphique(dossier, decodeur);
    for (const char* nom : {"..\\..\\..\\..\\etc\\passwd", "/etc/passwd"}) {
        EXPECT_FALSE(graphique.Existe(nom)) << nom;
        try {
            graphique.Charger(nom);
            FAIL() << nom;
        } catch (const ErreurImage& e) {
            EXPECT_NE(std::string(e.what()).find("Le chemin sort du dossier du jeu."), std::string::npos) << e.what();
        }
    }
}

// The sounds folder of Ini_Sons is checked when the file is read.
TEST(CheminConfine, LeDossierDesSonsResteDansLeJeu) {
    for (const char* chemin : {"../../../../etc", "/etc"}) {
        DossierTemporaire d;
        d.Ecrire("Ini_Sons.ini", std::string("[Sons]\nJouer=1\nChemin=") + chemin + "\n");
        DossierJeu dossier(d.Chemin());
        try {
            ClsPerSon son(dossier);
            FAIL() << chemin;
        } catch (const ErreurFichier& e) {
            EXPECT_EQ(e.Fichier(), "Ini_Sons.ini");
            EXPECT_NE(std::string(e.what()).find("[Sons] Chemin : le chemin"), std::string::npos) << e.what();
        }
    }
}
