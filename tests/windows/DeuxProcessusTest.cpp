// A network game between two real programs: two processes, each with its
// own game folder (the second found through MORVAINE_DIR, as a player
// would start it), driven through their setup windows on 127.0.0.1. The
// folders differ as two players' do: other heroes ticked, another hero
// played, a hero of the same name with other contents, a solo game played
// before. The test binary starts itself twice, once per role (three
// times for the three players' session at the end).
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "characters/ClsJeuPerso.h"
#include "engine/InterfaceJoueur.h"
#include "engine/ModMain.h"
#include "network/ClsComReseau.h"
#include "network/PartieReseau.h"
#include "platform/DossierJeu.h"
#include "platform/Texte.h"
#include "platform/qt/WidgetEcran.h"
#include "simulation/HachageEtat.h"
#include "simulation/ModCommandes.h"
#include "tests/network/Sessions.h"
#include "tests/windows/ProgrammeEssai.h"
#include "tests/windows/ProgrammesReseau.h"
#include "windows/FrmMoteur2D.h"

using namespace essai;
namespace fs = std::filesystem;

namespace {

constexpr std::int32_t ToursJoues = 200;
// The fingerprints compared start at turn 10: a watch hooked into the
// turns from a timer may come after turn 0 on a loaded machine, where a
// client starting late plays its first turns before any event runs. Who
// plays what is read at the first turn seen.
constexpr std::int32_t PremierTourCompare = 10;
// The host stalls for this long at turn 60: a busy machine, not a gone one.
constexpr std::int32_t TourArret = 60;
constexpr int ArretMs = 3000;

// A hero file: the default one of `modele` with another team and race.
std::string Heros(const fs::path& dossier, const std::string& modele, int equipe, int race) {
    std::string t = *LireFichier(dossier / "Sauvegardes" / "Personnages" / (modele + ".per"));
    auto remplacer = [&](const std::string& cle, int v) {
        const auto d = t.find("\n" + cle + "=");
        const auto f = t.find('\n', d + 1);
        t.replace(d + 1, f - d - 1, cle + "=" + std::to_string(v));
    };
    remplacer("Equipe", equipe);
    remplacer("Race", race);
    return t;
}

// The list of heroes the setup window starts from: which are ticked and
// which is the current one (indices in name order).
void Coches(const Dossier& d, int nombre, const std::vector<int>& coches, int courant) {
    std::string t = d.d.Lire("Ini_Partie.ini");
    const auto debut = t.find("NombrePersonnages=");
    const auto fin = t.find('\n', t.find("DernierPersonnage=")) + 1;
    std::string bloc = "NombrePersonnages=" + std::to_string(nombre) + "\n";
    for (int i = 0; i < nombre; ++i)
        bloc += "Personnage" + std::to_string(i) + "=" +
                (std::find(coches.begin(), coches.end(), i) != coches.end() ? "1" : "0") + "\n";
    bloc += "DernierPersonnage=" + std::to_string(courant) + "\n";
    t.replace(debut, fin - debut, bloc);
    d.d.Ecrire("Ini_Partie.ini", t);
}

// A solo game of a few hundred frames, as the player played before
// joining: it leaves its heroes saved and its last player's character.
void Partie_Solo(ProgrammeJoueur& prog) {
    QTimer veille;
    QObject::connect(&veille, &QTimer::timeout, [&] {
        FrmMoteur2D* m = prog.F().Partie();
        if (m && m->Moteur().PartieLancee && m->Moteur().TempsActuel > 2.0) prog.p.Jeu_Monde->FinPartie = true;
    });
    veille.start(5);
    QTimer::singleShot(60000, [&] { prog.p.Jeu_Monde->FinPartie = true; });
    prog.P().TabStripMonde->setCurrentIndex(0);
    const int parties = prog.F().NombreParties();
    QTest::mouseClick(prog.P().CmdCommencer, Qt::LeftButton);
    veille.stop();
    // The setup window comes back once the game's event has returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return prog.F().NombreParties() == parties + 1; }, 30000));
}

// Plays the network game once it runs: the fingerprints of every tenth
// turn, the host stalled once, until both have played ToursJoues turns.
// Each turn is seen from inside the turn's first tick: a timer would miss
// the turns a loaded machine plays back to back between two of its
// events.
struct Suivi {
    ProgrammeJoueur& prog;
    bool hote;
    std::ostringstream rapport;
    std::int32_t dernier = -1;
    bool fini = false, arrete = false, branche = false;
    QTimer veille;

    Suivi(ProgrammeJoueur& p, bool h) : prog(p), hote(h) {
        QObject::connect(&veille, &QTimer::timeout, [this] { Brancher(); });
        veille.start(1);
    }

    // Once the game's turns exist (before its first turn can be played:
    // the engine waits a tick's time for it, letting events run), every
    // tick goes through Tour_Vu.
    void Brancher() {
        FrmMoteur2D* m = prog.F().Partie();
        if (branche || !m || !m->Moteur().PartieLancee || !m->Moteur().Reseau) return;
        branche = true;
        veille.stop();
        Avant_Chaque_Tick(*m->Moteur().Reseau, [this] { Tour_Vu(); });
    }

    void Tour_Vu() {
        FrmMoteur2D* m = prog.F().Partie();
        ModMain& M = *prog.p.Jeu_Monde;
        const std::int32_t t = prog.p.Reseau->TourCourant();
        if (fini) return;
        if (t != dernier) Relever(M, m, t);
        if (t < ToursJoues) return;
        // The host leaves last, once the other has its turns: a host gone
        // first would end the other's game before its last turn.
        if (hote && !fs::exists(Env(VarAutre))) return;
        fini = true;
        M.FinPartie = true;
    }

