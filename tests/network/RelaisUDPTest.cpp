// The tests' UDP relay: datagrams held no less than the delay and kept in
// line each way with jitter, one socket toward the host per client, a loss
// share near the one asked for and the same losses for the same seed, an
// end of its own at its duration, settings it refuses, a game session
// through it, and the program that runs it from the command line.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/network/RelaisUDP.h"
#include "tests/network/Sessions.h"

extern char** environ;

namespace {

using Horloge = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A datagram of these tests: who sent it, its number, when it left.
struct Marque {
    std::uint32_t Emetteur = 0;
    std::uint32_t Numero = 0;
    std::int64_t Depart = 0;  // steady clock, nanoseconds
};

struct Recu {
    Marque M;
    sockaddr_in Source{};
    Horloge::time_point Arrivee;
};

std::int64_t Ns(Horloge::time_point t) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

// A UDP socket on 127.0.0.1.
class Prise {
public:
    Prise() {
        s_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (s_ < 0 || ::bind(s_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
            throw std::runtime_error(std::string("socket : ") + std::strerror(errno));
        // Room for the bursts of these tests.
        const int taille = 1 << 20;
        ::setsockopt(s_, SOL_SOCKET, SO_RCVBUF, &taille, sizeof taille);
        socklen_t n = sizeof a;
        ::getsockname(s_, reinterpret_cast<sockaddr*>(&a), &n);
        port_ = ntohs(a.sin_port);
    }
    ~Prise() { ::close(s_); }
    Prise(const Prise&) = delete;
    Prise& operator=(const Prise&) = delete;

    std::uint16_t Port() const { return port_; }
    int Descripteur() const { return s_; }

    void Envoyer(const sockaddr_in& vers, const Marque& m) const {
        ::sendto(s_, &m, sizeof m, 0, reinterpret_cast<const sockaddr*>(&vers), sizeof vers);
    }
    void Envoyer(std::uint16_t port, std::uint32_t emetteur, std::uint32_t numero) const {
        Envoyer(Local(port), Marque{emetteur, numero, Ns(Horloge::now())});
    }
    // The next datagram within the delay, if any.
    std::optional<Recu> Recevoir(std::chrono::milliseconds delai) const {
        pollfd p{s_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(delai.count())) <= 0) return std::nullopt;
        Recu r;
        socklen_t n = sizeof r.Source;
        const ssize_t t = ::recvfrom(s_, &r.M, sizeof r.M, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&r.Source), &n);
        r.Arrivee = Horloge::now();
        if (t != static_cast<ssize_t>(sizeof r.M)) return std::nullopt;
        return r;
    }

    static sockaddr_in Local(std::uint16_t port) {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(port);
        return a;
    }

private:
    int s_ = -1;
    std::uint16_t port_ = 0;
};

double Ms(std::int64_t ns) { return static_cast<double>(ns) / 1e6; }

// Reads on the host, and sends every datagram back where it came from,
// until the condition holds (false after a generous delay).
template <class Condition>
bool Echo(const Prise& hote, std::vector<Recu>& recus, Condition fait, std::chrono::seconds delai = 10s) {
    const auto fin = Horloge::now() + delai;
    while (!fait()) {
        if (Horloge::now() > fin) return false;
        if (auto r = hote.Recevoir(2ms)) {
            hote.Envoyer(r->Source, r->M);
            recus.push_back(*r);
        }
    }
    return true;
}

}  // namespace

