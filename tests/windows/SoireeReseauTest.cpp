// An evening of three real programs where players come and go between
// games, each client reaching the host through a relay on 127.0.0.1 that
// delays every datagram by 50 ms (Alice) or 100 ms (Bruno) each way (10 %
// jitter) and loses 1 % of them. Bruno's folder has a history of its own
// (damaged settings, a key file linked out of it, captures and a save on
// leaving it cannot write): no machine opens a box while a game starts or
// runs. In game 1 Alice pauses: the pause's menu is hers alone, the others
// are told who paused. After game 1 Alice leaves the session and joins
// again, Bruno's machine stops dead for 20 s, is removed by the host, reads
// why once back and joins again. Before game 3 both clients type twenty
// chat lines in six seconds, and every machine lists all forty, each
// sender's in order; game 3 is a shipped scenario, each machine building
// it from its own copy. Every game starts on all three and plays in step,
// and nobody waits for anyone beyond the link's usual turn. The test
// binary starts itself once per role.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <signal.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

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

// The turns each game plays before the host ends it, once both others
// have played them too.
constexpr std::int32_t ToursPartie = 80;

// The game Alice pauses, at that turn; the game the scenario is.
constexpr int PartiePause = 1, PartieScenario = 3;
constexpr std::int32_t TourPause = 20;
const std::string Scenario = "Deux Rivieres.snr";

// The chat lines each client types before the scenario, one every 300 ms.
constexpr int LignesDiscussion = 20;

// Three games; by hand, MORVAINE_SOIREE_PARTIES=4 plays more, game 4 a new
// world again (with MORVAINE_SESSION_IMAGES, each game's start, the pause
// and the chat are kept in pictures on each machine).
int Parties() {
    const int n = std::atoi(Env("MORVAINE_SOIREE_PARTIES").c_str());
    return n >= 3 ? n : 3;
}

std::string Fichier(const std::string& nom) { return (fs::path(Env(VarSortie)).parent_path() / nom).string(); }

// One game on one machine: every tenth turn's fingerprints (seen from
// inside the turn's first tick, as a loaded machine plays turns back to
// back), the longest wait the player was shown, and its end. The waits
// count from the first turn this machine plays once all three have
// started the game: before, the others are still building their worlds,
// however many turns the delay (chosen from round trips a loaded machine
// stretches) lets it play meanwhile.
struct Suivi {
    ProgrammeJoueur& prog;
    bool hote;
    std::string nom;
    int partie;
    std::ostringstream& rapport;
    std::int32_t dernier = -1, tourTous = -1;
    int secondesMax = 0, debut = 0;
    bool branche = false, fini = false, photo = false, photoAttente = false;
    // The pause of game PartiePause: asked (Alice), seen, pictured, lifted.
    bool pauseDemandee = false, pauseVue = false, pausePhoto = false, relachee = false, presentsVus = false;
    std::chrono::steady_clock::time_point vue;
    QTimer veille;

    Suivi(ProgrammeJoueur& p, bool h, std::string n, int g, std::ostringstream& r)
        : prog(p), hote(h), nom(std::move(n)), partie(g), rapport(r) {
        QObject::connect(&veille, &QTimer::timeout, [this] { Observer(); });
        veille.start(5);
    }

    void Observer() {
        FrmMoteur2D* m = prog.F().Partie();
        if (fini || !m || !m->Moteur().PartieLancee || !m->Moteur().Reseau || prog.p.Jeu_Monde->FinPartie) return;
        if (!branche) {
            branche = true;
            Avant_Chaque_Tick(*m->Moteur().Reseau, [this] { Tour_Vu(); });
        }
        const std::string n = std::to_string(partie);
        if (tourTous < 0 && dernier >= 0 && fs::exists(Fichier("hote.d" + n)) && fs::exists(Fichier("alice.d" + n)) &&
            fs::exists(Fichier("bruno.d" + n)))
            tourTous = dernier;
        const std::string avis = m->Moteur().Avis_Reseau();
        if (avis.rfind("En attente de ", 0) == 0) {
            const auto s = avis.rfind("… ");
            const int secondes = s == std::string::npos ? 0 : std::atoi(avis.c_str() + s + 4);
            if (tourTous >= 0 && dernier > tourTous) secondesMax = std::max(secondesMax, secondes);
            // Before: while the others build their worlds.
            else debut = std::max(debut, secondes);
            if (!photoAttente) {
                photoAttente = true;
                Photographier(m->Fenetre(), ("soiree-" + nom + "-attente" + std::to_string(partie) + ".png").c_str());
            }
        }
        if (dernier >= 10 && !photo) {
            photo = true;
            Photographier(m->Fenetre(), ("soiree-" + nom + "-partie" + std::to_string(partie) + ".png").c_str());
        }
        if (partie == PartiePause && !Pause(*m)) return;
        if (dernier < ToursPartie) return;
        const std::string fait = Fichier(nom + ".p" + std::to_string(partie));
        if (!hote) {
            if (!fs::exists(fait)) std::ofstream(fait) << dernier;
            return;
        }
        // The host ends the game once both others have their turns.
        if (!fs::exists(Fichier("alice.p" + std::to_string(partie))) ||
            !fs::exists(Fichier("bruno.p" + std::to_string(partie))))
            return;
        fini = true;
        prog.p.Jeu_Monde->FinPartie = true;
    }

