// Network games between two real programs as players meet over the
// internet: each program with its own game folder, driven through its
// setup window, the client reaching the host through a relay on 127.0.0.1
// that delays and loses datagrams. The game keeps its speed, both machines
// stay in step, and the host's pause shows on the client. A client that
// stops answering is awaited by name, removed at the silence limit and,
// once back, told that it was removed; one that is killed is told lost.
// The test binary starts itself once per role.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <signal.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "engine/InterfaceJoueur.h"
#include "engine/ModMain.h"
#include "network/ClsComReseau.h"
#include "network/PartieReseau.h"
#include "simulation/HachageEtat.h"
#include "tests/network/RelaisUDP.h"
#include "tests/network/Sessions.h"
#include "tests/windows/ProgrammeEssai.h"
#include "tests/windows/ProgrammesReseau.h"
#include "windows/FrmMoteur2D.h"

using namespace essai;
namespace fs = std::filesystem;

namespace {

using Horloge = std::chrono::steady_clock;

// What the parent asks of the pair: a game over the slow link, or a
// client stopped or killed at turn TourIncident.
constexpr const char* VarCas = "MORVAINE_ESSAI_CAS";
// The speed, shown with the reports of a failure, is measured over the
// turns from TourDebutMesure to TourFinMesure; the host pauses at
// TourPause.
constexpr std::int32_t TourDebutMesure = 20, TourFinMesure = 220, TourPause = 230;
constexpr std::int32_t TourIncident = 60;

// The steady clock is the system's monotonic clock: the same readings in
// every process of the machine.
long long Maintenant_ms() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Horloge::now().time_since_epoch()).count();
}

// Watches one program's network game: each turn's first tick (hooked,
// as a timer misses turns played back to back), and every few
// milliseconds what the player reads over the game.
struct Suivi {
    ProgrammeJoueur& prog;
    bool hote;
    std::string cas;
    std::ostringstream rapport;
    std::int32_t dernier = -1;
    bool branche = false, pauseDemandee = false, pauseVue = false, fini = false;
    long long debutMesure = 0, finMesure = 0;
    long long premiereAttente = 0, retrait = 0, perte = 0, perteClient = 0, autreFini = 0;
    // When this machine last played a turn, and how long after it the
    // first notice came: its wait, whatever turns the delay let it play
    // after the other had stopped.
    long long dernierTourMs = 0, attenteApresTour = -1;
    int secondesMax = 0;
    long long photo = 0;
    QTimer veille;

    Suivi(ProgrammeJoueur& p, bool h) : prog(p), hote(h), cas(Env(VarCas)) {
        QObject::connect(&veille, &QTimer::timeout, [this] { Observer(); });
        veille.start(5);
    }

    FrmMoteur2D* Partie() { return prog.F().Partie(); }

    void Brancher(FrmMoteur2D& m) {
        if (branche || !m.Moteur().PartieLancee || !m.Moteur().Reseau) return;
        branche = true;
        Avant_Chaque_Tick(*m.Moteur().Reseau, [this] { Tour_Vu(); });
    }

    void Tour_Vu() {
        const std::int32_t t = prog.p.Reseau->TourCourant();
        if (t == dernier) return;
        dernier = t;
        dernierTourMs = Maintenant_ms();
        if (t % 10 == 0) {
            rapport << "tour" << t;
            for (std::uint64_t h : Hacher_Parties(*prog.p.Jeu_Monde)) rapport << " " << h;
            rapport << "\n";
        }
        if (t == TourDebutMesure) debutMesure = Maintenant_ms();
        if (t == TourFinMesure) finMesure = Maintenant_ms();
        // The parent stops or kills the client from here on.
        if (!hote && t == TourIncident) std::ofstream(Env(VarSortie) + ".incident") << Maintenant_ms();
    }

