// The program's game: the game being played (Partie) and the services
// around it that belong to this program, not to the world: the character
// files (the setup reads its heroes from them), the statistics of the game
// being played and the HTML pages. The window layer owns one; the engine
// window, the setup window and the tests work on it.
#pragma once

#include "saves/ClsJeuStastistiques.h"
#include "saves/ModDocuments.h"
#include "saves/ModSavPerso.h"
#include "simulation/Partie.h"

class ClsComReseau;

class ModMain : public Partie {
public:
    // Reads the settings of the program-lifetime objects from the folder.
    // Throws ErreurFichier on a bad file.
    explicit ModMain(DossierJeu& dossier);
    ~ModMain() override;

    // Character files (Ini_SavPerso is read by Charger_Parametres_SavPerso
    // at start-up) and the statistics of the game being played.
    ModSavPerso SavPerso{Dossier, Parametres};
    ClsJeuStastistiques Statistiques{this, &SavPerso};
    // The HTML pages (Ini_Documents is read by Charger_Parametres_Documents
    // at start-up): reference pages from the rules, the statistics page.
    ModDocuments Documents{Dossier, Parametres, Statistiques};

    // A new game forgets the last one's session heroes and statistics.
    void Creer_Partie_Monde(const SetupChoices& Choix, const ProgresChargement& Progres = {}) override;
    // The session's heroes were this game's only: the setup window lists
    // and edits the player's own again.
    void Effacer_Monde() override;

    // The network session, when the program has one: with a session open,
    // orders travel through it and act when every machine replays them,
    // and the engine window plays the game turn by turn.
    void Definir_Session(ClsComReseau* Session);
    ClsComReseau* Session() const { return session_; }

private:
    ClsComReseau* session_ = nullptr;
};