    // Alice presses P in game PartiePause; each machine reports whether it
    // shows the pause's menu once it shows the pause, and Alice lifts it
    // with P once the two others have seen it. True once done here.
    bool Pause(FrmMoteur2D& m) {
        ClsInterface* I = Interface_Joueur(m);
        if (!I || I->BoutonsInfos().size() <= 6) return false;
        QWidget* zone = m.Fenetre().Ecran();
        const bool alice = nom == "alice";
        if (alice && dernier >= TourPause && !pauseDemandee) {
            pauseDemandee = true;
            m.Fenetre().activateWindow();
            zone->setFocus();
            QTest::keyClick(zone, Qt::Key_P);
        }
        const bool montree = alice ? pauseDemandee && m.Moteur().Jeu.Pause && !m.Moteur().Avis_Reseau().empty()
                                   : m.Moteur().Avis_Reseau() == "Partie en pause (« Alice »)";
        if (!pauseVue && montree) {
            pauseVue = true;
            rapport << "pause_menu " << I->Menu_Visible() << "\n";
            rapport << "pause_avis " << m.Moteur().Avis_Reseau() << "\n";
            vue = std::chrono::steady_clock::now();
        }
        // Once the pause is drawn: its picture, then the others say so.
        if (pauseVue && !pausePhoto && std::chrono::steady_clock::now() - vue > std::chrono::milliseconds(400)) {
            pausePhoto = true;
            Photographier(m.Fenetre(), ("soiree-" + nom + "-pause.png").c_str());
            if (!alice) std::ofstream(Fichier(nom + ".pause")) << 1;
        }
        if (alice && pausePhoto && !relachee && fs::exists(Fichier("hote.pause")) &&
            fs::exists(Fichier("bruno.pause"))) {
            relachee = true;
            zone->setFocus();
            QTest::keyClick(zone, Qt::Key_P);
        }
        return alice ? relachee && !m.Moteur().Jeu.Pause : pausePhoto;
    }

    void Tour_Vu() {
        const std::int32_t t = prog.p.Reseau->TourCourant();
        if (t == dernier) return;
        const bool premier = dernier < 0;
        dernier = t;
        if (premier) std::ofstream(Fichier(nom + ".d" + std::to_string(partie))) << 1;
        // Who plays this game, halfway through it (at its end, a player
        // whose evening is over may already have left the session).
        if (t >= ToursPartie / 2 && !presentsVus) {
            presentsVus = true;
            int presents = 0;
            for (const JoueurReseau& j : prog.p.Reseau->Joueurs) presents += j.Parti ? 0 : 1;
            rapport << "p" << partie << "_joueurs " << presents << "\n";
        }
        if (t % 10 != 0 || t > ToursPartie) return;
        rapport << "p" << partie << "_tour" << t;
        for (std::uint64_t h : Hacher_Parties(*prog.p.Jeu_Monde)) rapport << " " << h;
        rapport << "\n";
    }

    void Ecrire() {
        rapport << "p" << partie << "_attente_max " << secondesMax << "\n";
        rapport << "p" << partie << "_attente_debut " << debut << "\n";
    }
};

// Waits until this machine lists both clients' chat lines, then reports
// how many of each came and whether in the order typed.
void Discussion_Lue(ProgrammeJoueur& prog, const std::string& nom, std::ostream& rapport) {
    auto lignes = [&](const std::string& qui) {
        std::vector<std::string> r;
        for (const std::string& l : Textes(prog.P().Reseau->LstMessages))
            if (l.rfind("<" + qui + "> " + qui + " ", 0) == 0) r.push_back(l);
        return r;
    };
    (void)QTest::qWaitFor(
        [&] { return lignes("Alice").size() >= LignesDiscussion && lignes("Bruno").size() >= LignesDiscussion; },
        60000);
    Photographier(prog.F(), ("soiree-" + nom + "-discussion.png").c_str());
    for (const std::string qui : {"Alice", "Bruno"}) {
        const auto l = lignes(qui);
        std::vector<std::string> attendu;
        for (int k = 1; k <= LignesDiscussion; ++k) attendu.push_back("<" + qui + "> " + qui + " " + std::to_string(k));
        rapport << "discussion_" << qui << " " << l.size() << " " << (l == attendu) << "\n";
    }
}