    void Observer() {
        FrmMoteur2D* m = Partie();
        if (!m || prog.p.Jeu_Monde->FinPartie) return;
        Brancher(*m);
        ClsMoteur& M = m->Moteur();
        if (!M.PartieLancee || !M.Reseau) return;
        const std::string avis = M.Avis_Reseau();
        const std::string attendu = hote ? "En attente de « Client »… " : "En attente de « Hote »… ";
        // The start, while the other still builds its world, is not the
        // link's wait.
        if (dernier >= TourDebutMesure && avis.rfind(attendu, 0) == 0) {
            if (!premiereAttente) {
                premiereAttente = Maintenant_ms();
                attenteApresTour = premiereAttente - dernierTourMs;
            }
            const int secondes = std::atoi(avis.c_str() + attendu.size());
            if (secondes == 3 && secondesMax < 3) Photographier(m->Fenetre(), ("lent-" + cas + "-attente.png").c_str());
            secondesMax = std::max(secondesMax, secondes);
        }

        // Said in the feed (over several lines) and kept among the
        // session's notices for the setup window.
        const auto& annonces = prog.p.Reseau->Annonces;
        const std::string retire =
            "« Client » a été retiré de la session : la connexion a été perdue (plus de réponse depuis 15 s).";
        if (!retrait && std::find(annonces.begin(), annonces.end(), retire) != annonces.end()) {
            retrait = Maintenant_ms();
            Photographier(m->Fenetre(), ("lent-" + cas + "-retrait.png").c_str());
        }
        // The host back from its stop: the client gave it up meanwhile.
        const std::string perdu = "La connexion avec « Client » a été perdue.";
        if (!perteClient && std::find(annonces.begin(), annonces.end(), perdu) != annonces.end())
            perteClient = Maintenant_ms();
        QWidget* zone = m->Fenetre().Ecran();
        if (cas == "lien" && hote && dernier >= TourPause && !pauseDemandee) {
            // The player's pause key, in the game's window.
            pauseDemandee = true;
            m->Fenetre().activateWindow();
            zone->setFocus();
            QTest::keyClick(zone, Qt::Key_P);
        }
        if (cas == "lien" && !hote && !pauseVue && avis == "Partie en pause (« Hote »)") {
            auto* j = dynamic_cast<InterfaceJoueur*>(M.Joueurs[0].Interface.get());
            if (j && j->Interface.BoutonsInfos().size() > 6 && j->Interface.BoutonsInfos()[6].Actif && M.Jeu.Pause) {
                pauseVue = true;
                photo = Maintenant_ms();
            }
        }
        // How each game ends: the client leaves once it saw the pause (and
        // drew it); the host once the client is done, or a while after the
        // removal.
        if (cas == "lien" && !hote && pauseVue && Maintenant_ms() - photo > 300) {
            Photographier(m->Fenetre(), "lent-client-pause.png");
            Finir();
        }
        if (hote && fs::exists(Env(VarAutre)) && !autreFini) autreFini = Maintenant_ms();
        // The host stopped reads, once back, how the client left; it
        // gives that ten seconds before it ends.
        const bool hoteInforme = perteClient || (autreFini && Maintenant_ms() - autreFini > 10000);
        if (hote && autreFini && (cas == "lien" || (cas == "arret_hote" && hoteInforme) || retrait)) Finir();
        if (hote && cas == "tue" && retrait && Maintenant_ms() - retrait > 1000) Finir();
    }

    void Finir() {
        if (fini) return;
        fini = true;
        prog.p.Jeu_Monde->FinPartie = true;
    }

    void Ecrire(std::ostream& o) {
        o << rapport.str();
        o << "dernier " << dernier << "\n";
        if (debutMesure && finMesure)
            o << "tours_par_s " << 1000.0 * (TourFinMesure - TourDebutMesure) / double(finMesure - debutMesure) << "\n";
        if (premiereAttente) o << "attente " << premiereAttente << "\nattente_apres_tour " << attenteApresTour << "\n";
        o << "secondes_max " << secondesMax << "\n";
        if (retrait) o << "retrait " << retrait << "\n";
        if (perte) o << "perte " << perte << "\n";
        if (perteClient) o << "perte_client " << perteClient << "\n";
        o << "pause_vue " << pauseVue << "\n";
    }
};

