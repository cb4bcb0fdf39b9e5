// Switches and numbers of the interface's settings files, and the lower
// case of French names.
#include <gtest/gtest.h>

#include "platform/DossierJeu.h"
#include "rules/LectureIni.h"
#include "rules/LectureReglages.h"
#include "tests/Outils.h"

namespace {

struct CasBooleen {
    const char* texte;
    bool valeur;
    bool faute;
};

class Interrupteurs : public ::testing::TestWithParam<CasBooleen> {};

TEST_P(Interrupteurs, Lecture) {
    DossierTemporaire d;
    d.Ecrire("Essai.ini", std::string("[S]\nCle=") + GetParam().texte + "\n");
    DossierJeu dossier(d.Chemin());
    ClsFicINI ini(dossier);
    ini.NomFichier = "Essai";
    ini.Section = "S";
    ErreursFichier e("Essai.ini");
    EXPECT_EQ(LectureIni::Booleen(ini, "Cle", e), GetParam().valeur);
    EXPECT_EQ(!e.Vide(), GetParam().faute);
}

INSTANTIATE_TEST_SUITE_P(Valeurs, Interrupteurs,
                         ::testing::Values(CasBooleen{"1", true, false}, CasBooleen{"0", false, false},
                                           CasBooleen{"True", true, false}, CasBooleen{"false", false, false},
                                           CasBooleen{"-1", true, false}, CasBooleen{"2.5", true, false},
                                           CasBooleen{"1 ; oui", true, false}, CasBooleen{"0abc", false, false},
                                           // The point is the only decimal separator.
                                           CasBooleen{"0,5", false, false}, CasBooleen{"", false, true},
                                           CasBooleen{"oui", false, true}));

TEST(LectureIni, NombresHorsLimitesEtCouleurs) {
    DossierTemporaire d;
    d.Ecrire("Essai.ini", "[S]\nA=32767.4\nB=32768\nC=x\nD=16777215\nE=-1\nF=3 lignes\nG=12abc\nH=3,5\n");
    DossierJeu dossier(d.Chemin());
    ClsFicINI ini(dossier);
    ini.NomFichier = "Essai";
    ini.Section = "S";
    ErreursFichier e("Essai.ini");
    EXPECT_EQ(LectureIni::Entier16(ini, "A", e), 32767);
    EXPECT_TRUE(e.Vide());
    EXPECT_EQ(LectureIni::Entier16(ini, "B", e), 0);
    EXPECT_EQ(LectureIni::Entier16(ini, "C", e), 0);
    EXPECT_EQ(LectureIni::Entier16(ini, "absente", e), 0);
    EXPECT_EQ(LectureIni::Couleur(ini, "D", e), 16777215u);
    EXPECT_EQ(LectureIni::Couleur(ini, "E", e), 0u);
    // The number a value begins with is read, as the game always read it.
    EXPECT_EQ(LectureIni::Entier16(ini, "F", e), 3);
    EXPECT_EQ(LectureIni::Entier16(ini, "G", e), 12);
    // A comma ends the number: 3, not 3.5 rounded to 4.
    EXPECT_EQ(LectureIni::Entier16(ini, "H", e), 3);
    try {
        e.Verifier();
        FAIL();
    } catch (const ErreurFichier& f) {
        // B, C, the key missing and E.
        EXPECT_EQ(f.Details().size(), 4u);
        EXPECT_NE(f.Details()[2].find("[S] absente : valeur manquante"), std::string::npos) << f.Details()[2];
    }
}

}  // namespace

