// The UDP relay of the network tests and benchmarks: one thread waiting in
// poll() on the listening socket, the sockets toward the host (one per
// client address) and a pipe that wakes it to stop; held datagrams wait in
// one queue ordered by their release time.
#include "tests/network/RelaisUDP.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;

// What the relay holds at most: beyond, a flood is turned away instead of
// growing without bound.
constexpr std::size_t DatagrammesEnAttenteMax = 1 << 16;
// Client addresses followed at most; beyond, the one silent longest gives
// its socket to the newcomer (each listing or join of the game is a new
// address).
constexpr std::size_t ClientsMax = 1024;
// Datagrams read from one socket in one round, so that a flood on one
// side never starves the other.
constexpr int LecturesParTour = 256;
constexpr std::size_t TailleDatagrammeMax = 65536;

std::string Raison() { return std::strerror(errno); }

bool EstBoucleLocale(const sockaddr_in& a) {
    return a.sin_family == AF_INET && (ntohl(a.sin_addr.s_addr) >> 24) == 127;
}

sockaddr_in AdresseLocale(std::uint16_t Port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(Port);
    return a;
}

// A UDP socket bound on 127.0.0.1 (port 0: any free one), not blocking;
// -1 on failure, errno telling why.
int SocketLocale(std::uint16_t Port) {
    const int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (s < 0) return -1;
    // Room for a burst: by default a socket holds some 250 small
    // datagrams, and the kernel would drop the rest unseen by the counts.
    const int taille = 4 << 20;
    ::setsockopt(s, SOL_SOCKET, SO_RCVBUF, &taille, sizeof taille);
    ::setsockopt(s, SOL_SOCKET, SO_SNDBUF, &taille, sizeof taille);
    const sockaddr_in a = AdresseLocale(Port);
    if (::bind(s, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
        const int e = errno;
        ::close(s);
        errno = e;
        return -1;
    }
    return s;
}

// A draw in [0, 1), the same on every standard library.
double Tirage(std::mt19937_64& g) { return static_cast<double>(g() >> 11) * 0x1.0p-53; }

enum class Sens { VersHote, VersClient };

}  // namespace

struct RelaisUDP::Interne {
    ReglagesRelais Reglages;
    int Ecoute = -1;
    int Reveil[2] = {-1, -1};
    std::uint16_t Port = 0;

    // A client address and its socket toward the host.
    struct Client {
        sockaddr_in Adresse{};
        int Socket = -1;
        Horloge::time_point DerniereActivite;
        // When the last datagram of each direction leaves: the next one
        // never leaves before it.
        Horloge::time_point DernierVersHote, DernierVersClient;
    };
    std::map<std::uint64_t, Client> Clients;  // by the number given at first sight
    std::map<std::pair<std::uint32_t, std::uint16_t>, std::uint64_t> ParAdresse;
    std::uint64_t ProchainClient = 1;

    struct Datagramme {
        std::uint64_t Client = 0;
        Sens Direction = Sens::VersHote;
        std::vector<std::uint8_t> Octets;
    };
    // By release time, then by arrival: equal times leave in arrival order.
    std::map<std::pair<Horloge::time_point, std::uint64_t>, Datagramme> File;
    std::uint64_t Arrivees = 0;

    // One generator per direction for losses, so that one direction's
    // losses do not depend on how the other's traffic interleaves with it;
    // one for the jitter, so that changing the jitter changes no loss.
    std::mt19937_64 PerteVersHote, PerteVersClient, TirageGigue;

    std::atomic<std::uint64_t> RelayesVersHote{0}, PerdusVersHote{0}, RelayesVersClients{0}, PerdusVersClients{0},
        Rejetes{0}, NombreClients{0};

    std::thread Fil;
    std::atomic<bool> Arret{false};
    mutable std::mutex Verrou;
    mutable std::condition_variable Fin;
    bool Fini = false;
    std::mutex VerrouArret;

    ~Interne() {
        Fermer();
        for (int f : Reveil)
            if (f >= 0) ::close(f);
    }