// Two clients through one relay, 100 datagrams each in a burst: the host
// sees each client from a socket of its own, gets every datagram in order
// no sooner than the delay, and its answers come back to the right client,
// in order, no sooner than twice the delay. The jitter (half the delay)
// would mix a burst up if nothing kept the line.
TEST(RelaisUDP, HoldsEachDatagramTheDelayAndKeepsTheOrderEachWay) {
    Prise hote, clients[2];
    ReglagesRelais r;
    r.PortHote = hote.Port();
    r.DelaiMs = 30;
    r.Gigue = 0.5;
    RelaisUDP relais(r);
    constexpr std::uint32_t N = 100;
    for (std::uint32_t n = 0; n < N; ++n)
        for (std::uint32_t c = 0; c < 2; ++c) clients[c].Envoyer(relais.Port(), c, n);

    std::vector<Recu> versHote, retours[2];
    auto tout = [&] {
        for (std::uint32_t c = 0; c < 2; ++c)
            while (auto x = clients[c].Recevoir(0ms)) retours[c].push_back(*x);
        return versHote.size() == 2 * N && retours[0].size() == N && retours[1].size() == N;
    };
    ASSERT_TRUE(Echo(hote, versHote, tout)) << versHote.size() << " " << retours[0].size() << " " << retours[1].size();

    const std::int64_t d = 30'000'000;
    std::map<std::uint32_t, std::set<std::uint16_t>> sources;
    std::uint32_t suivant[2] = {0, 0};
    for (const Recu& x : versHote) {
        ASSERT_LT(x.M.Emetteur, 2u);
        EXPECT_EQ(x.M.Numero, suivant[x.M.Emetteur]++) << "client " << x.M.Emetteur;
        EXPECT_GE(Ns(x.Arrivee) - x.M.Depart, d) << Ms(Ns(x.Arrivee) - x.M.Depart) << " ms";
        EXPECT_EQ(x.Source.sin_addr.s_addr, htonl(INADDR_LOOPBACK));
        sources[x.M.Emetteur].insert(ntohs(x.Source.sin_port));
    }
    ASSERT_EQ(sources[0].size(), 1u);
    ASSERT_EQ(sources[1].size(), 1u);
    EXPECT_NE(*sources[0].begin(), *sources[1].begin());
    for (std::uint32_t c = 0; c < 2; ++c) {
        SCOPED_TRACE(c);
        for (std::uint32_t n = 0; n < N; ++n) {
            const Recu& x = retours[c][n];
            EXPECT_EQ(x.M.Emetteur, c);
            EXPECT_EQ(x.M.Numero, n);
            EXPECT_GE(Ns(x.Arrivee) - x.M.Depart, 2 * d);
            EXPECT_EQ(ntohs(x.Source.sin_port), relais.Port());
        }
    }
    const CompteursRelais k = relais.Compteurs();
    EXPECT_EQ(k.RelayesVersHote, 2 * N);
    EXPECT_EQ(k.RelayesVersClients, 2 * N);
    EXPECT_EQ(k.PerdusVersHote + k.PerdusVersClients + k.Rejetes, 0u);
    EXPECT_EQ(k.Clients, 2u);
}

// One datagram at a time, so that no line forms: every delay is at least
// the one asked for, and they spread over the jitter instead of all being
// the same.
TEST(RelaisUDP, SpreadsTheDelaysOverTheJitter) {
    Prise hote, client;
    ReglagesRelais r;
    r.PortHote = hote.Port();
    r.DelaiMs = 10;
    r.Gigue = 1.0;
    RelaisUDP relais(r);
    std::vector<double> delais;
    for (std::uint32_t n = 0; n < 30; ++n) {
        client.Envoyer(relais.Port(), 0, n);
        const auto x = hote.Recevoir(5000ms);
        ASSERT_TRUE(x) << n;
        ASSERT_EQ(x->M.Numero, n);
        delais.push_back(Ms(Ns(x->Arrivee) - x->M.Depart));
    }
    const auto [min, max] = std::minmax_element(delais.begin(), delais.end());
    EXPECT_GE(*min, 10.0);
    // Drawn evenly over 10 ms, 30 delays all within 3 ms of each other
    // would be a one in a billion chance.
    EXPECT_GE(*max - *min, 3.0);
}

namespace {

struct Pertes {
    std::vector<std::uint32_t> VersHote, VersClient;  // numbers lost
    CompteursRelais Compteurs;
};

// N datagrams to the host, which sends back each it gets, by bursts of a
// hundred that the relay is given time to pass (no socket overflows).
Pertes Perdre(std::uint64_t graine, double perte, std::uint32_t N) {
    Prise hote, client;
    ReglagesRelais r;
    r.PortHote = hote.Port();
    r.Perte = perte;
    r.Graine = graine;
    RelaisUDP relais(r);
    std::vector<Recu> versHote, retours;
    for (std::uint32_t debut = 0; debut < N; debut += 100) {
        const std::uint32_t fin = std::min(N, debut + 100);
        for (std::uint32_t n = debut; n < fin; ++n) client.Envoyer(relais.Port(), 0, n);
        // This burst is through once the relay has passed or lost every
        // datagram of both directions, and the host and client read them.
        const bool passe = Echo(hote, versHote, [&] {
            while (auto x = client.Recevoir(0ms)) retours.push_back(*x);
            const CompteursRelais k = relais.Compteurs();
            return k.RelayesVersHote + k.PerdusVersHote == fin && versHote.size() == k.RelayesVersHote &&
                   k.RelayesVersClients + k.PerdusVersClients == k.RelayesVersHote &&
                   retours.size() == k.RelayesVersClients;
        });
        if (!passe) throw std::runtime_error("burst " + std::to_string(debut) + " stuck");
    }
    Pertes p;
    p.Compteurs = relais.Compteurs();
    std::set<std::uint32_t> arrives, revenus;
    for (const Recu& x : versHote) arrives.insert(x.M.Numero);
    for (const Recu& x : retours) revenus.insert(x.M.Numero);
    for (std::uint32_t n = 0; n < N; ++n) {
        if (!arrives.contains(n)) p.VersHote.push_back(n);
        else if (!revenus.contains(n)) p.VersClient.push_back(n);
    }
    return p;
}

}  // namespace

