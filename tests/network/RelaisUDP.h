// A UDP relay on 127.0.0.1 that stands in for the internet between the
// game's machines in network tests and benchmarks: clients send to the
// relay's port instead of the host's, and every datagram, either way, is
// held for a one-way delay with some jitter, or lost at random. Order is
// kept in each direction, as on one route; losses come from a seeded
// generator, so that a run can be played again. It talks to 127.0.0.1 only
// and stops by itself after its longest duration. Not a game component:
// nothing of the game includes it.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

struct ReglagesRelais {
    std::uint16_t PortEcoute = 0;  // where clients send; 0: a free port
    std::uint16_t PortHote = 0;    // where the host listens on 127.0.0.1
    // Every datagram is held DelaiMs, plus a draw between 0 and
    // Gigue x DelaiMs: never less than the delay, as on a real route.
    double DelaiMs = 0;
    double Gigue = 0.1;
    double Perte = 0;  // the probability of each datagram being lost, either way
    double DureeMaxS = 600;
    std::uint64_t Graine = 1;
};

struct CompteursRelais {
    std::uint64_t RelayesVersHote = 0, PerdusVersHote = 0;
    std::uint64_t RelayesVersClients = 0, PerdusVersClients = 0;
    // Neither relayed nor lost at random: the queue was full, the sending
    // failed (nobody listens at the host's port), or the sender was not on
    // 127.0.0.1.
    std::uint64_t Rejetes = 0;
    // Client addresses seen; each has a socket of its own toward the host.
    std::uint64_t Clients = 0;
};

class RelaisUDP {
public:
    // Listens and starts relaying at once, on a thread of its own.
    // Throws std::invalid_argument on settings it cannot follow and
    // std::runtime_error when it cannot listen, in French.
    explicit RelaisUDP(const ReglagesRelais& Reglages);
    // Stops it, dropping what is still held.
    ~RelaisUDP();
    RelaisUDP(const RelaisUDP&) = delete;
    RelaisUDP& operator=(const RelaisUDP&) = delete;

    // Where clients send (on 127.0.0.1).
    std::uint16_t Port() const;
    // Stops relaying and closes every socket; returns once done. Any thread,
    // any number of times.
    void Arreter();
    // Relaying: neither stopped nor past its longest duration.
    bool Actif() const;
    // Waits at most Delai for the relay to stop; true when it has.
    bool AttendreFin(std::chrono::milliseconds Delai) const;
    CompteursRelais Compteurs() const;

private:
    struct Interne;
    std::unique_ptr<Interne> i_;
};
