// Loading the rules into a game, its one simulation tick, and clearing the
// world's arrays.
#include "simulation/Partie.h"

#include "simulation/ModMonde.h"

Partie::Partie(DossierJeu& dossier) : EtatJeu(dossier) {}

Partie::~Partie() = default;

void Partie::Charger_Parametres(const std::function<void(const std::string&)>& legende) {
    static constexpr const char* Legendes[8] = {
        " - chargement paramètres (personnages)",    " - chargement paramètres (fiefs)",
        " - chargement paramètres (ressources)",     " - chargement paramètres (bâtiments)",
        " - chargement paramètres (objets)",         " - chargement paramètres (monstres)",
        " - chargement paramètres (effets visuels)", " - chargement paramètres (races)"};
    for (std::int16_t etape = 0; etape < 8; ++etape) {
        if (legende) legende(Legendes[etape]);
        Parametres.Init(etape);
    }
}

void Partie::Tour_Simulation() {
    // The AI decides first, on the world as the last tick left it; the
    // characters then carry its orders out.
    IA.Gestion_IA();
    IA.Gestion_Fiefs();
    ModMonde::Pas_Monde(*this);
}

void Partie::Effacer_Monde() {
    Maisons.clear();
    Chateaux.clear();
    Fiefs.clear();
    Ressources.clear();
    Activites = {};
}
