// What the network session needs from the wire: a host that listens, a
// client that connects to one address, reliable ordered packets to one
// peer on one of two channels that never hold each other back, the link's
// measures, and events polled one at a time. The session (ClsComReseau) is
// written against this alone, so that it runs headless; platform/enet
// carries it over UDP.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The two channels of a peer: each keeps its own order, and a packet lost
// on one never holds back the other.
enum class Canal : std::uint8_t {
    Tour = 0,    // what the turns depend on: orders, ends of turn, the session's list
    Annexe = 1,  // what they do not: chat lines, the state's fingerprints
};
constexpr std::size_t NombreCanaux = 2;

// How a link to a peer behaves, as the transport measures it.
struct MesureLien {
    std::uint32_t AllerRetourMs = 0;  // smoothed round trip
    std::uint32_t VariationMs = 0;    // its mean deviation
    // Since anything was last heard from the peer (its packets, its
    // acknowledgements, its keep-alives).
    std::uint32_t SilenceMs = 0;
};

struct EvenementTransport {
    enum class Genre { Connexion, Reception, Deconnexion };
    Genre Type = Genre::Reception;
    std::uint32_t Pair = 0;  // the transport's own handle of the peer
    std::vector<std::uint8_t> Donnees;
    // Deconnexion: without the game's goodbye (the connection was lost,
    // or the peer stopped answering for longer than the transport waits).
    bool Silence = false;
    // Reception of a packet longer than the limit (Limiter), never put
    // together: the length its sender announced, and no data. Told once
    // per peer, as soon as its first piece arrives.
    std::size_t TailleRefusee = 0;
};

class TransportReseau {
public:
    virtual ~TransportReseau() = default;
    // Listens at Adresse:Port for at most PairsMax peers. False (with the
    // reason in Erreur()) when the address cannot be bound.
    virtual bool Ecouter(const std::string& Adresse, std::uint16_t Port, std::size_t PairsMax) = 0;
    // Starts connecting to Adresse:Port, the one address given; the
    // Connexion event follows, or a Deconnexion when nobody answers.
    // False when the address cannot be read.
    virtual bool Connecter(const std::string& Adresse, std::uint16_t Port, std::uint32_t& Pair) = 0;
    virtual void Envoyer(std::uint32_t Pair, const std::vector<std::uint8_t>& Donnees) = 0;
    // The same on a given channel; a transport of one channel sends it on
    // that one.
    virtual void Envoyer(std::uint32_t Pair, const std::vector<std::uint8_t>& Donnees, Canal) {
        Envoyer(Pair, Donnees);
    }
    // Sends what is queued now instead of at the next reading.
    virtual void Vider() {}
    // The link to the peer; nothing measured: zeros.
    virtual MesureLien Lien(std::uint32_t Pair) const { return {}; }
    // What the transport has learnt of a link while it is sound, kept
    // (Garder_Lien) and put back (Retablir_Lien). A stop of either machine
    // makes the acknowledgements of all that waited meanwhile read as
    // round trips of seconds: a transport that believed them would resend
    // late and hold its sending back long after the machines are both
    // there again, and the host would make every order wait as long.
    virtual void Garder_Lien(std::uint32_t Pair) {}
    virtual void Retablir_Lien(std::uint32_t Pair) {}
    // The next event, waiting at most AttenteMs; false when none came.
    virtual bool Recevoir(EvenementTransport& e, std::uint32_t AttenteMs) = 0;
    // Sends what is queued, then drops the peer.
    virtual void Deconnecter(std::uint32_t Pair) = 0;
    // Drops the peer at once, after one try at sending what is queued: its
    // place is free again whatever the other end does.
    virtual void Couper(std::uint32_t Pair) { Deconnecter(Pair); }
    // Set before listening or connecting: a peer whose packets stay
    // unanswered for SilenceMs is dropped (Deconnexion) at the latest
    // (the session watches the silence itself and acts sooner), and no
    // packet longer than TailleMax is put together, in or out.
    virtual void Limiter(std::uint32_t SilenceMs, std::size_t TailleMax) {}
    // Sends what is queued and closes everything.
    virtual void Fermer() = 0;
    // The same, the goodbye sent so that it cannot be lost: it waits at
    // most AttenteMaxMs for every peer to have it, running Pendant
    // meanwhile.
    virtual void Fermer_Poliment(std::uint32_t AttenteMaxMs, const std::function<void()>& Pendant) { Fermer(); }
    // Closes everything without the goodbye: the peers read a lost
    // connection, as when this side stopped answering.
    virtual void Abandonner() { Fermer(); }
    virtual std::string Erreur() const = 0;
};

using FabriqueTransport = std::function<std::unique_ptr<TransportReseau>()>;
