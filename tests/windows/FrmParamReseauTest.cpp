// The setup window's network panel, played through its controls: two
// programs in one process on 127.0.0.1, one hosting and one joining.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "characters/ClsJeuPerso.h"
#include "engine/InterfaceJoueur.h"
#include "engine/ModMain.h"
#include "network/ClsComReseau.h"
#include "network/PartieReseau.h"
#include "rules/ReglagesLivres.h"
#include "simulation/HachageEtat.h"
#include "tests/network/Sessions.h"
#include "tests/windows/ProgrammeEssai.h"
#include "windows/FrmMoteur2D.h"

using namespace essai;
namespace fs = std::filesystem;

namespace {

void Reseau(const Dossier& d, const std::string& fournisseur, const std::string& nom, std::uint16_t port) {
    d.d.Ecrire("Ini_Reseau.ini", "[Reseau]\nServiceProvider=" + fournisseur + "\nNomJoueur=" + nom +
                                     "\nNomSession=Essai\nNombreJoueurs=4\nNombreJoueursMin=2\nNombreJoueursMax=8\n"
                                     "Adresse=127.0.0.1\nPort=" +
                                     std::to_string(port) + "\n");
}

// A host's and a client's game folders, whose network settings name one
// free port of this machine.
struct DeuxDossiers {
    std::uint16_t port = PortLibre();
    Dossier dh{true}, dc{true};
    DeuxDossiers() {
        Reseau(dh, "1", "Hote", port);
        Reseau(dc, "1", "Client", port);
    }
};

// The host's and two players' game folders (Alice's, Bruno's), whose
// network settings name one free port of this machine.
struct TroisDossiers {
    std::uint16_t port = PortLibre();
    Dossier dh{false}, d1{false}, d2{false};
    TroisDossiers() {
        Reseau(dh, "1", "Hote", port);
        Reseau(d1, "1", "Alice", port);
        Reseau(d2, "1", "Bruno", port);
    }
};
// Their programs, not started yet.
struct TroisProgrammes : TroisDossiers {
    Programme hote{dh}, alice{d1}, bruno{d2};
};

// Ends the game of every machine named, as its player would.
template <typename... Machines>
void Finir(Machines&... m) {
    ((m.p.Jeu_Monde->FinPartie = true), ...);
}

// Waits until the setup window's network list holds a line with Texte.
void Attendre_Dans_La_Liste(Programme& p, const std::string& Texte) {
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (const std::string& l : Textes(p.P().Reseau->LstMessages))
                if (l.find(Texte) != std::string::npos) return true;
            return false;
        },
        10000))
        << Texte << " : " << ::testing::PrintToString(Textes(p.P().Reseau->LstMessages));
}

// No setup window's list says that a player was removed.
void Personne_Retire(std::initializer_list<Programme*> Machines) {
    for (Programme* p : Machines)
        for (const std::string& l : Textes(p->P().Reseau->LstMessages))
            EXPECT_EQ(l.find("retiré"), std::string::npos) << l;
}

bool Contient(QListWidget* l, const std::string& texte) {
    for (const auto& t : Textes(l))
        if (t == texte) return true;
    return false;
}

void Taper(QLineEdit* boite, const QString& texte) {
    boite->setFocus();
    boite->selectAll();
    QTest::keyClick(boite, Qt::Key_Backspace);
    QTest::keyClicks(boite, texte);
}

// Everything `qui` sent before has been read by the others: a line it says
// now reaches each of them after it, as the session keeps its messages in
// order (the host passes a joined player's lines on).
void Lu_Par_Les_Autres(Programme& qui, std::initializer_list<Programme*> autres, const std::string& ligne) {
    Taper(qui.P().Reseau->TxtMessage, QString::fromStdString(ligne));
    QTest::keyClick(qui.P().Reseau->TxtMessage, Qt::Key_Return);
    const std::string lue = "<" + qui.p.Reseau->NomJoueur + "> " + ligne;
    for (Programme* p : autres)
        EXPECT_TRUE(QTest::qWaitFor([&] { return Contient(p->P().Reseau->LstMessages, lue); }, 20000)) << lue;
}

}  // namespace

