// A new world set up with the program's files around it, and the world
// cleared with them.
#include "saves/PartieFichiers.h"

PartieFichiers::PartieFichiers(DossierJeu& dossier) : Partie(dossier) { Heros = &SavPerso; }

PartieFichiers::~PartieFichiers() = default;

void PartieFichiers::Creer_Partie_Monde(const ChoixPartie& Choix, const ProgresChargement& Progres) {
    SavPerso.DossierSession.clear();
    // The last game's heroes are no one in the new world: until the new
    // game starts its statistics, nothing is followed.
    Statistiques.Vider();
    Partie::Creer_Partie_Monde(Choix, Progres);
}

void PartieFichiers::Effacer_Monde() {
    Partie::Effacer_Monde();
    SavPerso.DossierSession.clear();
}