// The start's one notice names every damaged file once, under an opening
// that says the game mended them and goes on, each with every line of what
// it lost, however many (the box scrolls), and none of what the opening
// says for all: where the copy went, that the file was written again.
TEST(BoiteReglages, ChaqueFichierDitToutCeQuIlAPerdu) {
    const std::string perte =
        " est invalide : ces réglages n'ont pas pu être lus, le jeu prend leur valeur par défaut.";
    const std::string fin =
        "\nLe fichier abîmé est gardé sous « X.abime.ini ».\nLe fichier est réécrit avec les "
        "valeurs en usage.";
    const std::string longue = "[Ecran] Largeur : « " + std::string(120, 'x') + " » n'est pas un nombre";
    std::vector<std::string> textes{"Le fichier Long1.ini" + perte + "\n" + longue + fin};
    std::string beaucoup = "Le fichier Beaucoup.ini" + perte;
    for (int i = 0; i < 30; ++i) beaucoup += "\n[S] Cle" + std::to_string(i) + " : absente";
    textes.push_back(beaucoup + fin);
    for (int i = 0; i < 12; ++i)
        textes.push_back("Le fichier Court" + std::to_string(i) + ".ini" + perte + "\n[S] Cle : absente" + fin);
    const std::string boite = Boite_Reglages(textes);
    std::string attendu = "14 fichiers de réglages étaient abîmés : le jeu les a réparés et continue.";
    EXPECT_EQ(boite.rfind(attendu, 0), 0u) << boite;
    attendu = "\nLong1.ini :\n    " + longue + "\nBeaucoup.ini :";
    for (int i = 0; i < 30; ++i) attendu += "\n    [S] Cle" + std::to_string(i) + " : absente";
    for (int i = 0; i < 12; ++i) attendu += "\nCourt" + std::to_string(i) + ".ini :\n    [S] Cle : absente";
    EXPECT_EQ(boite.substr(boite.find('\n')), attendu);
    // One file's box is its text as it is.
    EXPECT_EQ(Boite_Reglages({textes[0]}), textes[0]);
    // A file held in memory, written nowhere: the opening claims no copy
    // nor write, and each file says its own.
    const std::string tenu = "Le fichier Tenu.ini" + perte +
                             "\ntoutes.\nLe fichier abîmé n'a pas pu être mis de côté, il reste tel quel : le disque "
                             "est en lecture seule. Le jeu prend les réglages réparés sans les écrire.";
    EXPECT_EQ(Boite_Reglages({textes[2], tenu}),
              "2 fichiers de réglages étaient abîmés : le jeu les a réparés et continue. Chacun ne coûte que ses "
              "réglages, qui prennent leur valeur par défaut.\nCourt0.ini :\n    [S] Cle : absente\n    Le fichier "
              "abîmé est gardé sous « X.abime.ini ».\n    Le fichier est réécrit avec les valeurs en usage.\nTenu.ini "
              ":\n    toutes.\n    Le fichier abîmé n'a pas pu être mis de côté, il reste tel quel : le disque est en "
              "lecture seule. Le jeu prend les réglages réparés sans les écrire.");
}

// The game's start names in the feed, in one line, each file it mended and
// what it lost, cut to what the feed holds; where the copy went is left to
// the setup window's list.
TEST(BoiteReglages, LeFilNommeChaqueFichierReparEnUneLigne) {
    const std::string perte =
        " est invalide : ces réglages n'ont pas pu être lus, le jeu prend leur valeur par défaut.";
    const std::string touches = "Le fichier Ini_Touches.ini" + perte +
                                "\n[Touches] ToucheQuitter, TouchePause.\nLe fichier abîmé est gardé sous « "
                                "Ini_Touches.abime2.ini ».\nLe fichier est réécrit avec les valeurs en usage.";
    const std::string lien = "Le fichier « Ini_Souris.ini » est un lien vers un fichier hors du dossier du jeu.";
    // Whatever stood in a file's place: where it went is not the feed's.
    const std::string tube =
        "Le fichier « Ini_Sons.ini » est un tube nommé, pas un fichier : le jeu ne le lit pas "
        "et ne l'écrit pas. Ces réglages n'ont pas pu être lus, le jeu prend leur valeur par "
        "défaut.\ntoutes.\nCe qui s'y trouvait est gardé sous « Ini_Sons.abime.ini ».\nLe "
        "fichier est réécrit avec les valeurs en usage.";
    EXPECT_EQ(Ligne_Fil_Reglages({touches, "", lien, tube}),
              "Réglages réparés au début de la partie : Ini_Touches.ini ([Touches] ToucheQuitter, TouchePause.) ; "
              "Ini_Souris.ini ; Ini_Sons.ini (toutes.). Le détail est dans la liste des messages.");
    EXPECT_EQ(Ligne_Fil_Reglages({""}), "");
    std::vector<std::string> beaucoup(20, touches);
    const std::string l = Ligne_Fil_Reglages(beaucoup);
    EXPECT_LT(l.size(), 400u) << l;
    EXPECT_NE(l.find("…. Le détail est dans la liste des messages."), std::string::npos) << l;
}