TEST(FrmParamReseau, DeuxProgrammesSeRetrouventDiscutentEtBatissentLeMemeMonde) {
    Application a;
    DeuxDossiers s;
    Dossier &dh = s.dh, &dc = s.dc;
    // The client plays at the slowest speed the rules allow: its first turn
    // falls due well after its world is up, when the test looks at it.
    {
        std::string jeu = dc.d.Lire("Ini_Jeu.ini");
        const std::size_t v = jeu.find("\nVitesse=");
        ASSERT_NE(v, std::string::npos);
        jeu.replace(v, jeu.find('\n', v + 1) - v, "\nVitesse=5");
        dc.d.Ecrire("Ini_Jeu.ini", jeu);
    }
    Programme hote(dh), client(dc);
    ASSERT_TRUE(hote.p.Main());
    ASSERT_TRUE(client.p.Main());
    FrmParam& h = hote.P();
    FrmParam& c = client.P();

    // The panel belongs to the two tabs a network game starts from.
    h.TabStripMonde->setCurrentIndex(0);
    EXPECT_TRUE(h.Reseau->isVisible());
    h.TabStripMonde->setCurrentIndex(1);
    EXPECT_TRUE(h.Reseau->isVisible());
    h.TabStripMonde->setCurrentIndex(2);
    EXPECT_FALSE(h.Reseau->isVisible());
    h.TabStripMonde->setCurrentIndex(0);
    c.TabStripMonde->setCurrentIndex(0);
    EXPECT_EQ(h.Reseau->TxtAdresse->text(), "127.0.0.1");
    EXPECT_TRUE(h.Reseau->LblErreurReseau->text().isEmpty());

    // The host names itself and opens a session for two.
    Taper(h.Reseau->TxtNomJoueur, "Alderic");
    EXPECT_EQ(hote.p.Reseau->NomJoueur, "Alderic");
    h.Reseau->SliderNombreJoueurs->setValue(2);
    EXPECT_EQ(h.Reseau->LblNombreJoueurs->text(), "2");
    QTest::mouseClick(h.Reseau->CmdCreerServeur, Qt::LeftButton);
    ASSERT_TRUE(hote.p.Reseau->Reseau_Serveur) << hote.p.Reseau->DerniereErreur;
    EXPECT_FALSE(h.Reseau->CmdCreerServeur->isEnabled());
    EXPECT_TRUE(h.Reseau->CmdFermerServeur->isEnabled());
    EXPECT_EQ(Noms(h.Reseau->LstJoueurs), (std::vector<std::string>{"Alderic"}));

    // The client types the address, lists the sessions there and joins.
    Taper(c.Reseau->TxtAdresse, "127.0.0.1");
    QTest::mouseClick(c.Reseau->CmdRafraichirParties, Qt::LeftButton);
    ASSERT_EQ(Textes(c.Reseau->LstParties), (std::vector<std::string>{"Essai"}));
    QTest::mouseClick(c.Reseau->CmdConnecter, Qt::LeftButton);
    ASSERT_TRUE(client.p.Reseau->Reseau_Client) << client.p.Reseau->DerniereErreur;
    EXPECT_TRUE(client.dialogues.messages.empty());
    EXPECT_FALSE(c.Reseau->CmdConnecter->isEnabled());
    EXPECT_TRUE(c.Reseau->CmdDeconnecter->isEnabled());
    const std::vector<std::string> joueurs{"Alderic", "Client"};
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return Noms(h.Reseau->LstJoueurs) == joueurs && Noms(c.Reseau->LstJoueurs) == joueurs; }, 8000))
        << Noms(h.Reseau->LstJoueurs).size() << " " << Noms(c.Reseau->LstJoueurs).size();

    // The session admits the two the slider showed: a third is refused.
    {
        DossierTemporaire d3;
        d3.Ecrire("Ini_Reseau.ini", "[Reseau]\nServiceProvider=1\nNomJoueur=Trois\nAdresse=127.0.0.1\nPort=" +
                                        std::to_string(s.port) + "\n");
        DossierJeu jeu3(d3.Chemin());
        ClsComReseau trois(jeu3, FabriqueTransportENet());
        trois.PendantAttente = [] { QCoreApplication::processEvents(); };
        trois.Rafraichir_Parties();
        EXPECT_FALSE(trois.NombreParties == 1 && trois.Session_Rejoindre(0));
        EXPECT_FALSE(trois.Reseau_Actif);
    }

    // A line with nothing to read is neither sent nor listed.
    for (const char* vide : {"", "   "}) {
        Taper(h.Reseau->TxtMessage, vide);
        QTest::mouseClick(h.Reseau->CmdEnvoyerMessage, Qt::LeftButton);
        EXPECT_EQ(h.Reseau->LstMessages->count(), 0) << "« " << vide << " »";
    }
    EXPECT_EQ(hote.p.Reseau->Messages_Joueur(0).NombreMessages, 0);

    // Chat both ways: the sender lists its line at once, the other on reading.
    Taper(h.Reseau->TxtMessage, "Bonjour");
    QTest::mouseClick(h.Reseau->CmdEnvoyerMessage, Qt::LeftButton);
    EXPECT_TRUE(h.Reseau->TxtMessage->text().isEmpty());
    EXPECT_TRUE(Contient(h.Reseau->LstMessages, "<Alderic> Bonjour"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Contient(c.Reseau->LstMessages, "<Alderic> Bonjour"); }, 5000));
    Taper(c.Reseau->TxtMessage, "Pret");
    QTest::keyClick(c.Reseau->TxtMessage, Qt::Key_Return);
    EXPECT_TRUE(Contient(c.Reseau->LstMessages, "<Client> Pret"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Contient(h.Reseau->LstMessages, "<Client> Pret"); }, 5000));
    Photographier(hote.F(), "reseau-hote.png");
    Photographier(client.F(), "reseau-client.png");

    // The host starts: the client's game follows with the host's choices,
    // and both worlds are compared as built, before either has played a
    // tick. In one process that is all there is to compare: each game runs
    // its loop inside the window event that started it, so that the
    // client's game, started from an event of the host's loop, runs inside
    // it and the host's stands still until the client's is over; the client
    // plays the first turn the host ended ahead, and waits. Two programs
    // playing in step, turn after turn, are the two-process tests'.
    const ChoixPartie choixHote = h.Choix();
    EXPECT_TRUE(choixHote.Reseau);
    EXPECT_EQ(choixHote.NombreJoueursReseau, 2);
    bool vu = false;
    std::int32_t tourHote = -1, tourClient = -1, ticksClient = -1;
    // The state in its sections, each machine's own player aside.
    std::array<std::uint64_t, 5> hachHote{}, hachClient{1};
    std::int32_t largeurClient = 0, persoClient = -1, persoHote = -1;
    QTimer veille;
    QObject::connect(&veille, &QTimer::timeout, [&] {
        FrmMoteur2D* pc = client.F().Partie();
        if (vu || !pc || !pc->Moteur().PartieLancee || !pc->Moteur().Reseau) return;
        vu = true;
        EXPECT_EQ(client.p.Jeu->Definir_Vitesse(), 5);
        tourHote = hote.p.Reseau->TourCourant();
        tourClient = client.p.Reseau->TourCourant();
        ticksClient = pc->Moteur().Reseau->TicksJoues;
        hachHote = Hacher_Parties(*hote.p.Jeu_Monde);
        hachClient = Hacher_Parties(*client.p.Jeu_Monde);
        largeurClient = client.p.Jeu_Monde->Monde.LargeurCarte;
        persoClient = client.p.Jeu_Monde->NoPersoJoueur();
        persoHote = hote.p.Jeu_Monde->NoPersoJoueur();
        auto finir = [&] { Finir(client, hote); };
        if (!std::getenv("MORVAINE_SESSION_IMAGES")) return finir();
        // By hand: a few seconds of both games on screen.
        QTimer::singleShot(3000, [&, finir] {
            if (FrmMoteur2D* ph = hote.F().Partie()) Photographier(ph->Fenetre(), "reseau-partie-hote.png");
            if (FrmMoteur2D* pc2 = client.F().Partie()) Photographier(pc2->Fenetre(), "reseau-partie-client.png");
            finir();
        });
    });
    veille.start(1);
    QTimer::singleShot(60000, [&] { Finir(client, hote); });
    QTest::mouseClick(h.CmdCommencer, Qt::LeftButton);
    veille.stop();
    ASSERT_TRUE(vu) << "la partie du client n'a pas commencé";
    // Looked at before any tick on either machine: the host waits for the
    // client's end of the first turn, which the client sends as its game
    // starts, after the look.
    EXPECT_EQ(tourHote, 0);
    EXPECT_EQ(tourClient, 0);
    EXPECT_EQ(ticksClient, 0);
    // Every section, characters included: the mark of which local player
    // steers a character is each machine's own and is not hashed.
    for (std::size_t k = 0; k < hachHote.size(); ++k) EXPECT_EQ(hachClient[k], hachHote[k]) << NomPartieEtat(k);
    EXPECT_EQ(largeurClient, choixHote.LargeurCarte);
    EXPECT_EQ(persoHote, 0);
    EXPECT_EQ(persoClient, 1);
}

TEST(FrmParamReseau, UnServiceInvalideCoupeLeReseauSansEmpecherLeProgramme) {
    Application a;
    Dossier d(false);
    Reseau(d, "7", "Personne", PortLibre());
    Programme prog(d);
    ASSERT_TRUE(prog.p.Main());
    FrmParam& p = prog.P();
    EXPECT_TRUE(prog.F().isVisible());
    EXPECT_TRUE(p.isVisible());
    EXPECT_TRUE(prog.dialogues.erreurs.empty());
    EXPECT_NE(p.Reseau->LblErreurReseau->text().indexOf("ServiceProvider=7"), -1)
        << p.Reseau->LblErreurReseau->text().toStdString();
    for (QWidget* w :
         {static_cast<QWidget*>(p.Reseau->CmdCreerServeur), static_cast<QWidget*>(p.Reseau->CmdRafraichirParties),
          static_cast<QWidget*>(p.Reseau->CmdConnecter), static_cast<QWidget*>(p.Reseau->CmdEnvoyerMessage),
          static_cast<QWidget*>(p.Reseau->TxtNomJoueur)})
        EXPECT_FALSE(w->isEnabled());
    // Another provider can still be chosen, for the next start.
    EXPECT_TRUE(p.Reseau->LstServices->isEnabled());
    QTest::mouseClick(p.Reseau->LstServices->viewport(), Qt::LeftButton, Qt::NoModifier,
                      p.Reseau->LstServices->visualItemRect(p.Reseau->LstServices->item(0)).center());
    EXPECT_NE(d.d.Lire("Ini_Reseau.ini").find("ServiceProvider=1"), std::string::npos);
    prog.F().MenuPartieQuitter->trigger();
}

