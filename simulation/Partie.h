// The game being played: its state and what acts on the whole world. The
// rules and AI scripts are loaded here, a new game is set up from the setup
// choices, and one tick runs the AI, the fiefs' upkeep, every character's
// step, the special abilities and the animations, in the game's order.
// Nothing here draws, plays sound, reads input or touches the network: the
// engine window and the session work through this class.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ai/ModIA.h"
#include "ai/ModIA2.h"
#include "simulation/CanalOrdres.h"
#include "simulation/ChoixPartie.h"
#include "simulation/ModCombat.h"
#include "simulation/Ordres.h"
#include "simulation/SourceHeros.h"
#include "state/EtatJeu.h"

class Partie : public EtatJeu {
public:
    explicit Partie(DossierJeu& dossier);
    ~Partie() override;

    // Every AI script of the game folder, loaded after the rules.
    ModIA2 IA2{Dossier, Parametres};

    // Loads the rules database in its eight stages, telling each stage's
    // caption (" - chargement paramètres (personnages)" ...) to the caller.
    void Charger_Parametres(const std::function<void(const std::string&)>& legende = {});

    // Where orders go while a network session is open; null otherwise.
    CanalOrdres* Reseau = nullptr;
    // Told of every order refused here, with the character that gave it
    // and why: the engine tells the player whose character it is, if that
    // player plays on this machine. Nothing of the world changes.
    std::function<void(std::int32_t NoPerso, ModCommandes::Refus Raison)> Ordre_Refuse;
    // Where the game setup reads the heroes' files; without it no hero
    // joins (each listed hero is reported in MessagesPartie).
    SourceHeros* Heros = nullptr;
    // Set to end the game being played (quit key, quit button, or a game
    // setup that cannot go on).
    bool FinPartie = false;
    // The game is played turn by turn with other machines: from the
    // choices, then from the network's turn as it starts. Each machine has
    // its own first player there, so the world hears of no player's
    // verdict.
    bool EnReseau = false;

    // Builds the world of a new game from the setup choices: random source,
    // map size, deposits, treasures and scenery, then the start mode; then
    // the heroes, the local players, the scripts and the non-player levels.
    void Creer_Partie(const ChoixPartie& Choix, const ProgresChargement& Progres = {});
    // The last steps of a game's setup, once the world exists and before
    // its first tick, on every machine alike whether it draws or not: the
    // looks of characters that show their own (drawn from the look files
    // listed at setup), the scripts resolved, the race's equipment for the
    // characters of a new world, the looks their houses give, and the AI's
    // start.
    void Debut_Partie();
    // Its first half alone: the world of the start mode, without heroes.
    virtual void Creer_Partie_Monde(const ChoixPartie& Choix, const ProgresChargement& Progres = {});
    // What its two loading modes call, a scenario or a saved world, filled
    // by the saves module: each returns false after reporting its own
    // error.
    std::function<bool(Partie&, const std::string& Fichier)> Charger_Scenario;
    std::function<bool(Partie&, const std::string& Fichier)> Charger_Monde;
    // Messages for the player that the game setup met (shown by the
    // window layer, "Erreur" boxes).
    std::vector<std::string> MessagesPartie;

    // Combat coefficients (Ini_Combat, read here at start-up) and the blows.
    ModCombat Combat{*this};
    // Per-character AI tables: they live as long as the program and grow
    // with Persos when summoning adds a slot.
    ModIA IA{*this, IA2};
    // One simulation tick of the world, in the game's order: the AI step,
    // the fiefs' upkeep, every character's step, the special abilities and
    // the animations, then the first player's verdict. Everything that
    // changes the world in a tick is here: the tests, the measurements, the
    // benchmarks and the headless machines play this step, and the engine
    // window only adds what it draws (views, terrain animation, each
    // player's verdict on screen) and the orders its players give.
    void Tour_Simulation();
    // The verdicts the end of a game reads, for character NoPerso (a valid
    // index): its side has beaten every other fief (no castle standing,
    // every soldier dead); its own fief is beaten.
    bool Victoire_De(std::int32_t NoPerso) const;
    bool Defaite_De(std::int32_t NoPerso) const;
    // After a game: houses, castles, fiefs and deposits are erased; the
    // characters stay until the next game setup resizes them.
    virtual void Effacer_Monde();

    CombatPerso& Combat_Monde() override { return Combat; }

private:
    bool Fief_Battu(std::size_t Fief) const;
    // Once the first player has won, the scripted attacks only patrol; the
    // verdict, won or lost, is kept to the end of the game.
    void Verdict_Premier_Joueur();
};