    // What the report tells of turn t, at its first tick.
    void Relever(ModMain& M, FrmMoteur2D* m, std::int32_t t) {
        const bool premier = dernier < 0;
        dernier = t;
        if (premier) {
            rapport << "joueur " << M.NoPersoJoueur() << "\n";
            for (std::size_t i = 0; i < M.Persos.size(); ++i)
                if (M.Persos[i].PersoFichier > 0) rapport << "heros_" << M.Persos[i].Nom << " " << i << "\n";
        }
        if (t % 10 == 0) {
            rapport << "tour" << t;
            for (std::uint64_t h : Hacher_Parties(M)) rapport << " " << h;
            rapport << "\n";
        }
        if (t == 100) Photographier(m->Fenetre(), hote ? "jeu-hote.png" : "jeu-client.png");
        if (hote && t == TourArret && !arrete) {
            // The host's loop stops dead: no packet read or sent.
            arrete = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(ArretMs));
        }
    }
};

// An evening: three games in one session. Game 1 ends by the host's
// Escape; game 2 by the client's window closed at its turn 200, the host
// playing on alone for a while; game 3 by the host's Escape once both have
// played 200 turns. Each end is photographed on both machines.
constexpr std::int32_t ToursSoiree = 200;
constexpr std::int32_t ToursPartie1 = 30;
constexpr std::int32_t ToursSeul = 20;

struct SuiviSoiree {
    using Horloge = std::chrono::steady_clock;
    ProgrammeJoueur& prog;
    bool hote;
    int partie;
    std::ostringstream& rapport;
    std::int32_t dernier = -1, releve = -1;
    bool quitte = false, branche = false;
    Horloge::time_point dernierTour = Horloge::now();
    // The host, game 2: when it reached the client's last turn, when it
    // read that the client had left, and the turn it read it at.
    std::optional<Horloge::time_point> tourFinal, departLu;
    std::int32_t tourDepart = -1;
    QTimer veille;

    SuiviSoiree(ProgrammeJoueur& p, bool h, int n, std::ostringstream& r) : prog(p), hote(h), partie(n), rapport(r) {
        QObject::connect(&veille, &QTimer::timeout, [this] { Observer(); });
        veille.start(1);
    }

    void Observer() {
        FrmMoteur2D* m = prog.F().Partie();
        if (quitte || !m || !m->Moteur().PartieLancee || prog.p.Jeu_Monde->FinPartie) return;
        Brancher(*m);
        const std::int32_t t = prog.p.Reseau->TourCourant();
        if (hote && partie == 2 && !departLu && Dans_Fil(*m, "« Client » a quitté la partie.")) {
            departLu = Horloge::now();
            tourDepart = t;
        }
        if (t == dernier) return;
        dernier = t;
        dernierTour = Horloge::now();
        QWidget* zone = m->Fenetre().Ecran();
        auto echap = [&] {
            quitte = true;
            Photographier(m->Fenetre(), (std::string("soiree-") + (hote ? "hote" : "client") + "-jeu" +
                                         std::to_string(partie) + ".png")
                                            .c_str());
            // The player's key goes to the window it is looking at: on a
            // desktop with two programs, the game's window is brought
            // forward first.
            m->Fenetre().activateWindow();
            // A window manager may refuse to raise it: the key is sent to
            // the focused view all the same.
            static_cast<void>(QTest::qWaitFor([&] { return m->Fenetre().isActiveWindow(); }, 5000));
            zone->setFocus();
            QTest::keyClick(zone, Qt::Key_Escape);
        };
        if (hote && partie == 1 && t >= ToursPartie1) echap();
        // The last turn played (its first tick seen), not only begun.
        if (!hote && partie == 2 && releve >= ToursSoiree) {
            // The client's player closes the game's window.
            quitte = true;
            Photographier(m->Fenetre(), "soiree-client-jeu2.png");
            m->Fenetre().close();
        }
        if (hote && partie == 2 && t >= ToursSoiree && !tourFinal) tourFinal = Horloge::now();
        if (hote && partie == 2 && departLu && t >= tourDepart + ToursSeul) echap();
        if (!hote && partie == 3 && releve >= ToursSoiree && !fs::exists(Env(VarSortie) + ".200"))
            std::ofstream(Env(VarSortie) + ".200") << t;
        if (hote && partie == 3 && releve >= ToursSoiree && fs::exists(Env(VarAutre) + ".200")) echap();
    }

    // The fingerprints are taken inside each turn's first tick: this
    // timer misses the turns a loaded machine plays back to back (a
    // client starting late plays its first ones at once).
    void Brancher(FrmMoteur2D& m) {
        if (branche || !m.Moteur().Reseau) return;
        branche = true;
        Avant_Chaque_Tick(*m.Moteur().Reseau, [this] { Tour_Vu(); });
    }

    void Tour_Vu() {
        const std::int32_t t = prog.p.Reseau->TourCourant();
        if (t == releve) return;
        releve = t;
        if (t % 10 != 0 || t > ToursSoiree) return;
        rapport << "p" << partie << "_tour" << t;
        for (std::uint64_t h : Hacher_Parties(*prog.p.Jeu_Monde)) rapport << " " << h;
        rapport << "\n";
    }
};

