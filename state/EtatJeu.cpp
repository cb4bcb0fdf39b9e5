// The game state's construction: the world's random sources are seeded
// from the clock until a game gives them its seed.
#include "state/EtatJeu.h"

EtatJeu::EtatJeu(DossierJeu& dossier) : Dossier(dossier), Monde(dossier), Parametres(dossier) {
    GenerateurPlateforme.SemerHorloge();
    GenerateurPoste.SemerHorloge();
    Aleatoire.Generateur().SemerHorloge();
}

EtatJeu::~EtatJeu() = default;
