// What the player made, when the disk refuses it or the desktop ends the
// program: the real program on a game folder made read-only, on a full
// filesystem, killed by SIGTERM, and started over what a killed save left.
// The read-only and full cases run in a child of this test binary, in a
// mount namespace of its own (a read-only bind mount, a small tmpfs), so
// that they refuse writes to root as well.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "engine/ClsJeu.h"
#include "engine/InterfaceJoueur.h"
#include "engine/ModMain.h"
#include "interface/ClsIntTouches.h"
#include "platform/DossierJeu.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "platform/qt/WidgetEcran.h"
#include "saves/ModSAVMonde.h"
#include "tests/windows/ProgrammeEssai.h"
#include "windows/FenetreMoteur.h"
#include "windows/FinParSignal.h"
#include "windows/FrmMoteur2D.h"

using namespace essai;
namespace fs = std::filesystem;

namespace {

constexpr const char* VarRole = "MORVAINE_ESSAI_ECRITURE";
constexpr const char* VarDossier = "MORVAINE_ESSAI_DOSSIER";
constexpr const char* VarPret = "MORVAINE_ESSAI_PRET";


// Runs this binary's test Nom as a child with the environment given; its
// exit code.
int Enfant(const QStringList& avant, const std::string& nom, const std::map<std::string, std::string>& env) {
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const auto& [k, v] : env) e.insert(QString::fromStdString(k), QString::fromStdString(v));
    p.setProcessEnvironment(e);
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    QStringList args = avant;
    args << QString::fromStdString(fs::read_symlink("/proc/self/exe").string())
         << QString::fromStdString("--gtest_filter=" + nom);
    p.start(args.takeFirst(), args);
    if (!p.waitForStarted(20000)) return -1;
    p.waitForFinished(300000);
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

// Runs this binary's test Nom as a child in a user and mount namespace of
// its own, in the role given; its exit code.
int Enfant_Isole(const std::string& nom, const std::string& role) {
    return Enfant({"unshare", "--user", "--map-root-user", "--mount"}, nom, {{VarRole, role}});
}

// Fails the test for each file of the folder added, removed or changed
// since avant was read.
void Attendre_Inchange(const fs::path& racine, const std::map<std::string, std::string>& avant) {
    const auto apres = Contenus(racine);
    for (const auto& [nom, texte] : avant) {
        auto it = apres.find(nom);
        ASSERT_NE(it, apres.end()) << nom;
        EXPECT_TRUE(it->second == texte) << nom;
    }
    for (const auto& [nom, texte] : apres) EXPECT_TRUE(avant.count(nom)) << nom;
}

bool Espace_De_Noms_Possible() {
    QProcess p;
    p.start("unshare", {"--user", "--map-root-user", "--mount", "sh", "-c", "mount -t tmpfs none /mnt || exit 7"});
    return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Fills the filesystem of dossier until a write fails for lack of room.
void Remplir(const fs::path& dossier) {
    std::ofstream f(dossier / "Remplissage", std::ios::binary);
    const std::string bloc(1 << 16, 'x');
    while (f.write(bloc.data(), static_cast<std::streamsize>(bloc.size())) && f.flush()) {
    }
    f.clear();
    while (f.put('x') && f.flush()) {
    }
}

}  // namespace

// The child: the game folder refused (role "lecture_seule" or "plein"), a
// game played, saved with Insert and ended, then "Quitter".
TEST(EcrituresRefusees, Programme) {
    const std::string role = Env(VarRole);
    if (role != "lecture_seule" && role != "plein") GTEST_SKIP() << "lancé par EcrituresRefusees.DossierRefuse";
    Application a;
    Dossier dossier(true);
    const fs::path racine = dossier.d.Chemin();
    if (role == "lecture_seule") {
        ASSERT_EQ(mount(racine.c_str(), racine.c_str(), nullptr, MS_BIND | MS_REC, nullptr), 0);
        ASSERT_EQ(mount(nullptr, racine.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
    } else {
        const fs::path copie = racine.string() + "-copie";
        fs::copy(racine, copie, fs::copy_options::recursive);
        ASSERT_EQ(mount("essai", racine.c_str(), "tmpfs", 0, "size=64m"), 0);
        fs::copy(copie, racine, fs::copy_options::recursive);
        fs::remove_all(copie);
        Remplir(racine);
    }
    const std::string cause = role == "plein" ? "le disque est plein" : "le disque est en lecture seule";
    const auto avant = Contenus(racine);
    {
        Programme prog(dossier);
        ASSERT_TRUE(prog.p.Main());
        // Told once at the start.
        ASSERT_EQ(prog.dialogues.erreurs.size(), 1u);
        EXPECT_EQ(prog.dialogues.erreurs[0], "Le dossier du jeu « " + racine.string() +
                                                 " » ne peut pas être écrit : " + cause +
                                                 ". Les choix, les personnages, les mondes et les statistiques ne "
                                                 "seront pas enregistrés.");
        prog.dialogues.erreurs.clear();
        FrmParam& P = prog.P();
        P.TabStripMonde->setCurrentIndex(0);
        P.Monde->ComboTaille->setCurrentIndex((P.Monde->ComboTaille->currentIndex() + 1) %
                                              P.Monde->ComboTaille->count());
        const std::string heros = P.Choix().NomJoueur;
        ASSERT_FALSE(heros.empty());

        // A game: the hero makes progress, Insert saves, the failure shows in
        // the feed while the game goes on.
        std::string fil;
        bool presse = false;
        QTimer veille;
        QObject::connect(&veille, &QTimer::timeout, [&] {
            FrmMoteur2D* m = prog.F().Partie();
            if (!m || m->Moteur().CompteurTrames < 3) return;
            ModMain& M = *prog.p.Jeu_Monde;
            if (!presse) {
                presse = true;
                M.Persos[static_cast<std::size_t>(M.NoPersoJoueur())].ExpVie += 10;
                QWidget* zone = m->Fenetre().Ecran();
                zone->setFocus();
                QTest::keyClick(zone, Qt::Key_Insert);
                return;
            }
            auto* j = dynamic_cast<InterfaceJoueur*>(m->Moteur().Joueurs[0].Interface.get());
            for (const std::string& l : j->Messages.ListeMessages)
                if (l.find("Impossible d'enregistrer le monde") != std::string::npos) fil = l;
            if (!fil.empty()) {
                Photographier(m->Fenetre(), ("ecriture-" + role + ".png").c_str());
                M.FinPartie = true;
            }
        });
        veille.start(10);
        QTimer::singleShot(60000, [&] { prog.p.Jeu_Monde->FinPartie = true; });
        QTest::mouseClick(P.CmdCommencer, Qt::LeftButton);
        veille.stop();
        ASSERT_TRUE(QTest::qWaitFor([&] { return prog.F().NombreParties() == 1; }, 10000));
        std::replace(fil.begin(), fil.end(), '#', ' ');
        EXPECT_NE(fil.find("Sauvegardes/Mondes/"), std::string::npos) << fil;
        EXPECT_NE(fil.find(".sav » : " + cause + "."), std::string::npos) << fil;
        EXPECT_EQ(fil.find("invalide"), std::string::npos) << fil;

        // At the game's end: the hero and the choices, each with its file.
        const std::string perso = "Impossible d'enregistrer le personnage « " + heros +
                                  " » dans « Sauvegardes/Personnages/" + heros + ".per » : " + cause + ".";
        const std::string choix =
            "Impossible d'enregistrer les choix de la partie dans « Ini_Partie.ini » : " + cause + ".";
        auto dit = [&](const std::string& m) {
            return std::find(prog.dialogues.erreurs.begin(), prog.dialogues.erreurs.end(), m) !=
                   prog.dialogues.erreurs.end();
        };
        EXPECT_TRUE(dit(perso)) << ::testing::PrintToString(prog.dialogues.erreurs);
        EXPECT_TRUE(dit(choix)) << ::testing::PrintToString(prog.dialogues.erreurs);
        // The game's statistics page, shown at its end: why it is missing.
        EXPECT_TRUE(dit("Impossible d'enregistrer la page dans « Documents/Statistiques.html » : " + cause +
                        ". L'ancienne page, s'il y en avait une, reste telle quelle."))
            << ::testing::PrintToString(prog.dialogues.erreurs);
        for (const std::string& m : prog.dialogues.erreurs) EXPECT_EQ(m.find("invalide"), std::string::npos) << m;

        // "Quitter" tells it again: the choices are still not written.
        prog.dialogues.erreurs.clear();
        prog.F().MenuPartieQuitter->trigger();
        EXPECT_EQ(prog.dialogues.erreurs, std::vector<std::string>{choix});
    }
    // Nothing that was there changed, and nothing was added.
    Attendre_Inchange(racine, avant);
    umount2(racine.c_str(), MNT_DETACH);
}

TEST(EcrituresRefusees, DossierRefuse) {
    if (!Env(VarRole).empty()) GTEST_SKIP();
    if (!Espace_De_Noms_Possible())
        GTEST_SKIP() << "pas d'espace de noms utilisateur ici : un dossier refusé ne peut être simulé";
    for (const char* role : {"lecture_seule", "plein"}) {
        SCOPED_TRACE(role);
        EXPECT_EQ(Enfant_Isole("EcrituresRefusees.Programme", role), 0);
    }
}

// The child (role "ini_partie_plein"): a damaged Ini_Partie.ini on a full
// filesystem. The damaged copy is kept aside, the shipped file cannot be put
// back: the window runs it from memory, and the box says both, with the
// name of the kept copy.
TEST(EcrituresRefusees, ProgrammeIniPartieAbime) {
    if (Env(VarRole) != "ini_partie_plein") GTEST_SKIP() << "lancé par EcrituresRefusees.IniPartieAbimeDisquePlein";
    Application a;
    Dossier dossier(false);
    const fs::path racine = dossier.d.Chemin();
    const fs::path copie = racine.string() + "-copie";
    fs::copy(racine, copie, fs::copy_options::recursive);
    ASSERT_EQ(mount("essai", racine.c_str(), "tmpfs", 0, "size=64m"), 0);
    fs::copy(copie, racine, fs::copy_options::recursive);
    fs::remove_all(copie);
    const std::string abime = "[Partie]\nTypePartie=\x01\x02 abîmé\n";
    dossier.d.Ecrire("Ini_Partie.ini", abime);
    Remplir(racine);
    {
        Programme prog(dossier);
        ASSERT_TRUE(prog.p.Main());
        ASSERT_FALSE(prog.dialogues.erreurs.empty());
        const std::string& m = prog.dialogues.erreurs[0];
        EXPECT_NE(m.find("Le fichier livré avec le jeu n'a pas pu être remis : le disque est plein. Le jeu démarre "
                         "avec les choix par défaut, sans pouvoir les enregistrer."),
                  std::string::npos)
            << m;
        EXPECT_NE(m.find("Le fichier abîmé est gardé sous « Ini_Partie.abime.ini »."), std::string::npos) << m;
        // The window offers the shipped tables, held in memory.
        EXPECT_GT(prog.P().Monde->ComboTaille->count(), 1);
        prog.F().MenuPartieQuitter->trigger();
    }
    EXPECT_EQ(LireFichier(racine / "Ini_Partie.abime.ini"), std::optional<std::string>(abime));
    umount2(racine.c_str(), MNT_DETACH);
}

TEST(EcrituresRefusees, IniPartieAbimeDisquePlein) {
    if (!Env(VarRole).empty()) GTEST_SKIP();
    if (!Espace_De_Noms_Possible())
        GTEST_SKIP() << "pas d'espace de noms utilisateur ici : un disque plein ne peut être simulé";
    EXPECT_EQ(Enfant_Isole("EcrituresRefusees.ProgrammeIniPartieAbime", "ini_partie_plein"), 0);
}

// The child (role "reglages_lecture_seule"): settings damaged every way in
// a game folder made read-only, where nothing can be moved aside nor
// written: a folder holding a file of the player's in the keys' place, a
// key file and the layout cut just after a "=", the cursor's file random,
// a speed of 0, the setup window's file damaged. One notice names each
// file and why the game runs the mended settings without writing them;
// two games play with every key at its shipped code and the shipped speed,
// with no other word of the settings; nothing on disk changes.
TEST(EcrituresRefusees, ProgrammeReglagesAbimes) {
    if (Env(VarRole) != "reglages_lecture_seule")
        GTEST_SKIP() << "lancé par EcrituresRefusees.ReglagesAbimesDansUnDossierEnLectureSeule";
    Application a;
    Dossier livre(true), dossier(true);
    const fs::path racine = dossier.d.Chemin();
    fs::remove(racine / "Ini_Touches.ini");
    fs::create_directories(racine / "Ini_Touches.ini");
    std::ofstream(racine / "Ini_Touches.ini" / "à garder.txt") << "du joueur";
    auto couper = [&](const std::string& nom, const std::string& cle) {
        const std::string t = dossier.d.Lire(nom);
        dossier.d.Ecrire(nom, t.substr(0, t.find(cle + "=") + cle.size() + 1));
    };
    couper("Ini_Touches_J2.ini", "ToucheTrouverRessource3");
    couper("Ini_Interface800.ini", "BordureHaut");
    dossier.d.Ecrire("Ini_Souris.ini", std::string("\x01\xff\x00[Souris\x02=\x03", 13));
    std::string jeu = dossier.d.Lire("Ini_Jeu.ini");
    jeu.replace(jeu.find("Vitesse=20"), 10, "Vitesse=0");
    dossier.d.Ecrire("Ini_Jeu.ini", jeu);
    dossier.d.Ecrire("Ini_Partie.ini", "[Partie]\nTypePartie=\x01\x02 abîmé\n");
    ASSERT_EQ(mount(racine.c_str(), racine.c_str(), nullptr, MS_BIND | MS_REC, nullptr), 0);
    ASSERT_EQ(mount(nullptr, racine.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
    const auto avant = Contenus(racine);
    {
        Programme prog(dossier);
        ASSERT_TRUE(prog.p.Main());
        // The notice, then that the folder takes nothing.
        ASSERT_EQ(prog.dialogues.titresAvis, std::vector<std::string>{Demarrage::TitreReglagesRepares});
        ASSERT_EQ(prog.dialogues.erreurs.size(), 2u) << ::testing::PrintToString(prog.dialogues.erreurs);
        const std::string m = prog.dialogues.erreurs[0];
        for (const char* nom : {"Ini_Touches.ini", "Ini_Touches_J2.ini", "Ini_Interface800.ini", "Ini_Souris.ini",
                                "Ini_Jeu.ini", "Ini_Partie.ini"})
            EXPECT_NE(m.find(nom), std::string::npos) << nom << "\n" << m;
        EXPECT_NE(m.find("Le dossier n'a pas pu être mis de côté : le disque est en lecture seule."), std::string::npos)
            << m;
        EXPECT_NE(m.find("Le fichier livré n'a pas pu être écrit à sa place : le disque est en lecture seule. Le jeu "
                         "prend les réglages réparés sans les écrire."),
                  std::string::npos)
            << m;
        EXPECT_NE(m.find("Le fichier abîmé n'a pas pu être mis de côté, il reste tel quel : le disque est en lecture "
                         "seule. Le jeu prend les réglages réparés sans les écrire."),
                  std::string::npos)
            << m;
        EXPECT_NE(m.find("sans pouvoir les enregistrer"), std::string::npos) << m;
        EXPECT_EQ(m.find("Le jeu s'arrête"), std::string::npos) << m;
        prog.dialogues.erreurs.clear();

        // Every key at its shipped code, the cut one of the second player's
        // file too, and the shipped speed.
        DossierJeu reference(livre.d.Chemin());
        for (const char* fichier : {"Ini_Touches", "Ini_Touches_J2"}) {
            const ClsIntTouches lues(prog.p.Dossier, fichier), livrees(reference, fichier);
            for (std::int16_t k = 0; k < ClsIntTouches::NombreTouches; ++k)
                EXPECT_EQ(lues.Touche(k), livrees.Touche(k)) << fichier << " " << k;
        }
        EXPECT_EQ(prog.p.Jeu->Definir_Vitesse(), ClsJeu(reference).Definir_Vitesse());
        for (int partie = 1; partie <= 2; ++partie) {
            SCOPED_TRACE(partie);
            bool pause = false;
            JouerPartie(prog.p, Etapes_Pause(prog.p, pause));
            EXPECT_TRUE(pause);
            ASSERT_TRUE(QTest::qWaitFor([&] { return prog.F().NombreParties() == partie; }, 10000));
        }
        // Only what the folder cannot keep (the hero, the choices, the
        // page) is told: no settings file again.
        for (const std::string& e : prog.dialogues.erreurs) {
            EXPECT_EQ(e.find("invalide"), std::string::npos) << e;
            EXPECT_EQ(e.find("abîmé"), std::string::npos) << e;
        }
        prog.F().MenuPartieQuitter->trigger();
    }
    Attendre_Inchange(racine, avant);
    EXPECT_TRUE(fs::is_regular_file(racine / "Ini_Touches.ini" / "à garder.txt"));
    umount2(racine.c_str(), MNT_DETACH);
}

TEST(EcrituresRefusees, ReglagesAbimesDansUnDossierEnLectureSeule) {
    if (!Env(VarRole).empty()) GTEST_SKIP();
    if (!Espace_De_Noms_Possible())
        GTEST_SKIP() << "pas d'espace de noms utilisateur ici : un dossier refusé ne peut être simulé";
    EXPECT_EQ(Enfant_Isole("EcrituresRefusees.ProgrammeReglagesAbimes", "reglages_lecture_seule"), 0);
}

// The child: the program as main starts it, listening to the desktop's
// end; a choice changed, then it waits in its event loop (role "signal"),
// or starts a game from there, where the hero makes progress (role
// "signal_partie"). It says it is ready through a file.
TEST(EcrituresRefusees, ProgrammeSignal) {
    const std::string role = Env(VarRole);
    if (role != "signal" && role != "signal_partie") GTEST_SKIP() << "lancé par EcrituresRefusees.SigtermCommeQuitter";
    Application a;
    FauxDialogues dialogues;
    FauxLanceur lanceur;
    Demarrage programme(Env(VarDossier), &dialogues, &lanceur);
    const FinParSignal fin([&] { programme.FenetrePrincipale->Fin_Demandee(); });
    ASSERT_TRUE(programme.Main());
    MDIFrmMain& F = *programme.FenetrePrincipale;
    FrmParam& P = *F.Param();
    P.TabStripMonde->setCurrentIndex(0);
    P.Monde->ComboTaille->setCurrentIndex(std::atoi(Env("MORVAINE_ESSAI_TAILLE").c_str()));
    // The parent acts as soon as the file is there: it appears whole,
    // through a rename, never empty before its text.
    auto pret = [](const std::string& texte) {
        const std::string chemin = Env(VarPret);
        std::ofstream(chemin + ".tmp") << texte;
        fs::rename(chemin + ".tmp", chemin);
    };
    QTimer veille;
    if (role == "signal") {
        pret("pret");
    } else {
        QObject::connect(&veille, &QTimer::timeout, [&] {
            FrmMoteur2D* m = F.Partie();
            if (!m || m->Moteur().CompteurTrames < 3) return;
            veille.stop();
            ModMain& M = *programme.Jeu_Monde;
            ClsJeuPerso& heros = M.Persos[static_cast<std::size_t>(M.NoPersoJoueur())];
            heros.ExpVie += 1000;
            pret(heros.Nom + " " + TexteNombre(heros.ExpVie));
        });
        veille.start(10);
        QTimer::singleShot(0, [&] { QTest::mouseClick(P.CmdCommencer, Qt::LeftButton); });
    }
    EXPECT_EQ(a.app.exec(), 0);
    EXPECT_TRUE(dialogues.erreurs.empty());
}

// SIGTERM, as the desktop sends at logout, ends the program as "Quitter"
// does: the choice changed in the setup window is there at the next
// start; in a game, the hero's progress is in its file too.
TEST(EcrituresRefusees, SigtermCommeQuitter) {
    if (!Env(VarRole).empty()) GTEST_SKIP();
    Application a;
    for (const char* role : {"signal", "signal_partie"}) {
        SCOPED_TRACE(role);
        Dossier dossier(std::string(role) == "signal_partie");
        int taille = 0;
        {
            Programme prog(dossier);
            ASSERT_TRUE(prog.p.Main());
            taille = (prog.P().Monde->ComboTaille->currentIndex() + 1) % prog.P().Monde->ComboTaille->count();
            prog.F().MenuPartieQuitter->trigger();
        }
        DossierTemporaire sorties;
        const fs::path pret = sorties.Chemin() / "pret";
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(VarRole, role);
        e.insert(VarDossier, QString::fromStdString(dossier.d.Chemin().string()));
        e.insert(VarPret, QString::fromStdString(pret.string()));
        e.insert("MORVAINE_ESSAI_TAILLE", QString::number(taille));
        p.setProcessEnvironment(e);
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QString::fromStdString(fs::read_symlink("/proc/self/exe").string()),
                {"--gtest_filter=EcrituresRefusees.ProgrammeSignal"});
        ASSERT_TRUE(p.waitForStarted(20000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(pret) || p.state() == QProcess::NotRunning; }, 120000));
        ASSERT_TRUE(fs::exists(pret));
        const std::string heros = *LireFichier(pret);
        ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0);

        // The next start shows the choice; the hero's file has its progress.
        Programme prog(dossier);
        ASSERT_TRUE(prog.p.Main());
        EXPECT_EQ(prog.P().Monde->ComboTaille->currentIndex(), taille);
        if (std::string(role) == "signal_partie") {
            const auto espace = heros.find(' ');
            ASSERT_NE(espace, std::string::npos) << heros;
            const std::string fichier = dossier.d.Lire("Sauvegardes/Personnages/" + heros.substr(0, espace) + ".per");
            EXPECT_NE(fichier.find("\nVie=" + heros.substr(espace + 1) + "\n"), std::string::npos) << heros;
        }
        prog.F().MenuPartieQuitter->trigger();
    }
}

// What a save killed mid-way leaves (temporary files of a process gone, a
// summary and a preview whose world never came) is gone at the next
// start: the list shows the older saves only, and they load.
TEST(EcrituresRefusees, RestesDUneSauvegardeInterrompue) {
    Application a;
    Dossier dossier(true);
    std::string attendu;
    {
        Programme prog(dossier);
        ASSERT_TRUE(prog.p.Main());
        fs::remove_all(prog.p.SavMonde->Dossier_Mondes(false));
        prog.P().TabStripMonde->setCurrentIndex(0);
        prog.p.Jeu_Monde->Creer_Partie(prog.P().Choix());
        ASSERT_FALSE(prog.p.Jeu_Monde->FinPartie);
        prog.p.SavMonde->Sauvegarder_Monde(*prog.p.Jeu_Monde, "Ancien", nullptr);
        attendu = prog.p.SavMonde->Dossier_Mondes(false).string();
        prog.F().MenuPartieQuitter->trigger();
    }
    const fs::path mondes = attendu;
    const std::string ancien = *LireFichier(mondes / "Ancien.sav");
    // No process has this number: above the largest the system gives.
    const std::string pid = "4194305";
    std::vector<fs::path> restes = {mondes / (".Nouveau.sav.tmp" + pid),
                                    mondes / (".Nouveau.gif.tmp" + pid),
                                    mondes / "Nouveau.txt",
                                    mondes / "Nouveau.gif",
                                    dossier.d.Chemin() / (".Ini_Partie.ini.tmp" + pid),
                                    dossier.d.Chemin() / "Sauvegardes" / "Personnages" / (".Aldric.per.tmp" + pid)};
    for (const fs::path& f : restes)
        std::ofstream(f) << (f.extension() == ".gif" ? "BM reste" : std::string(ModSAVMonde::DebutResume) + "reste");
    // The player's own files under the same extensions are not the game's
    // to remove, nor are visible files named like a temporary one: the
    // game's temporaries are hidden.
    std::vector<fs::path> aLui = {mondes / "notes.txt",
                                  mondes / "photo.gif",
                                  mondes / ("Nouveau.sav.tmp" + pid),
                                  dossier.d.Chemin() / "notes.tmp123",
                                  dossier.d.Chemin() / "notes.tmp3999999",
                                  dossier.d.Chemin() / "Sauvegardes" / "Personnages" / "brouillon.tmp42"};
    // Nor are hidden files whose names no write of the game makes: no file
    // the game writes is named "notes", and no process number is written
    // with a leading zero.
    const std::vector<fs::path> caches = {dossier.d.Chemin() / ".notes.tmp12", dossier.d.Chemin() / ".notes.tmp4194305",
                                          dossier.d.Chemin() / ".cache.tmp0123", mondes / ".photo.jpg.tmp4194305",
                                          mondes / (".Ancien.sav.tmp0" + pid)};
    aLui.insert(aLui.end(), caches.begin(), caches.end());
    for (const fs::path& f : aLui) std::ofstream(f) << "à moi";
    // A write of the game killed before its rename, for real: a setting,
    // and a script of the player's (whatever its name).
    std::vector<fs::path> tues;
    for (const fs::path& cible : {dossier.d.Chemin() / "Ini_Jeu.ini", dossier.d.Chemin() / "IAs" / "Ma ruse"}) {
        const pid_t enfant = ::fork();
        ASSERT_GE(enfant, 0);
        if (enfant == 0) {
            EcrireFichierAtomique(cible, "coupé", nullptr, [] { ::_exit(0); });
            ::_exit(1);
        }
        int etat = 0;
        ASSERT_EQ(::waitpid(enfant, &etat, 0), enfant);
        tues.push_back(cible.parent_path() / ("." + cible.filename().string() + ".tmp" + std::to_string(enfant)));
        ASSERT_TRUE(fs::exists(tues.back())) << tues.back();
    }
    restes.insert(restes.end(), tues.begin(), tues.end());
    // A temporary file of a program still running is its own business.
    const fs::path vivant = mondes / (".Autre.sav.tmp" + std::to_string(::getppid()));
    std::ofstream(vivant) << "en cours";

    Programme prog(dossier);
    ASSERT_TRUE(prog.p.Main());
    for (const fs::path& f : restes) EXPECT_FALSE(fs::exists(f)) << f;
    for (const fs::path& f : aLui) EXPECT_EQ(LireFichier(f), std::optional<std::string>("à moi")) << f;
    EXPECT_TRUE(fs::exists(vivant));
    EXPECT_TRUE(prog.dialogues.erreurs.empty());
    FrmParam& P = prog.P();
    QTest::mouseClick(P.TabStripMonde, Qt::LeftButton, Qt::NoModifier, P.TabStripMonde->tabRect(3).center());
    ASSERT_EQ(P.TabStripMonde->currentIndex(), 3);
    EXPECT_EQ(Textes(P.Chargement->LstMonde), std::vector<std::string>{"Ancien"});
    EXPECT_EQ(*LireFichier(mondes / "Ancien.sav"), ancien);
    EXPECT_TRUE(prog.p.SavMonde->Charger_Monde(*prog.p.Jeu_Monde, "Ancien.sav"));
    // A save whose summary is gone is shown as incomplete.
    P.Chargement->LstMonde->setCurrentRow(0);
    QTest::mouseClick(P.Chargement->LstMonde->viewport(), Qt::LeftButton, Qt::NoModifier,
                      P.Chargement->LstMonde->visualItemRect(P.Chargement->LstMonde->item(0)).center());
    EXPECT_TRUE(P.Chargement->LblDescriptionMonde->text().startsWith("Sauvegarde personnelle"))
        << P.Chargement->LblDescriptionMonde->text().toStdString();
    fs::remove(mondes / "Ancien.txt");
    P.Chargement->LstMonde->setCurrentRow(-1);
    QTest::mouseClick(P.Chargement->LstMonde->viewport(), Qt::LeftButton, Qt::NoModifier,
                      P.Chargement->LstMonde->visualItemRect(P.Chargement->LstMonde->item(0)).center());
    EXPECT_TRUE(P.Chargement->LblDescriptionMonde->text().startsWith(
        "Sauvegarde incomplète : son résumé « Ancien.txt » manque"))
        << P.Chargement->LblDescriptionMonde->text().toStdString();
    // And in the list itself, the next time it is shown.
    QTest::mouseClick(P.TabStripMonde, Qt::LeftButton, Qt::NoModifier, P.TabStripMonde->tabRect(0).center());
    QTest::mouseClick(P.TabStripMonde, Qt::LeftButton, Qt::NoModifier, P.TabStripMonde->tabRect(3).center());
    EXPECT_EQ(Textes(P.Chargement->LstMonde), std::vector<std::string>{"Ancien (incomplète)"});
    prog.F().MenuPartieQuitter->trigger();
}