void Soiree_Hote(ProgrammeJoueur& prog, std::ostringstream& rapport) {
    ASSERT_TRUE(Heberger_A_Deux(prog.P(), *prog.p.Reseau));
    for (int partie = 1; partie <= 3; ++partie) {
        // The setup window is made anew after each game: the client's
        // "ready" is read in the one shown now.
        FrmParam& P = prog.P();
        const std::string pret = "<Client> Pret " + std::to_string(partie);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Contient(prog.P().Reseau->LstMessages, pret); }, 120000)) << pret;
        SuiviSoiree suivi(prog, true, partie, rapport);
        QTest::mouseClick(P.CmdCommencer, Qt::LeftButton);
        ASSERT_TRUE(Retour_Setup(prog));
        // The window made anew lists the session's players from its poll.
        (void)QTest::qWaitFor([&] { return Noms(prog.P().Reseau->LstJoueurs).size() == 2; }, 30000);
        (void)Mise_En_Page_Posee(prog.F());
        Photographier(prog.F(), ("soiree-hote-fin" + std::to_string(partie) + ".png").c_str());
        rapport << "p" << partie << "_fin " << suivi.dernier << "\n";
        rapport << "p" << partie << "_joueurs " << Noms(prog.P().Reseau->LstJoueurs).size() << "\n";
        // The client's evening is over with the last game: it leaves once
        // the host has counted who is still there.
        if (partie == 3) std::ofstream(Env(VarAutre) + ".compte") << 1;
        if (partie == 2) {
            rapport << "depart_lu " << (suivi.departLu ? 1 : 0) << "\n";
            // Listed from the setup window's poll: on a loaded machine, a
            // while after the window shows.
            const bool liste = QTest::qWaitFor(
                [&] { return Contient(prog.P().Reseau->LstMessages, "« Client » a quitté la partie."); }, 30000);
            rapport << "depart_liste " << liste << "\n";
            if (suivi.departLu && suivi.tourFinal)
                rapport
                    << "depart_ms "
                    << std::chrono::duration_cast<std::chrono::milliseconds>(*suivi.departLu - *suivi.tourFinal).count()
                    << "\n";
            rapport << "seul_tours " << suivi.dernier - suivi.tourDepart << "\n";
        }
    }
    // The session stays open until the client has seen the last end.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fs::exists(Env(VarAutre)); }, 60000));
}

void Soiree_Client(ProgrammeJoueur& prog, std::ostringstream& rapport) {
    ASSERT_TRUE(Rejoindre(prog.P()));
    ASSERT_TRUE(prog.p.Reseau->Reseau_Client) << prog.p.Reseau->DerniereErreur;
    const std::string finHote = "L'hôte « Hote » a terminé la partie.";
    for (int partie = 1; partie <= 3; ++partie) {
        FrmParam& P = prog.P();
        Dire(P, QString("Pret %1").arg(partie));
        SuiviSoiree suivi(prog, false, partie, rapport);
        // The host's "Com" starts the game from the setup window's poll;
        // the game runs inside that event, and this wait sees it over.
        ASSERT_TRUE(QTest::qWaitFor([&] { return suivi.dernier >= 0 && !prog.F().Partie(); }, 120000)) << partie;
        ASSERT_TRUE(Retour_Setup(prog));
        const auto fin = SuiviSoiree::Horloge::now();
        // Told in the setup window, still in the session.
        const bool dit = QTest::qWaitFor([&] { return Contient(prog.P().Reseau->LstMessages, finHote); }, 30000);
        (void)QTest::qWaitFor([&] { return Noms(prog.P().Reseau->LstJoueurs).size() == 2; }, 30000);
        (void)Mise_En_Page_Posee(prog.F());
        Photographier(prog.F(), ("soiree-client-fin" + std::to_string(partie) + ".png").c_str());
        rapport << "p" << partie << "_fin " << suivi.dernier << "\n";
        rapport << "p" << partie << "_dit " << dit << "\n";
        rapport << "p" << partie << "_client " << prog.p.Reseau->Reseau_Client << "\n";
        rapport << "p" << partie << "_joueurs " << Noms(prog.P().Reseau->LstJoueurs).size() << "\n";
        // From its last turn to its game's end: the host's end was told.
        if (partie != 2)
            rapport << "p" << partie << "_arret_ms "
                    << std::chrono::duration_cast<std::chrono::milliseconds>(fin - suivi.dernierTour).count() << "\n";
    }
    // Still in the session until the host has counted its players after
    // the last game (a machine whose program ends leaves the list).
    EXPECT_TRUE(QTest::qWaitFor([&] { return fs::exists(Env(VarSortie) + ".compte"); }, 60000));
}

void Ecrire_Rapport(const std::string& texte) { std::ofstream(Env(VarSortie)) << texte; }

// Starts the two programs, each in its folder, and waits for both.
void Jouer(const Dossier& dh, const Dossier& dc, const char* roleHote, const char* roleClient, const fs::path& rh,
           const fs::path& rc) {
    auto lancer = [&](QProcess& p, const Dossier& d, const char* role, const fs::path& sortie) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("MORVAINE_DIR", QString::fromStdString(d.d.Chemin().string()));
        env.insert(VarRole, role);
        env.insert(VarSortie, QString::fromStdString(sortie.string()));
        env.insert(VarAutre, QString::fromStdString(rc.string()));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QString::fromStdString(fs::read_symlink("/proc/self/exe").string()),
                {"--gtest_filter=DeuxProcessus.Programme"});
        ASSERT_TRUE(p.waitForStarted(20000));
    };
    QProcess hote, client;
    lancer(hote, dh, roleHote, rh);
    lancer(client, dc, roleClient, rc);
    EXPECT_TRUE(client.waitForFinished(400000));
    EXPECT_TRUE(hote.waitForFinished(60000));
    EXPECT_EQ(client.exitCode(), 0);
    EXPECT_EQ(hote.exitCode(), 0);
}

