// The turn of a network game, in lock-step: an order given while turn N is
// the next to play acts in turn N + Delai on every machine (the session's
// delay, which the host chooses from the link); each machine ends that
// turn as soon as turn N begins, and plays a turn once every other player
// still there has ended it: it replays every player's orders of that turn
// in player order and runs the number of ticks the host chose. Every
// machine thus applies the same orders at the same tick, and waits only
// when the link is slower than the delay.
//
// The steps are separate so that tests can run several machines in one
// thread; Tour() chains them for the engine, letting the window events run
// while it waits.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "network/ClsComReseau.h"

class Partie;

class PartieReseau {
public:
    // A check of the state's fingerprints every ToursEntreEmpreintes turns.
    // The game is the session's current one (after Partie_Debut).
    PartieReseau(Partie& Main, ClsComReseau& Reseau, std::int32_t ToursEntreEmpreintes = 10);

    // One simulation tick; without it, the world's own tick.
    std::function<void()> Tick;

    // The turn is due: ends it here if it is not yet (a delay of 0).
    void Terminer_Tour();
    // Reads the session; true when every player still there has ended the
    // turn (or the host is gone). While not, the wait is counted.
    bool Tour_Pret();
    // Compares the fingerprints come so far, replays the orders, runs the
    // ticks and begins the next turn. False when the game must stop:
    // Erreur says why.
    bool Tour_Suivant();

    // The turn was due and is not played yet.
    bool EnCours() const { return termine_; }
    // The host ended this game (or is gone): nothing more is sent for it.
    bool Terminee() const;
    // Its number in the session.
    std::int32_t Numero() const { return numero_; }
    // The game stopped because the host ended it: Erreur is its notice,
    // already among the session's, not a fault.
    bool FinHote = false;

    // Shared pause: the session's pause message of any player (X 1 to
    // pause, 0 to go on), replayed everywhere in its place among the
    // orders; PauseJoueur is the place of the player whose message set it
    // last. It is the session's, not the world's: no order of the order
    // layer has its code. The host's pause message in another player's
    // name says it removed that player: its pause ends in that turn on
    // every machine, and nothing it sent for later turns counts.
    static constexpr const char* CodePause = CodesSession::Pause;
    bool Pause = false;
    std::int32_t PauseJoueur = -1;
    std::string Erreur;
    std::int32_t TicksJoues = 0;
    // Turns played (with or without ticks).
    std::int32_t ToursJoues = 0;

private:
    Partie& Main;
    ClsComReseau& Reseau;
    std::int32_t intervalle_;
    std::int32_t numero_;
    bool termine_ = false;
    // The places of the players the host has removed, as replayed.
    std::set<std::int32_t> retires_;
    void Pause_Lire(std::size_t Place, const MessageCom& m);
    // This machine's fingerprints of the turns checked, kept until every
    // other player's have come.
    std::map<std::int32_t, std::array<std::uint64_t, 5>> locales_;
};