    void Boucle();
    void LireClients(Horloge::time_point Maintenant);
    void LireHote(std::uint64_t Numero, Horloge::time_point Maintenant);
    void Retenir(std::uint64_t Numero, Sens Direction, const std::uint8_t* Octets, std::size_t Taille,
                 Horloge::time_point Maintenant);
    void Liberer(Horloge::time_point Maintenant);
    std::uint64_t ClientDe(const sockaddr_in& Adresse, Horloge::time_point Maintenant);
    void Fermer();
};

namespace {

std::string Texte(double v) {
    char t[32];
    std::snprintf(t, sizeof t, "%g", v);
    return t;
}

void Verifier(const ReglagesRelais& r) {
    auto faute = [](const std::string& quoi) { throw std::invalid_argument("relais UDP : " + quoi); };
    if (r.PortHote == 0) faute("aucun port d'hôte n'est donné");
    if (r.PortEcoute != 0 && r.PortEcoute == r.PortHote)
        faute("le port d'écoute " + std::to_string(r.PortEcoute) + " est celui de l'hôte");
    if (!std::isfinite(r.DelaiMs) || r.DelaiMs < 0 || r.DelaiMs > 3.6e6)
        faute("le délai doit aller de 0 à 3 600 000 ms (lu : " + Texte(r.DelaiMs) + ")");
    if (!std::isfinite(r.Gigue) || r.Gigue < 0 || r.Gigue > 10)
        faute("la gigue doit aller de 0 à 10 fois le délai (lue : " + Texte(r.Gigue) + ")");
    if (!(r.Perte >= 0 && r.Perte <= 1)) faute("la perte doit aller de 0 à 1 (lue : " + Texte(r.Perte) + ")");
    if (!std::isfinite(r.DureeMaxS) || r.DureeMaxS <= 0 || r.DureeMaxS > 86400)
        faute("la durée doit aller au-delà de 0 et jusqu'à 86 400 s (lue : " + Texte(r.DureeMaxS) + ")");
}

}  // namespace

RelaisUDP::RelaisUDP(const ReglagesRelais& Reglages) : i_(std::make_unique<Interne>()) {
    Verifier(Reglages);
    Interne& i = *i_;
    i.Reglages = Reglages;
    i.PerteVersHote.seed(Reglages.Graine);
    i.PerteVersClient.seed(Reglages.Graine ^ 0x5DEECE66DULL);
    i.TirageGigue.seed(Reglages.Graine ^ 0x9E3779B97F4A7C15ULL);

    i.Ecoute = SocketLocale(Reglages.PortEcoute);
    if (i.Ecoute < 0)
        throw std::runtime_error("relais UDP : impossible d'écouter sur 127.0.0.1:" +
                                 std::to_string(Reglages.PortEcoute) + " : " + Raison());
    sockaddr_in a{};
    socklen_t n = sizeof a;
    ::getsockname(i.Ecoute, reinterpret_cast<sockaddr*>(&a), &n);
    i.Port = ntohs(a.sin_port);
    // A relay sending to itself would pass every datagram round forever.
    if (i.Port == Reglages.PortHote)
        throw std::invalid_argument("relais UDP : le port d'écoute " + std::to_string(i.Port) + " est celui de l'hôte");
    if (::pipe2(i.Reveil, O_NONBLOCK | O_CLOEXEC) != 0)
        throw std::runtime_error("relais UDP : impossible de créer son signal d'arrêt : " + Raison());
    i.Fil = std::thread([&i] { i.Boucle(); });
}

RelaisUDP::~RelaisUDP() { Arreter(); }

std::uint16_t RelaisUDP::Port() const { return i_->Port; }

void RelaisUDP::Arreter() {
    std::lock_guard<std::mutex> l(i_->VerrouArret);
    i_->Arret = true;
    if (i_->Reveil[1] >= 0) {
        const char c = 0;
        [[maybe_unused]] const auto r = ::write(i_->Reveil[1], &c, 1);
    }
    if (i_->Fil.joinable()) i_->Fil.join();
}

bool RelaisUDP::Actif() const {
    std::lock_guard<std::mutex> l(i_->Verrou);
    return !i_->Fini;
}

bool RelaisUDP::AttendreFin(std::chrono::milliseconds Delai) const {
    std::unique_lock<std::mutex> l(i_->Verrou);
    return i_->Fin.wait_for(l, Delai, [this] { return i_->Fini; });
}