// Two players' folders on one port, and their programs run in the roles
// given. Heroes in name order: Aldric (team 0), Brunhilde (0), Elowen (1),
// Gauvain, and on the client Isaure. The host plays Gauvain, of the third
// team, with Aldric and Elowen ticked; the client plays Isaure with
// Brunhilde, and its own Gauvain is someone else.
void Jouer_Deux_Joueurs(const char* roleHote, const char* roleClient, const fs::path& rh, const fs::path& rc) {
    const std::uint16_t port = PortLibre();
    Dossier dh(true), dc(true);
    Reseau(dh, "Hote", port);
    Reseau(dc, "Client", port);
    dh.d.Ecrire("Sauvegardes/Personnages/Gauvain.per", Heros(dh.d.Chemin(), "Elowen", 2, 1));
    dc.d.Ecrire("Sauvegardes/Personnages/Gauvain.per", Heros(dc.d.Chemin(), "Elowen", 0, 0));
    dc.d.Ecrire("Sauvegardes/Personnages/Isaure.per", Heros(dc.d.Chemin(), "Brunhilde", 1, 0));
    Coches(dh, 4, {0, 2, 3}, 3);
    Coches(dc, 5, {1, 4}, 4);
    // The client's player brings a folder with a history of its own: speech
    // lines a disk garbled and a layout whose numbers a hand made letters.
    std::string garbe(3000, '\0');
    for (std::size_t k = 0; k < garbe.size(); ++k) garbe[k] = static_cast<char>((k * 2654435761u) >> 13);
    dc.d.Ecrire("Ini_Commentaires.ini", garbe);
    std::string disposition = dc.d.Lire("Ini_Interface800.ini");
    for (char& c : disposition)
        if (c >= '0' && c <= '9') c = static_cast<char>('a' + (c - '0'));
    dc.d.Ecrire("Ini_Interface800.ini", disposition);
    Jouer(dh, dc, roleHote, roleClient, rh, rc);
}

// What a program's report tells under a key, in order.
std::vector<std::string> Lignes(const std::string& rapport, const std::string& cle) {
    std::vector<std::string> r;
    std::istringstream lignes(rapport);
    for (std::string l; std::getline(lignes, l);)
        if (l.rfind(cle + " ", 0) == 0) r.push_back(l.substr(cle.size() + 1));
    return r;
}

// The client's damaged files each cost their own keys and are told once in
// the whole evening: in a box before any game, or, met as a network game
// starts, in its feed and the setup window's list; nothing else is said,
// and no box opens while a game starts or runs.
void Dit_Une_Fois(const std::string& rapport, const std::vector<std::string>& textes) {
    std::vector<std::string> dits = Lignes(rapport, "message");
    for (const std::string& a : Lignes(rapport, "avis")) dits.push_back(a);
    std::sort(dits.begin(), dits.end());
    std::vector<std::string> attendus = textes;
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(dits, attendus);
    EXPECT_EQ(Lignes(rapport, "boite_en_partie"), std::vector<std::string>{});
}

// The client's damaged files each cost their own keys, told once in the
// whole evening, both in one box as the program starts (never in a game),
// and nothing else is said.
const std::vector<std::string> BoitesClient = {
    "2 fichiers de réglages étaient abîmés : le jeu les a réparés et continue. Chacun ne coûte que ses réglages, qui "
    "prennent leur valeur par défaut ; les copies abîmées sont gardées sous « <nom>.abime.ini » et les fichiers "
    "réécrits avec les valeurs en usage."};

}  // namespace

// One of the two programs; run only as a child of the test below.
TEST(DeuxProcessus, Programme) {
    const std::string role = Env(VarRole);
    if (role.empty()) GTEST_SKIP() << "lancé par DeuxProcessus.DeuxProgrammesJouentAuPas";
    const bool hote = role == "hote" || role == "hote_seul" || role == "hote_soiree";
    // The other's data differ: it is told at its join, and nothing starts.
    const bool refus = role == "hote_seul" || role == "client_refuse";
    const bool soiree = role == "hote_soiree" || role == "client_soiree";
    Application a;
    ProgrammeJoueur prog;
    std::vector<std::string> enPartie;
    Tenir_Boites_En_Partie(prog, enPartie);
    ASSERT_TRUE(prog.p.Main());
    const fs::path racine = DossierJeu::Trouver();

    if (!refus && !soiree) Partie_Solo(prog);
    ASSERT_TRUE(QTest::qWaitFor([&] { return prog.F().Param() && prog.F().Param()->isVisible(); }, 20000));
    FrmParam& P = prog.P();
    P.TabStripMonde->setCurrentIndex(0);
    std::ostringstream rapport;
    const ChoixPartie avant = P.Choix();
    rapport << "nom " << avant.NomJoueur << "\n";

    if (soiree) {
        if (role == "hote_soiree") Soiree_Hote(prog, rapport);
        else Soiree_Client(prog, rapport);
    } else if (hote && refus) {
        QTest::mouseClick(P.Reseau->CmdCreerServeur, Qt::LeftButton);
        ASSERT_TRUE(prog.p.Reseau->Reseau_Serveur) << prog.p.Reseau->DerniereErreur;
        // Until the other has tried and given up.
        EXPECT_TRUE(QTest::qWaitFor([&] { return fs::exists(Env(VarAutre)); }, 120000));
        // The one who gave up leaves the list once its going is read.
        (void)QTest::qWaitFor([&] { return Noms(P.Reseau->LstJoueurs).size() == 1; }, 30000);
        rapport << "joueurs " << Noms(P.Reseau->LstJoueurs).size() << "\n";
        rapport << "partie " << (prog.F().Partie() != nullptr || prog.p.Reseau->Reseau_EnJeu) << "\n";
    } else if (refus) {
        ASSERT_TRUE(Rejoindre(P));
        rapport << "client " << prog.p.Reseau->Reseau_Client << "\n";
        for (const std::string& m : prog.dialogues.erreurs) {
            std::string ligne = m;
            std::replace(ligne.begin(), ligne.end(), '\n', ' ');
            rapport << "refus " << ligne << "\n";
        }
        prog.dialogues.erreurs.clear();
        rapport << "partie " << (prog.F().Partie() != nullptr || prog.p.Reseau->Reseau_EnJeu) << "\n";
        Photographier(prog.F(), "deux-programmes-refus.png");
    } else if (hote) {
        ASSERT_TRUE(Heberger_A_Deux(P, *prog.p.Reseau));
        Taper(P.Reseau->TxtMessage, "Bonjour");
        QTest::mouseClick(P.Reseau->CmdEnvoyerMessage, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Contient(P.Reseau->LstMessages, "<Client> Pret"); }, 30000));
        Photographier(prog.F(), "deux-programmes-hote.png");
        Suivi suivi(prog, true);
        QTest::mouseClick(P.CmdCommencer, Qt::LeftButton);
        rapport << suivi.rapport.str();
        if (suivi.arrete) rapport << "arret " << ArretMs << "\n";
    } else {
        ASSERT_TRUE(Rejoindre(P));
        ASSERT_TRUE(prog.p.Reseau->Reseau_Client) << prog.p.Reseau->DerniereErreur;
        ASSERT_TRUE(QTest::qWaitFor([&] { return Contient(P.Reseau->LstMessages, "<Hote> Bonjour"); }, 30000));
        Taper(P.Reseau->TxtMessage, "Pret");
        QTest::keyClick(P.Reseau->TxtMessage, Qt::Key_Return);
        Photographier(prog.F(), "deux-programmes-client.png");
        Suivi suivi(prog, false);
        EXPECT_TRUE(QTest::qWaitFor([&] { return suivi.fini; }, 120000)) << "tour " << suivi.dernier;
        rapport << suivi.rapport.str();
        // The host's heroes were this game's: the client's own file of the
        // same name is as it was.
        rapport << "gauvain_client "
                << (*LireFichier(racine / "Sauvegardes" / "Personnages" / "Gauvain.per") ==
                    Heros(racine, "Elowen", 0, 0))
                << "\n";
    }
    for (const std::string& m : prog.dialogues.erreurs) rapport << "message " << m << "\n";
    for (const std::string& m : enPartie) rapport << "boite_en_partie " << m << "\n";
    // What the setup window's list says of the folder's files.
    if (prog.F().Param())
        for (std::string l : Textes(prog.P().Reseau->LstMessages))
            if (l.rfind("Le fichier ", 0) == 0) rapport << "avis " << l.substr(0, l.find('\n')) << "\n";
    Ecrire_Rapport(rapport.str());
    prog.F().MenuPartieQuitter->trigger();
}

