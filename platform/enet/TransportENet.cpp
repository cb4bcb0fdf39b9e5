// ENet under the session's transport interface. Peers are named by a
// number of our own kept in the peer's data field, so that a handle never
// points at a peer ENet has recycled.
#include "platform/enet/TransportENet.h"

#include <enet/enet.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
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

// The length a datagram's sending commands announce, read before ENet
// reads them: ENet refuses a packet longer than its bound without a word
// (and with it the rest of the datagram, so that the sender, whose
// acknowledgements go with its resends, falls silent). Calls Trop for the
// first command longer than TailleMax, with the length it announces.
template <typename F>
void Lire_Longueurs(const enet_uint8* d, std::size_t n, std::size_t TailleMax, F Trop) {
    auto seize = [](const enet_uint8* p) {
        enet_uint16 v;
        std::memcpy(&v, p, sizeof v);
        return static_cast<std::size_t>(ENET_NET_TO_HOST_16(v));
    };
    auto trenteDeux = [](const enet_uint8* p) {
        enet_uint32 v;
        std::memcpy(&v, p, sizeof v);
        return static_cast<std::size_t>(ENET_NET_TO_HOST_32(v));
    };
    // Each command's fixed size, by its number, and where its data's
    // length lies in it (0: it carries none).
    struct Forme {
        std::size_t Taille, Longueur;
    };
    static const Forme Formes[ENET_PROTOCOL_COMMAND_COUNT] = {
        {0, 0},
        {sizeof(ENetProtocolAcknowledge), 0},
        {sizeof(ENetProtocolConnect), 0},
        {sizeof(ENetProtocolVerifyConnect), 0},
        {sizeof(ENetProtocolDisconnect), 0},
        {sizeof(ENetProtocolPing), 0},
        {sizeof(ENetProtocolSendReliable), offsetof(ENetProtocolSendReliable, dataLength)},
        {sizeof(ENetProtocolSendUnreliable), offsetof(ENetProtocolSendUnreliable, dataLength)},
        {sizeof(ENetProtocolSendFragment), offsetof(ENetProtocolSendFragment, dataLength)},
        {sizeof(ENetProtocolSendUnsequenced), offsetof(ENetProtocolSendUnsequenced, dataLength)},
        {sizeof(ENetProtocolBandwidthLimit), 0},
        {sizeof(ENetProtocolThrottleConfigure), 0},
        {sizeof(ENetProtocolSendFragment), offsetof(ENetProtocolSendFragment, dataLength)},
    };
    std::size_t i = 0;
    while (i + sizeof(ENetProtocolCommandHeader) <= n) {
        const unsigned numero = d[i] & ENET_PROTOCOL_COMMAND_MASK;
        if (numero == 0 || numero >= ENET_PROTOCOL_COMMAND_COUNT) return;
        const Forme& f = Formes[numero];
        if (i + f.Taille > n) return;
        const std::size_t donnees = f.Longueur ? seize(d + i + f.Longueur) : 0;
        // A fragment announces the whole packet's length.
        const bool fragment =
            numero == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT || numero == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT;
        const std::size_t longueur =
            fragment ? trenteDeux(d + i + offsetof(ENetProtocolSendFragment, totalLength)) : donnees;
        if (f.Longueur && longueur > TailleMax) {
            Trop(longueur);
            return;
        }
        i += f.Taille + donnees;
    }
}

