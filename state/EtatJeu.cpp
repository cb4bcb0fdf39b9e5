#include "state/EtatJeu.h"

EtatJeu::EtatJeu(DossierJeu& dossier) : Dossier(dossier), Monde(dossier), Parametres(dossier) {
    GenerateurPlateforme.SemerHorloge();
    GenerateurPoste.SemerHorloge();
    Aleatoire.Generateur().SemerHorloge();
}

EtatJeu::~EtatJeu() = default;