void Hote(ProgrammeJoueur& prog, std::ostream& rapport) {
    FrmParam& P = prog.P();
    ASSERT_TRUE(Heberger_A_Deux(P, *prog.p.Reseau));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Contient(P.Reseau->LstMessages, "<Client> Pret"); }, 60000));
    Suivi suivi(prog, true);
    QTest::mouseClick(P.CmdCommencer, Qt::LeftButton);
    ASSERT_TRUE(Retour_Setup(prog));
    suivi.Ecrire(rapport);
    for (const std::string& a : prog.p.Reseau->Annonces) rapport << "annonce " << a << "\n";
}

void Client(ProgrammeJoueur& prog, std::ostream& rapport) {
    ASSERT_TRUE(Rejoindre(prog.P()));
    ASSERT_TRUE(prog.p.Reseau->Reseau_Client) << prog.p.Reseau->DerniereErreur;
    Dire(prog.P(), "Pret");
    Suivi suivi(prog, false);
    // The host's "Com" starts the game from the setup window's poll.
    ASSERT_TRUE(QTest::qWaitFor([&] { return suivi.dernier >= 0 && !prog.F().Partie(); }, 120000));
    // When its game stopped: the host lost, in the case of a host stopped.
    suivi.perte = Maintenant_ms();
    ASSERT_TRUE(Retour_Setup(prog));
    // How its game ended reaches the setup window from its poll: on a
    // loaded machine, a while after the window shows.
    if (suivi.cas == "arret" || suivi.cas == "arret_hote")
        (void)QTest::qWaitFor(
            [&] {
                for (const std::string& l : Textes(prog.P().Reseau->LstMessages))
                    if (l.rfind("L'hôte vous a retiré", 0) == 0 || l.rfind("La connexion avec", 0) == 0) return true;
                return false;
            },
            30000);
    (void)Mise_En_Page_Posee(prog.F());
    Photographier(prog.F(), ("lent-" + suivi.cas + "-client-fin.png").c_str());
    suivi.Ecrire(rapport);
    for (const std::string& l : Textes(prog.P().Reseau->LstMessages)) rapport << "ligne " << l << "\n";
}

struct Rapports {
    std::map<std::string, std::string> h, c;
    DossierTemporaire sorties;
    fs::path rh = sorties.Chemin() / "hote.txt", rc = sorties.Chemin() / "client.txt";
    void Montrer() const {
        std::cout << "--- hôte\n" << sorties.Lire("hote.txt") << "--- client\n" << sorties.Lire("client.txt");
    }
};

// Starts the host and the client of case `cas`, the client reaching the
// host at `portClient`; Pendant runs while both play, with the host's and
// the client's processes.
void Jouer(const std::string& cas, Rapports& r, const std::function<void(QProcess&, QProcess&)>& Pendant = {},
           std::optional<ReglagesRelais> lien = std::nullopt) {
    const std::uint16_t port = PortLibre();
    std::unique_ptr<RelaisUDP> relais;
    if (lien) {
        lien->PortHote = port;
        relais = std::make_unique<RelaisUDP>(*lien);
    }
    Dossier dh(true), dc(true);
    Reseau(dh, "Hote", port);
    Reseau(dc, "Client", relais ? relais->Port() : port);
    auto lancer = [&](QProcess& p, const Dossier& d, const char* role, const fs::path& sortie) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("MORVAINE_DIR", QString::fromStdString(d.d.Chemin().string()));
        env.insert(VarRole, role);
        env.insert(VarCas, QString::fromStdString(cas));
        env.insert(VarSortie, QString::fromStdString(sortie.string()));
        env.insert(VarAutre, QString::fromStdString(r.rc.string()));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QString::fromStdString(fs::read_symlink("/proc/self/exe").string()),
                {"--gtest_filter=ReseauLent.Programme"});
        ASSERT_TRUE(p.waitForStarted(20000));
    };
    QProcess hote, client;
    lancer(hote, dh, "hote", r.rh);
    lancer(client, dc, "client", r.rc);
    if (Pendant) Pendant(hote, client);
    EXPECT_TRUE(hote.waitForFinished(240000));
    if (client.state() != QProcess::NotRunning) {
        EXPECT_TRUE(client.waitForFinished(120000));
    }
    EXPECT_EQ(hote.exitCode(), 0);
    r.h = Lire_Rapport(r.rh);
    r.c = Lire_Rapport(r.rc);
}

