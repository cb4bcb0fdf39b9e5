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

// The start's one box shares its lines among the damaged files: a file of
// one long line shows it whole when the files around it need little, and a
// long file takes what the short ones leave.
TEST(BoiteReglages, LesLignesQueLesCourtsLaissentVontAuxLongs) {
    const std::string perte =
        " est invalide : ces réglages n'ont pas pu être lus, le jeu prend leur valeur par défaut.";
    const std::string longue = "[Ecran] Largeur : « " + std::string(120, 'x') + " » n'est pas un nombre";
    std::vector<std::string> textes{"Le fichier Long1.ini" + perte + "\n" + longue};
    std::string beaucoup = "Le fichier Beaucoup.ini" + perte;
    for (int i = 0; i < 30; ++i) beaucoup += "\n[S] Cle" + std::to_string(i) + " : absente";
    textes.push_back(beaucoup);
    for (int i = 0; i < 8; ++i)
        textes.push_back("Le fichier Court" + std::to_string(i) + ".ini" + perte + "\n[S] Cle : absente");
    const std::string boite = Boite_Reglages(textes);
    EXPECT_NE(boite.find("10 fichiers de réglages étaient abîmés"), std::string::npos);
    EXPECT_NE(boite.find("Long1.ini :\n    " + longue), std::string::npos) << boite;
    EXPECT_NE(boite.find("Beaucoup.ini :\n    [S] Cle0 : absente"), std::string::npos) << boite;
    EXPECT_NE(boite.find("lignes de plus."), std::string::npos) << boite;
    for (int i = 0; i < 8; ++i)
        EXPECT_NE(boite.find("Court" + std::to_string(i) + ".ini :\n    [S] Cle : absente"), std::string::npos);

    // A dozen files whose first fault wraps: each shows it cut to one line.
    std::vector<std::string> douze;
    for (int i = 0; i < 12; ++i)
        douze.push_back("Le fichier F" + std::to_string(i) + ".ini" + perte + "\n" + longue + "\n[S] Cle : absente");
    const std::string serree = Boite_Reglages(douze);
    for (int i = 0; i < 12; ++i)
        EXPECT_NE(serree.find("F" + std::to_string(i) + ".ini : … et 1 ligne de plus.\n    " + longue.substr(0, 40)),
                  std::string::npos)
            << serree;
    EXPECT_EQ(serree.find(longue), std::string::npos) << serree;
}
