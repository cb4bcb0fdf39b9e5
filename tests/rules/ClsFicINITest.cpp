// INI files (ClsFicINI): reading, writing as the profile functions do, two
// instances, line ends and byte order marks kept, batches of reads and writes,
// a link out of the folder refused or read as missing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/CheminConfine.h"
#include "platform/DossierJeu.h"
#include "rules/ClsFicINI.h"
#include "tests/Outils.h"

namespace {

struct FicINI : ::testing::Test {
    DossierTemporaire d;
    DossierJeu dossier{d.Chemin()};
    ClsFicINI Ouvrir(const char* nom, const char* section) {
        ClsFicINI ini(dossier);
        ini.NomFichier = nom;
        ini.Section = section;
        return ini;
    }
};

}  // namespace

TEST_F(FicINI, Lectures) {
    d.Ecrire("Ini_Jeu.ini",
             "[Morvaine]\nTitre = Jeu \n"
             "[Jeu]\nVitesse=30\nvide=\nCite=\"  entre guillemets \"\nApostrophes='a'\nMixte=\"a'\n"
             "Egal=a=b\nDouble=1\nDOUBLE=2\n; Commentaire=1\nsans egal\n"
             "[jeu]\nAutre=9\n"
             "[Long]\nCle=" +
                 std::string(300, 'x') + "\nAccents=" + std::string(300, 'e') + "é\n");
    ClsFicINI ini = Ouvrir("Ini_Jeu", "Jeu");
    struct Cas {
        const char* cle;
        std::string attendu;
    };
    const Cas cas[] = {
        {"Vitesse", "30"},    {"vitesse", "30"}, {"VIDE", ""},    {"Absente", ""}, {"Cite", "  entre guillemets "},
        {"Apostrophes", "a"}, {"Mixte", "\"a'"}, {"Egal", "a=b"}, {"double", "1"}, {"Commentaire", ""},
        {"Autre", ""},  // a second section of the same name is never read
    };
    for (const auto& c : cas) EXPECT_EQ(ini.Parametre(c.cle), c.attendu) << c.cle;

    ini.Parametre("Vitesse");
    EXPECT_EQ(ini.DerniereLecture, "Vitesse=30");

    ini.Section = "Long";
    EXPECT_EQ(ini.Parametre("Cle"), std::string(254, 'x'));
    EXPECT_EQ(ini.Parametre("Accents"), std::string(254, 'e'));

    ClsFicINI defaut(dossier);
    defaut.NomFichier = "Ini_Jeu";
    EXPECT_EQ(defaut.Section, "Morvaine");
    EXPECT_EQ(defaut.Parametre("titre"), "Jeu");

    ClsFicINI absent = Ouvrir("Ini_Absent", "Jeu");
    EXPECT_EQ(absent.Parametre("Vitesse"), "");
}

TEST_F(FicINI, EcrituresSelonLesReglesDuProfil) {
    d.Ecrire("Ini_Jeu.ini", "[Jeu]\nVitesse=30\nFPS=25\n\n[Son]\nJouer=1\n");
    ClsFicINI ini = Ouvrir("Ini_Jeu", "jeu");
    ASSERT_TRUE(ini.Parametre("VITESSE", "40"));  // replaced in place, spelling kept
    ASSERT_TRUE(ini.Parametre("Pause", "0"));     // appended to its section
    ini.Section = "Musique";
    ASSERT_TRUE(ini.Parametre("Volume", "80"));  // new section at the end
    EXPECT_EQ(d.Lire("Ini_Jeu.ini"), "[Jeu]\nVitesse=40\nFPS=25\nPause=0\n\n[Son]\nJouer=1\n\n[Musique]\nVolume=80\n");

    ClsFicINI nouveau = Ouvrir("Ini_Nouveau", "Réglages");
    ASSERT_TRUE(nouveau.Parametre("Clé", "été"));
    EXPECT_EQ(nouveau.Parametre("clé"), "été");
    EXPECT_EQ(d.Lire("Ini_Nouveau.ini"), "[Réglages]\nClé=été\n");
}

TEST_F(FicINI, DeuxInstancesVoientLeursEcritures) {
    ClsFicINI a = Ouvrir("Ini_Partage", "S");
    ClsFicINI b = Ouvrir("Ini_Partage", "S");
    EXPECT_EQ(b.Parametre("K"), "");
    a.Parametre("K", "1");
    EXPECT_EQ(b.Parametre("K"), "1");
    b.Parametre("K", "2");
    EXPECT_EQ(a.Parametre("K"), "2");

    // A second folder object over the same files, and a change made on disk
    // by someone else, are both seen.
    DossierJeu autre(d.Chemin());
    ClsFicINI c(autre);
    c.NomFichier = "Ini_Partage";
    c.Section = "S";
    EXPECT_EQ(c.Parametre("K"), "2");
    d.Ecrire("Ini_Partage.ini", "[S]\nK=externe-plus-long\n");
    EXPECT_EQ(a.Parametre("K"), "externe-plus-long");
}

