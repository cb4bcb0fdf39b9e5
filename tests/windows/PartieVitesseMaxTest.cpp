// A game at the top speed, through the real windows and Qt's event loop:
// the options window's speed slider pushed to its highest value with a
// key, the setup window's custom world at its middle size started with
// "Commencer". The game then runs faster than at the normal speed, and its
// villagers walk and harvest within a few minutes of game, with the shipped
// settings and with an emptied Ini_Jeu.ini alike.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/ClsMoteur.h"
#include "engine/ModMain.h"
#include "tests/windows/ProgrammeEssai.h"
#include "tools/essai/Conduite.h"
#include "windows/FrmMoteur2D.h"
#include "windows/FrmParam.h"
#include "windows/MDIFrmMain.h"

namespace {

// What a game showed before it was ended.
struct Vu {
    bool Marche = false;     // a villager walking
    double Recolte = 0;      // harvested since the start
    std::int32_t Tours = 0;  // ticks played from the first one
    double Secondes = 0;     // real time meanwhile
    double Intervalle = 0;   // the running game's time between two ticks, in seconds
    std::int32_t LargeurCarte = 0, HauteurCarte = 0;
};

// The game runs until its villagers have walked and harvested, and for at
// least 10 s of game, or for 3 minutes of game at most.
Vu Jouer(essai::Programme& prog) {
    constexpr std::int32_t AuMoins = 10 * 20, AuPlus = 3 * 60 * 20;
    Vu vu;
    bool fini = false;
    std::int32_t premier = -1;
    QElapsedTimer reel;
    QTimer veille;
    QObject::connect(&veille, &QTimer::timeout, [&] {
        FrmMoteur2D* partie = prog.F().Partie();
        if (!partie || fini || partie->Moteur().CompteurTours < 1) return;
        const ModMain& M = *prog.p.Jeu_Monde;
        if (premier < 0) {
            premier = partie->Moteur().CompteurTours;
            reel.start();
            vu.LargeurCarte = M.Monde.LargeurCarte;
            vu.HauteurCarte = M.Monde.HauteurCarte;
        }
        vu.Marche = vu.Marche || conduite::Releve(M).Marche > 0;
        vu.Recolte = M.Activites.Recolte;
        vu.Tours = partie->Moteur().CompteurTours - premier;
        vu.Secondes = reel.nsecsElapsed() / 1e9;
        vu.Intervalle = partie->Moteur().Jeu.IntervalleTour();
        if ((vu.Marche && vu.Recolte > 0 && vu.Tours >= AuMoins) || vu.Tours >= AuPlus) {
            fini = true;
            prog.p.Jeu_Monde->FinPartie = true;
        }
    });
    veille.start(5);
    // Past this, a game that stalls is ended: the test then fails on what
    // it did not see.
    QTimer::singleShot(120000, [&] {
        if (prog.F().Partie()) prog.p.Jeu_Monde->FinPartie = true;
    });
    const int avant = prog.F().NombreParties();
    QTest::mouseClick(prog.P().CmdCommencer, Qt::LeftButton);
    veille.stop();
    EXPECT_TRUE(QTest::qWaitFor([&] { return prog.F().NombreParties() == avant + 1; }, 10000));
    return vu;
}

}  // namespace

// Also on an emptied Ini_Jeu.ini, which read every key 0: one tick and one
// picture a second, a slider stuck at 1. It now costs its keys, at their
// shipped values, told in one box; the key file, damaged too, is told once
// a run, not again when the game reads it.
TEST(PartieVitesseMax, UnMondeMoyenVaPlusViteQuALaVitesseNormaleEtSesVillageoisTravaillent) {
    essai::Application a;
    for (const bool abime : {false, true}) {
        SCOPED_TRACE(abime ? "Ini_Jeu.ini vidé, Ini_Touches.ini coupé" : "fichiers livrés");
        essai::Dossier dossier(true);
        if (abime) {
            dossier.d.Ecrire("Ini_Jeu.ini", "");
            const std::string touches = dossier.d.Lire("Ini_Touches.ini");
            dossier.d.Ecrire("Ini_Touches.ini", touches.substr(0, touches.size() * 2 / 5));
        }
        essai::Programme prog(dossier);
        ASSERT_TRUE(prog.p.Main());
        // Both told in one box as the program starts.
        ASSERT_EQ(prog.dialogues.erreurs.size(), abime ? 1u : 0u) << ::testing::PrintToString(prog.dialogues.erreurs);
        const int normale = prog.p.Jeu->Definir_Vitesse();
        EXPECT_EQ(normale, 20);
        std::string compte;
        ASSERT_TRUE(conduite::Vitesse_Au_Plus(prog.p, compte)) << compte;
        ASSERT_EQ(prog.p.Jeu->Definir_Vitesse(), 50) << compte;
        ASSERT_TRUE(conduite::Monde_Moyen(prog.P(), compte)) << compte;

        const Vu vu = Jouer(prog);
        EXPECT_EQ(vu.LargeurCarte, 64) << compte;
        EXPECT_EQ(vu.HauteurCarte, 64) << compte;
        EXPECT_TRUE(vu.Marche) << "aucun villageois ne marche";
        EXPECT_GT(vu.Recolte, 0) << "rien n'est récolté en " << vu.Tours / 20 << " s de jeu";
        ASSERT_GT(vu.Secondes, 0);
        // The running game paces its ticks at the top speed (how many a
        // second a machine then plays is measured by the benchmarks and
        // essai_heure_village: a loaded machine plays fewer).
        EXPECT_DOUBLE_EQ(vu.Intervalle, 1.0 / 50)
            << vu.Tours << " tours en " << vu.Secondes << " s à la vitesse " << prog.p.Jeu->Definir_Vitesse();
        // Nothing more was told once the game began.
        EXPECT_EQ(prog.dialogues.erreurs.size(), abime ? 1u : 0u) << ::testing::PrintToString(prog.dialogues.erreurs);
        prog.F().MenuPartieQuitter->trigger();
    }
}