TEST(FrmParamReseau, UneConnexionRateeLaisseLaFenetreSansSession) {
    Application a;
    const std::uint16_t port = PortLibre();
    Dossier d(false);
    Reseau(d, "1", "Seul", port);
    Programme prog(d);
    ASSERT_TRUE(prog.p.Main());
    FrmParam& p = prog.P();
    // A short wait for a host that does not answer keeps the test short.
    prog.p.Reseau->Limites.AttenteHoteMs = 500;
    // A host of its own, read by a timer of the window's loop while the
    // window waits for it.
    DossierTemporaire dh;
    dh.Ecrire("Ini_Reseau.ini",
              "[Reseau]\nServiceProvider=1\nNomJoueur=Hote\nNomSession=Essai\nNombreJoueurs=4\n"
              "Adresse=127.0.0.1\nPort=" +
                  std::to_string(port) + "\n");
    DossierJeu jeuHote(dh.Chemin());
    ClsComReseau hote(jeuHote, FabriqueTransportENet());
    QTimer pompe;
    QObject::connect(&pompe, &QTimer::timeout, [&] { hote.Pomper(0); });
    pompe.start(1);
    auto lister = [&](const char* attendu) {
        QTest::mouseClick(p.Reseau->CmdRafraichirParties, Qt::LeftButton);
        ASSERT_EQ(Textes(p.Reseau->LstParties), std::vector<std::string>{attendu});
    };
    struct Cas {
        const char* nom;
        std::function<void()> avant;
        std::string raison;  // the second line
    };
    const Cas cas[] = {
        {"rien de choisi", [] {}, "Aucune session n'est choisie dans la liste."},
        // The host's own reason reaches the player.
        {"refusée par l'hôte",
         [&] {
             ASSERT_TRUE(hote.Session_Creer());
             hote.Reseau_EnJeu = true;
             // The list says so before the player tries.
             lister("Essai (partie en cours)");
         },
         "La partie a déjà commencé."},
        {"l'hôte ne répond plus",
         [&] {
             hote.Reseau_EnJeu = false;
             lister("Essai");
             hote.Session_Fermer();
         },
         "Aucune réponse de 127.0.0.1:" + std::to_string(port) + " en 0,5 s."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        prog.dialogues.erreurs.clear();
        prog.dialogues.messages.clear();
        c.avant();
        QTest::mouseClick(p.Reseau->CmdConnecter, Qt::LeftButton);
        // The critical icon, the failure on the first line, why on the second.
        ASSERT_EQ(prog.dialogues.erreurs.size(), 1u);
        EXPECT_EQ(prog.dialogues.erreurs[0], "Impossible d'établir la connexion\n" + c.raison);
        EXPECT_TRUE(prog.dialogues.messages.empty());
        EXPECT_FALSE(prog.p.Reseau->Reseau_Actif);
        EXPECT_EQ(p.Reseau->LstJoueurs->count(), 0);
        EXPECT_TRUE(p.Reseau->CmdCreerServeur->isEnabled());
        EXPECT_TRUE(p.Reseau->CmdConnecter->isEnabled());
        EXPECT_FALSE(p.Reseau->CmdDeconnecter->isEnabled());
        EXPECT_FALSE(p.Reseau->CmdEnvoyerMessage->isEnabled());
    }
    prog.F().MenuPartieQuitter->trigger();
}

// Three programs in one session: a joined player cannot start a game of
// its own by any way in (button, menu item, F5), and is told why; every
// chat line reaches every other machine, in the order said, however close
// together, and each list shows its newest line.
TEST(FrmParamReseau, SeulLHoteCommenceEtChaqueLigneArrivePartout) {
    Application a;
    TroisProgrammes t;
    Programme &hote = t.hote, &alice = t.alice, &bruno = t.bruno;
    for (Programme* p : {&hote, &alice, &bruno}) {
        ASSERT_TRUE(p->p.Main());
        p->P().TabStripMonde->setCurrentIndex(0);
    }
    FrmParam& h = hote.P();
    QTest::mouseClick(h.Reseau->CmdCreerServeur, Qt::LeftButton);
    ASSERT_TRUE(hote.p.Reseau->Reseau_Serveur) << hote.p.Reseau->DerniereErreur;
    for (Programme* p : {&alice, &bruno}) {
        FrmParam& c = p->P();
        EXPECT_TRUE(c.CmdCommencer->isEnabled());
        QTest::mouseClick(c.Reseau->CmdRafraichirParties, Qt::LeftButton);
        ASSERT_EQ(Textes(c.Reseau->LstParties), (std::vector<std::string>{"Essai"}));
        QTest::mouseClick(c.Reseau->CmdConnecter, Qt::LeftButton);
        ASSERT_TRUE(p->p.Reseau->Reseau_Client) << p->p.Reseau->DerniereErreur;
    }
    const std::vector<std::string> joueurs{"Hote", "Alice", "Bruno"};
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return Noms(h.Reseau->LstJoueurs) == joueurs && Noms(alice.P().Reseau->LstJoueurs) == joueurs &&
                   Noms(bruno.P().Reseau->LstJoueurs) == joueurs;
        },
        8000));

    // Joined: only the host starts, and the button says so.
    EXPECT_TRUE(h.CmdCommencer->isEnabled());
    EXPECT_TRUE(hote.F().MenuPartieCommencer->isEnabled());
    for (Programme* p : {&alice, &bruno}) {
        FrmParam& c = p->P();
        EXPECT_FALSE(c.CmdCommencer->isEnabled());
        EXPECT_FALSE(p->F().MenuPartieCommencer->isEnabled());
        EXPECT_NE(c.CmdCommencer->toolTip().indexOf(QString::fromUtf8("Seul l'hôte")), -1)
            << c.CmdCommencer->toolTip().toStdString();
    }
    // Tried anyway: nothing starts, here or anywhere.
    QTest::mouseClick(alice.P().CmdCommencer, Qt::LeftButton);
    alice.F().activateWindow();
    QTest::keyClick(&alice.F(), Qt::Key_F5);
    alice.F().MenuPartieCommencer->trigger();
    alice.P().CmdCommencer_Click();
    // Whatever these sent has reached the host, and whatever it answered
    // has come back.
    Lu_Par_Les_Autres(alice, {&hote, &bruno}, "je tente");
    Lu_Par_Les_Autres(hote, {&alice, &bruno}, "rien ne part");
    for (Programme* p : {&hote, &alice, &bruno}) {
        EXPECT_EQ(p->F().Partie(), nullptr);
        EXPECT_FALSE(p->p.Reseau->Reseau_EnJeu);
        EXPECT_EQ(p->F().NombreParties(), 0);
    }

    // Two fiefs of one villager for three players: the last place would
    // drive nobody. Every list says so, and the host's start refuses.
    h.Fiefs->SliderFiefs->setValue(2);
    for (int k = 0; k < 2; ++k) h.Fiefs->SliderVillageois[static_cast<std::size_t>(k)]->setValue(1);
    ASSERT_EQ(h.Fiefs->LblTotalVillageois->text(), "2");
    for (Programme* p : {&hote, &alice, &bruno})
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return Textes(p->P().Reseau->LstJoueurs).back() == "Bruno — n'aura aucun personnage"; }, 8000))
            << Textes(p->P().Reseau->LstJoueurs).back();
    QTest::mouseClick(h.CmdCommencer, Qt::LeftButton);
    ASSERT_EQ(hote.dialogues.erreurs.size(), 1u);
    EXPECT_EQ(hote.dialogues.erreurs[0],
              "La partie n'aurait que 2 personnages pour les 3 joueurs de la session, qui en "
              "jouent chacun un : donnez plus de villageois aux fiefs.");
    Lu_Par_Les_Autres(hote, {&alice, &bruno}, "toujours rien");
    for (Programme* p : {&hote, &alice, &bruno}) EXPECT_EQ(p->F().NombreParties(), 0);

    // Enough said before for the lists to scroll.
    for (int i = 0; i < 40; ++i) {
        Taper(h.Reseau->TxtMessage, QString("avant %1").arg(i));
        QTest::keyClick(h.Reseau->TxtMessage, Qt::Key_Return);
    }
    // Three lines within a few milliseconds, and two said at once.
    for (const char* l : {"un", "deux", "trois"}) {
        Taper(alice.P().Reseau->TxtMessage, l);
        QTest::keyClick(alice.P().Reseau->TxtMessage, Qt::Key_Return);
    }
    Taper(h.Reseau->TxtMessage, "ensemble");
    Taper(bruno.P().Reseau->TxtMessage, "aussi");
    QTest::keyClick(h.Reseau->TxtMessage, Qt::Key_Return);
    QTest::keyClick(bruno.P().Reseau->TxtMessage, Qt::Key_Return);
    const std::vector<std::string> alice3{"<Alice> un", "<Alice> deux", "<Alice> trois"};
    auto dans_lordre = [](const std::vector<std::string>& l, const std::vector<std::string>& attendu) {
        auto it = l.begin();
        for (const auto& t : attendu) {
            it = std::find(it, l.end(), t);
            if (it == l.end()) return false;
        }
        return true;
    };
    auto tout = [&](Programme& p, std::vector<std::string> autres) {
        const auto l = Textes(p.P().Reseau->LstMessages);
        for (const auto& t : autres)
            if (std::count(l.begin(), l.end(), t) != 1) return false;
        return true;
    };
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return tout(hote, {"<Alice> un", "<Alice> deux", "<Alice> trois", "<Hote> ensemble", "<Bruno> aussi"}) &&
                   tout(bruno, {"<Alice> un", "<Alice> deux", "<Alice> trois", "<Hote> ensemble", "<Bruno> aussi"}) &&
                   tout(alice, {"<Alice> un", "<Alice> deux", "<Alice> trois", "<Hote> ensemble", "<Bruno> aussi"});
        },
        8000));
    for (Programme* p : {&hote, &alice, &bruno}) {
        const auto l = Textes(p->P().Reseau->LstMessages);
        EXPECT_TRUE(dans_lordre(l, alice3)) << l.size();
        // The newest line is in sight.
        QScrollBar* barre = p->P().Reseau->LstMessages->verticalScrollBar();
        EXPECT_GT(barre->maximum(), 0);
        EXPECT_EQ(barre->value(), barre->maximum());
    }

    // Out of the session, the player starts its own games again.
    QTest::mouseClick(alice.P().Reseau->CmdDeconnecter, Qt::LeftButton);
    EXPECT_TRUE(alice.P().CmdCommencer->isEnabled());
    EXPECT_TRUE(alice.P().CmdCommencer->toolTip().isEmpty());
    for (Programme* p : {&bruno, &alice, &hote}) p->F().MenuPartieQuitter->trigger();
}