TEST_F(FicINI, ExtensionEtFinsDeLigneConservees) {
    d.Ecrire("Perso.per", "[Perso]\r\nNom=Aldric\r\n");
    ClsFicINI ini = Ouvrir("Perso", "Perso");
    ini.Extension = ".per";
    EXPECT_EQ(ini.Parametre("Nom"), "Aldric");
    ini.Parametre("Niveau", "3");
    EXPECT_EQ(d.Lire("Perso.per"), "[Perso]\r\nNom=Aldric\r\nNiveau=3\r\n");
}

// A first line that itself starts with a byte-order mark (behind the one
// the reader drops) is no header, and stays none once the file is written.
TEST_F(FicINI, MarqueDOrdreDesOctetsGardeLeSensDeLaPremiereLigne) {
    d.Ecrire("Marque.ini", "\xEF\xBB\xBF\xEF\xBB\xBF[A]\nX=1\n[A]\nY=2\n");
    ClsFicINI ini = Ouvrir("Marque", "A");
    EXPECT_EQ(ini.Parametre("X"), "");
    EXPECT_EQ(ini.Parametre("Y"), "2");
    ini.Parametre("Z", "3");
    DossierJeu relu(d.Chemin());
    ClsFicINI autre(relu);
    autre.NomFichier = "Marque";
    autre.Section = "A";
    EXPECT_EQ(autre.Parametre("X"), "");
    EXPECT_EQ(autre.Parametre("Z"), "3");
}

// Another program rewrites the file with a text of the same length, and the
// modification time ends where it was: the cache must still see the new text.
TEST_F(FicINI, ReecritureDeMemeTailleVue) {
    namespace fs = std::filesystem;
    enum class Maniere { RenommageDateRemise, EnPlaceDateRemise, EnPlaceAussitot };
    struct Cas {
        const char* nom;
        Maniere maniere;
    };
    const Cas cas[] = {
        {"renommage, date remise", Maniere::RenommageDateRemise},
        {"en place, date remise", Maniere::EnPlaceDateRemise},
        {"en place, dans le même instant", Maniere::EnPlaceAussitot},
    };
    int n = 0;
    for (const auto& c : cas) {
        const std::string nom = "Ini_Externe" + std::to_string(n++);
        const fs::path chemin = d.Chemin() / (nom + ".ini");
        d.Ecrire(nom + ".ini", "[S]\nK=avant\n");
        ClsFicINI ini = Ouvrir(nom.c_str(), "S");
        ASSERT_EQ(ini.Parametre("K"), "avant") << c.nom;

        struct stat avant {};
        ASSERT_EQ(::stat(chemin.c_str(), &avant), 0);
        if (c.maniere == Maniere::RenommageDateRemise) {
            d.Ecrire(nom + ".tmp", "[S]\nK=apres\n");
            fs::rename(d.Chemin() / (nom + ".tmp"), chemin);
        } else {
            std::ofstream(chemin, std::ios::binary | std::ios::trunc) << "[S]\nK=apres\n";
        }
        if (c.maniere != Maniere::EnPlaceAussitot) {
            const struct timespec dates[2] = {avant.st_atim, avant.st_mtim};
            ASSERT_EQ(::utimensat(AT_FDCWD, chemin.c_str(), dates, 0), 0);
            struct stat apres {};
            ASSERT_EQ(::stat(chemin.c_str(), &apres), 0);
            ASSERT_EQ(apres.st_size, avant.st_size);
            ASSERT_EQ(apres.st_mtim.tv_sec, avant.st_mtim.tv_sec);
            ASSERT_EQ(apres.st_mtim.tv_nsec, avant.st_mtim.tv_nsec);
        }
        EXPECT_EQ(ini.Parametre("K"), "apres") << c.nom;
    }
}

