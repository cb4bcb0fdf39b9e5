// "Commencer" on the scenario and saved-world tabs while a session is
// open, with two real programs. A scenario that the client holds in
// another copy is refused, naming the file and the client; a shipped
// scenario, which both hold alike, starts on both machines, each from its
// own copy, and plays in step; a saved world, a file of the host's only,
// is refused with a sentence saying so. Meanwhile the client's player list
// says what it will play, and during the game the client's pause offers
// its menu on the client's machine only. The client reaches the host
// through a relay.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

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

// The turns the scenario's game plays before the host ends it, once the
// client has played them too.
constexpr std::int32_t ToursPartie = 40;

std::string Fichier(const std::string& nom) { return (fs::path(Env(VarSortie)).parent_path() / nom).string(); }

// One machine's game: the fingerprints of every turn numbered a multiple of
// ten that it ticks, seen from inside the turn's first tick; halfway, the
// client's player pauses with its key, and lifts its pause once the host has
// seen it; done once it has ticked ToursPartie turns. Turns of the pause tick
// nothing and are never seen. The watch is set from a timer: on a loaded
// machine it may begin a turn late, so turns are told by their number, the
// same on both machines, never by how many this watch has seen.
struct Suivi {
    ProgrammeJoueur& prog;
    bool hote;
    std::ostream& rapport;
    std::int32_t dernier = -1;
    std::int32_t joues = 0;
    bool branche = false, pauseDemandee = false, pauseVue = false, photo = false, relachee = false;
    using Horloge = std::chrono::steady_clock;
    Horloge::time_point vue;
    QTimer veille;
    std::function<void()> Fait;

    Suivi(ProgrammeJoueur& p, bool h, std::ostream& r) : prog(p), hote(h), rapport(r) {
        QObject::connect(&veille, &QTimer::timeout, [this] { Observer(); });
        veille.start(5);
    }
    void Observer() {
        FrmMoteur2D* m = prog.F().Partie();
        if (!m || !m->Moteur().PartieLancee || !m->Moteur().Reseau || prog.p.Jeu_Monde->FinPartie) return;
        if (!branche) {
            branche = true;
            Avant_Chaque_Tick(*m->Moteur().Reseau, [this] { Tour_Vu(); });
        }
        ClsInterface* I = Interface_Joueur(*m);
        if (!I || I->BoutonsInfos().size() <= 6) return;
        QWidget* zone = m->Fenetre().Ecran();
        if (!hote && joues >= ToursPartie / 2 && !pauseDemandee) {
            pauseDemandee = true;
            m->Fenetre().activateWindow();
            zone->setFocus();
            QTest::keyClick(zone, Qt::Key_P);
        }
        if (!hote && pauseDemandee && !pauseVue && m->Moteur().Jeu.Pause && !m->Moteur().Avis_Reseau().empty()) {
            pauseVue = true;
            rapport << "menu_pause " << I->Menu_Visible() << "\n";
            vue = Horloge::now();
        }
        if (hote && !pauseVue && m->Moteur().Avis_Reseau() == "Partie en pause (« Client »)") {
            pauseVue = true;
            rapport << "menu_pause " << I->Menu_Visible() << "\n";
            rapport << "bouton_pause " << I->BoutonsInfos()[6].Actif << "\n";
            vue = Horloge::now();
        }
        // Once the pause is drawn: its picture, then the client lifts it.
        if (pauseVue && !photo && Horloge::now() - vue > std::chrono::milliseconds(400)) {
            photo = true;
            Photographier(m->Fenetre(), hote ? "scenario-hote-pause-du-client.png" : "scenario-client-sa-pause.png");
            if (hote) std::ofstream(Fichier("hote.pause")) << 1;
        }
        if (!hote && photo && !relachee && fs::exists(Fichier("hote.pause"))) {
            relachee = true;
            zone->setFocus();
            QTest::keyClick(zone, Qt::Key_P);
        }
        if (joues > ToursPartie && (hote || relachee) && Fait) Fait();
    }
    void Tour_Vu() {
        const std::int32_t t = prog.p.Reseau->TourCourant();
        if (t == dernier) return;
        dernier = t;
        ++joues;
        if (t % 10 != 0) return;
        rapport << "tour" << t;
        for (std::uint64_t h : Hacher_Parties(*prog.p.Jeu_Monde)) rapport << " " << h;
        rapport << "\n";
    }
};

// The characters the end-of-game page lists.
void Statistiques(ProgrammeJoueur& prog, std::ostream& rapport) {
    const ClsJeuStastistiques& s = prog.p.Jeu_Monde->Statistiques;
    rapport << "suivis";
    for (std::int16_t i = 0; i < s.NombrePersosSuivis; ++i)
        rapport << " " << s.IndicesPersos[static_cast<std::size_t>(i)];
    rapport << "\n";
}