// Waits until the client has reached the turn of the incident; returns
// the time it said so.
long long Attendre_Incident(const Rapports& r) {
    const fs::path f = r.rc.string() + ".incident";
    const auto fin = Horloge::now() + std::chrono::seconds(120);
    while (!fs::exists(f) || fs::file_size(f) == 0) {
        if (Horloge::now() > fin) return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return Maintenant_ms();
}

// Once the client has reached the turn of the incident, stops the
// machine of Programme dead for 20 s; returns when it was stopped (0 when
// the turn never came).
long long Arreter_Vingt_Secondes(const Rapports& r, QProcess& Programme) {
    if (!Attendre_Incident(r)) return 0;
    const long long arret = Maintenant_ms();
    ::kill(static_cast<pid_t>(Programme.processId()), SIGSTOP);
    std::this_thread::sleep_for(std::chrono::seconds(20));
    ::kill(static_cast<pid_t>(Programme.processId()), SIGCONT);
    return arret;
}

double Nombre(const std::map<std::string, std::string>& m, const std::string& cle) {
    auto it = m.find(cle);
    return it == m.end() || it->second.empty() ? -1 : std::stod(it->second);
}

}  // namespace

// One of the two programs; run only as a child of the tests below.
TEST(ReseauLent, Programme) {
    const std::string role = Env(VarRole);
    if (role.empty() || Env(VarCas).empty()) GTEST_SKIP() << "lancé par les autres essais de ReseauLent";
    Jouer_Role(role == "hote" ? Hote : Client);
}

// 50 ms each way with 10 % of jitter and 1 % of the datagrams lost: both
// machines play every turn, in step, nobody removed; then the host pauses
// and the client shows it. How fast they play on such a link is a figure
// for the relay benchmark (ReseauLien), not a threshold here: a machine
// busy with other work would fail it for no fault of the game.
TEST(ReseauLent, AuPasEtAPleineVitesseSurUnLienDeCinquanteMillisecondes) {
    if (!Env(VarRole).empty()) GTEST_SKIP();
    Rapports r;
    ReglagesRelais lien;
    lien.DelaiMs = 50;
    lien.Gigue = 0.1;
    lien.Perte = 0.01;
    lien.DureeMaxS = 300;
    Jouer("lien", r, {}, lien);
    // From turn 10: the watch, hooked into the turns from a timer, may come
    // after turn 0 on a loaded machine.
    for (std::int32_t t = 10; t <= TourPause; t += 10) {
        const std::string cle = "tour" + std::to_string(t);
        EXPECT_FALSE(r.h[cle].empty()) << cle;
        EXPECT_EQ(r.h[cle], r.c[cle]) << cle;
    }
    EXPECT_EQ(r.c["pause_vue"], "1");
    // A datagram lost on a loaded machine may hold both for a few seconds
    // until it is sent again (none on a quiet one: see the benchmark);
    // never near the 15 s at which a player is removed.
    EXPECT_LT(Nombre(r.h, "secondes_max"), 10);
    for (const auto& [cle, v] : r.h) EXPECT_NE(cle, "message") << "hôte : " << v;
    for (const auto& [cle, v] : r.c) EXPECT_NE(cle, "message") << "client : " << v;
    if (HasFailure()) r.Montrer();
}