TEST(DeuxProcessus, DeuxProgrammesJouentAuPas) {
    if (!Env(VarRole).empty()) GTEST_SKIP();
    DossierTemporaire sorties;
    const fs::path rh = sorties.Chemin() / "hote.txt", rc = sorties.Chemin() / "client.txt";
    Jouer_Deux_Joueurs("hote", "client", rh, rc);
    auto h = Lire_Rapport(rh), c = Lire_Rapport(rc);
    // The two setups really differ, and the host's hero is not among the
    // session's first characters.
    EXPECT_EQ(h["nom"], "Gauvain");
    EXPECT_EQ(c["nom"], "Isaure");
    ASSERT_FALSE(h["heros_Gauvain"].empty());
    EXPECT_GE(std::stoi(h["heros_Gauvain"]), 2);
    EXPECT_EQ(c["heros_Gauvain"], h["heros_Gauvain"]);
    EXPECT_EQ(c["heros_Aldric"], h["heros_Aldric"]);
    EXPECT_TRUE(c["heros_Isaure"].empty());
    EXPECT_EQ(h["joueur"], "0");
    EXPECT_EQ(c["joueur"], "1");
    EXPECT_EQ(h["arret"], std::to_string(ArretMs));
    EXPECT_EQ(c["gauvain_client"], "1");
    // In step: every tenth turn's fingerprints alike on both.
    for (std::int32_t t = PremierTourCompare; t <= ToursJoues; t += 10) {
        const std::string cle = "tour" + std::to_string(t);
        EXPECT_FALSE(h[cle].empty()) << cle;
        EXPECT_EQ(h[cle], c[cle]) << cle;
    }
    for (const auto& [cle, v] : h) EXPECT_NE(cle, "message") << "hôte : " << v;
    Dit_Une_Fois(sorties.Lire("client.txt"), BoitesClient);
    if (HasFailure())
        std::cout << "--- hôte\n" << sorties.Lire("hote.txt") << "--- client\n" << sorties.Lire("client.txt");
}

TEST(DeuxProcessus, DesDonneesDifferentesSontNommeesEtRienNeCommence) {
    if (!Env(VarRole).empty()) GTEST_SKIP();
    const std::uint16_t port = PortLibre();
    Dossier dh(false), dc(false);
    Reseau(dh, "Hote", port);
    Reseau(dc, "Client", port);
    std::string ia = dc.d.Lire("IAs/Soldat.ia");
    dc.d.Ecrire("IAs/Soldat.ia", ia + "\n");
    DossierTemporaire sorties;
    const fs::path rh = sorties.Chemin() / "hote.txt", rc = sorties.Chemin() / "client.txt";
    Jouer(dh, dc, "hote_seul", "client_refuse", rh, rc);
    auto h = Lire_Rapport(rh), c = Lire_Rapport(rc);
    EXPECT_EQ(c["client"], "0");
    EXPECT_NE(c["refus"].find("Impossible d'établir la connexion"), std::string::npos) << c["refus"];
    EXPECT_NE(c["refus"].find("Le fichier « IAs/Soldat.ia » diffère de celui de l'hôte"), std::string::npos)
        << c["refus"];
    EXPECT_EQ(c["partie"], "0");
    EXPECT_EQ(h["partie"], "0");
    EXPECT_EQ(h["joueurs"], "1");
    if (HasFailure())
        std::cout << "--- hôte\n" << sorties.Lire("hote.txt") << "--- client\n" << sorties.Lire("client.txt");
}

// An evening of three games in one session, nobody joining again.
// How long a machine waits for a turn before it gives the others up
// (the session's default).
constexpr int DelaiTourMs = 30000;

