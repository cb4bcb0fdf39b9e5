// The game settings (ClsJeu): values read rounded and written at once, the
// shipped pace for what a file cannot give, every key of the description
// written and read back under its name.
#include <gtest/gtest.h>

#include "engine/ClsJeu.h"
#include "platform/DossierJeu.h"
#include "tests/Outils.h"

TEST(ClsJeu, LectureArrondieEtEcritureImmediate) {
    DossierTemporaire d;
    d.Ecrire("Ini_Jeu.ini", "[Vitesse]\nFPS=25.5\nVitesse=24.5\nAffichageRapide=2\nVitesseMax=30\nFPSMin=abc\n");
    DossierJeu dossier(d.Chemin());
    ClsJeu jeu(dossier);
    EXPECT_EQ(jeu.Definir_FPS(), 26);
    EXPECT_EQ(jeu.Definir_Vitesse(), 24);  // halves go to the even neighbour
    EXPECT_TRUE(jeu.Definir_AffichageRapide());
    EXPECT_EQ(jeu.FPSMin, 10);  // no number: the shipped value
    EXPECT_NE(jeu.Avertissement().find("[Vitesse] FPSMin : « abc » n'est pas un nombre."), std::string::npos)
        << jeu.Avertissement();
    EXPECT_FALSE(jeu.Definir_Mode2Joueurs());
    EXPECT_FALSE(jeu.Pause);

    jeu.Definir_AffichageRapide(true);
    jeu.Definir_Vitesse(99);  // beyond VitesseMax: stored as given
    jeu.Pause = true;
    jeu.Definir_Mode2JoueursEcranSepares(true);
    DossierJeu relu(d.Chemin());
    ClsJeu jeu2(relu);
    EXPECT_EQ(jeu2.Definir_Vitesse(), 99);
    EXPECT_TRUE(jeu2.Definir_Mode2JoueursEcranSepares());
    EXPECT_FALSE(jeu2.Pause);
    const std::string texte = d.Lire("Ini_Jeu.ini");
    EXPECT_NE(texte.find("AffichageRapide=1"), std::string::npos);
    EXPECT_EQ(texte.find("Pause"), std::string::npos);
}

TEST(ClsJeu, FichierAbsentDonneDesIntervallesSurs) {
    DossierTemporaire d;
    DossierJeu dossier(d.Chemin());
    ClsJeu jeu(dossier);
    // The shipped pace, not one tick and one picture a second.
    EXPECT_EQ(jeu.Definir_Vitesse(), 20);
    EXPECT_DOUBLE_EQ(jeu.IntervalleTour(), 1.0 / 20);
    EXPECT_DOUBLE_EQ(jeu.IntervalleTrame(), 1.0 / 30);
    EXPECT_NE(jeu.Avertissement().find("« Ini_Jeu.ini » est introuvable"), std::string::npos) << jeu.Avertissement();
    // The settings the game runs are written: the next start is silent.
    DossierJeu relu(d.Chemin());
    EXPECT_EQ(ClsJeu(relu).Avertissement(), "");
}

