// The game being played with the files this program keeps around it: the
// character files (the game setup reads its heroes from them), the
// statistics of the game being played and the HTML pages. None of them is
// part of the world: a game can be played without them, as tests and
// benchmarks do with a bare Partie.
#pragma once

#include "saves/ClsJeuStastistiques.h"
#include "saves/ModDocuments.h"
#include "saves/ModSavPerso.h"
#include "simulation/Partie.h"

class PartieFichiers : public Partie {
public:
    // Reads the settings of the program-lifetime objects from the folder.
    // Throws ErreurFichier on a bad file.
    explicit PartieFichiers(DossierJeu& dossier);
    ~PartieFichiers() override;

    // Character files (Ini_SavPerso is read by Charger_Parametres_SavPerso
    // at start-up) and the statistics of the game being played.
    ModSavPerso SavPerso{Dossier, Parametres};
    ClsJeuStastistiques Statistiques{this, &SavPerso};
    // The HTML pages (Ini_Documents is read by Charger_Parametres_Documents
    // at start-up): reference pages from the rules, the statistics page.
    ModDocuments Documents{Dossier, Parametres, Statistiques};

    // A new game forgets the last one's session heroes and statistics.
    void Creer_Partie_Monde(const ChoixPartie& Choix, const ProgresChargement& Progres = {}) override;
    // The session's heroes were this game's only: the setup window lists
    // and edits the player's own again.
    void Effacer_Monde() override;
};