TEST(DeuxProcessus, UneSoireeDeTroisPartiesDansLaMemeSession) {
    if (!Env(VarRole).empty()) GTEST_SKIP();
    DossierTemporaire sorties;
    const fs::path rh = sorties.Chemin() / "hote.txt", rc = sorties.Chemin() / "client.txt";
    Jouer_Deux_Joueurs("hote_soiree", "client_soiree", rh, rc);
    auto h = Lire_Rapport(rh), c = Lire_Rapport(rc);
    // Game 1: the host's Escape; the client is told, back in its setup
    // window, still in the session. It stopped on the host's word, not on
    // a turn that never came (that wait is 30 s; on a loaded machine the
    // word itself may take a few seconds).
    EXPECT_EQ(c["p1_dit"], "1");
    EXPECT_EQ(c["p1_client"], "1");
    ASSERT_FALSE(c["p1_arret_ms"].empty());
    EXPECT_LT(std::stoi(c["p1_arret_ms"]), DelaiTourMs);
    // Games 2 and 3 start from "Commencer" without anyone joining again
    // and play their 200 turns in step.
    for (int partie = 1; partie <= 3; ++partie) {
        // The host's Escape ends game 1 at its turn 30, when the client may
        // still be a turn or two behind.
        const std::int32_t jusqua = partie == 1 ? ToursPartie1 - 10 : ToursSoiree;
        for (std::int32_t t = PremierTourCompare; t <= jusqua; t += 10) {
            const std::string cle = "p" + std::to_string(partie) + "_tour" + std::to_string(t);
            EXPECT_FALSE(h[cle].empty()) << cle;
            EXPECT_EQ(h[cle], c[cle]) << cle;
        }
        EXPECT_EQ(h["p" + std::to_string(partie) + "_joueurs"], "2") << partie;
        EXPECT_EQ(c["p" + std::to_string(partie) + "_joueurs"], "2") << partie;
    }
    // Each game of the evening is its own world, alike on both machines:
    // the host draws a seed for every game.
    EXPECT_NE(h["p1_tour10"], h["p2_tour10"]);
    EXPECT_NE(h["p2_tour10"], h["p3_tour10"]);
    EXPECT_NE(h["p1_tour10"], h["p3_tour10"]);
    // Game 2: the client leaves; the host reads it from the client's word,
    // not from a turn's timeout, and plays on alone.
    EXPECT_EQ(h["depart_lu"], "1");
    EXPECT_EQ(h["depart_liste"], "1");
    ASSERT_FALSE(h["depart_ms"].empty());
    EXPECT_LT(std::stoi(h["depart_ms"]), DelaiTourMs);
    EXPECT_GE(std::stoi(h["seul_tours"]), ToursSeul);
    EXPECT_EQ(c["p2_client"], "1");
    // Game 3 ends by the host again, told the same way.
    EXPECT_EQ(c["p3_dit"], "1");
    EXPECT_EQ(c["p3_client"], "1");
    for (const auto& [cle, v] : h) EXPECT_NE(cle, "message") << "hôte : " << v;
    Dit_Une_Fois(sorties.Lire("client.txt"), BoitesClient);
    if (HasFailure())
        std::cout << "--- hôte\n" << sorties.Lire("hote.txt") << "--- client\n" << sorties.Lire("client.txt");
}

// ---- Three players ----
// A host and two joined players, each program in its own folder. The
// joined ones cannot start a game of their own; Alice's three chat lines,
// said within a few milliseconds, reach both others in order; the host's
// game starts on all three; each reads in its feed which character it
// drives, and the others see that character take its orders.
namespace trio {

constexpr std::int32_t Tours = 60;
constexpr std::int32_t TourOrdre = 5;

// The map point each player sends its character to: one of its own.
std::int32_t Cible(std::int32_t joueur) { return 96 + 40 * joueur; }

std::string Fichier(const char* nom) { return (fs::path(Env(VarSortie)).parent_path() / nom).string(); }

// Follows the game: the feed line, the order, what every character was
// told, the fingerprints.
struct Suivi {
    ProgrammeJoueur& prog;
    bool hote;
    std::ostringstream rapport;
    std::int32_t dernier = -1, releve = -1;
    std::string joue;
    std::map<std::int32_t, std::int32_t> vus;  // character -> turn its order was seen
    bool fini = false, branche = false, ordonne = false;
    QTimer veille;

    Suivi(ProgrammeJoueur& p, bool h) : prog(p), hote(h) {
        QObject::connect(&veille, &QTimer::timeout, [this] { Observer(); });
        veille.start(1);
    }

    void Observer() {
        FrmMoteur2D* m = prog.F().Partie();
        if (fini || !m || !m->Moteur().PartieLancee || prog.p.Jeu_Monde->FinPartie) return;
        Brancher(*m);
        ModMain& M = *prog.p.Jeu_Monde;
        if (joue.empty() && !m->Moteur().Joueurs.empty())
            if (auto* j = dynamic_cast<InterfaceJoueur*>(m->Moteur().Joueurs[0].Interface.get()))
                for (const std::string& l : j->Messages.ListeMessages)
                    if (l.rfind("Vous jouez « ", 0) == 0) joue = l;
        for (std::int32_t k = 0; k < 3 && static_cast<std::size_t>(k) < M.Persos.size(); ++k)
            if (!vus.count(k) && M.Persos[static_cast<std::size_t>(k)].DestinationX == Cible(k) &&
                M.Persos[static_cast<std::size_t>(k)].DestinationY == Cible(k))
                vus[k] = prog.p.Reseau->TourCourant();
        const std::int32_t t = prog.p.Reseau->TourCourant();
        // The player sends its character somewhere, as a click would.
        if (t >= TourOrdre && !ordonne) {
            ordonne = true;
            ModCommandes::Commande(M, M.NoPersoJoueur(),
                                   ModCommandes::AllerA{Cible(M.NoPersoJoueur()), Cible(M.NoPersoJoueur())});
        }
        if (t != dernier && t == Tours / 2)
            Photographier(m->Fenetre(), ("trio-" + std::to_string(M.NoPersoJoueur()) + "-jeu.png").c_str());
        dernier = t;
        // Its last turn played (its first tick seen), not only begun.
        if (releve < Tours) return;
        if (!hote) {
            if (!fs::exists(Env(VarSortie) + ".fin")) std::ofstream(Env(VarSortie) + ".fin") << t;
            return;
        }
        // The host ends the game once both others have their turns.
        if (!fs::exists(Fichier("alice.txt.fin")) || !fs::exists(Fichier("bruno.txt.fin"))) return;
        fini = true;
        M.FinPartie = true;
    }