const std::vector<std::string> Trois{"Hote", "Alice", "Bruno"};

bool Trois_Joueurs(FrmParam& P) {
    auto n = Noms(P.Reseau->LstJoueurs);
    std::sort(n.begin(), n.end());
    return n == std::vector<std::string>{"Alice", "Bruno", "Hote"};
}

void Hote(ProgrammeJoueur& prog, std::ostringstream& rapport) {
    FrmParam& P0 = prog.P();
    P0.Reseau->SliderNombreJoueurs->setValue(3);
    QTest::mouseClick(P0.Reseau->CmdCreerServeur, Qt::LeftButton);
    ASSERT_TRUE(prog.p.Reseau->Reseau_Serveur) << prog.p.Reseau->DerniereErreur;
    for (int partie = 1; partie <= Parties(); ++partie) {
        SCOPED_TRACE(partie);
        // The setup window is made anew after each game; it keeps the tab
        // of the last.
        const std::string n = std::to_string(partie);
        if (partie == PartieScenario) {
            Onglet(prog.P(), 2);
            Choisir(prog.P(), Scenario);
        } else {
            Onglet(prog.P(), 0);
        }
        const bool prets = QTest::qWaitFor(
            [&] {
                FrmParam& P = prog.P();
                return Trois_Joueurs(P) && Contient(P.Reseau->LstMessages, "<Alice> Pret " + n) &&
                       Contient(P.Reseau->LstMessages, "<Bruno> Pret " + n);
            },
            180000);
        if (!prets) {
            // What the host's window showed instead.
            for (const std::string& j : Textes(prog.P().Reseau->LstJoueurs)) rapport << "liste " << j << "\n";
            for (const std::string& l : Textes(prog.P().Reseau->LstMessages)) rapport << "ligne " << l << "\n";
        }
        ASSERT_TRUE(prets);
        if (partie == 2)
            for (const std::string& l : Textes(prog.P().Reseau->LstMessages))
                if (l.find("Bruno") != std::string::npos && l.find("retiré") != std::string::npos)
                    rapport << "retrait " << l << "\n";
        if (partie == PartieScenario) Discussion_Lue(prog, "hote", rapport);
        Suivi suivi(prog, true, "hote", partie, rapport);
        QTest::mouseClick(prog.P().CmdCommencer, Qt::LeftButton);
        ASSERT_TRUE(Retour_Setup(prog));
        suivi.Ecrire();
    }
    // The session stays open until both others have written theirs.
    (void)QTest::qWaitFor([&] { return fs::exists(Fichier("alice.txt")) && fs::exists(Fichier("bruno.txt")); }, 120000);
}