// The client's machine stops dead for 20 s: the host names it within three
// seconds of its last turn (its notice waits one; the rest is room for a
// loaded machine; the turns before, which the delay lets it play after the
// stop, grow with the round trips a loaded machine stretches) and counts
// the seconds, removes it once it has been silent for the limit
// (15 s; the host's own stops on a loaded machine do not count, so before
// the client's return is all that is sure) and plays on; the client, back,
// reads from the host that it was removed and why.
TEST(ReseauLent, UnClientArreteEstAttenduNommeRetireEtLeSait) {
    if (!Env(VarRole).empty()) GTEST_SKIP();
    Rapports r;
    long long arret = 0;
    Jouer("arret", r, [&](QProcess&, QProcess& client) { arret = Arreter_Vingt_Secondes(r, client); });
    ASSERT_GT(arret, 0);
    ASSERT_GT(Nombre(r.h, "attente"), 0);
    EXPECT_GT(Nombre(r.h, "attente"), arret);
    EXPECT_GE(Nombre(r.h, "attente_apres_tour"), 0);
    EXPECT_LE(Nombre(r.h, "attente_apres_tour"), 3000);
    EXPECT_GE(Nombre(r.h, "secondes_max"), 10);
    ASSERT_GT(Nombre(r.h, "retrait"), 0);
    EXPECT_GE(Nombre(r.h, "retrait") - arret, 14500);
    EXPECT_LT(Nombre(r.h, "retrait") - arret, 20000);
    // The client was told by the host that it was removed and why, not
    // that the host left.
    bool retire = false;
    std::ifstream in(r.rc);
    for (std::string ligne; std::getline(in, ligne);)
        retire = retire || ligne ==
                               "ligne L'hôte vous a retiré de la session : la connexion a été perdue (plus de "
                               "réponse depuis 15 s).";
    EXPECT_TRUE(retire);
    if (HasFailure()) r.Montrer();
}

// The client's program is killed: the host tells the lost connection at
// the silence limit and plays on alone.
TEST(ReseauLent, UnClientTueEstDitPerdu) {
    if (!Env(VarRole).empty()) GTEST_SKIP();
    Rapports r;
    long long mort = 0;
    Jouer("tue", r, [&](QProcess&, QProcess& client) {
        if (!Attendre_Incident(r)) return;
        mort = Maintenant_ms();
        client.kill();
    });
    ASSERT_GT(mort, 0);
    ASSERT_GT(Nombre(r.h, "retrait"), 0);
    // At the limit, give or take the host's own stops on a loaded machine
    // (three whole suites at once hold it up to 6 s more).
    EXPECT_GE(Nombre(r.h, "retrait") - mort, 14500);
    EXPECT_LT(Nombre(r.h, "retrait") - mort, 30000);
    EXPECT_GT(Nombre(r.h, "dernier"), TourIncident + 20);
    if (HasFailure()) r.Montrer();
}

// The host's machine stops dead for 20 s: the client names it within three
// seconds of its last turn and counts the seconds, then, once the host has been silent for
// the limit (before the host's return), stops its game and says that the
// connection with the host was lost; the host, back, reads that the
// connection with the client was lost, not that its player left.
TEST(ReseauLent, UnHoteArreteEstAttenduPuisDitPerdu) {
    if (!Env(VarRole).empty()) GTEST_SKIP();
    Rapports r;
    long long arret = 0;
    Jouer("arret_hote", r, [&](QProcess& hote, QProcess&) { arret = Arreter_Vingt_Secondes(r, hote); });
    ASSERT_GT(arret, 0);
    ASSERT_GT(Nombre(r.c, "attente"), 0);
    EXPECT_GT(Nombre(r.c, "attente"), arret);
    EXPECT_GE(Nombre(r.c, "attente_apres_tour"), 0);
    EXPECT_LE(Nombre(r.c, "attente_apres_tour"), 3000);
    EXPECT_GE(Nombre(r.c, "secondes_max"), 10);
    EXPECT_GE(Nombre(r.c, "perte") - arret, 14500);
    EXPECT_LT(Nombre(r.c, "perte") - arret, 20000);
    // Back at the earliest as the stop ends, within the same millisecond.
    EXPECT_GE(Nombre(r.h, "perte_client"), arret + 20000);
    bool dit = false;
    std::ifstream in(r.rc);
    for (std::string ligne; std::getline(in, ligne);)
        dit = dit || ligne == "ligne La connexion avec l'hôte « Hote » a été perdue (plus de réponse depuis 15 s).";
    EXPECT_TRUE(dit);
    if (HasFailure()) r.Montrer();
}