namespace {

// The line of the feed that names the character played, "" until it shows.
std::string Ligne_Joue(MDIFrmMain& f) {
    FrmMoteur2D* m = f.Partie();
    if (!m || m->Moteur().Joueurs.empty()) return "";
    auto* j = dynamic_cast<InterfaceJoueur*>(m->Moteur().Joueurs[0].Interface.get());
    if (!j) return "";
    for (const std::string& l : j->Messages.ListeMessages)
        if (l.rfind("Vous jouez « ", 0) == 0) return l;
    return "";
}

void Cliquer_Ligne(QListWidget* l, const std::string& texte) {
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->text().toStdString() == texte) {
            l->scrollToItem(l->item(i));
            QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, l->visualItemRect(l->item(i)).center());
            return;
        }
    ADD_FAILURE() << texte;
}

// Each program's setup window shows, on the custom world's tab; the
// first opens the session and the others join it.
void Ouvrir_Session(std::initializer_list<Programme*> programmes) {
    for (Programme* p : programmes) {
        ASSERT_TRUE(p->p.Main());
        p->P().TabStripMonde->setCurrentIndex(0);
    }
    Programme& hote = **programmes.begin();
    QTest::mouseClick(hote.P().Reseau->CmdCreerServeur, Qt::LeftButton);
    ASSERT_TRUE(hote.p.Reseau->Reseau_Serveur) << hote.p.Reseau->DerniereErreur;
    for (Programme* p : programmes) {
        if (p == &hote) continue;
        QTest::mouseClick(p->P().Reseau->CmdRafraichirParties, Qt::LeftButton);
        QTest::mouseClick(p->P().Reseau->CmdConnecter, Qt::LeftButton);
        ASSERT_TRUE(p->p.Reseau->Reseau_Client) << p->p.Reseau->DerniereErreur;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return Noms(hote.P().Reseau->LstJoueurs).size() == programmes.size(); }, 8000));
}

}  // namespace

// A client's chat line that cannot even wait for its turn (more lines wait
// than may) is not listed as said on its sender's list: the notice quotes
// it, and the box is empty, so that what the player types next is a line
// of its own, never glued to the refused one. The lines that wait are
// listed, and go, each as typed.
TEST(FrmParamReseau, UneLigneQuiNePartPasNEstPasListeeCommeDite) {
    Application a;
    const std::uint16_t port = PortLibre();
    Dossier dh(false), dc(false);
    Reseau(dh, "1", "Hote", port);
    Reseau(dc, "1", "Client", port);
    Programme hote(dh), client(dc);
    Ouvrir_Session({&hote, &client});
    FrmParam& h = hote.P();
    FrmParam& c = client.P();
    // One line at once, then one every two seconds; two may wait.
    client.p.Reseau->Limites.RafaleChat = 1;
    client.p.Reseau->Limites.IntervalleChatMs = 2000;
    client.p.Reseau->Limites.ChatEnAttenteMax = 2;
    // Typed as a player types: into the box as Enter left it.
    auto dire = [&](const char* l) {
        c.Reseau->TxtMessage->setFocus();
        QTest::keyClicks(c.Reseau->TxtMessage, l);
        QTest::keyClick(c.Reseau->TxtMessage, Qt::Key_Return);
    };
    for (const char* l : {"un", "deux", "trois", "quatre", "cinq"}) dire(l);
    EXPECT_EQ(Textes(c.Reseau->LstMessages),
              (std::vector<std::string>{"<Client> un", "<Client> deux", "<Client> trois",
                                        "Non envoyé (déjà 2 lignes en attente) : « <Client> quatre »",
                                        "Non envoyé (déjà 2 lignes en attente) : « <Client> cinq »"}));
    EXPECT_EQ(c.Reseau->TxtMessage->text(), "");
    // Once a line has gone, the next one typed waits and goes as it was.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Contient(h.Reseau->LstMessages, "<Client> deux"); }, 10000));
    dire("six");
    EXPECT_TRUE(QTest::qWaitFor([&] { return Contient(h.Reseau->LstMessages, "<Client> six"); }, 15000));
    for (const std::string& l : Textes(h.Reseau->LstMessages)) {
        EXPECT_EQ(l.find("quatre"), std::string::npos) << l;
        EXPECT_EQ(l.find("cinq"), std::string::npos) << l;
    }
}

