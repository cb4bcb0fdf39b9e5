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
    Verdict_Premier_Joueur();
}

bool Partie::Fief_Battu(std::size_t f) const {
    // A fief without a castle slot has no castle left standing.
    const bool chateau = f < Chateaux.size() && Chateaux[f].Visible();
    return !chateau && Fiefs[f].NombreMorts >= Fiefs[f].NombrePersos;
}

bool Partie::Victoire_De(std::int32_t NoPerso) const {
    const ClsJeuPerso& P = Persos[static_cast<std::size_t>(NoPerso)];
    for (std::size_t f = 0; f < Fiefs.size(); ++f)
        if (Fiefs[f].Camp != P.Camp && !Fief_Battu(f)) return false;
    return true;
}

bool Partie::Defaite_De(std::int32_t NoPerso) const {
    const ClsJeuPerso& P = Persos[static_cast<std::size_t>(NoPerso)];
    return P.Equipe >= 0 && static_cast<std::size_t>(P.Equipe) < Fiefs.size() &&
           Fief_Battu(static_cast<std::size_t>(P.Equipe));
}

void Partie::Verdict_Premier_Joueur() {
    if (EnReseau || IA.VictoirePremierJoueur || IA.DefaitePremierJoueur) return;
    const std::int32_t k = NoPersoJoueur();
    if (k < 0 || static_cast<std::size_t>(k) >= Persos.size()) return;
    IA.VictoirePremierJoueur = Victoire_De(k);
    if (!IA.VictoirePremierJoueur) IA.DefaitePremierJoueur = Defaite_De(k);
}

void Partie::Effacer_Monde() {
    Maisons.clear();
    Chateaux.clear();
    Fiefs.clear();
    Ressources.clear();
    Activites = {};
}
