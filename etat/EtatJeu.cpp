/*
 * Builds the game state from the folder and seeds both generators from the clock.
 */
#include "etat/EtatJeu.h"

EtatJeu::EtatJeu(DossierJeu& dossier) : Dossier(dossier), Monde(dossier), Parametres(dossier) {
    GenerateurPlateforme.SemerHorloge();
    Aleatoire.Generateur().SemerHorloge();
}

EtatJeu::~EtatJeu() = default;
