// Every member of the character has its kind of state (saved, derived,
// memo, local), and each kind holds on a character of a real world.
#include <gtest/gtest.h>

#include "characters/ClsJeuPerso_Champs.h"
#include "tests/GenresEtat.h"
#include "tests/saves/MondesSauves.h"

namespace {

TEST(ClsJeuPerso_Champs, ChaqueMembreADeclareSonGenre) {
    genres::Verifier_Declarations(GenresPerso::Membres, "characters/ClsJeuPerso.h", "ClsJeuPerso");
}

TEST(ClsJeuPerso_Champs, LeGenreDeChaqueMembreTientDansUnMondeReel) {
    Jeu j;
    Batir(j, Choix(ChoixPartie::NouveauMonde), 20);
    Partie& M = j.Main;
    // A villager no player steers and no character file holds, carrying
    // an item, so that each of its saved members reaches the save.
    ClsJeuPerso* villageois = nullptr;
    for (ClsJeuPerso& p : M.Persos)
        if (!p.Joueur && p.PersoFichier == 0 && !villageois) villageois = &p;
    ASSERT_NE(villageois, nullptr);
    genres::Verifier_Effets(M, *villageois, GenresPerso::Membres, "ClsJeuPerso");
}

}  // namespace
