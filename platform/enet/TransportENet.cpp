// ENet under the session's transport interface. Peers are named by a
// number of our own kept in the peer's data field, so that a handle never
// points at a peer ENet has recycled.
#include "platform/enet/TransportENet.h"

#include <enet/enet.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace {

// What this side's disconnections carry, so that the other side tells a
// goodbye from a timeout (ENet's carries 0).
constexpr enet_uint32 AuRevoir = 0x4D52564E;

// ENet's library set-up is once per process; it is never undone (the
// process ends with it).
std::once_flag InitialisationENet;
bool ENetPret = false;

void Initialiser() {
    std::call_once(InitialisationENet, [] { ENetPret = enet_initialize() == 0; });
}

class TransportENet : public TransportReseau {
public:
    TransportENet() { Initialiser(); }
    ~TransportENet() override { Detruire(); }

    bool Ecouter(const std::string& Adresse, std::uint16_t Port, std::size_t PairsMax) override {
        Detruire();
        if (!ENetPret) return Faute("ENet n'a pas pu démarrer");
        ENetAddress a{};
        if (enet_address_set_host_ip(&a, Adresse.c_str()) != 0) return Faute("adresse « " + Adresse + " » illisible");
        a.port = Port;
        hote_ = enet_host_create(&a, PairsMax, NombreCanaux, 0, 0);
        if (!hote_) return Faute("impossible d'écouter à " + Adresse + ":" + std::to_string(Port));
        Borner(hote_);
        return true;
    }

    bool Connecter(const std::string& Adresse, std::uint16_t Port, std::uint32_t& Pair) override {
        if (!ENetPret) return Faute("ENet n'a pas pu démarrer");
        if (!hote_) {
            hote_ = enet_host_create(nullptr, 4, NombreCanaux, 0, 0);
            if (!hote_) return Faute("impossible de créer la connexion");
            Borner(hote_);
        }
        ENetAddress a{};
        // A numeric address only: nothing is ever looked up or sent to an
        // address the player did not type.
        if (enet_address_set_host_ip(&a, Adresse.c_str()) != 0) return Faute("adresse « " + Adresse + " » illisible");
        a.port = Port;
        ENetPeer* p = enet_host_connect(hote_, &a, NombreCanaux, 0);
        if (!p) return Faute("impossible de joindre " + Adresse);
        Patienter(p);
        Pair = Nommer(p);
        return true;
    }

    void Envoyer(std::uint32_t Pair, const std::vector<std::uint8_t>& Donnees) override {
        Envoyer(Pair, Donnees, Canal::Tour);
    }

    void Envoyer(std::uint32_t Pair, const std::vector<std::uint8_t>& Donnees, Canal c) override {
        auto it = pairs_.find(Pair);
        if (it == pairs_.end()) return;
        // A peer that opened fewer channels (another program) gets all on
        // the first.
        ENetPeer* p = it->second.Pair;
        const auto n = static_cast<std::size_t>(c) < p->channelCount ? static_cast<enet_uint8>(c) : 0;
        ENetPacket* paquet = enet_packet_create(Donnees.data(), Donnees.size(), ENET_PACKET_FLAG_RELIABLE);
        if (enet_peer_send(p, n, paquet) != 0) enet_packet_destroy(paquet);
    }

    void Vider() override {
        if (hote_) enet_host_flush(hote_);
    }