CompteursRelais RelaisUDP::Compteurs() const {
    CompteursRelais c;
    c.RelayesVersHote = i_->RelayesVersHote;
    c.PerdusVersHote = i_->PerdusVersHote;
    c.RelayesVersClients = i_->RelayesVersClients;
    c.PerdusVersClients = i_->PerdusVersClients;
    c.Rejetes = i_->Rejetes;
    c.Clients = i_->NombreClients;
    return c;
}

void RelaisUDP::Interne::Boucle() {
    const auto fin = Horloge::now() +
                     std::chrono::duration_cast<Horloge::duration>(std::chrono::duration<double>(Reglages.DureeMaxS));
    std::vector<pollfd> attente;
    std::vector<std::uint64_t> numeros;  // the client of each socket after the first two
    while (!Arret) {
        auto maintenant = Horloge::now();
        if (maintenant >= fin) break;
        Liberer(maintenant);
        // Until the next release or the end, rounded up: nothing leaves early.
        const auto prochain = File.empty() ? fin : std::min(fin, File.begin()->first.first);
        const auto ms = std::chrono::ceil<std::chrono::milliseconds>(prochain - maintenant).count();
        attente.clear();
        numeros.clear();
        attente.push_back({Reveil[0], POLLIN, 0});
        attente.push_back({Ecoute, POLLIN, 0});
        for (const auto& [n, c] : Clients) {
            attente.push_back({c.Socket, POLLIN, 0});
            numeros.push_back(n);
        }
        const int r = ::poll(attente.data(), attente.size(), static_cast<int>(std::clamp<long long>(ms, 0, 1000)));
        if (r < 0 && errno != EINTR) break;
        if (r <= 0) continue;
        maintenant = Horloge::now();
        if (attente[0].revents) break;
        if (attente[1].revents) LireClients(maintenant);
        for (std::size_t k = 2; k < attente.size(); ++k)
            if (attente[k].revents) LireHote(numeros[k - 2], maintenant);
    }
    Fermer();
    {
        std::lock_guard<std::mutex> l(Verrou);
        Fini = true;
    }
    Fin.notify_all();
}

void RelaisUDP::Interne::LireClients(Horloge::time_point Maintenant) {
    std::uint8_t tampon[TailleDatagrammeMax];
    for (int k = 0; k < LecturesParTour; ++k) {
        sockaddr_in source{};
        socklen_t n = sizeof source;
        const ssize_t t = ::recvfrom(Ecoute, tampon, sizeof tampon, 0, reinterpret_cast<sockaddr*>(&source), &n);
        if (t < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK) return;
            continue;
        }
        // Nothing from beyond this machine is ever relayed, nor answered.
        if (!EstBoucleLocale(source)) {
            ++Rejetes;
            continue;
        }
        const std::uint64_t c = ClientDe(source, Maintenant);
        if (c == 0) {
            ++Rejetes;
            continue;
        }
        Retenir(c, Sens::VersHote, tampon, static_cast<std::size_t>(t), Maintenant);
    }
}

void RelaisUDP::Interne::LireHote(std::uint64_t Numero, Horloge::time_point Maintenant) {
    auto it = Clients.find(Numero);
    if (it == Clients.end()) return;
    std::uint8_t tampon[TailleDatagrammeMax];
    for (int k = 0; k < LecturesParTour; ++k) {
        // Connected to the host's address: nothing else arrives here.
        const ssize_t t = ::recv(it->second.Socket, tampon, sizeof tampon, 0);
        if (t < 0) {
            // A refusal from the host's port (nobody listens yet) is read
            // as an error once; what follows it is still there.
            if (errno == EAGAIN || errno == EWOULDBLOCK) return;
            continue;
        }
        it->second.DerniereActivite = Maintenant;
        Retenir(Numero, Sens::VersClient, tampon, static_cast<std::size_t>(t), Maintenant);
    }
}