class TransportENet;
// Which transport owns which ENet host, for ENet's datagram callback.
std::mutex MutexHotes;
std::map<const ENetHost*, TransportENet*> Hotes;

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
        Inscrire(hote_);
        return true;
    }

    bool Connecter(const std::string& Adresse, std::uint16_t Port, std::uint32_t& Pair) override {
        if (!ENetPret) return Faute("ENet n'a pas pu démarrer");
        if (!hote_) {
            hote_ = enet_host_create(nullptr, 4, NombreCanaux, 0, 0);
            if (!hote_) return Faute("impossible de créer la connexion");
            Borner(hote_);
            Inscrire(hote_);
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

    void Garder_Lien(std::uint32_t Pair) override {
        auto it = pairs_.find(Pair);
        if (it == pairs_.end()) return;
        const ENetPeer* p = it->second.Pair;
        it->second.Sain = {
            p->roundTripTime,       p->roundTripTimeVariance,        p->lastRoundTripTime, p->lastRoundTripTimeVariance,
            p->lowestRoundTripTime, p->highestRoundTripTimeVariance, p->packetThrottle,    true};
    }

    void Retablir_Lien(std::uint32_t Pair) override {
        auto it = pairs_.find(Pair);
        if (it == pairs_.end() || !it->second.Sain.Garde) return;
        ENetPeer* p = it->second.Pair;
        const Mesures& m = it->second.Sain;
        p->roundTripTime = m.AllerRetour;
        p->roundTripTimeVariance = m.Variation;
        p->lastRoundTripTime = m.DernierAllerRetour;
        p->lastRoundTripTimeVariance = m.DerniereVariation;
        p->lowestRoundTripTime = m.PlusCourt;
        p->highestRoundTripTimeVariance = m.PlusGrandeVariation;
        p->packetThrottle = m.Debit;
    }

    bool Recevoir(EvenementTransport& e, std::uint32_t AttenteMs) override {
        if (!hote_) return false;
        if (Trop_Long(e)) return true;
        ENetEvent ev;
        // A first pass without waiting sends what is queued at once.
        int r = enet_host_service(hote_, &ev, 0);
        if (r == 0 && Trop_Long(e)) return true;
        if (r == 0 && AttenteMs > 0) r = enet_host_service(hote_, &ev, AttenteMs);
        if (r == 0 && Trop_Long(e)) return true;
        if (r <= 0) return false;
        e.TailleRefusee = 0;
        // ENet's event kinds are the library's: one it adds is no event of ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wswitch-enum"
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
#pragma GCC diagnostic pop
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
    // A packet too long announced by a peer, told as a reception.
    bool Trop_Long(EvenementTransport& e) {
        if (tropLongs_.empty()) return false;
        e = {};
        e.Type = EvenementTransport::Genre::Reception;
        e.Pair = tropLongs_.front().first;
        e.TailleRefusee = tropLongs_.front().second;
        tropLongs_.pop_front();
        return true;
    }
    // ENet's callback for every datagram that arrives, before ENet reads
    // it: a peer's packet over the bound is noted, once per peer; ENet
    // then refuses it as before.
    static int Intercepter(ENetHost* h, ENetEvent*) {
        TransportENet* t = nullptr;
        {
            std::lock_guard<std::mutex> verrou(MutexHotes);
            auto it = Hotes.find(h);
            if (it != Hotes.end()) t = it->second;
        }
        if (t) t->Examiner(h);
        return 0;
    }
    void Examiner(ENetHost* h) {
        const enet_uint8* d = h->receivedData;
        const std::size_t n = h->receivedDataLength;
        if (tailleMax_ == 0 || n < 2) return;
        enet_uint16 brut;
        std::memcpy(&brut, d, sizeof brut);
        const unsigned entete = ENET_NET_TO_HOST_16(brut);
        const unsigned drapeaux = entete & ENET_PROTOCOL_HEADER_FLAG_MASK;
        const unsigned session = (entete & ENET_PROTOCOL_HEADER_SESSION_MASK) >> ENET_PROTOCOL_HEADER_SESSION_SHIFT;
        const unsigned id =
            entete & ~static_cast<unsigned>(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
        // What ENet itself would not read as a peer's: a connection's
        // first datagram, a compressed one (no compressor here).
        if (id >= h->peerCount || (drapeaux & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED)) return;
        ENetPeer* p = &h->peers[id];
        if (!p->data || p->state == ENET_PEER_STATE_DISCONNECTED || p->state == ENET_PEER_STATE_ZOMBIE ||
            p->address.host != h->receivedAddress.host || p->address.port != h->receivedAddress.port ||
            (p->outgoingPeerID < ENET_PROTOCOL_MAXIMUM_PEER_ID && session != p->incomingSessionID))
            return;
        const std::size_t entree =
            (drapeaux & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) ? sizeof(ENetProtocolHeader) : sizeof(enet_uint16);
        if (n < entree) return;
        const std::uint32_t pair = Nommer(p);
        if (signales_.count(pair)) return;
        Lire_Longueurs(d + entree, n - entree, tailleMax_, [&](std::size_t longueur) {
            signales_.insert(pair);
            tropLongs_.emplace_back(pair, longueur);
        });
    }
    void Inscrire(ENetHost* h) {
        h->intercept = &TransportENet::Intercepter;
        std::lock_guard<std::mutex> verrou(MutexHotes);
        Hotes[h] = this;
    }
    std::uint32_t Nommer(ENetPeer* p) {
        if (p->data) return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(p->data));
        const std::uint32_t n = ++dernier_;
        p->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(n));
        pairs_[n] = {p, enet_time_get(), {}};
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
        const auto n = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(p->data));
        pairs_.erase(n);
        signales_.erase(n);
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
        signales_.clear();
        tropLongs_.clear();
        enet_host_flush(hote_);
        {
            std::lock_guard<std::mutex> verrou(MutexHotes);
            Hotes.erase(hote_);
        }
        enet_host_destroy(hote_);
        hote_ = nullptr;
    }

    // The goodbye of Detruire is one datagram: lost, the other side still
    // counts this one in. Here it goes as an acknowledged message, sent
    // again if need be, until every peer has acknowledged it or the wait
    // is over; what is queued goes out first.
    void Adieux(std::uint32_t AttenteMaxMs, const std::function<void()>& Pendant) {
        enet_host_flush(hote_);
        // ENet times the goodbye's resends from the link's measured round
        // trip, doubling each time. A link measured on few datagrams, or on
        // a busy machine, reads hundreds of milliseconds: one or two tries
        // then fit in the wait, a lossy link may lose them all, and the
        // other side learns of the leave only from the silence. Paced on a
        // sixteenth of the wait, five tries fit in it.
        const enet_uint32 pas = std::max<enet_uint32>(AttenteMaxMs / 16, 1);
        for (auto& [n, p] : pairs_) {
            p.Pair->roundTripTime = std::min(p.Pair->roundTripTime, pas);
            p.Pair->roundTripTimeVariance = 0;
            enet_peer_disconnect(p.Pair, AuRevoir);
        }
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
    // ENet's measures of a sound link, and its sending pace from them.
    struct Mesures {
        enet_uint32 AllerRetour = 0, Variation = 0, DernierAllerRetour = 0, DerniereVariation = 0, PlusCourt = 0,
                    PlusGrandeVariation = 0, Debit = 0;
        bool Garde = false;
    };
    struct Connu {
        ENetPeer* Pair = nullptr;
        // When the connection was asked for, then made (ENet's clock).
        enet_uint32 Debut = 0;
        Mesures Sain;
    };
    std::map<std::uint32_t, Connu> pairs_;
    std::uint32_t dernier_ = 0;
    // Peers that announced a packet over the bound: told, then not again.
    std::set<std::uint32_t> signales_;
    std::deque<std::pair<std::uint32_t, std::size_t>> tropLongs_;
    std::uint32_t silenceMs_ = 0;  // 0: ENet's own rule
    std::size_t tailleMax_ = 0;    // 0: ENet's own bound
    std::string erreur_;
};

}  // namespace

FabriqueTransport FabriqueTransportENet() {
    return [] { return std::unique_ptr<TransportReseau>(std::make_unique<TransportENet>()); };
}
