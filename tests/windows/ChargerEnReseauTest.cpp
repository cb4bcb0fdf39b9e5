// "Commencer" on the scenario and saved-world tabs while a session is
// open, with two real programs: the file exists only on the host, so the
// host's start is refused with a sentence saying where a network game
// starts; nothing starts on either machine and the session stays.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "network/ClsComReseau.h"
#include "tests/network/Sessions.h"
#include "tests/windows/ProgrammeEssai.h"
#include "tests/windows/ProgrammesReseau.h"

using namespace essai;
namespace fs = std::filesystem;

namespace {

void Hote(ProgrammeJoueur& prog, std::ostream& rapport) {
    FrmParam& P = prog.P();
    ASSERT_TRUE(Heberger_A_Deux(P, *prog.p.Reseau));
    for (int onglet : {2, 3}) {
        QTest::mouseClick(P.TabStripMonde, Qt::LeftButton, Qt::NoModifier, P.TabStripMonde->tabRect(onglet).center());
        const std::string o = "onglet" + std::to_string(onglet);
        rapport << o << "_actif " << P.CmdCommencer->isEnabled() << "\n";
        rapport << o << "_note " << P.LblCommencer->text().toStdString() << "\n";
        // The button, then F5: each says why.
        prog.dialogues.messages.clear();
        QTest::mouseClick(P.CmdCommencer, Qt::LeftButton);
        prog.F().MenuPartieCommencer->trigger();
        rapport << o << "_refus " << prog.dialogues.messages.size() << "\n";
        for (const std::string& m : prog.dialogues.messages) rapport << o << "_texte " << m << "\n";
        if (onglet == 3) Photographier(prog.F(), "charger-en-reseau-hote.png");
    }
    QTest::qWait(500);
    rapport << "parties " << prog.F().NombreParties() << "\n";
    rapport << "serveur " << prog.p.Reseau->Reseau_Serveur << "\n";
    rapport << "joueurs " << Noms(P.Reseau->LstJoueurs).size() << "\n";
    // Back on the custom world's tab the host can start: the refusal left
    // the session as it was.
    QTest::mouseClick(P.TabStripMonde, Qt::LeftButton, Qt::NoModifier, P.TabStripMonde->tabRect(0).center());
    rapport << "monde_actif " << P.CmdCommencer->isEnabled() << "\n";
}

void Client(ProgrammeJoueur& prog, std::ostream& rapport) {
    FrmParam& P = prog.P();
    ASSERT_TRUE(Rejoindre(P));
    ASSERT_TRUE(prog.p.Reseau->Reseau_Client) << prog.p.Reseau->DerniereErreur;
    // Until the host has tried both tabs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fs::exists(Env(VarAutre)); }, 120000));
    rapport << "parties " << prog.F().NombreParties() << "\n";
    rapport << "en_jeu " << prog.p.Reseau->Reseau_EnJeu << "\n";
}

}  // namespace

// One of the two programs; run only as a child of the test below.
TEST(ChargerEnReseau, Programme) {
    const std::string role = Env(VarRole);
    if (role != "charger_hote" && role != "charger_client")
        GTEST_SKIP() << "lancé par ChargerEnReseau.CommencerRefuseEtDitOu";
    Jouer_Role(role == "charger_hote" ? Hote : Client);
}

TEST(ChargerEnReseau, CommencerRefuseEtDitOu) {
    if (!Env(VarRole).empty()) GTEST_SKIP();
    const std::uint16_t port = PortLibre();
    Dossier dh(false), dc(false);
    Reseau(dh, "Hote", port);
    Reseau(dc, "Client", port);
    // A world saved on the host only.
    dh.d.Ecrire("Sauvegardes/Mondes/Soir.sav", "pas un vrai monde\n");
    dh.d.Ecrire("Sauvegardes/Mondes/Soir.txt", "Sauvegarde de l'hôte\n");
    DossierTemporaire sorties;
    const fs::path rh = sorties.Chemin() / "hote.txt", rc = sorties.Chemin() / "client.txt";
    auto lancer = [&](QProcess& p, const Dossier& d, const char* role, const fs::path& sortie, const fs::path& autre) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("MORVAINE_DIR", QString::fromStdString(d.d.Chemin().string()));
        env.insert(VarRole, role);
        env.insert(VarSortie, QString::fromStdString(sortie.string()));
        env.insert(VarAutre, QString::fromStdString(autre.string()));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QString::fromStdString(fs::read_symlink("/proc/self/exe").string()),
                {"--gtest_filter=ChargerEnReseau.Programme"});
        ASSERT_TRUE(p.waitForStarted(20000));
    };
    QProcess hote, client;
    lancer(hote, dh, "charger_hote", rh, rc);
    lancer(client, dc, "charger_client", rc, rh);
    EXPECT_TRUE(hote.waitForFinished(240000));
    EXPECT_TRUE(client.waitForFinished(120000));
    EXPECT_EQ(hote.exitCode(), 0);
    EXPECT_EQ(client.exitCode(), 0);
    auto h = Lire_Rapport(rh), c = Lire_Rapport(rc);
    const std::string ou =
        "Une partie en réseau commence depuis l'onglet « Monde personnalisé » ou « Champ de bataille »";
    for (const char* o : {"onglet2", "onglet3"}) {
        const std::string k = o;
        // The button stays live: its click says why it does not start.
        EXPECT_EQ(h[k + "_actif"], "1") << k;
        EXPECT_EQ(h[k + "_refus"], "2") << k;
        EXPECT_EQ(h[k + "_texte"].rfind(ou, 0), 0u) << h[k + "_texte"];
        EXPECT_NE(h[k + "_note"].find("Une partie en réseau commence depuis"), std::string::npos) << h[k + "_note"];
    }
    EXPECT_EQ(h["parties"], "0");
    EXPECT_EQ(h["serveur"], "1");
    EXPECT_EQ(h["joueurs"], "2");
    EXPECT_EQ(h["monde_actif"], "1");
    EXPECT_EQ(c["parties"], "0");
    EXPECT_EQ(c["en_jeu"], "0");
    if (HasFailure())
        std::cout << "--- hôte\n" << sorties.Lire("hote.txt") << "--- client\n" << sorties.Lire("client.txt");
}