std::uint64_t RelaisUDP::Interne::ClientDe(const sockaddr_in& Adresse, Horloge::time_point Maintenant) {
    const auto cle = std::make_pair(Adresse.sin_addr.s_addr, Adresse.sin_port);
    if (auto it = ParAdresse.find(cle); it != ParAdresse.end()) {
        Clients[it->second].DerniereActivite = Maintenant;
        return it->second;
    }
    if (Clients.size() >= ClientsMax) {
        auto ancien = Clients.begin();
        for (auto it = Clients.begin(); it != Clients.end(); ++it)
            if (it->second.DerniereActivite < ancien->second.DerniereActivite) ancien = it;
        ParAdresse.erase({ancien->second.Adresse.sin_addr.s_addr, ancien->second.Adresse.sin_port});
        ::close(ancien->second.Socket);
        Clients.erase(ancien);  // what is still held for it is dropped at its release
    }
    // A socket of its own toward the host, so that the host sees one peer
    // per client, as it would over the internet.
    const int s = SocketLocale(0);
    if (s < 0) return 0;
    const sockaddr_in hote = AdresseLocale(Reglages.PortHote);
    if (::connect(s, reinterpret_cast<const sockaddr*>(&hote), sizeof hote) != 0) {
        ::close(s);
        return 0;
    }
    const std::uint64_t n = ProchainClient++;
    Client& c = Clients[n];
    c.Adresse = Adresse;
    c.Socket = s;
    c.DerniereActivite = Maintenant;
    ParAdresse[cle] = n;
    ++NombreClients;
    return n;
}

void RelaisUDP::Interne::Retenir(std::uint64_t Numero, Sens Direction, const std::uint8_t* Octets, std::size_t Taille,
                                 Horloge::time_point Maintenant) {
    const bool versHote = Direction == Sens::VersHote;
    // Drawn for every datagram, lost or not, so that the n-th datagram of a
    // direction meets the same fate on every run with the same seed.
    const double perte = Tirage(versHote ? PerteVersHote : PerteVersClient);
    const double gigue = Tirage(TirageGigue);
    if (perte < Reglages.Perte) {
        ++(versHote ? PerdusVersHote : PerdusVersClients);
        return;
    }
    if (File.size() >= DatagrammesEnAttenteMax) {
        ++Rejetes;
        return;
    }
    Client& c = Clients[Numero];
    const std::chrono::duration<double, std::milli> attente(Reglages.DelaiMs * (1.0 + Reglages.Gigue * gigue));
    auto depart = Maintenant + std::chrono::ceil<Horloge::duration>(attente);
    // Never before the previous datagram of the same direction: the route
    // holds them in line.
    Horloge::time_point& dernier = versHote ? c.DernierVersHote : c.DernierVersClient;
    depart = std::max(depart, dernier);
    dernier = depart;
    File.emplace(std::make_pair(depart, Arrivees++),
                 Datagramme{Numero, Direction, std::vector<std::uint8_t>(Octets, Octets + Taille)});
}

void RelaisUDP::Interne::Liberer(Horloge::time_point Maintenant) {
    while (!File.empty() && File.begin()->first.first <= Maintenant) {
        auto noeud = File.extract(File.begin());
        const Datagramme& d = noeud.mapped();
        auto it = Clients.find(d.Client);
        if (it == Clients.end()) {
            ++Rejetes;
            continue;
        }
        const Client& c = it->second;
        if (d.Direction == Sens::VersHote) {
            // A refusal left by an earlier datagram, when nobody listened
            // yet, may come back from this send: it says nothing of this one.
            ssize_t r = ::send(c.Socket, d.Octets.data(), d.Octets.size(), 0);
            if (r < 0 && errno == ECONNREFUSED) r = ::send(c.Socket, d.Octets.data(), d.Octets.size(), 0);
            if (r >= 0) ++RelayesVersHote;
            else ++Rejetes;
        } else {
            if (::sendto(Ecoute, d.Octets.data(), d.Octets.size(), 0, reinterpret_cast<const sockaddr*>(&c.Adresse),
                         sizeof c.Adresse) >= 0)
                ++RelayesVersClients;
            else ++Rejetes;
        }
    }
}

void RelaisUDP::Interne::Fermer() {
    for (auto& [n, c] : Clients) ::close(c.Socket);
    Clients.clear();
    ParAdresse.clear();
    File.clear();
    if (Ecoute >= 0) ::close(Ecoute);
    Ecoute = -1;
}
