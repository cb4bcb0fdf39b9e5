// Every member of the world's records has its kind of state (saved,
// derived, memo, local), and each kind holds on a real world.
#include <gtest/gtest.h>

#include "tests/GenresEtat.h"
#include "tests/saves/MondesSauves.h"

namespace {

TEST(ChampsMonde, ChaqueMembreDesFichesADeclareSonGenre) {
    genres::Verifier_Declarations(GenresMonde::Fief, "world/ClsJeuFief.h", "ClsJeuFief");
    genres::Verifier_Declarations(GenresMonde::Batiment, "world/ClsJeuBatiment.h", "ClsJeuBatiment");
    genres::Verifier_Declarations(GenresMonde::Ressource, "world/ClsJeuRessources.h", "ClsJeuRessources");
    genres::Verifier_Declarations(GenresMonde::Decor, "world/ClsJeuDecors.h", "ClsJeuDecors");
    genres::Verifier_Declarations(GenresMonde::Tresor, "world/ClsJeuTresors.h", "ClsJeuTresors");
    genres::Verifier_Declarations(GenresMonde::Effet, "world/ClsJeuEffet.h", "ClsJeuEffet");
}

TEST(ChampsMonde, LeGenreDeChaqueMembreTientDansUnMondeReel) {
    Jeu j;
    Batir(j, Choix(ChoixPartie::NouveauMonde), 20);
    Partie& M = j.Main;
    const ClsJeuParam& P = M.Parametres;
    ASSERT_FALSE(M.Fiefs.empty());
    ASSERT_FALSE(M.Maisons.empty());
    ASSERT_FALSE(M.Ressources.empty());
    // A house of a type that makes items, so that its stock of them is
    // written; a treasure holding money, a resource and an item; scenery.
    ClsJeuBatiment& maison = M.Maisons[0];
    for (std::int16_t t = 0; t < P.NombreTypeBatiments; ++t)
        if (P.Batiment_NombreObjetsFabriques(t) > 0) {
            maison.TypeBatiment = t;
            maison.Definir_Nombre_Stock_Objet(P.Batiment_NombreObjetsFabriques(t) - 1);
            break;
        }
    ClsJeuTresors& tresor = M.Tresors(M.Tresors.Ajouter_Tresor(64, 64, P));
    tresor.Definir_Argent(12.0);
    tresor.Definir_Ressources(0, 3.0);
    tresor.Ajouter_Objet(0, P);
    if (M.Decors.Count() == 0) M.Decors.Ajouter_Decor(0, 96, 96, P);

    genres::Verifier_Effets(M, M.Fiefs[0], GenresMonde::Fief, "ClsJeuFief");
    genres::Verifier_Effets(M, maison, GenresMonde::Batiment, "ClsJeuBatiment");
    genres::Verifier_Effets(M, M.Ressources[0], GenresMonde::Ressource, "ClsJeuRessources");
    genres::Verifier_Effets(M, M.Decors(1), GenresMonde::Decor, "ClsJeuDecors");
    genres::Verifier_Effets(M, tresor, GenresMonde::Tresor, "ClsJeuTresors");
    // A running effect of a character and one of a house.
    ASSERT_GT(P.NombreEffets, 0);
    const ClsJeuPerso& p = M.Persos[0];
    M.EffetsPersos[0].Activer_Effet(0, p.PositionX, p.PositionY, p.Largeur, p.Hauteur, P, true);
    M.EffetsMaisons[0].Activer_Effet(0, maison.X, maison.Y, maison.Largeur, maison.Hauteur, P, true);
    genres::Verifier_Effets(M, M.EffetsPersos[0], GenresMonde::Effet, "ClsJeuEffet");
    genres::Verifier_Effets(M, M.EffetsMaisons[0], GenresMonde::Effet, "ClsJeuEffet");
}

}  // namespace