// 3000 datagrams at 10 % loss: close to 300 lost each way, the counters
// match what arrived, the same seed loses the same datagrams and another
// seed other ones.
TEST(RelaisUDP, LosesTheShareAskedForTheSameWayForTheSameSeed) {
    constexpr std::uint32_t N = 3000;
    const Pertes a = Perdre(7, 0.1, N);
    const double partHote = static_cast<double>(a.VersHote.size()) / N;
    const double partClient = static_cast<double>(a.VersClient.size()) / (N - a.VersHote.size());
    // Four standard deviations either side (about 0.022 and 0.023).
    EXPECT_NEAR(partHote, 0.1, 0.022);
    EXPECT_NEAR(partClient, 0.1, 0.023);
    EXPECT_EQ(a.Compteurs.PerdusVersHote, a.VersHote.size());
    EXPECT_EQ(a.Compteurs.PerdusVersClients, a.VersClient.size());
    EXPECT_EQ(a.Compteurs.Rejetes, 0u);

    const Pertes b = Perdre(7, 0.1, N);
    EXPECT_EQ(b.VersHote, a.VersHote);
    EXPECT_EQ(b.VersClient, a.VersClient);
    const Pertes c = Perdre(8, 0.1, N);
    EXPECT_NE(c.VersHote, a.VersHote);
    EXPECT_NE(c.VersClient, a.VersClient);
}

// The relay ends by itself once its duration is over, not before, and
// closes its port: a client then hears the port refuse. Stopped from
// outside, it ends at once, as often as asked.
TEST(RelaisUDP, StopsByItselfAtItsDuration) {
    Prise hote;
    ReglagesRelais r;
    r.PortHote = hote.Port();
    r.DureeMaxS = 1.0;
    const auto debut = Horloge::now();
    RelaisUDP relais(r);
    // A socket tied to the relay's port hears the refusal once it is gone.
    const int client = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const sockaddr_in vers = Prise::Local(relais.Port());
    ASSERT_EQ(::connect(client, reinterpret_cast<const sockaddr*>(&vers), sizeof vers), 0);
    const Marque m{0, 1, Ns(Horloge::now())};
    ASSERT_EQ(::send(client, &m, sizeof m, 0), static_cast<ssize_t>(sizeof m));
    EXPECT_TRUE(hote.Recevoir(5000ms));

    ASSERT_TRUE(relais.AttendreFin(30s));
    EXPECT_GE(Horloge::now() - debut, 1s);
    EXPECT_FALSE(relais.Actif());
    bool refuse = false;
    for (int essai = 0; essai < 50 && !refuse; ++essai) {
        ::send(client, &m, sizeof m, 0);
        pollfd p{client, POLLIN, 0};
        ::poll(&p, 1, 100);
        Marque lu;
        refuse = ::recv(client, &lu, sizeof lu, MSG_DONTWAIT) < 0 && errno == ECONNREFUSED;
    }
    EXPECT_TRUE(refuse);
    ::close(client);

    ReglagesRelais long_ = r;
    long_.DureeMaxS = 600;
    RelaisUDP autre(long_);
    EXPECT_TRUE(autre.Actif());
    autre.Arreter();
    EXPECT_FALSE(autre.Actif());
    autre.Arreter();
}