// Inside a reading lot a file is checked on disk once: a change by another
// program is seen after the lot; a write checks the file first, so that it
// keeps that change, and this program's own writes are read back at once.
TEST_F(FicINI, UnLotDeLectureVerifieChaqueFichierUneFois) {
    namespace fs = std::filesystem;
    d.Ecrire("Ini_Lot.ini", "[S]\nK=avant\n");
    ClsFicINI ini = Ouvrir("Ini_Lot", "S");
    {
        const DossierJeu::LotLecture lot(dossier);
        ASSERT_EQ(ini.Parametre("K"), "avant");
        d.Ecrire("Ini_Lot.tmp", "[S]\nK=apres\nL=autre\n");
        fs::rename(d.Chemin() / "Ini_Lot.tmp", d.Chemin() / "Ini_Lot.ini");
        {
            const DossierJeu::LotLecture imbrique(dossier);
            EXPECT_EQ(ini.Parametre("K"), "avant");
        }
        EXPECT_EQ(ini.Parametre("L"), "");
        ASSERT_TRUE(ini.Parametre("M", "mien"));
        EXPECT_EQ(ini.Parametre("M"), "mien");
        EXPECT_EQ(ini.Parametre("L"), "autre");
        d.Ecrire("Ini_Lot.tmp", "[S]\nK=encore\n");
        fs::rename(d.Chemin() / "Ini_Lot.tmp", d.Chemin() / "Ini_Lot.ini");
        EXPECT_EQ(ini.Parametre("K"), "apres");
    }
    EXPECT_EQ(ini.Parametre("K"), "encore");
    EXPECT_EQ(ini.Parametre("M"), "");
}

// Keys written in a lot: every read of this program sees each at once, the
// disk gets each file once, whole, when the lot is written; an inner lot
// leaves that to the outer one.
TEST_F(FicINI, UnLotDEcritureRemplaceChaqueFichierUneFois) {
    d.Ecrire("Heros.per", "[Personnage]\nVie=1\nMagie=1\n");
    d.Ecrire("Choix.ini", "[Monde]\nTaille=1\n");
    const auto inode = [&](const char* nom) {
        struct stat st {};
        ::stat((d.Chemin() / nom).c_str(), &st);
        return st.st_ino;
    };
    const auto avantHeros = inode("Heros.per"), avantChoix = inode("Choix.ini");
    ClsFicINI heros = Ouvrir("Heros", "Personnage");
    heros.Extension = ".per";
    ClsFicINI choix = Ouvrir("Choix", "Monde");
    {
        DossierJeu::LotEcriture lot(dossier);
        EXPECT_TRUE(heros.Parametre("Vie", "2"));
        {
            DossierJeu::LotEcriture interieur(dossier);
            EXPECT_TRUE(heros.Parametre("Magie", "2"));
            EXPECT_TRUE(heros.Parametre("Moral", "2"));
            EXPECT_TRUE(interieur.Ecrire());
        }
        EXPECT_TRUE(choix.Parametre("Taille", "2"));
        EXPECT_TRUE(Ouvrir("Choix", "Armée").Parametre("Soldats", "5"));
        // Read by another instance: the lot's values. On disk: the old file.
        ClsFicINI relu = Ouvrir("Heros", "Personnage");
        relu.Extension = ".per";
        EXPECT_EQ(relu.Parametre("Moral"), "2");
        EXPECT_EQ(d.Lire("Heros.per"), "[Personnage]\nVie=1\nMagie=1\n");
        EXPECT_EQ(d.Lire("Choix.ini"), "[Monde]\nTaille=1\n");
        EXPECT_EQ(inode("Heros.per"), avantHeros);
        EXPECT_TRUE(lot.Ecrire());
    }
    EXPECT_EQ(d.Lire("Heros.per"), "[Personnage]\nVie=2\nMagie=2\nMoral=2\n");
    EXPECT_EQ(d.Lire("Choix.ini"), "[Monde]\nTaille=2\n\n[Armée]\nSoldats=5\n");
    EXPECT_NE(inode("Heros.per"), avantHeros);
    EXPECT_NE(inode("Choix.ini"), avantChoix);
    // Read back by a fresh folder object, as the next start does.
    DossierJeu autre(d.Chemin());
    EXPECT_EQ(autre.LireCle("Heros.per", "Personnage", "Magie"), "2");
}