    // Who plays what and the fingerprints, inside each turn's first tick:
    // this timer misses the turns a loaded machine plays back to back.
    void Brancher(FrmMoteur2D& m) {
        if (branche || !m.Moteur().Reseau) return;
        branche = true;
        Avant_Chaque_Tick(*m.Moteur().Reseau, [this] { Tour_Vu(); });
    }

    void Tour_Vu() {
        ModMain& M = *prog.p.Jeu_Monde;
        const std::int32_t t = prog.p.Reseau->TourCourant();
        if (t == releve) return;
        const bool premier = releve < 0;
        releve = t;
        if (premier) {
            rapport << "joueur " << M.NoPersoJoueur() << "\n";
            for (std::size_t k = 0; k < 3 && k < M.Persos.size(); ++k)
                rapport << "perso" << k << " " << M.Persos[k].Nom << "\n";
        }
        if (t % 10 == 0) {
            rapport << "tour" << t;
            for (std::uint64_t h : Hacher_Parties(M)) rapport << " " << h;
            rapport << "\n";
        }
    }

    std::string Rapport() {
        std::ostringstream r;
        r << rapport.str() << "joue " << joue << "\n";
        for (const auto& [k, t] : vus) r << "vu" << k << " " << t << "\n";
        return r.str();
    }
};

// The player list once every line says which character its place will
// drive, joined by " | ".
std::string Annonces(FrmParam& P) {
    std::string r;
    (void)QTest::qWaitFor(
        [&] {
            const auto l = Textes(P.Reseau->LstJoueurs);
            return l.size() == 3 && std::all_of(l.begin(), l.end(), [](const std::string& t) {
                       return t.find(" — ") != std::string::npos;
                   });
        },
        60000);
    for (const auto& t : Textes(P.Reseau->LstJoueurs)) r += (r.empty() ? "" : " | ") + t;
    return r;
}

std::vector<std::string> Lignes_De(QListWidget* l, const std::string& qui) {
    std::vector<std::string> r;
    for (const auto& t : Textes(l))
        if (t.rfind("<" + qui + "> ", 0) == 0) r.push_back(t);
    return r;
}

void Hote(ProgrammeJoueur& prog, std::ostream& rapport) {
    FrmParam& P = prog.P();
    P.Reseau->SliderNombreJoueurs->setValue(3);
    QTest::mouseClick(P.Reseau->CmdCreerServeur, Qt::LeftButton);
    ASSERT_TRUE(prog.p.Reseau->Reseau_Serveur) << prog.p.Reseau->DerniereErreur;
    const std::vector<std::string> joueurs{"Hote", "Alice", "Bruno"};
    ASSERT_TRUE(QTest::qWaitFor([&] { return Noms(P.Reseau->LstJoueurs) == joueurs; }, 60000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Contient(P.Reseau->LstMessages, "<Bruno> Pret"); }, 60000));
    rapport << "chat " << Lignes_De(P.Reseau->LstMessages, "Alice").size();
    for (const auto& l : Lignes_De(P.Reseau->LstMessages, "Alice")) rapport << " " << l;
    rapport << "\n";
    rapport << "annonces " << Annonces(P) << "\n";
    Photographier(prog.F(), "trio-hote-annonces.png");
    Suivi suivi(prog, true);
    QTest::mouseClick(P.CmdCommencer, Qt::LeftButton);
    rapport << suivi.Rapport();
    // The session stays open until both others have written theirs.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return fs::exists(Fichier("alice.txt")) && fs::exists(Fichier("bruno.txt")); }, 60000));
}

void Client(ProgrammeJoueur& prog, std::ostream& rapport, bool alice) {
    FrmParam& P = prog.P();
    // Alice joins first: the places follow the order of arrival.
    if (!alice) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(Fichier("alice.rejoint")); }, 60000));
    }
    ASSERT_TRUE(Rejoindre(P));
    ASSERT_TRUE(prog.p.Reseau->Reseau_Client) << prog.p.Reseau->DerniereErreur;
    if (alice) std::ofstream(Fichier("alice.rejoint")) << 1;
    const std::vector<std::string> joueurs{"Hote", "Alice", "Bruno"};
    ASSERT_TRUE(QTest::qWaitFor([&] { return Noms(P.Reseau->LstJoueurs) == joueurs; }, 60000));
    rapport << "annonces " << Annonces(P) << "\n";
    std::unique_ptr<Suivi> suivi;
    if (alice) {
        // The ways a player starts a game, tried by a joined one.
        rapport << "commencer " << P.CmdCommencer->isEnabled() << "\n";
        rapport << "menu " << prog.F().MenuPartieCommencer->isEnabled() << "\n";
        rapport << "bulle " << P.CmdCommencer->toolTip().toStdString() << "\n";
        Photographier(prog.F(), "trio-alice-commencer.png");
        QTest::mouseClick(P.CmdCommencer, Qt::LeftButton);
        prog.F().activateWindow();
        QTest::keyClick(&prog.F(), Qt::Key_F5);
        // What these left behind (a start put off to the next round of
        // events) has run; one that went to the host shows in the count of
        // games below, once the host's own has been played.
        (void)Mise_En_Page_Posee(prog.F());
        rapport << "partie_seule " << (prog.F().Partie() != nullptr || prog.F().NombreParties() > 0) << "\n";
        // Three lines said as fast as Enter can be pressed.
        suivi = std::make_unique<Suivi>(prog, false);
        for (const char* l : {"un", "deux", "trois"}) {
            Taper(P.Reseau->TxtMessage, l);
            QTest::keyClick(P.Reseau->TxtMessage, Qt::Key_Return);
        }
    } else {
        ASSERT_TRUE(QTest::qWaitFor([&] { return Contient(P.Reseau->LstMessages, "<Alice> trois"); }, 60000));
        rapport << "chat " << Lignes_De(P.Reseau->LstMessages, "Alice").size();
        for (const auto& l : Lignes_De(P.Reseau->LstMessages, "Alice")) rapport << " " << l;
        rapport << "\n";
        suivi = std::make_unique<Suivi>(prog, false);
        Taper(P.Reseau->TxtMessage, "Pret");
        QTest::keyClick(P.Reseau->TxtMessage, Qt::Key_Return);
    }
    // The host's start runs the game here; once it is over, the report.
    ASSERT_TRUE(QTest::qWaitFor([&] { return suivi->dernier >= 0 && !prog.F().Partie(); }, 120000));
    rapport << suivi->Rapport();
    // Back in the setup window: the host's game was the only one here.
    (void)QTest::qWaitFor([&] { return prog.F().NombreParties() >= 1; }, 30000);
    rapport << "parties " << prog.F().NombreParties() << "\n";
}

}  // namespace trio