// Settings it cannot follow are refused, in French, naming what is wrong.
TEST(RelaisUDP, RefusesSettingsItCannotFollow) {
    Prise occupe;
    auto avec = [&](auto changer) {
        ReglagesRelais r;
        r.PortHote = 9;
        changer(r);
        return r;
    };
    const struct {
        ReglagesRelais Reglages;
        std::string Message;
    } cas[] = {
        {avec([](auto& r) { r.PortHote = 0; }), "relais UDP : aucun port d'hôte n'est donné"},
        {avec([](auto& r) { r.PortEcoute = 9; }), "relais UDP : le port d'écoute 9 est celui de l'hôte"},
        {avec([](auto& r) { r.DelaiMs = -1; }), "relais UDP : le délai doit aller de 0 à 3 600 000 ms (lu : -1)"},
        {avec([](auto& r) { r.Gigue = std::nan(""); }), "relais UDP : la gigue doit aller de 0 à 10 fois le délai"},
        {avec([](auto& r) { r.Perte = 1.5; }), "relais UDP : la perte doit aller de 0 à 1 (lue : 1.5)"},
        {avec([](auto& r) { r.Perte = std::nan(""); }), "relais UDP : la perte doit aller de 0 à 1"},
        {avec([](auto& r) { r.DureeMaxS = 0; }), "relais UDP : la durée doit aller au-delà de 0"},
        {avec([](auto& r) { r.DureeMaxS = std::numeric_limits<double>::infinity(); }),
         "relais UDP : la durée doit aller au-delà de 0"},
        {avec([&](auto& r) { r.PortEcoute = occupe.Port(); }),
         "relais UDP : impossible d'écouter sur 127.0.0.1:" + std::to_string(occupe.Port()) + " : "},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Message);
        try {
            RelaisUDP relais(c.Reglages);
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.Message, 0), 0u) << e.what();
        }
    }
}

namespace {

// Machine i's Ini_Reseau names the port given, and the machine is made
// again from it, as the program would start with it.
void Diriger(Machines& m, std::size_t i, std::uint16_t port) {
    m[i].Changer_Parametre_Ini("Port", std::to_string(port));
    m.reseaux[i] = std::make_unique<ClsComReseau>(*m.jeux[i], FabriqueTransportENet());
    m.reseaux[i]->PendantAttente = [&m, i] { m.PomperSauf(i); };
}

}  // namespace

// A game session over a 50 ms route: the host listens on its own port, two
// clients join through one relay, or through one relay each, and a chat
// line of the first client reaches the host no sooner than one delay and
// the other client no sooner than two.
TEST(RelaisUDP, CarriesAGameSessionWithItsDelay) {
    for (const bool unParClient : {false, true}) {
        SCOPED_TRACE(unParClient ? "one relay per client" : "one relay for both");
        Machines m(3);
        ReglagesRelais r;
        r.PortHote = m[0].Port;
        r.DelaiMs = 50;
        r.Gigue = 0.1;
        std::vector<std::unique_ptr<RelaisUDP>> relais;
        relais.push_back(std::make_unique<RelaisUDP>(r));
        if (unParClient) relais.push_back(std::make_unique<RelaisUDP>(r));
        Diriger(m, 1, relais.front()->Port());
        Diriger(m, 2, relais.back()->Port());
        ASSERT_EQ(m[2].Port, relais.back()->Port());
        LimitesReseau l;
        l.AttenteHoteMs = 20000;  // a loaded machine on a slow route
        m.Limiter(l);
        ASSERT_TRUE(m.Ouvrir()) << m[1].DerniereErreur << " / " << m[2].DerniereErreur;
        for (const auto& x : relais) {
            const CompteursRelais k = x->Compteurs();
            EXPECT_GT(k.RelayesVersHote, 0u);
            EXPECT_GT(k.RelayesVersClients, 0u);
        }

        const auto depart = Horloge::now();
        m[1].Message_Envoyer(m[1].Joueur_Local, "<J1> salut");
        std::optional<Horloge::time_point> hote, client;
        ASSERT_TRUE(m.Jusqua(
            [&] {
                const auto t = Horloge::now();
                if (!hote && m[0].Messages_Joueur(1).NombreMessages == 1) hote = t;
                if (!client && m[2].Messages_Joueur(1).NombreMessages == 1) client = t;
                return hote && client;
            },
            20s));
        EXPECT_EQ(m[2].Messages_Joueur(1).Categorie(0), "<J1> salut");
        EXPECT_GE(*hote - depart, 50ms);
        EXPECT_GE(*client - depart, 100ms);
    }
}

namespace {

// morvaine_relais run as a child, its output (with Erreurs, its error
// output too) read through a pipe.
struct Enfant {
    pid_t Pid = -1;
    int Sortie = -1;
    std::string Lu;