// A block of 100 lines pasted at once into a client's chat box (Shift +
// Insert) goes as 100 lines, as typed lines go: those that may wait reach
// every machine in order, each beyond is told to its sender as not sent,
// none is merged with another or cut. A line pasted longer than the box
// goes as lines of the box's length, all of it. A peer's line holding line
// breaks is listed on one line, and a line that wraps past the list's
// height is read to its end.
TEST(FrmParamReseau, UnBlocDeLignesCollePartCommeAutantDeLignesDites) {
    Application a;
    TroisProgrammes t;
    Programme &hote = t.hote, &alice = t.alice, &bruno = t.bruno;
    ASSERT_NO_FATAL_FAILURE(Ouvrir_Session({&hote, &alice, &bruno}));
    // A fast pace, so that the lines that wait are through within seconds.
    for (Programme* p : {&hote, &alice, &bruno}) {
        p->p.Reseau->Limites.RafaleChat = 20;
        p->p.Reseau->Limites.IntervalleChatMs = 20;
    }
    const std::size_t attente = alice.p.Reseau->Limites.ChatEnAttenteMax;
    QStringList bloc;
    for (int n = 1; n <= 100; ++n) bloc << QString("ligne %1").arg(n);
    QGuiApplication::clipboard()->setText(bloc.join('\n'));
    BoiteDiscussion* boite = alice.P().Reseau->TxtMessage;
    boite->setFocus();
    QTest::keyClick(boite, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(boite->text(), "");
    // The sender's list: every line once, in order, the first ones said,
    // the others each named as not sent.
    auto siennes = [](Programme& p, const std::string& nom) {
        std::vector<std::string> r;
        for (const std::string& l : Textes(p.P().Reseau->LstMessages))
            if (l.rfind("<" + nom + "> ", 0) == 0 || l.rfind("Non envoyé", 0) == 0) r.push_back(l);
        return r;
    };
    const std::vector<std::string> dites = [&] {
        std::vector<std::string> r;
        for (const std::string& l : siennes(alice, "Alice"))
            if (l.rfind("<Alice> ", 0) == 0) r.push_back(l);
        return r;
    }();
    ASSERT_GT(dites.size(), attente);
    ASSERT_LE(dites.size(), 100u);
    std::vector<std::string> attendu;
    for (std::size_t n = 1; n <= 100; ++n) {
        const std::string ligne = "<Alice> ligne " + std::to_string(n);
        attendu.push_back(n <= dites.size() ? ligne
                                            : "Non envoyé (déjà " + std::to_string(attente) +
                                                  " lignes en attente) : « " + ligne + " »");
    }
    EXPECT_EQ(siennes(alice, "Alice"), attendu);
    // The others read the lines said, in order, and no other of hers.
    for (Programme* p : {&hote, &bruno})
        EXPECT_TRUE(QTest::qWaitFor([&] { return siennes(*p, "Alice") == dites; }, 30000))
            << ::testing::PrintToString(siennes(*p, "Alice"));

    // A line longer than the box: all of it, in lines of the box's length.
    std::string longue;
    for (int k = 0; k < 45; ++k) longue += "abcdefghi ";
    QGuiApplication::clipboard()->setText(QString::fromStdString(longue));
    QTest::keyClick(boite, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(boite->text(), "");
    std::vector<std::string> morceaux;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            morceaux.clear();
            for (const std::string& l : siennes(bruno, "Alice"))
                if (l.rfind("<Alice> abc", 0) == 0) morceaux.push_back(l.substr(8));
            return morceaux.size() >= 3;
        },
        10000));
    std::string recue;
    for (const std::string& m : morceaux) {
        EXPECT_LE(QString::fromStdString(m).size(), boite->maxLength()) << m;
        recue += m;
    }
    EXPECT_EQ(recue, longue);

    // A peer that sends a line with breaks in it (no program of this game
    // does): one line on every list, nothing of it lost.
    std::string brisee = "<Bruno> ";
    for (int n = 1; n <= 14; ++n) brisee += "ligne de Bruno " + std::to_string(n) + (n % 2 ? "\n" : "\r\n");
    ASSERT_TRUE(bruno.p.Reseau->Discussion_Envoyer(bruno.p.Reseau->Joueur_Local, brisee));
    const std::string aplatie = Protocole::Sur_Une_Ligne(Protocole::Borner(brisee));
    for (Programme* p : {&hote, &alice}) {
        SCOPED_TRACE(p->p.Reseau->NomJoueur);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Contient(p->P().Reseau->LstMessages, aplatie); }, 10000));
        for (const std::string& l : Textes(p->P().Reseau->LstMessages))
            EXPECT_EQ(l.find_first_of("\r\n"), std::string::npos) << l;
        // The newest line, many rows high in the narrow list, is in sight
        // down to its end.
        QListWidget* liste = p->P().Reseau->LstMessages;
        liste->scrollToBottom();
        QApplication::processEvents();
        const QRect derniere = liste->visualItemRect(liste->item(liste->count() - 1));
        EXPECT_GT(derniere.height(), liste->viewport()->height());
        EXPECT_LE(derniere.bottom(), liste->viewport()->height());
    }
    for (Programme* p : {&bruno, &alice, &hote}) p->F().MenuPartieQuitter->trigger();
}

// Before the start, every machine's player list says which character each
// place will drive, as the host's choices make it (place k drives the k-th
// character: the fiefs' villagers in order, the heroes ticked on the first
// of their team's); it follows the host's changes; once the game runs, each
// player's feed names the character its line announced, with the same team
// (a villager's team is its fief's, whatever the fief's number).
TEST(FrmParamReseau, LaListeDesJoueursAnnonceLePersonnageDeChaquePlace) {
    Application a;
    DeuxDossiers s;
    Dossier &dh = s.dh, &dc = s.dc;
    Programme hote(dh), client(dc);
    ASSERT_TRUE(hote.p.Main());
    ASSERT_TRUE(client.p.Main());
    FrmParam& h = hote.P();
    FrmParam& c = client.P();
    h.TabStripMonde->setCurrentIndex(0);
    c.TabStripMonde->setCurrentIndex(0);
    // Fief 1 of team 2, the others of team 1; Elowen (team 2) and Aldric
    // (team 1) take part, Aldric's sheet shown.
    for (std::size_t k = 0; k < h.Fiefs->ComboEquipe.size(); ++k)
        h.Fiefs->ComboEquipe[k]->setCurrentIndex(k == 0 ? 1 : 0);
    for (int i = 0; i < h.Personnages->LstPerso->count(); ++i)
        if (h.Personnages->LstPerso->item(i)->isSelected())
            Cliquer_Ligne(h.Personnages->LstPerso, h.Personnages->LstPerso->item(i)->text().toStdString());
    Cliquer_Ligne(h.Personnages->LstPerso, "Elowen");
    Cliquer_Ligne(h.Personnages->LstPerso, "Aldric");
    ASSERT_EQ(h.Personnages->LblNom->text(), "Aldric");

    QTest::mouseClick(h.Reseau->CmdCreerServeur, Qt::LeftButton);
    ASSERT_TRUE(hote.p.Reseau->Reseau_Serveur) << hote.p.Reseau->DerniereErreur;
    EXPECT_EQ(Textes(h.Reseau->LstJoueurs), (std::vector<std::string>{"Hote — jouera « Elowen » (équipe 2)"}));
    QTest::mouseClick(c.Reseau->CmdRafraichirParties, Qt::LeftButton);
    QTest::mouseClick(c.Reseau->CmdConnecter, Qt::LeftButton);
    ASSERT_TRUE(client.p.Reseau->Reseau_Client) << client.p.Reseau->DerniereErreur;
    auto partout = [&](const std::vector<std::string>& lignes) {
        return QTest::qWaitFor(
            [&] { return Textes(h.Reseau->LstJoueurs) == lignes && Textes(c.Reseau->LstJoueurs) == lignes; }, 8000);
    };
    const std::vector<std::string> villageois{"Hote — jouera « Elowen » (équipe 2)",
                                              "Client — jouera un villageois (équipe 2)"};
    EXPECT_TRUE(partout(villageois)) << Textes(c.Reseau->LstJoueurs).size();
    Photographier(client.F(), "places-client.png");

    // The host moves Aldric to team 2 on his sheet: he comes before Elowen
    // in the roster, so he takes the host's place and she the client's;
    // and back.
    h.Personnages->ComboEquipePerso->setCurrentIndex(1);
    emit h.Personnages->ComboEquipePerso->activated(1);
    EXPECT_TRUE(partout({"Hote — jouera « Aldric » (équipe 2)", "Client — jouera « Elowen » (équipe 2)"}));
    h.Personnages->ComboEquipePerso->setCurrentIndex(0);
    emit h.Personnages->ComboEquipePerso->activated(0);
    EXPECT_TRUE(partout(villageois));

    // The game: each feed names the character announced.
    std::string jouesHote, jouesClient, villageoisClient;
    QTimer veille;
    QObject::connect(&veille, &QTimer::timeout, [&] {
        if (jouesClient.empty()) jouesClient = Ligne_Joue(client.F());
        if (jouesHote.empty()) jouesHote = Ligne_Joue(hote.F());
        if (!jouesClient.empty() && !jouesHote.empty() && client.p.Jeu_Monde->Persos.size() > 1) {
            const ClsJeuPerso& p = client.p.Jeu_Monde->Persos[1];
            if (p.PersoFichier == 0) villageoisClient = p.Nom;
            Finir(client, hote);
        }
    });
    veille.start(1);
    QTimer::singleShot(60000, [&] { Finir(client, hote); });
    QTest::mouseClick(h.CmdCommencer, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !jouesClient.empty() && !client.F().Partie(); }, 60000));
    veille.stop();
    EXPECT_EQ(jouesHote, "Vous jouez « Elowen » (équipe 2)");
    ASSERT_FALSE(villageoisClient.empty());
    EXPECT_EQ(jouesClient, "Vous jouez « " + villageoisClient + " » (équipe 2)");
    for (Programme* p : {&client, &hote}) p->F().MenuPartieQuitter->trigger();
}