    MesureLien Lien(std::uint32_t Pair) const override {
        auto it = pairs_.find(Pair);
        if (it == pairs_.end() || !hote_) return {};
        const ENetPeer* p = it->second.Pair;
        MesureLien l;
        l.AllerRetourMs = p->roundTripTime;
        l.VariationMs = p->roundTripTimeVariance;
        // ENet stamps the peer with the time of each acknowledgement it
        // reads from it (keep-alives are acknowledged too). Until the
        // first, the stamp is 0, which is no time at all: a client has its
        // connection before the host has acknowledged anything of it, and
        // a lost acknowledgement leaves it so until a resend. ENet's clock
        // reads the wall clock's milliseconds on 32 bits, so that "since 0"
        // reads as days of silence on half of the days: until the first
        // acknowledgement the silence counts from the connection.
        const enet_uint32 maintenant = enet_time_get();
        const enet_uint32 depuis = p->lastReceiveTime != 0 ? p->lastReceiveTime : it->second.Debut;
        // Unsigned: a difference across the counter's wrap is right too; a
        // stamp just ahead of the reading (taken within the same
        // millisecond) is no silence.
        const enet_uint32 ecart = maintenant - depuis;
        l.SilenceMs = ecart > 0x80000000U ? 0 : ecart;
        return l;
    }

    bool Recevoir(EvenementTransport& e, std::uint32_t AttenteMs) override {
        if (!hote_) return false;
        ENetEvent ev;
        // A first pass without waiting sends what is queued at once.
        int r = enet_host_service(hote_, &ev, 0);
        if (r == 0 && AttenteMs > 0) r = enet_host_service(hote_, &ev, AttenteMs);
        if (r <= 0) return false;
        switch (ev.type) {
        case ENET_EVENT_TYPE_CONNECT:
            e.Silence = false;
            e.Type = EvenementTransport::Genre::Connexion;
            e.Pair = Nommer(ev.peer);
            pairs_[e.Pair].Debut = enet_time_get();
            Patienter(ev.peer);
            e.Donnees.clear();
            return true;
        case ENET_EVENT_TYPE_RECEIVE:
            e.Silence = false;
            e.Type = EvenementTransport::Genre::Reception;
            e.Pair = Nommer(ev.peer);
            e.Donnees.assign(ev.packet->data, ev.packet->data + ev.packet->dataLength);
            enet_packet_destroy(ev.packet);
            return true;
        case ENET_EVENT_TYPE_DISCONNECT:
            e.Type = EvenementTransport::Genre::Deconnexion;
            e.Pair = Nommer(ev.peer);
            e.Donnees.clear();
            // A peer that left says so; ENet's own timeout carries nothing.
            e.Silence = ev.data != AuRevoir;
            Oublier(ev.peer);
            return true;
        default: return false;
        }
    }

    void Deconnecter(std::uint32_t Pair) override {
        auto it = pairs_.find(Pair);
        if (it == pairs_.end()) return;
        // The peer keeps its name until ENet says it is gone, so that the
        // session hears of it and may still cut it short.
        enet_host_flush(hote_);
        enet_peer_disconnect_later(it->second.Pair, AuRevoir);
        enet_host_flush(hote_);
    }

    void Couper(std::uint32_t Pair) override {
        auto it = pairs_.find(Pair);
        if (it == pairs_.end()) return;
        ENetPeer* p = it->second.Pair;
        // What is queued (a refusal and its reason) goes out once; the
        // peer's place is free on return, whether the other end answers or
        // not.
        enet_host_flush(hote_);
        enet_peer_disconnect_now(p, AuRevoir);
        Oublier(p);
    }

    void Limiter(std::uint32_t SilenceMs, std::size_t TailleMax) override {
        silenceMs_ = SilenceMs;
        tailleMax_ = TailleMax;
        if (hote_) Borner(hote_);
    }

