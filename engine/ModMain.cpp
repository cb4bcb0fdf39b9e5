#include "engine/ModMain.h"

#include "network/ClsComReseau.h"

ModMain::ModMain(DossierJeu& dossier) : Partie(dossier) { Heros = &SavPerso; }

ModMain::~ModMain() = default;

void ModMain::Creer_Partie_Monde(const SetupChoices& Choix, const ProgresChargement& Progres) {
    SavPerso.DossierSession.clear();
    // The last game's heroes are no one in the new world: until the new
    // game starts its statistics, nothing is followed.
    Statistiques.Vider();
    Partie::Creer_Partie_Monde(Choix, Progres);
}

void ModMain::Effacer_Monde() {
    Partie::Effacer_Monde();
    SavPerso.DossierSession.clear();
}

void ModMain::Definir_Session(ClsComReseau* Session) {
    session_ = Session;
    Reseau = Session;
}