// Every key of the description: its shipped value is the shipped file's,
// and a value set through the table survives a write and a read back
// under its own name (a key misspelt on either side is lost there).
TEST(ClsJeu, ChaqueCleDecriteSurvitUneEcritureEtUneRelecture) {
    DossierTemporaire d;
    d.CopierDonnees();
    DossierJeu dossier(d.Chemin());
    ClsJeu livre(dossier);
    EXPECT_EQ(livre.Avertissement(), "");
    for (const ClsJeu::Cle& c : ClsJeu::Cles) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(livre.Valeur(c), c.Livre);
        EXPECT_EQ(dossier.LireCle("Ini_Jeu.ini", "Vitesse", c.Nom), std::to_string(c.Livre));
    }
    ClsJeu jeu(dossier);
    std::vector<std::int16_t> ecrites;
    for (const ClsJeu::Cle& c : ClsJeu::Cles) {
        // Within the key's bounds and the ranges' order: another value.
        const bool oui = c.OuiNon != nullptr;
        const std::int16_t v = oui ? static_cast<std::int16_t>(c.Livre == 0) : static_cast<std::int16_t>(c.Livre + 3);
        jeu.Definir_Valeur(c, v);
        ecrites.push_back(v);
    }
    DossierJeu relu(d.Chemin());
    ClsJeu apres(relu);
    EXPECT_EQ(apres.Avertissement(), "");
    for (std::size_t i = 0; i < ClsJeu::Cles.size(); ++i)
        EXPECT_EQ(apres.Valeur(ClsJeu::Cles[i]), ecrites[i]) << ClsJeu::Cles[i].Nom;
    // The six setters reach their own keys.
    apres.Definir_FPS(41);
    apres.Definir_Vitesse(42);
    apres.Definir_AffichageRapide(false);
    apres.Definir_AfficherFantomesPNJ(false);
    apres.Definir_Mode2Joueurs(false);
    apres.Definir_Mode2JoueursEcranSepares(false);
    DossierJeu encore(d.Chemin());
    ClsJeu fin(encore);
    EXPECT_EQ(fin.Definir_FPS(), 41);
    EXPECT_EQ(fin.Definir_Vitesse(), 42);
    EXPECT_FALSE(fin.Definir_AffichageRapide() || fin.AfficherFantomesPNJ || fin.Definir_Mode2Joueurs() ||
                 fin.Definir_Mode2JoueursEcranSepares());
}

// What a damaged value costs: that key, at its shipped value; the options
// window's sliders hold the value that runs and never go below 1.
TEST(ClsJeu, UneValeurIllisibleCouteSaCleSeule) {
    struct Cas {
        const char* texte;
        std::int16_t vitesse, vitesseMin, vitesseMax;
        const char* faute;  // in the warning, "" for none
    };
    const Cas cas[] = {
        {"Vitesse=vingt", 20, 5, 50, "[Vitesse] Vitesse : « vingt » n'est pas un nombre."},
        {"Vitesse=0", 20, 5, 50, "[Vitesse] Vitesse : « 0 » est hors des bornes (1 à 32767)."},
        {"Vitesse=99", 99, 5, 50, ""},
        {"VitesseMin=60", 20, 5, 50, "[Vitesse] VitesseMax : « 50 » est plus petit que VitesseMin (60)."},
        {"VitesseMax=100000", 20, 5, 50, "[Vitesse] VitesseMax : « 100000 » est hors des bornes (1 à 32767)."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        DossierTemporaire d;
        d.CopierDonnees();
        std::string texte = d.Lire("Ini_Jeu.ini");
        const std::string cle = std::string(c.texte).substr(0, std::string(c.texte).find('=') + 1);
        const std::size_t debut = texte.find("\n" + cle) + 1;
        texte.replace(debut, texte.find('\n', debut) - debut, c.texte);
        d.Ecrire("Ini_Jeu.ini", texte);
        DossierJeu dossier(d.Chemin());
        ClsJeu jeu(dossier);
        EXPECT_EQ(jeu.Definir_Vitesse(), c.vitesse);
        EXPECT_EQ(jeu.VitesseMin, c.vitesseMin);
        EXPECT_EQ(jeu.VitesseMax, c.vitesseMax);
        EXPECT_EQ(jeu.Definir_FPS(), 30);
        if (*c.faute) EXPECT_NE(jeu.Avertissement().find(c.faute), std::string::npos) << jeu.Avertissement();
        else EXPECT_EQ(jeu.Avertissement(), "");
        const ClsJeu::Curseur v = jeu.Curseur_Vitesse();
        EXPECT_EQ(v.Valeur, c.vitesse);
        EXPECT_EQ(v.Min, 5);
        EXPECT_EQ(v.Max, std::max<std::int16_t>(50, c.vitesse));
    }
}