TEST(TroisProcessus, Programme) {
    const std::string role = Env(VarRole);
    if (role.rfind("trio_", 0) != 0) GTEST_SKIP() << "lancé par TroisProcessus.SeulLHoteCommenceChacunSaitQuiIlJoue";
    Jouer_Role([&](ProgrammeJoueur& prog, std::ostream& rapport) {
        if (role == "trio_hote") trio::Hote(prog, rapport);
        else trio::Client(prog, rapport, role == "trio_alice");
    });
}

TEST(TroisProcessus, SeulLHoteCommenceChacunSaitQuiIlJoue) {
    if (!Env(VarRole).empty()) GTEST_SKIP();
    const std::uint16_t port = PortLibre();
    Dossier dh(true), da(true), db(true);
    Reseau(dh, "Hote", port);
    Reseau(da, "Alice", port);
    Reseau(db, "Bruno", port);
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
                 {"--gtest_filter=TroisProcessus.Programme"});
        ASSERT_TRUE(p->waitForStarted(20000));
        programmes.push_back(std::move(p));
    };
    lancer(dh, "trio_hote", "hote.txt");
    lancer(da, "trio_alice", "alice.txt");
    lancer(db, "trio_bruno", "bruno.txt");
    for (auto& p : programmes) {
        EXPECT_TRUE(p->waitForFinished(240000));
        EXPECT_EQ(p->exitCode(), 0);
    }
    auto h = Lire_Rapport(sorties.Chemin() / "hote.txt"), a = Lire_Rapport(sorties.Chemin() / "alice.txt"),
         b = Lire_Rapport(sorties.Chemin() / "bruno.txt");
    // A joined player: every way to start is off and says why; nothing
    // started.
    EXPECT_EQ(a["commencer"], "0");
    EXPECT_EQ(a["menu"], "0");
    EXPECT_NE(a["bulle"].find("Seul l'hôte"), std::string::npos) << a["bulle"];
    EXPECT_EQ(a["partie_seule"], "0");
    EXPECT_EQ(a["parties"], "1");
    EXPECT_EQ(b["parties"], "1");
    // Alice's three lines, on both other machines, in the order said.
    const std::string chat = "3 <Alice> un <Alice> deux <Alice> trois";
    EXPECT_EQ(h["chat"], chat);
    EXPECT_EQ(b["chat"], chat);
    // The host's game ran on all three, in step.
    EXPECT_EQ(h["joueur"], "0");
    EXPECT_EQ(a["joueur"], "1");
    EXPECT_EQ(b["joueur"], "2");
    for (std::int32_t t = PremierTourCompare; t <= trio::Tours; t += 10) {
        const std::string cle = "tour" + std::to_string(t);
        EXPECT_FALSE(h[cle].empty()) << cle;
        EXPECT_EQ(h[cle], a[cle]) << cle;
        EXPECT_EQ(h[cle], b[cle]) << cle;
    }
    // Before the start every list said the same of each place: the host's
    // ticked hero for its own, a villager of a known team for the others.
    EXPECT_EQ(h["annonces"],
              "Hote — jouera « Aldric » (équipe 1) | Alice — jouera un villageois (équipe 1) | "
              "Bruno — jouera un villageois (équipe 1)");
    EXPECT_EQ(a["annonces"], h["annonces"]);
    EXPECT_EQ(b["annonces"], h["annonces"]);
    // Each reads whom it drives, the character of its place, with its
    // team: the one every machine saw take that player's order.
    std::map<std::string, std::string>* rapports[3] = {&h, &a, &b};
    EXPECT_EQ(h["joue"], "Vous jouez « Aldric » (équipe 1)");
    for (auto* r : {&a, &b}) {
        EXPECT_EQ((*r)["joue"].rfind(" (équipe 1)"), (*r)["joue"].size() - std::string(" (équipe 1)").size())
            << (*r)["joue"];
        EXPECT_NE((*r)["joue"], h["joue"]);
    }
    for (int j = 0; j < 3; ++j) {
        auto& r = *rapports[j];
        const std::string nom = r["perso" + std::to_string(j)];
        EXPECT_FALSE(nom.empty()) << j;
        EXPECT_EQ(r["joue"].rfind("Vous jouez « " + nom + " » (équipe ", 0), 0u) << r["joue"];
        for (auto* autre : rapports) {
            EXPECT_EQ((*autre)["perso" + std::to_string(j)], nom) << j;
            EXPECT_FALSE((*autre)["vu" + std::to_string(j)].empty()) << "l'ordre du joueur " << j;
        }
    }
    for (auto* r : rapports)
        for (const auto& [cle, v] : *r) EXPECT_NE(cle, "message") << v;
    if (HasFailure())
        std::cout << "--- hôte\n"
                  << sorties.Lire("hote.txt") << "--- alice\n"
                  << sorties.Lire("alice.txt") << "--- bruno\n"
                  << sorties.Lire("bruno.txt");
}