// The host on the scenario and saved-world tabs: every machine's player
// list still says what each place will play, or that the tab is no network
// game; the two-player tab's note never promises the start F5 would then
// refuse; the rejoin of a player who left is told in the chat list as its
// leave was.
TEST(FrmParamReseau, SurLesOngletsDeChargementLaListeEtLaNoteDisentVrai) {
    Application a;
    DeuxDossiers s;
    Dossier &dh = s.dh, &dc = s.dc;
    dh.d.Ecrire("Sauvegardes/Mondes/Soir.sav", "pas un vrai monde\n");
    dh.d.Ecrire("Sauvegardes/Mondes/Soir.txt", "Sauvegarde de l'hôte\n");
    Programme hote(dh), client(dc);
    ASSERT_NO_FATAL_FAILURE(Ouvrir_Session({&hote, &client}));
    FrmParam& h = hote.P();
    FrmParam& c = client.P();
    auto rejoindre = [&] {
        QTest::mouseClick(c.Reseau->CmdRafraichirParties, Qt::LeftButton);
        QTest::mouseClick(c.Reseau->CmdConnecter, Qt::LeftButton);
        return client.p.Reseau->Reseau_Client;
    };
    auto partout = [&](const std::string& place) {
        const std::vector<std::string> lignes{"Hote — " + place, "Client — " + place};
        return QTest::qWaitFor(
            [&] { return Textes(h.Reseau->LstJoueurs) == lignes && Textes(c.Reseau->LstJoueurs) == lignes; }, 8000);
    };
    h.TabStripMonde->setCurrentIndex(2);
    EXPECT_TRUE(partout("jouera un personnage du scénario")) << Textes(c.Reseau->LstJoueurs).front();
    h.TabStripMonde->setCurrentIndex(3);
    EXPECT_TRUE(partout("ne jouera pas : un monde sauvegardé ne se joue pas en réseau"));
    EXPECT_EQ(h.LblCommencer->text().toStdString(), FrmParam::RefusMondeEnReseau);
    // From the two-player tab, F5 would start the saved world: the note
    // says it would not, and F5 says why.
    h.TabStripMonde->setCurrentIndex(4);
    const std::string note = h.LblCommencer->text().toStdString();
    EXPECT_EQ(note.find(" lance "), std::string::npos) << note;
    EXPECT_EQ(note, std::string("Partie > Commencer (F5) ne lancera pas « Charger monde » : ") +
                        FrmParam::RefusMondeEnReseau);
    hote.dialogues.messages.clear();
    hote.F().MenuPartieCommencer->trigger();
    ASSERT_EQ(hote.dialogues.messages.size(), 1u);
    EXPECT_EQ(hote.dialogues.messages[0], FrmParam::RefusMondeEnReseau);
    EXPECT_EQ(hote.F().NombreParties(), 0);

    // The client leaves and comes back: both lines on both machines.
    QTest::mouseClick(c.Reseau->CmdDeconnecter, Qt::LeftButton);
    const std::string parti = "« Client » a quitté la session.", revenu = "« Client » a rejoint la session.";
    ASSERT_TRUE(QTest::qWaitFor([&] { return Contient(h.Reseau->LstMessages, parti); }, 8000));
    ASSERT_TRUE(rejoindre()) << client.p.Reseau->DerniereErreur;
    EXPECT_TRUE(QTest::qWaitFor([&] { return Contient(h.Reseau->LstMessages, revenu); }, 8000));
    for (Programme* p : {&client, &hote}) p->F().MenuPartieQuitter->trigger();
}

// A scenario of two characters for a session of three: the host is told
// why, nobody's game starts, and the session stays for the next choice.
TEST(FrmParamReseau, UnScenarioTropPetitPourLaSessionNeCommencePas) {
    Application a;
    const std::uint16_t port = PortLibre();
    Dossier dh(true), d1(true), d2(true);
    const std::string duel =
        "monde_largeur=32\nmonde_hauteur=32\nnombre_fiefs=2\nnombre_persos=2\nnombre_ressources=0\n"
        "fief(1)_equipe=1\nfief(2)_equipe=2\ndebut\nperso(1)_fief=1\nperso(2)_fief=2\nfin\n";
    for (const Dossier* d : {&dh, &d1, &d2}) d->d.Ecrire("Sauvegardes/Scenarios/Duel.snr", duel);
    Reseau(dh, "1", "Hote", port);
    Reseau(d1, "1", "Alice", port);
    Reseau(d2, "1", "Bruno", port);
    Programme hote(dh), alice(d1), bruno(d2);
    ASSERT_NO_FATAL_FAILURE(Ouvrir_Session({&hote, &alice, &bruno}));
    FrmParam& h = hote.P();
    h.TabStripMonde->setCurrentIndex(2);
    Cliquer_Ligne(h.Chargement->LstMonde, "Duel");
    hote.dialogues.messages.clear();
    QTest::mouseClick(h.CmdCommencer, Qt::LeftButton);
    // Whatever the host sent has been read, and what the others answered
    // has come back.
    Lu_Par_Les_Autres(hote, {&alice, &bruno}, "on essaie");
    Lu_Par_Les_Autres(bruno, {&hote, &alice}, "vu");
    std::vector<std::string> dit = hote.dialogues.messages;
    dit.insert(dit.end(), hote.dialogues.erreurs.begin(), hote.dialogues.erreurs.end());
    EXPECT_EQ(dit, std::vector<std::string>{"Le scénario « Duel.snr » n'a que 2 personnages pour les 3 joueurs de la "
                                            "session, qui en jouent chacun un."});
    for (Programme* p : {&hote, &alice, &bruno}) {
        EXPECT_EQ(p->F().Partie(), nullptr);
        EXPECT_FALSE(p->p.Reseau->Reseau_EnJeu);
        EXPECT_TRUE(p->p.Reseau->Reseau_Actif);
    }
    EXPECT_EQ(alice.F().NombreParties(), 0);
    EXPECT_EQ(bruno.F().NombreParties(), 0);
    for (Programme* p : {&alice, &bruno, &hote}) p->F().MenuPartieQuitter->trigger();
}

// The client's copy of the scenario was edited after its join, when the
// host checked it: the host's game starts, the client is told why it is
// not in it and stays in the session, and the host plays on without it.
TEST(FrmParamReseau, UnScenarioChangeDepuisLArriveeLaissePartirLesAutres) {
    Application a;
    DeuxDossiers s;
    Dossier &dh = s.dh, &dc = s.dc;
    Programme hote(dh), client(dc);
    ASSERT_NO_FATAL_FAILURE(Ouvrir_Session({&hote, &client}));
    FrmParam& h = hote.P();
    const std::string rivieres = "Sauvegardes/Scenarios/Deux Rivieres.snr";
    dc.d.Ecrire(rivieres, dc.d.Lire(rivieres) + "# retouché après l'arrivée\n");
    h.TabStripMonde->setCurrentIndex(2);
    Cliquer_Ligne(h.Chargement->LstMonde, "Deux Rivieres");
    // The host's game runs inside its click: it is watched from a timer.
    std::int32_t tourSansLui = -1;
    bool partiVu = false;
    QTimer veille;
    QObject::connect(&veille, &QTimer::timeout, [&] {
        FrmMoteur2D* m = hote.F().Partie();
        if (!m || !m->Moteur().PartieLancee || client.dialogues.messages.empty()) return;
        partiVu = partiVu || hote.p.Reseau->Joueurs.at(1).Parti;
        if (hote.p.Reseau->TourCourant() < 30) return;
        tourSansLui = hote.p.Reseau->TourCourant();
        hote.p.Jeu_Monde->FinPartie = true;
    });
    veille.start(5);
    QTimer::singleShot(60000, [&] { hote.p.Jeu_Monde->FinPartie = true; });
    QTest::mouseClick(h.CmdCommencer, Qt::LeftButton);
    veille.stop();
    EXPECT_GE(tourSansLui, 30);
    EXPECT_TRUE(partiVu);
    EXPECT_EQ(client.F().NombreParties(), 0);
    EXPECT_EQ(client.dialogues.messages,
              std::vector<std::string>{"Le scénario « Deux Rivieres.snr » de cette machine n'est plus celui de l'hôte "
                                       "(il a changé depuis votre arrivée dans la session) : la partie se joue sans "
                                       "vous."});
    EXPECT_TRUE(client.p.Reseau->Reseau_Client);
    for (Programme* p : {&client, &hote}) p->F().MenuPartieQuitter->trigger();
}