void Client(ProgrammeJoueur& prog, std::ostringstream& rapport, const std::string& nom) {
    ASSERT_TRUE(Rejoindre(prog.P()));
    ASSERT_TRUE(prog.p.Reseau->Reseau_Client) << prog.p.Reseau->DerniereErreur;
    for (int partie = 1; partie <= Parties(); ++partie) {
        SCOPED_TRACE(partie);
        if (partie == 2 && nom == "Alice") {
            // Alice leaves the session, then joins again.
            QTest::mouseClick(prog.P().Reseau->CmdDeconnecter, Qt::LeftButton);
            ASSERT_FALSE(prog.p.Reseau->Reseau_Actif);
            ASSERT_TRUE(Rejoindre(prog.P()));
            ASSERT_TRUE(prog.p.Reseau->Reseau_Client) << prog.p.Reseau->DerniereErreur;
        }
        if (partie == 2 && nom == "Bruno") {
            // Bruno's machine stops dead (the parent stops it); once back,
            // it reads that the host removed it, and joins again.
            std::ofstream(Fichier("bruno.arret")) << 1;
            ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(Fichier("bruno.repris")); }, 120000));
            const bool dit = QTest::qWaitFor(
                [&] {
                    for (const std::string& l : Textes(prog.P().Reseau->LstMessages))
                        if (l.rfind("L'hôte vous a retiré de la session : ", 0) == 0) {
                            rapport << "retire " << l << "\n";
                            return true;
                        }
                    return false;
                },
                60000);
            ASSERT_TRUE(dit);
            ASSERT_FALSE(prog.p.Reseau->Reseau_Actif);
            ASSERT_TRUE(Rejoindre(prog.P()));
            ASSERT_TRUE(prog.p.Reseau->Reseau_Client) << prog.p.Reseau->DerniereErreur;
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return Trois_Joueurs(prog.P()); }, 120000));
        std::string minuscule = nom;
        minuscule[0] = static_cast<char>(minuscule[0] - 'A' + 'a');
        if (partie == PartieScenario) {
            // Typed fast, as a player chats while the others get ready.
            for (int k = 1; k <= LignesDiscussion; ++k) {
                Dire(prog.P(), QString::fromStdString(nom + " " + std::to_string(k)));
                QTest::qWait(300);
            }
            Discussion_Lue(prog, minuscule, rapport);
            // The host has chosen the scenario by now: the list says so.
            const std::string attendu = nom + " — jouera un personnage du scénario";
            rapport << "p" << partie << "_liste "
                    << QTest::qWaitFor([&] { return Contient(prog.P().Reseau->LstJoueurs, attendu); }, 60000) << "\n";
        }
        Dire(prog.P(), QString::fromStdString("Pret " + std::to_string(partie)));
        Suivi suivi(prog, false, minuscule, partie, rapport);
        // The host's "Com" starts the game from the setup window's poll;
        // the game runs inside that event, and this wait sees it over.
        ASSERT_TRUE(QTest::qWaitFor([&] { return suivi.dernier >= 0 && !prog.F().Partie(); }, 180000));
        ASSERT_TRUE(Retour_Setup(prog));
        suivi.Ecrire();
    }
}

}  // namespace

// One of the three programs; run only as a child of the test below.
TEST(SoireeReseau, Programme) {
    const std::string role = Env(VarRole);
    if (role.rfind("va_", 0) != 0) GTEST_SKIP() << "lancé par SoireeReseau.LesJoueursVontEtViennent";
    Jouer_Role([&](ProgrammeJoueur& prog, std::ostream& sortie) {
        std::ostringstream rapport;
        if (role == "va_hote") Hote(prog, rapport);
        else Client(prog, rapport, role == "va_alice" ? "Alice" : "Bruno");
        sortie << rapport.str();
    });
}