void Commencer(ProgrammeJoueur& prog, const std::string& cle, std::ostream& rapport) {
    FrmParam& P = prog.P();
    rapport << cle << "_actif " << P.CmdCommencer->isEnabled() << "\n";
    rapport << cle << "_note " << P.LblCommencer->text().toStdString() << "\n";
    prog.dialogues.messages.clear();
    QTest::mouseClick(P.CmdCommencer, Qt::LeftButton);
    rapport << cle << "_refus " << prog.dialogues.messages.size() << "\n";
    for (const std::string& m : prog.dialogues.messages) rapport << cle << "_texte " << m << "\n";
}

void Hote(ProgrammeJoueur& prog, std::ostream& rapport) {
    ASSERT_TRUE(Heberger_A_Deux(prog.P(), *prog.p.Reseau));
    Onglet(prog.P(), 2);
    // The client holds another copy of this one.
    Choisir(prog.P(), "Ile aux Brumes.snr");
    Commencer(prog, "autre", rapport);
    Photographier(prog.F(), "scenario-refuse-hote.png");
    rapport << "parties_refus " << prog.F().NombreParties() << "\n";
    // The client reads what it will play before the start.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(Fichier("client.liste")); }, 60000));
    Choisir(prog.P(), "Deux Rivieres.snr");
    Suivi suivi(prog, true, rapport);
    suivi.Fait = [&] {
        if (fs::exists(Fichier("client.fait"))) prog.p.Jeu_Monde->FinPartie = true;
    };
    // A game that never reaches its end still ends, for the report.
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, [&] { prog.p.Jeu_Monde->FinPartie = true; });
    garde.start(150000);
    Commencer(prog, "commun", rapport);
    garde.stop();
    ASSERT_TRUE(Retour_Setup(prog));
    rapport << "parties " << prog.F().NombreParties() << "\n";
    rapport << "dernier " << suivi.dernier << "\n";
    Statistiques(prog, rapport);
    // A saved world of the host's only.
    Onglet(prog.P(), 3);
    Commencer(prog, "monde", rapport);
    Photographier(prog.F(), "charger-en-reseau-hote.png");
    rapport << "serveur " << prog.p.Reseau->Reseau_Serveur << "\n";
    rapport << "joueurs " << Noms(prog.P().Reseau->LstJoueurs).size() << "\n";
    std::ofstream(Fichier("hote.fin")) << 1;
}

void Client(ProgrammeJoueur& prog, std::ostream& rapport) {
    ASSERT_TRUE(Rejoindre(prog.P()));
    ASSERT_TRUE(prog.p.Reseau->Reseau_Client) << prog.p.Reseau->DerniereErreur;
    const std::string attendu = "Client — jouera un personnage du scénario";
    const bool liste = QTest::qWaitFor([&] { return Contient(prog.P().Reseau->LstJoueurs, attendu); }, 60000);
    rapport << "liste " << liste << "\n";
    Photographier(prog.F(), "scenario-liste-client.png");
    if (!liste)
        for (const std::string& j : Textes(prog.P().Reseau->LstJoueurs)) rapport << "ligne " << j << "\n";
    std::ofstream(Fichier("client.liste")) << 1;
    Suivi suivi(prog, false, rapport);
    suivi.Fait = [&] {
        if (!fs::exists(Fichier("client.fait"))) std::ofstream(Fichier("client.fait")) << 1;
    };
    // The host's "Com" starts the game from the setup window's poll; the
    // game runs inside that event, and this wait sees it over.
    const bool jouee = QTest::qWaitFor([&] { return suivi.dernier >= 0 && !prog.F().Partie(); }, 180000);
    rapport << "jouee " << jouee << "\n";
    ASSERT_TRUE(Retour_Setup(prog));
    rapport << "dernier " << suivi.dernier << "\n";
    Statistiques(prog, rapport);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(Fichier("hote.fin")); }, 120000));
    rapport << "parties " << prog.F().NombreParties() << "\n";
}

}  // namespace

// One of the two programs; run only as a child of the test below.
TEST(ChargerEnReseau, Programme) {
    const std::string role = Env(VarRole);
    if (role != "charger_hote" && role != "charger_client")
        GTEST_SKIP() << "lancé par ChargerEnReseau.UnScenarioCommunSeJoueUnMondeSauvegardeNon";
    Jouer_Role(role == "charger_hote" ? Hote : Client);
}