namespace {

// Every box a program's player has seen, questions included.
std::size_t Boites(const Programme& p) {
    return p.dialogues.erreurs.size() + p.dialogues.messages.size() + p.dialogues.questions.size();
}

}  // namespace

// While a network game starts or runs, no machine opens a box: a client
// that brings a damaged folder is told in its feed what its start met and
// what failed as it played (a capture), and in its setup window's list
// what the game's end met (the world it saves on leaving); nobody is
// removed. The same folder alone keeps its boxes. (Both programs share
// this process, so one's game runs inside the other's: the turns in step
// and the waits are the tests of real programs'.)
TEST(FrmParamReseau, UnClientAuDossierAbimeNOuvreAucuneBoiteEnPartie) {
    Application a;
    DeuxDossiers s;
    Dossier &dh = s.dh, &dc = s.dc;
    DossierTemporaire dehors;
    Abimer_Dossier(dc, dehors.Chemin());
    Programme hote(dh), client(dc);
    ASSERT_NO_FATAL_FAILURE(Ouvrir_Session({&hote, &client}));
    const std::size_t avantHote = Boites(hote), avantClient = Boites(client);

    std::string capture;
    std::set<std::string> fil;
    bool capturee = false;
    QTimer veille;
    QObject::connect(&veille, &QTimer::timeout, [&] {
        FrmMoteur2D* mc = client.F().Partie();
        if (!mc || !mc->Moteur().PartieLancee || mc->Moteur().Joueurs.empty()) return;
        if (mc->Moteur().CompteurTrames > 5 && !capturee) {
            // The client's player photographs the map, as its key does.
            capturee = true;
            mc->Moteur().Capture_Ecran();
        }
        if (auto* j = dynamic_cast<InterfaceJoueur*>(mc->Moteur().Joueurs[0].Interface.get()))
            for (const std::string& l : j->Messages.ListeMessages) {
                if (l.find("Capture000.bmp") != std::string::npos) capture = l;
                if (!l.empty()) fil.insert(l);
            }
        if (!capture.empty()) {
            Finir(client, hote);
        }
    });
    veille.start(2);
    QTimer::singleShot(60000, [&] { Finir(client, hote); });
    QTest::mouseClick(hote.P().CmdCommencer, Qt::LeftButton);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return client.F().NombreParties() == 1 && hote.F().NombreParties() == 1; }, 60000));
    veille.stop();
    // Nobody saw a box from the start to the setup window back.
    EXPECT_EQ(Boites(client), avantClient) << ::testing::PrintToString(client.dialogues.erreurs);
    EXPECT_EQ(Boites(hote), avantHote) << ::testing::PrintToString(hote.dialogues.erreurs);
    // Whatever the feed told fits in it whole: a text too long for it
    // would push itself out before it is drawn.
    for (const std::string& l : fil)
        EXPECT_LT(std::count(l.begin(), l.end(), '#') + 1, client.p.Messages->NombreMaxMessages()) << l;
    // The capture's failure, in the feed as it happened.
    std::replace(capture.begin(), capture.end(), '#', ' ');
    EXPECT_EQ(capture.rfind("Impossible d'enregistrer la capture dans « Capture000.bmp » : ", 0), 0u) << capture;
    // The refused save on leaving, in the client's list once back; nobody
    // was removed, and the client is still in the session.
    const std::string monde = "Impossible d'enregistrer le monde";
    Attendre_Dans_La_Liste(client, monde);
    EXPECT_TRUE(client.p.Reseau->Reseau_Client);
    Personne_Retire({&hote, &client});

    // Alone, the same client's player sees the save refused in a box.
    QTest::mouseClick(client.P().Reseau->CmdDeconnecter, Qt::LeftButton);
    ASSERT_FALSE(client.p.Reseau->Reseau_Actif);
    client.dialogues.erreurs.clear();
    QTimer fin;
    QObject::connect(&fin, &QTimer::timeout, [&] {
        FrmMoteur2D* m = client.F().Partie();
        if (m && m->Moteur().PartieLancee && m->Moteur().CompteurTours > 5) client.p.Jeu_Monde->FinPartie = true;
    });
    fin.start(5);
    QTest::mouseClick(client.P().CmdCommencer, Qt::LeftButton);
    fin.stop();
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.F().NombreParties() == 2; }, 20000));
    EXPECT_TRUE(std::any_of(client.dialogues.erreurs.begin(), client.dialogues.erreurs.end(),
                            [&](const std::string& e) { return e.rfind(monde, 0) == 0; }))
        << ::testing::PrintToString(client.dialogues.erreurs);
    for (Programme* p : {&client, &hote}) p->F().MenuPartieQuitter->trigger();
}