    explicit Enfant(std::vector<std::string> arguments, bool Erreurs = false) {
        int tube[2];
        if (::pipe2(tube, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, tube[1], 1);
        if (Erreurs) posix_spawn_file_actions_adddup2(&actions, tube[1], 2);
        arguments.insert(arguments.begin(), MORVAINE_RELAIS);
        std::vector<char*> argv;
        for (auto& a : arguments) argv.push_back(a.data());
        argv.push_back(nullptr);
        const int e = posix_spawn(&Pid, MORVAINE_RELAIS, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(tube[1]);
        Sortie = tube[0];
        if (e != 0) throw std::runtime_error("posix_spawn");
    }
    ~Enfant() {
        if (Pid > 0) {
            ::kill(Pid, SIGKILL);
            ::waitpid(Pid, nullptr, 0);
        }
        ::close(Sortie);
    }
    // Reads until a whole line is there (false after the delay).
    bool Ligne(std::string& ligne, std::chrono::milliseconds delai) {
        const auto fin = Horloge::now() + delai;
        for (;;) {
            if (const auto n = Lu.find('\n'); n != std::string::npos) {
                ligne = Lu.substr(0, n);
                Lu.erase(0, n + 1);
                return true;
            }
            const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(fin - Horloge::now());
            if (reste.count() <= 0) return false;
            pollfd p{Sortie, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(reste.count())) <= 0) continue;
            char b[256];
            const ssize_t t = ::read(Sortie, b, sizeof b);
            if (t <= 0) return false;
            Lu.append(b, static_cast<std::size_t>(t));
        }
    }
    // Its exit status (-1 if it has not ended within the delay).
    int Fin(std::chrono::milliseconds delai) {
        const auto fin = Horloge::now() + delai;
        int statut = 0;
        while (Horloge::now() < fin) {
            if (::waitpid(Pid, &statut, WNOHANG) == Pid) {
                Pid = -1;
                return statut;
            }
            ::usleep(5000);
        }
        return -1;
    }
};

}  // namespace

// The program prints its port first, relays with the delay asked for, and
// ends at SIGTERM with a clean exit and its counts; it ends by itself at
// its duration, and refuses what it cannot read with a usage.
TEST(RelaisUDP, ProgramRelaysUntilSigtermOrItsDuration) {
    Prise hote, client;
    {
        Enfant p({"--port-hote", std::to_string(hote.Port()), "--delai-ms", "40", "--gigue", "0", "--duree-s", "60"});
        std::string ligne;
        ASSERT_TRUE(p.Ligne(ligne, 10s));
        const int port = std::stoi(ligne);
        ASSERT_GT(port, 0);
        client.Envoyer(static_cast<std::uint16_t>(port), 0, 1);
        const auto x = hote.Recevoir(10000ms);
        ASSERT_TRUE(x);
        EXPECT_GE(Ns(x->Arrivee) - x->M.Depart, 40'000'000);
        ::kill(p.Pid, SIGTERM);
        const int statut = p.Fin(10s);
        ASSERT_TRUE(WIFEXITED(statut)) << statut;
        EXPECT_EQ(WEXITSTATUS(statut), 0);
        ASSERT_TRUE(p.Ligne(ligne, 1s));
        EXPECT_EQ(ligne.rfind("vers l'hôte : 1 relayés, 0 perdus", 0), 0u) << ligne;
    }
    {
        const auto debut = Horloge::now();
        Enfant p({"--port-hote", std::to_string(hote.Port()), "--duree-s", "0.5"});
        const int statut = p.Fin(30s);
        ASSERT_TRUE(WIFEXITED(statut)) << statut;
        EXPECT_EQ(WEXITSTATUS(statut), 0);
        EXPECT_GE(Horloge::now() - debut, 500ms);
    }
    const struct {
        std::vector<std::string> Arguments;
        std::string Message;
    } mauvais[] = {
        {{"--delai-ms", "10"}, "morvaine_relais : --port-hote manque"},
        {{"--port-hote", "70000"},
         "morvaine_relais : la valeur de --port-hote n'est pas un entier de 0 à 65535 : « 70000 »"},
        {{"--port-hote", "5", "--perte", "beaucoup"},
         "morvaine_relais : la valeur de --perte n'est pas un nombre : « beaucoup »"},
        {{"--port-hote", "5", "--perte", "2"}, "morvaine_relais : relais UDP : la perte doit aller de 0 à 1 (lue : 2)"},
        {{"--port-hote", "5", "--vitesse", "1"}, "morvaine_relais : option inconnue : « --vitesse »"},
    };
    for (const auto& m : mauvais) {
        SCOPED_TRACE(m.Message);
        Enfant p(m.Arguments, true);
        const int statut = p.Fin(10s);
        ASSERT_TRUE(WIFEXITED(statut)) << statut;
        EXPECT_NE(WEXITSTATUS(statut), 0);
        std::string ligne;
        ASSERT_TRUE(p.Ligne(ligne, 1s));
        EXPECT_EQ(ligne, m.Message);
    }
}