    void Fermer() override { Detruire(); }
    void Fermer_Poliment(std::uint32_t AttenteMaxMs, const std::function<void()>& Pendant) override {
        if (!hote_) return;
        Adieux(AttenteMaxMs, Pendant);
        Detruire();
    }
    void Abandonner() override { Detruire(false); }
    std::string Erreur() const override { return erreur_; }

private:
    bool Faute(std::string e) {
        erreur_ = std::move(e);
        return false;
    }
    std::uint32_t Nommer(ENetPeer* p) {
        if (p->data) return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(p->data));
        const std::uint32_t n = ++dernier_;
        p->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(n));
        pairs_[n] = {p, enet_time_get()};
        return n;
    }
    // A machine busy for a few seconds (a world being built, a loaded
    // processor) answers nothing meanwhile and must not end everyone's
    // game: ENet drops a peer only once a packet to it has stayed
    // unanswered for twice the session's silence limit, and a minute at
    // least, however many retries that took. The session watches the
    // silence itself (Lien), leaving out this machine's own stops, which
    // ENet's clock cannot tell, and tells it at the limit; it also keeps a
    // removed player's connection until that player, back, has read why.
    // ENet's own drop is the last resort. Set on the peer as soon as it
    // exists, the connection's own handshake included.
    void Patienter(ENetPeer* p) const {
        constexpr std::uint32_t MinimumMs = 60000;
        const std::uint32_t ms = std::max(2 * silenceMs_, MinimumMs);
        if (silenceMs_ > 0) enet_peer_timeout(p, 0, ms, ms);
    }
    // Nothing longer than the session's largest packet is put together:
    // a peer cannot make this machine hold megabytes for it.
    void Borner(ENetHost* h) const {
        if (tailleMax_ > 0) h->maximumPacketSize = tailleMax_;
    }
    void Oublier(ENetPeer* p) {
        if (!p->data) return;
        pairs_.erase(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(p->data)));
        p->data = nullptr;
    }
    void Detruire(bool Adieu = true) {
        if (!hote_) return;
        // Tell the peers at once, so that they do not wait for the timeout;
        // without the goodbye, they read a lost connection.
        for (auto& [n, p] : pairs_) {
            enet_peer_disconnect_now(p.Pair, Adieu ? AuRevoir : 0);
            p.Pair->data = nullptr;
        }
        pairs_.clear();
        enet_host_flush(hote_);
        enet_host_destroy(hote_);
        hote_ = nullptr;
    }

    // The goodbye of Detruire is one datagram: lost, the other side still
    // counts this one in. Here it goes as an acknowledged message, sent
    // again if need be, until every peer has acknowledged it or the wait
    // is over; what is queued goes out first.
    void Adieux(std::uint32_t AttenteMaxMs, const std::function<void()>& Pendant) {
        enet_host_flush(hote_);
        for (auto& [n, p] : pairs_) enet_peer_disconnect(p.Pair, AuRevoir);
        // A connection still being made is dropped at once, without a word
        // to wait for.
        std::vector<ENetPeer*> partis;
        for (auto& [n, p] : pairs_)
            if (p.Pair->state == ENET_PEER_STATE_DISCONNECTED) partis.push_back(p.Pair);
        for (ENetPeer* p : partis) Oublier(p);
        const enet_uint32 debut = enet_time_get();
        ENetEvent ev;
        while (hote_ && !pairs_.empty() && enet_time_get() - debut < AttenteMaxMs) {
            const int r = enet_host_service(hote_, &ev, 1);
            if (r < 0) break;
            if (r > 0) {
                if (ev.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(ev.packet);
                else if (ev.type == ENET_EVENT_TYPE_DISCONNECT) Oublier(ev.peer);
                // A newcomer finds the door closing.
                else if (ev.type == ENET_EVENT_TYPE_CONNECT && !ev.peer->data)
                    enet_peer_disconnect_now(ev.peer, AuRevoir);
            }
            if (Pendant) Pendant();
        }
    }

    ENetHost* hote_ = nullptr;
    struct Connu {
        ENetPeer* Pair = nullptr;
        // When the connection was asked for, then made (ENet's clock).
        enet_uint32 Debut = 0;
    };
    std::map<std::uint32_t, Connu> pairs_;
    std::uint32_t dernier_ = 0;
    std::uint32_t silenceMs_ = 0;  // 0: ENet's own rule
    std::size_t tailleMax_ = 0;    // 0: ENet's own bound
    std::string erreur_;
};

}  // namespace

FabriqueTransport FabriqueTransportENet() {
    return [] { return std::unique_ptr<TransportReseau>(std::make_unique<TransportENet>()); };
}