TEST(SoireeReseau, LesJoueursVontEtViennent) {
    if (!Env(VarRole).empty()) GTEST_SKIP();
    const std::uint16_t port = PortLibre();
    std::vector<std::unique_ptr<RelaisUDP>> relais;
    // Alice 50 ms from the host each way, Bruno 100 ms.
    for (std::uint64_t graine : {1, 2}) {
        ReglagesRelais l;
        l.PortHote = port;
        l.DelaiMs = 50.0 * static_cast<double>(graine);
        l.Gigue = 0.1;
        l.Perte = 0.01;
        l.DureeMaxS = 900;
        l.Graine = graine;
        relais.push_back(std::make_unique<RelaisUDP>(l));
    }
    Dossier dh(true), da(true), db(true);
    // Bruno brings a folder with a history: damaged settings, a key file
    // linked out of it, captures and a save on leaving it cannot write.
    DossierTemporaire dehors;
    Abimer_Dossier(db, dehors.Chemin());
    Reseau(dh, "Hote", port);
    Reseau(da, "Alice", relais[0]->Port());
    Reseau(db, "Bruno", relais[1]->Port());
    DossierTemporaire sorties;
    std::vector<std::unique_ptr<QProcess>> programmes;
    auto lancer = [&](const Dossier& d, const char* role, const char* sortie) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("MORVAINE_DIR", QString::fromStdString(d.d.Chemin().string()));
        env.insert(VarRole, role);
        env.insert(VarSortie, QString::fromStdString((sorties.Chemin() / sortie).string()));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        p->start(QString::fromStdString(fs::read_symlink("/proc/self/exe").string()),
                 {"--gtest_filter=SoireeReseau.Programme"});
        ASSERT_TRUE(p->waitForStarted(20000));
        programmes.push_back(std::move(p));
    };
    lancer(dh, "va_hote", "hote.txt");
    lancer(da, "va_alice", "alice.txt");
    lancer(db, "va_bruno", "bruno.txt");
    // Bruno's machine stops dead for 20 s once back from game 1.
    const fs::path arret = sorties.Chemin() / "bruno.arret";
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(300);
    while (!fs::exists(arret) && std::chrono::steady_clock::now() < limite &&
           programmes[2]->state() != QProcess::NotRunning)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(fs::exists(arret));
    const auto pid = static_cast<pid_t>(programmes[2]->processId());
    ::kill(pid, SIGSTOP);
    std::this_thread::sleep_for(std::chrono::seconds(20));
    ::kill(pid, SIGCONT);
    std::ofstream(sorties.Chemin() / "bruno.repris") << 1;
    for (auto& p : programmes) {
        EXPECT_TRUE(p->waitForFinished(600000));
        EXPECT_EQ(p->exitCode(), 0);
    }
    auto h = Lire_Rapport(sorties.Chemin() / "hote.txt"), a = Lire_Rapport(sorties.Chemin() / "alice.txt"),
         b = Lire_Rapport(sorties.Chemin() / "bruno.txt");
    // Bruno was removed by the host, both say it, and why.
    EXPECT_EQ(h["retrait"],
              "« Bruno » a été retiré de la session : la connexion a été perdue (plus de réponse depuis 15 s).");
    EXPECT_EQ(b["retire"],
              "L'hôte vous a retiré de la session : la connexion a été perdue (plus de réponse depuis 15 s).");
    // Every game ran on all three, in step, nobody waiting beyond the
    // link's turn: a notice shows a wait of over a second; none on a quiet
    // machine, where a rejoined player's game froze until the host removed
    // it (30 s); a datagram lost on a loaded machine may hold the others a
    // few seconds until it is sent again.
    for (int partie = 1; partie <= Parties(); ++partie) {
        const std::string p = "p" + std::to_string(partie) + "_";
        // From turn 10: the watch, hooked into the turns from a timer, may
        // come after turn 0 on a loaded machine, where a player starting
        // late plays its first turns before any event runs. It looks from
        // inside ticks, and a paused game plays none: the turns of the
        // pause are missing alike on the three, or they did not pause and
        // resume together.
        int vus = 0;
        for (std::int32_t t = 10; t <= ToursPartie; t += 10) {
            const std::string cle = p + "tour" + std::to_string(t);
            vus += h[cle].empty() ? 0 : 1;
            EXPECT_EQ(h[cle], a[cle]) << cle;
            EXPECT_EQ(h[cle], b[cle]) << cle;
        }
        EXPECT_GE(vus, partie == PartiePause ? 4 : 8) << partie;
        for (auto* r : {&h, &a, &b}) {
            EXPECT_EQ((*r)[p + "joueurs"], "3") << partie;
            EXPECT_LT(std::stoi((*r)[p + "attente_max"].empty() ? "99" : (*r)[p + "attente_max"]), 10) << partie;
            // The start: the host's "Commencer" starts every machine's game
            // with no wait but the worlds' building (a box standing on one
            // held the others until the host removed it, 30 s).
            EXPECT_LT(std::stoi((*r)[p + "attente_debut"].empty() ? "99" : (*r)[p + "attente_debut"]), 10) << partie;
        }
    }
    // Alice's pause: her menu, the others' notice.
    EXPECT_EQ(a["pause_menu"], "1");
    for (auto* r : {&h, &b}) {
        EXPECT_EQ((*r)["pause_menu"], "0");
        EXPECT_EQ((*r)["pause_avis"], "Partie en pause (« Alice »)");
    }
    // Every chat line on every machine, in order; the scenario announced.
    for (auto* r : {&h, &a, &b})
        for (const std::string qui : {"Alice", "Bruno"})
            EXPECT_EQ((*r)["discussion_" + qui], std::to_string(LignesDiscussion) + " 1") << qui;
    for (auto* r : {&a, &b}) EXPECT_EQ((*r)["p3_liste"], "1");
    // No machine opened a box while a game started or ran: Bruno's folder
    // was told as his program started, and then in his feed and list.
    for (auto* r : {&h, &a, &b})
        for (const auto& [cle, v] : *r) {
            EXPECT_NE(cle, "message") << v;
            EXPECT_NE(cle, "boite_en_partie") << v;
        }
    // By hand, MORVAINE_SOIREE_RAPPORTS=1 prints the three reports (the
    // waits measured) when all went well too.
    if (HasFailure() || !Env("MORVAINE_SOIREE_RAPPORTS").empty())
        std::cout << "--- hôte\n"
                  << sorties.Lire("hote.txt") << "--- alice\n"
                  << sorties.Lire("alice.txt") << "--- bruno\n"
                  << sorties.Lire("bruno.txt");
}
