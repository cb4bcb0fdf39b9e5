// Where a player's order goes when a network session is open: it travels to
// every machine and acts when each one replays it, on the same tick. The
// session itself lives above the simulation and implements this.
#pragma once

#include <cstdint>
#include <string>

class CanalOrdres {
public:
    virtual ~CanalOrdres() = default;
    // True while the session runs: orders then travel instead of acting.
    virtual bool Canal_Actif() const = 0;
    // The turn an order sent now belongs to.
    virtual std::int32_t TourEnvoi() const = 0;
    // Sends order Texte of character Noperso with its three numbers.
    virtual void Message_Envoyer(std::int32_t Noperso, const std::string& Texte, double X = 0, double Y = 0,
                                 double Z = 0) = 0;
    // The same, unless the same order already went in the same turn (what
    // the interface asks again at every frame until the replay).
    virtual void Message_Envoyer_Unique(std::int32_t Noperso, const std::string& Texte, double X = 0, double Y = 0,
                                        double Z = 0) = 0;
};