TEST(ChargerEnReseau, UnScenarioCommunSeJoueUnMondeSauvegardeNon) {
    if (!Env(VarRole).empty()) GTEST_SKIP();
    const std::uint16_t port = PortLibre();
    // The client reaches the host through a relay: 25 ms each way.
    ReglagesRelais l;
    l.PortHote = port;
    l.DelaiMs = 25;
    l.Gigue = 0.1;
    l.DureeMaxS = 600;
    RelaisUDP relais(l);
    Dossier dh(true), dc(true);
    Reseau(dh, "Hote", port);
    Reseau(dc, "Client", relais.Port());
    for (const Dossier* d : {&dh, &dc})
        d->d.Ecrire("Ini_Ecran.ini",
                    "[Ecran]\nModeFenetre=1\nNombreResolution=1\nResolution=1\n\n[Resolution_1]\n"
                    "Largeur=1024\nHauteur=768\n");
    // A world saved on the host only.
    dh.d.Ecrire("Sauvegardes/Mondes/Soir.sav", "pas un vrai monde\n");
    dh.d.Ecrire("Sauvegardes/Mondes/Soir.txt", "Sauvegarde de l'hôte\n");
    // The client's copy of one shipped scenario was edited.
    const std::string brumes = "Sauvegardes/Scenarios/Ile aux Brumes.snr";
    dc.d.Ecrire(brumes, dc.d.Lire(brumes) + "# retouché sur cette machine\n");
    DossierTemporaire sorties;
    const fs::path rh = sorties.Chemin() / "hote.txt", rc = sorties.Chemin() / "client.txt";
    auto lancer = [&](QProcess& p, const Dossier& d, const char* role, const fs::path& sortie) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("MORVAINE_DIR", QString::fromStdString(d.d.Chemin().string()));
        env.insert(VarRole, role);
        env.insert(VarSortie, QString::fromStdString(sortie.string()));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QString::fromStdString(fs::read_symlink("/proc/self/exe").string()),
                {"--gtest_filter=ChargerEnReseau.Programme"});
        ASSERT_TRUE(p.waitForStarted(20000));
    };
    QProcess hote, client;
    lancer(hote, dh, "charger_hote", rh);
    lancer(client, dc, "charger_client", rc);
    EXPECT_TRUE(hote.waitForFinished(300000));
    EXPECT_TRUE(client.waitForFinished(120000));
    EXPECT_EQ(hote.exitCode(), 0);
    EXPECT_EQ(client.exitCode(), 0);
    auto h = Lire_Rapport(rh), c = Lire_Rapport(rc);
    // The copy that differs: refused, naming the file and the client,
    // before the start and at the click alike.
    const std::string refus = "Le scénario « Ile aux Brumes.snr » diffère chez « Client » :";
    EXPECT_EQ(h["autre_actif"], "1");
    EXPECT_EQ(h["autre_note"].rfind(refus, 0), 0u) << h["autre_note"];
    EXPECT_EQ(h["autre_refus"], "1");
    EXPECT_EQ(h["autre_texte"].rfind(refus, 0), 0u) << h["autre_texte"];
    EXPECT_EQ(h["parties_refus"], "0");
    EXPECT_EQ(c["liste"], "1");
    // The shipped scenario both hold: one game on each, in step.
    EXPECT_EQ(h["commun_refus"], "0") << h["commun_texte"];
    EXPECT_EQ(h["commun_note"], "");
    EXPECT_EQ(c["jouee"], "1");
    EXPECT_EQ(h["parties"], "1");
    // Both pages list both players' characters (0 and 1) and the heroes.
    EXPECT_EQ(h["suivis"], c["suivis"]);
    EXPECT_EQ(h["suivis"].rfind("0 1", 0), 0u) << h["suivis"];
    // The client's pause: its menu on its machine, none on the host's,
    // whose pause button shows it.
    EXPECT_EQ(c["menu_pause"], "1");
    EXPECT_EQ(h["menu_pause"], "0");
    EXPECT_EQ(h["bouton_pause"], "1");
    EXPECT_EQ(c["parties"], "1");
    EXPECT_GE(std::stoi(h["dernier"].empty() ? "0" : h["dernier"]), ToursPartie);
    EXPECT_GE(std::stoi(c["dernier"].empty() ? "0" : c["dernier"]), ToursPartie);
    // The fingerprints of the turns both machines were seen to tick (the
    // turns of the pause tick nothing), alike on both, after the pause too:
    // a ticked turn numbered ToursPartie or more comes after it.
    std::int32_t communs = 0, plusTard = -1;
    for (const auto& [cle, v] : h) {
        if (cle.rfind("tour", 0) != 0 || !c.count(cle)) continue;
        ++communs;
        EXPECT_EQ(v, c[cle]) << cle;
        plusTard = std::max(plusTard, std::stoi(cle.substr(4)));
    }
    EXPECT_GE(communs, 3);
    EXPECT_GE(plusTard, ToursPartie);
    // The saved world: refused with what is true of it, the session kept.
    EXPECT_EQ(h["monde_actif"], "1");
    EXPECT_EQ(h["monde_refus"], "1");
    EXPECT_EQ(h["monde_texte"], FrmParam::RefusMondeEnReseau);
    EXPECT_EQ(h["monde_note"], FrmParam::RefusMondeEnReseau);
    EXPECT_EQ(h["serveur"], "1");
    EXPECT_EQ(h["joueurs"], "2");
    for (auto* r : {&h, &c})
        for (const auto& [cle, v] : *r) EXPECT_NE(cle, "message") << v;
    if (HasFailure())
        std::cout << "--- hôte\n" << sorties.Lire("hote.txt") << "--- client\n" << sorties.Lire("client.txt");
}
