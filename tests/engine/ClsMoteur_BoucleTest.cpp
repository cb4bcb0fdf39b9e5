// The engine's pass and the world's step: everything that changes the
// world in a tick runs in Partie::Tour_Simulation, which the tests, the
// measurements and the headless machines play; the pass around it only
// draws, reads input and gives orders.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "simulation/HachageEtat.h"
#include "tests/engine/MoteurOutils.h"

namespace {

// A game started by the real engine, its random sources seeded alike.
std::unique_ptr<MoteurSansEcran> Lancer() {
    auto m = std::make_unique<MoteurSansEcran>();
    m->Main->IA2.Charger_IAs();
    ChoixPartie c = MoteurSansEcran::Choix(1, 3, 4);
    // The world drawn the network way, from the seed: the same at every
    // start. No session is open, so the engine plays it alone.
    c.Reseau = true;
    c.Graine = 4242;
    EXPECT_TRUE(m->M->Demarrer(c, nullptr, 800, 600));
    Partie& M = *m->Main;
    M.Aleatoire.TableActive = false;
    M.Aleatoire.Generateur().Semer(77);
    M.GenerateurPlateforme.Semer(78);
    M.GenerateurPoste.Semer(79);
    return m;
}

// Every fief of another side than the first player's beaten by hand: no
// castle standing nor any fund to raise it again, every soldier counted
// dead.
void Battre_Les_Autres(Partie& M) {
    const std::int32_t camp = M.Persos[static_cast<std::size_t>(M.NoPersoJoueur())].Camp;
    for (std::size_t f = 0; f < M.Fiefs.size(); ++f)
        if (M.Fiefs[f].Camp != camp) {
            if (f < M.Chateaux.size()) M.Chateaux[f].Vie = M.Chateaux[f].ReserveVie = 0.0;
            M.Fiefs[f].FondsRestauration = 0.0;
            M.Fiefs[f].NombreMorts = M.Fiefs[f].NombrePersos;
        }
}

}  // namespace

// Two games started alike, one played through the engine's pass, the
// other through the world's step alone, stay the same world tick after
// tick, through the first player's victory, which the scripted attacks
// read: a phase that changes the world from the engine's pass parts them.
TEST(MoteurBoucle, LaPasseDuMoteurEtLePasDuMondeFontLeMemeMonde) {
    auto moteur = Lancer();
    auto seul = Lancer();
    Partie& A = *moteur->Main;
    Partie& B = *seul->Main;
    ASSERT_FALSE(A.EnReseau) << "no session: the engine plays alone";
    ASSERT_EQ(Hacher_Etat(A), Hacher_Etat(B));
    for (int t = 1; t <= 400; ++t) {
        if (t == 200) {
            Battre_Les_Autres(A);
            Battre_Les_Autres(B);
        }
        moteur->M->Tour();
        B.Tour_Simulation();
        ASSERT_EQ(A.IA.VictoirePremierJoueur, B.IA.VictoirePremierJoueur) << "tick " << t;
        ASSERT_EQ(Hacher_Etat(A), Hacher_Etat(B)) << "tick " << t;
    }
    EXPECT_TRUE(B.IA.VictoirePremierJoueur);
    EXPECT_TRUE(moteur->M->Joueurs[0].Victoire) << "the screen says it too";
}

// In a network game every machine has its own first player: the world
// never hears of one machine's verdict.
TEST(MoteurBoucle, UnePartieEnReseauNeDonneAuMondeAucunVerdict) {
    auto seul = Lancer();
    Partie& B = *seul->Main;
    B.EnReseau = true;
    Battre_Les_Autres(B);
    B.Tour_Simulation();
    EXPECT_FALSE(B.IA.VictoirePremierJoueur);
}