// A lot whose file cannot be written names it with the system's reason and
// reads tell the disk again; a lot left by an exception writes nothing.
TEST_F(FicINI, UnLotEchoueOuAbandonneLaisseLeFichier) {
    std::filesystem::create_directories(d.Chemin() / "Sous");
    d.Ecrire("Sous/A.ini", "[S]\nK=1\n");
    ClsFicINI a = Ouvrir("Sous/A", "S");
    {
        DossierJeu::LotEcriture lot(dossier);
        EXPECT_TRUE(a.Parametre("K", "2"));
        // The folder gives way to a file: the rename cannot land there.
        std::filesystem::remove_all(d.Chemin() / "Sous");
        d.Ecrire("Sous", "");
        EXPECT_FALSE(lot.Ecrire());
        ASSERT_EQ(lot.Echecs().size(), 1u);
        EXPECT_EQ(lot.Echecs()[0].Chemin, d.Chemin() / "Sous/A.ini");
        EXPECT_FALSE(lot.Echecs()[0].Cause.empty());
    }
    EXPECT_EQ(a.Parametre("K"), "");
    std::filesystem::remove(d.Chemin() / "Sous");
    std::filesystem::create_directories(d.Chemin() / "Sous");
    d.Ecrire("Sous/A.ini", "[S]\nK=1\n");
    try {
        DossierJeu::LotEcriture lot(dossier);
        a.Parametre("K", "3");
        throw std::runtime_error("coupé");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(d.Lire("Sous/A.ini"), "[S]\nK=1\n");
    EXPECT_EQ(a.Parametre("K"), "1");
}

// A file held in memory, the mended text of a damaged one the disk would
// not take: reads find the held text whatever the disk holds, a write, a
// replacement or a lot change it for this program and fail with the reason
// it is held, a lot left by an exception puts back what it held, and the
// disk is never touched.
TEST_F(FicINI, UnFichierTenuEnMemoireNeTouchePasLeDisque) {
    d.Ecrire("Ini_Jeu.ini", "abîmé\x01");
    dossier.Tenir("Ini_Jeu.ini", "[Vitesse]\nFPS=25\n", "le disque est en lecture seule");
    EXPECT_TRUE(dossier.Tenu("Ini_Jeu.ini"));
    EXPECT_TRUE(dossier.Lisible("Ini_Jeu.ini"));
    ClsFicINI a = Ouvrir("Ini_Jeu", "Vitesse");
    EXPECT_EQ(a.Parametre("FPS"), "25");
    // Changed on disk behind it: still the held text.
    d.Ecrire("Ini_Jeu.ini", "[Vitesse]\nFPS=99\n");
    EXPECT_EQ(a.Parametre("FPS"), "25");
    EXPECT_FALSE(a.Parametre("FPS", "30"));
    EXPECT_EQ(dossier.Cause_Ecriture(), "le disque est en lecture seule");
    EXPECT_EQ(a.Parametre("FPS"), "30");
    {
        DossierJeu::LotEcriture lot(dossier);
        a.Parametre("FPS", "40");
        EXPECT_FALSE(lot.Ecrire());
        ASSERT_EQ(lot.Echecs().size(), 1u);
        EXPECT_EQ(lot.Echecs()[0].Cause, "le disque est en lecture seule");
    }
    EXPECT_EQ(a.Parametre("FPS"), "40");
    try {
        DossierJeu::LotEcriture lot(dossier);
        a.Parametre("FPS", "50");
        throw std::runtime_error("coupé");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(a.Parametre("FPS"), "40");
    EXPECT_FALSE(dossier.Remplacer_Fichier("Ini_Jeu.ini", "[Vitesse]\nFPS=60\n"));
    EXPECT_EQ(a.Parametre("FPS"), "60");
    EXPECT_EQ(d.Lire("Ini_Jeu.ini"), "[Vitesse]\nFPS=99\n");
    // Neither held nor on disk: not readable.
    EXPECT_FALSE(dossier.Tenu("Ini_Sons.ini"));
    EXPECT_FALSE(dossier.Lisible("Ini_Sons.ini"));
}

// A link out of the game folder that the start-up could not move aside: a
// settings file whose loss costs its settings reads as missing and is never
// written through; any other file is refused as before. The file it leads
// to is never changed.
TEST_F(FicINI, UnLienVersDehorsLuCommeAbsentOuRefuse) {
    DossierTemporaire dehors;
    dehors.Ecrire("Ini_Jeu.ini", "[Vitesse]\nFPS=25\n");
    std::filesystem::create_symlink(dehors.Chemin() / "Ini_Jeu.ini", d.Chemin() / "Ini_Jeu.ini");
    ClsFicINI ini = Ouvrir("Ini_Jeu", "Vitesse");
    EXPECT_THROW(ini.Parametre("FPS"), ErreurLien);
    EXPECT_THROW(ini.Parametre("FPS", "30"), ErreurLien);
    ini.LienCommeAbsent = true;
    EXPECT_EQ(ini.Parametre("FPS"), "");
    EXPECT_FALSE(ini.Parametre("FPS", "30"));
    EXPECT_EQ(dehors.Lire("Ini_Jeu.ini"), "[Vitesse]\nFPS=25\n");
    EXPECT_TRUE(std::filesystem::is_symlink(d.Chemin() / "Ini_Jeu.ini"));
}