// A network evening: between two games the client's key file is damaged
// (a disk garbled it; then a folder, then a named pipe stands in its
// place). The next game's start mends it: no box on either machine, nobody
// removed; that player's feed names the file and what it lost, once, in
// the same words whatever stood there (where it went is the list's: a
// longer line would push the start's own lines out of the feed), and its
// setup window's list keeps the whole text after the game. The game after
// reads the mended file and says nothing of it.
TEST(FrmParamReseau, UnFichierDeTouchesAbimeEntreDeuxPartiesEstDitDansLeFilDuJoueur) {
    Application a;
    DeuxDossiers s;
    Programme hote(s.dh), client(s.dc);
    ASSERT_NO_FATAL_FAILURE(Ouvrir_Session({&hote, &client}));
    const std::size_t avantHote = Boites(hote), avantClient = Boites(client);
    const std::string touches = "Ini_Touches.ini";
    // Plays the session's next game a few turns: the lines the client's
    // feed showed that name the key file, and the most it showed at once.
    struct Fil {
        std::set<std::string> lignes;
        std::size_t auPlus = 0;
    };
    auto jouer = [&](int n) {
        Fil fil;
        QTimer veille;
        QObject::connect(&veille, &QTimer::timeout, [&] {
            FrmMoteur2D* mc = client.F().Partie();
            if (!mc || !mc->Moteur().PartieLancee || mc->Moteur().Joueurs.empty()) return;
            if (auto* j = dynamic_cast<InterfaceJoueur*>(mc->Moteur().Joueurs[0].Interface.get())) {
                std::size_t ici = 0;
                for (const std::string& l : j->Messages.ListeMessages)
                    if (l.find(touches) != std::string::npos) {
                        fil.lignes.insert(l);
                        ++ici;
                    }
                fil.auPlus = std::max(fil.auPlus, ici);
            }
            if (mc->Moteur().CompteurTrames > 20) Finir(client, hote);
        });
        veille.start(2);
        QTimer garde;
        garde.setSingleShot(true);
        QObject::connect(&garde, &QTimer::timeout, [&] { Finir(client, hote); });
        garde.start(60000);
        QTest::mouseClick(hote.P().CmdCommencer, Qt::LeftButton);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return client.F().NombreParties() == n && hote.F().NombreParties() == n; }, 60000));
        return fil;
    };
    EXPECT_TRUE(jouer(1).lignes.empty());
    const fs::path chemin = s.dc.d.Chemin() / touches;
    std::string garbe(2000, '\0');
    for (std::size_t k = 0; k < garbe.size(); ++k) garbe[k] = static_cast<char>((k * 2654435761u) >> 11);
    struct Cas {
        const char* nom;
        std::function<void()> abimer;
        std::string liste;                           // the whole text's start, in the setup window's list
        std::function<void(const fs::path&)> garde;  // what the copy set aside holds
    };
    const Cas cas[] = {
        {"brouillé", [&] { s.dc.d.Ecrire(touches, garbe); }, "Le fichier " + touches + " est invalide",
         [&](const fs::path& c) {
             std::ifstream f(c, std::ios::binary);
             EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), garbe);
         }},
        {"un dossier",
         [&] {
             fs::remove(chemin);
             fs::create_directory(chemin);
             std::ofstream(chemin / "notes.txt") << "mes notes";
         },
         "Le fichier « " + touches + " » est un dossier",
         [](const fs::path& c) {
             std::ifstream f(c / "notes.txt");
             EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "mes notes");
         }},
        {"un tube nommé",
         [&] {
             fs::remove(chemin);
             ASSERT_EQ(::mkfifo(chemin.c_str(), 0644), 0);
         },
         "Le fichier « " + touches + " » est un tube nommé", [](const fs::path& c) { EXPECT_TRUE(fs::is_fifo(c)); }},
    };
    int partie = 1;
    for (std::size_t k = 0; k < std::size(cas); ++k) {
        const Cas& c = cas[k];
        SCOPED_TRACE(c.nom);
        c.abimer();
        const Fil fil = jouer(++partie);
        ASSERT_EQ(fil.lignes.size(), 1u) << ::testing::PrintToString(fil.lignes);
        EXPECT_EQ(fil.auPlus, 1u);
        std::string l = *fil.lignes.begin();
        std::replace(l.begin(), l.end(), '#', ' ');
        // What it lost, beside the file's name: all of it.
        EXPECT_EQ(l,
                  "Réglages réparés au début de la partie : Ini_Touches.ini (toutes.). Le détail est dans la liste "
                  "des messages.");
        Attendre_Dans_La_Liste(client, c.liste);
        EXPECT_EQ(s.dc.d.Lire(touches), *Texte_Livre(touches));
        const std::string copie =
            k == 0 ? "Ini_Touches.abime.ini" : "Ini_Touches.abime" + std::to_string(k + 1) + ".ini";
        c.garde(s.dc.d.Chemin() / copie);
        EXPECT_FALSE(fs::exists(s.dc.d.Chemin() / ("Ini_Touches.abime" + std::to_string(k + 2) + ".ini")));
    }
    // Mended once: the next game is silent about it, and keeps no other copy.
    EXPECT_TRUE(jouer(++partie).lignes.empty());
    EXPECT_FALSE(fs::exists(s.dc.d.Chemin() / ("Ini_Touches.abime" + std::to_string(std::size(cas) + 1) + ".ini")));
    EXPECT_EQ(Boites(client), avantClient) << ::testing::PrintToString(client.dialogues.erreurs);
    EXPECT_EQ(Boites(hote), avantHote) << ::testing::PrintToString(hote.dialogues.erreurs);
    Personne_Retire({&hote, &client});
    for (Programme* p : {&client, &hote}) p->F().MenuPartieQuitter->trigger();
}

// A client's player is reading a box of the setup window (the question of
// deleting a hero) when the host starts the game. The box does not stay
// over the game, where it would hold that player's keys and mouse until
// the game's end and then act on a setup window made anew: it takes its
// cautious answer as the game starts (the hero stays), the game's feed
// says what it asked, the setup window's list keeps it after the game, and
// nobody is removed. (Both programs share this process: the turns in step
// are the tests of real programs'.)
TEST(FrmParamReseau, UneBoiteOuverteQuandLHoteCommenceSeFermeSurSaReponsePrudente) {
    Application a;
    DeuxDossiers s;
    Dossier &dh = s.dh, &dc = s.dc;
    Programme hote(dh), client(dc, Programme::BoitesQt{});
    ASSERT_NO_FATAL_FAILURE(Ouvrir_Session({&hote, &client}));
    const fs::path persos = client.p.Jeu_Monde->SavPerso.Dossier_Persos();
    std::set<fs::path> avant;
    for (const auto& e : fs::directory_iterator(persos))
        if (e.is_regular_file()) avant.insert(e.path());
    ASSERT_FALSE(avant.empty());
    ASSERT_NE(client.P().Personnages->LstPerso->currentItem(), nullptr);

    const std::string question = "Etes-vous sûr de vouloir effacer";
    bool lance = false, boiteEnPartie = false, auFil = false, fermeeApres = false;
    auto boite = [] {
        QWidget* m = QApplication::activeModalWidget();
        return m && m->isVisible() && qobject_cast<QMessageBox*>(m) ? m : nullptr;
    };
    QTimer veille;
    QObject::connect(&veille, &QTimer::timeout, [&] {
        if (!lance) {
            // The host starts the game while the client's box is open.
            if (boite()) {
                lance = true;
                QTimer::singleShot(0, hote.P().CmdCommencer, &QPushButton::click);
            }
            return;
        }
        if (client.F().NombreParties() >= 1 && hote.F().NombreParties() >= 1) {
            // Both are back in their setup windows: a box still open there
            // is closed as a player would at last, cancelling.
            if (QWidget* b = boite()) {
                fermeeApres = true;
                static_cast<QDialog*>(b)->done(QDialog::Rejected);
            }
            return;
        }
        FrmMoteur2D* mc = client.F().Partie();
        if (!mc || !mc->Moteur().PartieLancee || mc->Moteur().Joueurs.empty() || client.p.Jeu_Monde->FinPartie) return;
        if (boite()) boiteEnPartie = true;
        if (auto* j = dynamic_cast<InterfaceJoueur*>(mc->Moteur().Joueurs[0].Interface.get()))
            for (std::string l : j->Messages.ListeMessages) {
                std::replace(l.begin(), l.end(), '#', ' ');
                if (l.find(question) != std::string::npos && l.find("(réponse : non)") != std::string::npos)
                    auFil = true;
            }
        if (auFil && mc->Moteur().CompteurTrames > 5) Finir(client, hote);
    });
    veille.start(5);
    QTimer garde;
    garde.setSingleShot(true);
    QObject::connect(&garde, &QTimer::timeout, [&] { Finir(client, hote); });
    garde.start(60000);
    QTimer::singleShot(0, client.P().Personnages->CmdSupprimerPerso, &QPushButton::click);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return lance && client.F().NombreParties() == 1 && hote.F().NombreParties() == 1 && !boite(); }, 90000));
    veille.stop();
    garde.stop();
    EXPECT_FALSE(boiteEnPartie) << "la boîte est restée ouverte sur la partie";
    EXPECT_FALSE(fermeeApres) << "la boîte attendait encore après la partie";
    EXPECT_TRUE(auFil) << "le fil de la partie ne dit pas la question";
    // The cautious answer: every hero is still there.
    std::set<fs::path> apres;
    for (const auto& e : fs::directory_iterator(persos))
        if (e.is_regular_file()) apres.insert(e.path());
    EXPECT_EQ(apres, avant);
    // The setup window's list keeps what the box asked; nobody was removed.
    Attendre_Dans_La_Liste(client, question);
    EXPECT_TRUE(client.p.Reseau->Reseau_Client);
    Personne_Retire({&hote, &client});
    for (Programme* p : {&client, &hote}) p->F().MenuPartieQuitter->trigger();
}
