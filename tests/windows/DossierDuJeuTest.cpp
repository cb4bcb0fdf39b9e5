// The game folder as the program keeps it: one program at a time on it
// (a second one is told, in a box or without a display on its error
// output, and writes nothing; a killed one leaves no lock),
// settings that point out of it refused before anything is deleted or
// written there, a missing or damaged Ini_Partie.ini replaced by the
// shipped one with the damaged copy kept, and the end of a game putting
// each hero file and Ini_Partie.ini on disk once, whole.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "display/ClsPerEcran.h"
#include "engine/ClsJeu.h"
#include "engine/ModMain.h"
#include "interface/ClsIntTouches.h"
#include "network/ClsComReseau.h"
#include "platform/ErreurFichier.h"
#include "platform/Nombres.h"
#include "platform/Texte.h"
#include "platform/VerrouDossier.h"
#include "rules/ReglagesLivres.h"
#include "saves/ModSAVMonde.h"
#include "tests/windows/ProgrammeEssai.h"
#include "windows/FichiersReglages.h"
#include "windows/PanneauChargement.h"
#include "windows/PanneauPersonnages.h"
#include "windows/PanneauReseau.h"
#include "windows/frmOptions.h"

using namespace essai;
namespace fs = std::filesystem;

namespace {

constexpr const char* VarRole = "MORVAINE_ESSAI_VERROU";
constexpr const char* VarPret = "MORVAINE_ESSAI_PRET";


}  // namespace

// A second program on a folder in use is told, ends, and writes nothing
// there: not a setting, not a hero, not a clean-up.
TEST(DossierDuJeu, UnSecondProgrammeEstPrevenuEtNEcritRien) {
    if (!Env(VarRole).empty()) GTEST_SKIP();
    Application a;
    Dossier dossier(false);
    Programme premier(dossier);
    ASSERT_TRUE(premier.p.Main());
    const auto avant = Contenus(dossier.d.Chemin());
    {
        Programme second(dossier);
        EXPECT_FALSE(second.p.Main());
        ASSERT_EQ(second.dialogues.erreurs.size(), 1u);
        const std::string& m = second.dialogues.erreurs[0];
        EXPECT_NE(m.find("est déjà utilisé par un autre programme du jeu."), std::string::npos) << m;
        EXPECT_NE(m.find(dossier.d.Chemin().string()), std::string::npos) << m;
        EXPECT_FALSE(second.p.FenetrePrincipale);
    }
    EXPECT_EQ(Contenus(dossier.d.Chemin()), avant);
    premier.F().MenuPartieQuitter->trigger();
}

// The child: holds the folder's lock until it is killed.
TEST(DossierDuJeu, TientLeVerrou) {
    if (Env(VarRole) != "tenir") GTEST_SKIP() << "lancé par DossierDuJeu.UnProgrammeTueNeBloquePasLeDossier";
    auto verrou = VerrouDossier::Prendre(Env("MORVAINE_ESSAI_DOSSIER"));
    ASSERT_TRUE(verrou);
    std::ofstream(Env(VarPret)) << "pret";
    for (;;) ::pause();
}

// A program killed (SIGKILL, no chance to clean up) leaves the folder free.
TEST(DossierDuJeu, UnProgrammeTueNeBloquePasLeDossier) {
    if (!Env(VarRole).empty()) GTEST_SKIP();
    DossierTemporaire dossier, sorties;
    const fs::path pret = sorties.Chemin() / "pret";
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(VarRole, "tenir");
    e.insert("MORVAINE_ESSAI_DOSSIER", QString::fromStdString(dossier.Chemin().string()));
    e.insert(VarPret, QString::fromStdString(pret.string()));
    p.setProcessEnvironment(e);
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(QString::fromStdString(fs::read_symlink("/proc/self/exe").string()),
            {"--gtest_filter=DossierDuJeu.TientLeVerrou"});
    ASSERT_TRUE(p.waitForStarted(20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(pret) || p.state() == QProcess::NotRunning; }, 60000));
    EXPECT_FALSE(VerrouDossier::Prendre(dossier.Chemin()));
    ::kill(static_cast<pid_t>(p.processId()), SIGKILL);
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_TRUE(VerrouDossier::Prendre(dossier.Chemin()));
}

// The program itself started on a folder in use, without a display (the
// headless report): told on its error output, it ends at once with a
// failure, writing nothing.
TEST(DossierDuJeu, LeProgrammeSansEcranSurUnDossierPrisLeDit) {
    if (!Env(VarRole).empty()) GTEST_SKIP();
    Dossier dossier(false);
    auto verrou = VerrouDossier::Prendre(dossier.d.Chemin());
    ASSERT_TRUE(verrou);
    const auto avant = Contenus(dossier.d.Chemin());
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) e.remove(v);
    e.insert("MORVAINE_DIR", QString::fromStdString(dossier.d.Chemin().string()));
    p.setProcessEnvironment(e);
    p.start(MORVAINE_EXE, {});
    ASSERT_TRUE(p.waitForStarted(20000));
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 1);
    const std::string sortie = p.readAllStandardError().toStdString();
    EXPECT_NE(sortie.find("est déjà utilisé par un autre programme du jeu"), std::string::npos) << sortie;
    EXPECT_EQ(Contenus(dossier.d.Chemin()), avant);
}

// Ini_SavMonde.ini naming a folder out of the game folder, or extensions
// of the player's own files: refused at the start with the file and key,
// and the player's files there (bait) are all left as they were.
TEST(DossierDuJeu, DesReglagesHorsDuDossierSontRefuses) {
    if (!Env(VarRole).empty()) GTEST_SKIP();
    Application a;
    struct Cas {
        const char* nom;
        std::string reglages;
        std::string cle;
    };
    const Cas cas[] = {
        {"dossier au-dessus", "CheminSavMonde=\\..\\victime\\\n", "CheminSavMonde"},
        {"dossier absolu", "CheminSavMonde=/tmp/\n", "CheminSavMonde"},
        {"extensions d'un autre",
         "CheminSavMonde=\\..\\victime\\\nExtensionFichiersAperçu=.jpg\nExtensionFichiersTexte=.doc\n",
         "CheminSavMonde"},
        {"extension sans point", "ExtensionFichiersTexte=doc\n", "ExtensionFichiersTexte"},
        {"deux fois la même", "ExtensionFichiersTexte=.sav\n", "ExtensionFichiersTexte"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Dossier dossier(false);
        // The game folder's sibling, as "\..\victime\" names it.
        const fs::path victime = dossier.d.Chemin() / "jeu" / ".." / "victime";
        const fs::path jeu = dossier.d.Chemin() / "jeu";
        fs::create_directories(victime);
        for (const auto& f : fs::directory_iterator(dossier.d.Chemin()))
            if (f.path().filename() != "jeu" && f.path().filename() != "victime")
                fs::rename(f.path(), jeu / f.path().filename());
        fs::create_directory_symlink(victime, jeu / "Lien");
        for (const char* nom : {"notes.txt", "photo.gif", "lettre.doc", "image.jpg", ".cache.sav.tmp4194305"})
            std::ofstream(victime / nom) << "à moi";
        // The keys not named keep the shipped values.
        std::ofstream(jeu / "Ini_SavMonde.ini", std::ios::trunc) << "[SavMonde]\n" << c.reglages;
        const auto appats = Contenus(victime);

        FauxDialogues dialogues;
        FauxLanceur lanceur;
        {
            // The key costs itself, at its shipped value, not the program.
            Demarrage p(jeu, &dialogues, &lanceur);
            EXPECT_TRUE(p.Main());
            if (c.cle == "CheminSavMonde") EXPECT_EQ(p.SavMonde->CheminSavMonde, "\\Sauvegardes\\Mondes\\");
            else EXPECT_EQ(p.SavMonde->ExtensionFichiersTexte, ".txt");
            p.FenetrePrincipale->MenuPartieQuitter->trigger();
        }
        EXPECT_EQ(Contenus(victime), appats);
        ASSERT_EQ(dialogues.erreurs.size(), 1u);
        EXPECT_NE(dialogues.erreurs[0].find("Ini_SavMonde.ini"), std::string::npos) << dialogues.erreurs[0];
        EXPECT_NE(dialogues.erreurs[0].find("[SavMonde] " + c.cle + " : "), std::string::npos) << dialogues.erreurs[0];
    }
}

// Ini_Partie.ini missing or damaged: the game starts with the shipped
// choices and tables, says which file and what was wrong, and keeps the
// damaged copy beside it.
TEST(DossierDuJeu, IniPartieManquantOuAbimeRemplaceParLeFichierLivre) {
    if (!Env(VarRole).empty()) GTEST_SKIP();
    Application a;
    struct Cas {
        const char* nom;
        std::optional<std::string> texte;  // nothing: the file is removed
        std::string faute;
    };
    const Cas cas[] = {
        {"absent", std::nullopt, "Le fichier « Ini_Partie.ini » est introuvable dans le dossier du jeu."},
        {"vide", "", "Ini_Partie.ini : section [Monde], clé NombreTailles : valeur absente."},
        {"tronqué", std::string(Texte_Livre("Ini_Partie.ini")->substr(0, 600)),
         "Ini_Partie.ini : section [Monde], clé "},
        {"octets", std::string("[Monde]\nNombreTailles=\0\x01z\n", 26),
         "section [Monde], clé NombreTailles : « \\x00\\x01z » n'est pas un nombre entier."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Dossier dossier(false);
        if (c.texte) dossier.d.Ecrire("Ini_Partie.ini", *c.texte);
        else fs::remove(dossier.d.Chemin() / "Ini_Partie.ini");
        Programme prog(dossier);
        ASSERT_TRUE(prog.p.Main()) << (prog.dialogues.erreurs.empty() ? "" : prog.dialogues.erreurs[0]);
        ASSERT_EQ(prog.dialogues.erreurs.size(), 1u);
        const std::string& m = prog.dialogues.erreurs[0];
        EXPECT_NE(m.find(c.faute), std::string::npos) << m;
        EXPECT_NE(m.find("Le jeu démarre avec les choix par défaut."), std::string::npos) << m;
        if (c.texte) {
            EXPECT_NE(m.find("« Ini_Partie.abime.ini »"), std::string::npos) << m;
            EXPECT_EQ(dossier.d.Lire("Ini_Partie.abime.ini"), *c.texte);
        }
        // The shipped tables and choices are offered.
        EXPECT_EQ(dossier.d.Lire("Ini_Partie.ini"), std::string(*Texte_Livre("Ini_Partie.ini")));
        EXPECT_GT(prog.P().Monde->ComboTaille->count(), 1);
        EXPECT_TRUE(prog.P().CmdCommencer->isEnabled());
        prog.F().MenuPartieQuitter->trigger();
    }
}

// Ini_Reseau.ini cut, emptied, of random bytes or with a key out of its
// bounds: the game starts with the defaults of the keys it could not read,
// says in one box which file and which keys, keeps the damaged file aside
// and writes the file again from what it runs; the setup window writes it
// as the player changes a setting, and a second start says nothing.
TEST(DossierDuJeu, IniReseauAbimeEstDitEtGardeAvantDEtreReecrit) {
    if (!Env(VarRole).empty()) GTEST_SKIP();
    Application a;
    const std::string livre = *LireFichier(fs::path(MORVAINE_GAME_DIR) / "Ini_Reseau.ini");
    std::string hasard(300, '\0');
    std::uint32_t x = 75;
    for (char& c : hasard) {
        x = x * 1664525u + 1013904223u;
        c = static_cast<char>(x >> 24);
    }
    std::string port = livre;
    port.replace(port.find("Port="), std::string::npos, "Port=99999999\n");
    // A file that gave none of its settings says so in a word.
    const std::string toutes = "toutes.";
    struct Cas {
        const char* nom;
        std::string texte;
        std::string faute;
        bool disponible;
    };
    const Cas cas[] = {
        {"coupé", livre.substr(0, livre.find("NombreJoueursMin")),
         "[Reseau] absentes : NombreJoueursMin, NombreJoueursMax, Adresse, Port.", true},
        {"vidé", "", toutes, false},
        {"octets au hasard", hasard, toutes, false},
        {"port hors des bornes", port, "[Reseau] Port : « 99999999 » est hors des bornes (1 à 65535).", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Dossier dossier(false);
        dossier.d.Ecrire("Ini_Reseau.ini", c.texte);
        {
            Programme prog(dossier);
            ASSERT_TRUE(prog.p.Main()) << (prog.dialogues.erreurs.empty() ? "" : prog.dialogues.erreurs[0]);
            ASSERT_EQ(prog.dialogues.erreurs.size(), 1u) << ::testing::PrintToString(prog.dialogues.erreurs);
            const std::string& m = prog.dialogues.erreurs[0];
            EXPECT_TRUE(
                m.starts_with("Le fichier Ini_Reseau.ini est invalide : ces réglages n'ont pas pu être lus, le "
                              "jeu prend leur valeur par défaut.\n" +
                              c.faute + "\n"))
                << m;
            EXPECT_NE(m.find("Le fichier abîmé est gardé sous « Ini_Reseau.abime.ini »."), std::string::npos) << m;
            EXPECT_EQ(m.find("le jeu en réseau n'est pas disponible") == std::string::npos, c.disponible) << m;
            const ClsComReseau& r = *prog.p.Reseau;
            EXPECT_EQ(r.Disponible(), c.disponible);
            EXPECT_EQ(r.Port, 27960);
            EXPECT_EQ(r.Adresse, "127.0.0.1");
            EXPECT_GE(r.NombreJoueursMax, r.NombreJoueursMin);
            EXPECT_NE(dossier.d.Lire("Ini_Reseau.ini").find("\nPort=27960\n"), std::string::npos);
            // The window writes the file again: the player's bytes stay in the copy.
            prog.p.Reseau->Definir_NomJoueur("Autre");
            EXPECT_NE(dossier.d.Lire("Ini_Reseau.ini").find("NomJoueur=Autre"), std::string::npos);
            EXPECT_EQ(dossier.d.Lire("Ini_Reseau.abime.ini"), c.texte);
            prog.F().MenuPartieQuitter->trigger();
        }
        Programme suivant(dossier);
        ASSERT_TRUE(suivant.p.Main());
        EXPECT_EQ(suivant.dialogues.erreurs, std::vector<std::string>{});
        EXPECT_EQ(suivant.p.Reseau->Disponible(), c.disponible);
        suivant.F().MenuPartieQuitter->trigger();
    }
    // Names the player emptied in the setup window are theirs, not a fault.
    Dossier dossier(false);
    std::string vides = livre;
    vides.replace(vides.find("NomJoueur="), vides.find("NomSession=") - vides.find("NomJoueur="), "NomJoueur=\n");
    vides.replace(vides.find("NomSession="), vides.find("NombreJoueurs=") - vides.find("NomSession="), "NomSession=\n");
    dossier.d.Ecrire("Ini_Reseau.ini", vides);
    Programme prog(dossier);
    ASSERT_TRUE(prog.p.Main());
    EXPECT_EQ(prog.dialogues.erreurs, std::vector<std::string>{});
    EXPECT_EQ(prog.p.Reseau->NomJoueur, "");
    prog.F().MenuPartieQuitter->trigger();
}

// Two damaged Ini_Partie.ini met at two starts in a row: each is kept under
// its own name, and each message names the copy that holds it.
TEST(DossierDuJeu, DeuxIniPartieAbimesDeSuiteSontGardesTousLesDeux) {
    if (!Env(VarRole).empty()) GTEST_SKIP();
    Application a;
    Dossier dossier(false);
    const std::pair<std::string, std::string> abimes[] = {{"[Monde]\nNombreTailles=un\n", "Ini_Partie.abime.ini"},
                                                          {"[Monde]\nNombreTailles=deux\n", "Ini_Partie.abime2.ini"},
                                                          {"", "Ini_Partie.abime3.ini"}};
    for (const auto& [texte, copie] : abimes) {
        SCOPED_TRACE(copie);
        dossier.d.Ecrire("Ini_Partie.ini", texte);
        Programme prog(dossier);
        ASSERT_TRUE(prog.p.Main());
        ASSERT_EQ(prog.dialogues.erreurs.size(), 1u);
        EXPECT_NE(prog.dialogues.erreurs[0].find("Le fichier abîmé est gardé sous « " + copie + " »."),
                  std::string::npos)
            << prog.dialogues.erreurs[0];
        prog.F().MenuPartieQuitter->trigger();
    }
    for (const auto& [texte, copie] : abimes) EXPECT_EQ(dossier.d.Lire(copie), texte) << copie;
}

// A game played to its end through the real windows: each hero file and
// Ini_Partie.ini reach the disk once (one rename each), so a kill at any
// point of it leaves each file wholly old or wholly new.
TEST(DossierDuJeu, LaFinDUnePartieEcritChaqueFichierUneFois) {
    if (!Env(VarRole).empty()) GTEST_SKIP();
    Application a;
    Dossier dossier(true);
    const fs::path racine = dossier.d.Chemin(), heros = racine / "Sauvegardes" / "Personnages";
    Programme prog(dossier);
    ASSERT_TRUE(prog.p.Main());
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(fd, 0);
    const int wRacine = inotify_add_watch(fd, racine.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
    const int wHeros = inotify_add_watch(fd, heros.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE);
    ASSERT_GE(wRacine, 0);
    ASSERT_GE(wHeros, 0);
    std::map<std::string, int> remplacements;
    std::vector<std::string> ecritsSurPlace;
    auto lire = [&] {
        alignas(inotify_event) char tampon[1 << 16];
        for (ssize_t n; (n = ::read(fd, tampon, sizeof tampon)) > 0;)
            for (char* q = tampon; q < tampon + n;) {
                const auto* ev = reinterpret_cast<const inotify_event*>(q);
                const std::string nom = ev->len ? ev->name : "";
                const std::string cle = (ev->wd == wHeros ? "Personnages/" : "") + nom;
                if (ev->mask & IN_MOVED_TO) ++remplacements[cle];
                // A file written in place (not through a temporary) would
                // show a half-written state to a kill.
                else if ((ev->mask & IN_CLOSE_WRITE) && !nom.starts_with(".")) ecritsSurPlace.push_back(cle);
                q += sizeof(inotify_event) + ev->len;
            }
    };
    QTimer releve;
    QObject::connect(&releve, &QTimer::timeout, lire);
    releve.start(5);
    std::string joue;
    JouerPartie(prog.p, {{"le héros gagne", [&] {
                              ModMain& M = *prog.p.Jeu_Monde;
                              ClsJeuPerso& h = M.Persos[static_cast<std::size_t>(M.NoPersoJoueur())];
                              h.ExpVie += 1000;
                              joue = h.Nom;
                              return true;
                          }}});
    releve.stop();
    lire();
    ::close(fd);
    ASSERT_FALSE(joue.empty());
    EXPECT_EQ(remplacements["Ini_Partie.ini"], 1);
    EXPECT_EQ(remplacements["Personnages/" + joue + ".per"], 1);
    for (const auto& [fichier, n] : remplacements)
        if (fichier.ends_with(".per") || fichier.ends_with(".ini")) {
            EXPECT_LE(n, 1) << fichier;
        }
    EXPECT_EQ(ecritsSurPlace, std::vector<std::string>{});
    prog.F().MenuPartieQuitter->trigger();
}

// A settings or rules file that is a link to a file outside the game folder
// is refused, with its name: what it leads to is never opened nor written.
// Ini_Partie.ini's link is put aside for the shipped file, as a damaged file
// is, never written over; a rules file's link stops the start.
TEST(DossierDuJeu, UnFichierLienVersDehorsEstRefuse) {
    if (!Env(VarRole).empty()) GTEST_SKIP();
    Application a;
    struct Cas {
        const char* fichier;
        bool demarre;
    };
    const Cas cas[] = {
        {"Ini_Partie.ini", true}, {"Ini_Parametres_Races.ini", false}, {"Ini_Parametres_Persos.ini", false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fichier);
        Dossier dossier(false);
        DossierTemporaire dehors;
        const fs::path lien = dossier.d.Chemin() / c.fichier;
        fs::rename(lien, dehors.Chemin() / c.fichier);
        fs::create_symlink(dehors.Chemin() / c.fichier, lien);
        const auto appats = Contenus(dehors.Chemin());
        GuetDossier guet(dehors.Chemin());
        {
            Programme prog(dossier);
            EXPECT_EQ(prog.p.Main(), c.demarre);
            ASSERT_FALSE(prog.dialogues.erreurs.empty());
            const std::string& m = prog.dialogues.erreurs[0];
            EXPECT_NE(
                m.find("« " + std::string(c.fichier) +
                       " » est un lien qui mène hors du dossier du jeu : le jeu ne le lit pas et ne l'écrit pas."),
                std::string::npos)
                << m;
            // A program that stops says so.
            EXPECT_EQ(m.ends_with("\n\nLe jeu s'arrête."), !c.demarre) << m;
            if (c.demarre) {
                EXPECT_EQ(dossier.d.Lire("Ini_Partie.ini"), std::string(*Texte_Livre("Ini_Partie.ini")));
                EXPECT_TRUE(fs::is_symlink(dossier.d.Chemin() / "Ini_Partie.abime.ini"));
                prog.F().MenuPartieQuitter->trigger();
            }
        }
        EXPECT_EQ(guet.Evenements(), std::vector<std::string>{});
        EXPECT_EQ(Contenus(dehors.Chemin()), appats);
    }
}

// A settings file replaced by a link to a file outside the game folder
// costs what the same file emptied costs, and no more: the game starts,
// loses the same settings, says the same words of what is lost and of what
// still works, and the link is kept aside where the game writes or re-reads
// the file. The file outside is neither opened nor written, even when the
// player then changes a setting of that file.
TEST(DossierDuJeu, UnReglageLieVersDehorsCouteCeQueCouteLeFichierAbime) {
    if (!Env(VarRole).empty()) GTEST_SKIP();
    Application a;
    struct Cas {
        const char* fichier;
        std::vector<std::string> mots;  // in the box of either
        bool ecarte;                    // the link moved to <name>.abime.ini
        // What the game made of the file's settings.
        std::function<std::string(Programme&, const Dossier&)> etat;
        // A setting the player changes then, which the game writes into a
        // file of the folder (the link's place).
        std::function<void(Programme&)> changer = {};
    };
    // Emptied or linked away, a file gives none of its settings.
    const std::string perte = "es réglages n'ont pas pu être lus, le jeu prend leur valeur par défaut.\ntoutes.";
    const Cas cas[] = {
        {"Ini_Partie.ini",
         {"Le jeu démarre avec les choix par défaut."},
         true,
         [](Programme& prog, const Dossier& d) {
             return d.d.Lire("Ini_Partie.ini") + std::to_string(prog.P().Monde->ComboTaille->count());
         }},
        {"Ini_Reseau.ini",
         {perte,
          "\nSans service, le jeu en réseau n'est pas disponible : choisissez-en un dans la fenêtre de départ, puis "
          "relancez le jeu."},
         true,
         [](Programme& prog, const Dossier&) {
             const ClsComReseau& r = *prog.p.Reseau;
             return std::to_string(r.Disponible()) + " " + std::to_string(r.ServiceProvider) + " " + r.NomJoueur + " " +
                    r.NomSession + " " + r.Adresse + " " + std::to_string(r.Port) + " " +
                    std::to_string(r.NombreJoueurs) + " " + std::to_string(r.NombreJoueursMin) + " " +
                    std::to_string(r.NombreJoueursMax);
         }},
        {"Ini_Touches.ini",
         {perte},
         true,
         [](Programme& prog, const Dossier&) {
             std::string codes;
             for (std::int16_t k = 0; k < ClsIntTouches::NombreTouches; ++k)
                 codes += std::to_string(prog.p.Touches->Touche(k)) + " ";
             return codes + ::testing::PrintToString(prog.p.Touches->Touches_Illisibles());
         }},
        {"Ini_Sons.ini",
         {perte},
         true,
         [](Programme& prog, const Dossier&) {
             return std::to_string(prog.p.Son && prog.p.Son->Definir_Jouer()) + prog.p.Son->Chemin;
         }},
        {"Ini_Musiques.ini",
         {perte},
         true,
         [](Programme& prog, const Dossier&) {
             return std::to_string(prog.p.Musique && prog.p.Musique->Definir_JouerMusique()) + prog.p.Musique->Chemin;
         }},
        {"Ini_Jeu.ini",
         {perte},
         true,
         [](Programme& prog, const Dossier&) {
             const ClsJeu& j = *prog.p.Jeu;
             return std::to_string(j.Definir_FPS()) + " " + std::to_string(j.Definir_Vitesse()) + " " +
                    std::to_string(j.FPSMin) + " " + std::to_string(j.FPSMax) + " " + std::to_string(j.VitesseMin) +
                    " " + std::to_string(j.VitesseMax) + " " + std::to_string(j.Definir_AffichageRapide()) +
                    std::to_string(j.AfficherFantomesPNJ) + std::to_string(j.Definir_Mode2Joueurs()) +
                    std::to_string(j.Definir_Mode2JoueursEcranSepares());
         },
         [](Programme& prog) { prog.p.Jeu->Definir_AffichageRapide(true); }},
        {"Ini_Documents.ini",
         {perte},
         true,
         [](Programme& prog, const Dossier&) {
             const ModDocuments& d = prog.p.Jeu_Monde->Documents;
             return std::to_string(d.Definir_EnregistrerStastistiques()) +
                    std::to_string(d.Definir_AfficherStastistiquesEnQuittant()) + "|" + d.FichierDocumentChemin + "|" +
                    d.FichierDocumentExtension + "|" + d.FichierDocumentStastistiques + "|" + d.PageDebut + "|" +
                    d.Separateur;
         },
         [](Programme& prog) { prog.p.Jeu_Monde->Documents.Definir_EnregistrerStastistiques(true); }},
        {"Ini_SavMonde.ini",
         {perte},
         true,
         [](Programme& prog, const Dossier&) {
             const ModSAVMonde& m = *prog.p.SavMonde;
             return std::to_string(m.SavMondeEnQuittant) + "|" + m.SavMondeEnQuittantNom + "|" + m.FichierVierge + "|" +
                    m.CheminSavMonde + "|" + m.ExtensionFichiersMonde + "|" + m.ExtensionFichiersApercu + "|" +
                    m.ExtensionFichiersTexte;
         },
         [](Programme& prog) {
             ReglageOuiNon::Cle(prog.p.Dossier, "Ini_SavMonde", "SavMonde", "SavMondeEnQuittant").Ecrire(true);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fichier);
        std::string etats[2], boites[2];
        for (const bool lie : {false, true}) {
            SCOPED_TRACE(lie ? "lien" : "vidé");
            Dossier dossier(false);
            DossierTemporaire dehors;
            const fs::path chemin = dossier.d.Chemin() / c.fichier, cible = dehors.Chemin() / c.fichier;
            if (lie) {
                fs::rename(chemin, cible);
                fs::create_symlink(cible, chemin);
            } else {
                dossier.d.Ecrire(c.fichier, "");
            }
            const auto appats = Contenus(dehors.Chemin());
            GuetDossier guet(dehors.Chemin());
            {
                Programme prog(dossier);
                ASSERT_TRUE(prog.p.Main()) << ::testing::PrintToString(prog.dialogues.erreurs);
                ASSERT_EQ(prog.dialogues.erreurs.size(), 1u) << ::testing::PrintToString(prog.dialogues.erreurs);
                boites[lie] = prog.dialogues.erreurs[0];
                for (const std::string& mot : c.mots) EXPECT_NE(boites[lie].find(mot), std::string::npos) << mot;
                etats[lie] = c.etat(prog, dossier);
                const std::string abime = fs::path(c.fichier).stem().string() + ".abime.ini";
                if (lie) {
                    EXPECT_NE(boites[lie].find("« " + std::string(c.fichier) +
                                               " » est un lien qui mène hors du dossier du jeu : le jeu ne le lit "
                                               "pas et ne l'écrit pas."),
                              std::string::npos)
                        << boites[lie];
                    EXPECT_EQ(fs::is_symlink(dossier.d.Chemin() / abime), c.ecarte);
                    EXPECT_EQ(boites[lie].find("Le lien est gardé sous « " + abime + " ».") != std::string::npos,
                              c.ecarte)
                        << boites[lie];
                }
                if (lie && std::string(c.fichier) == "Ini_Reseau.ini") {
                    // The setup window says why network play is off, and a
                    // setting chosen there makes a file of the folder.
                    const std::string l = prog.P().Reseau->LblErreurReseau->text().toStdString();
                    EXPECT_NE(l.find("Ini_Reseau.ini était un lien qui mène hors du dossier du jeu : le jeu ne "
                                     "l'a pas lu (le lien est gardé sous « Ini_Reseau.abime.ini »)"),
                              std::string::npos)
                        << l;
                    prog.p.Reseau->Definir_NomJoueur("Autre");
                    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(chemin)));
                    EXPECT_NE(dossier.d.Lire("Ini_Reseau.ini").find("NomJoueur=Autre"), std::string::npos);
                }
                if (lie && c.changer) {
                    c.changer(prog);
                    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(chemin)));
                    EXPECT_NE(dossier.d.Lire(c.fichier).find("=1"), std::string::npos);
                }
                prog.F().MenuPartieQuitter->trigger();
            }
            EXPECT_EQ(guet.Evenements(), std::vector<std::string>{});
            EXPECT_EQ(Contenus(dehors.Chemin()), appats);
        }
        EXPECT_EQ(etats[1], etats[0]);
    }
}

namespace {

// A settings file damaged the ways a disk or a hand damages one.
std::string Abimer(const std::string& livre, const std::string& facon) {
    if (facon == "vidé") return "";
    // Past what the game reads of a settings file.
    if (facon == "trop gros") return livre + ";" + std::string(TailleFichierMax::Ini, 'x') + "\n";
    // Cut at a line's end: a number cut short is still a number.
    if (facon == "coupé à 40 %") return livre.substr(0, livre.rfind('\n', livre.size() * 2 / 5) + 1);
    // What a full disk or an interrupted copy leaves: the last number
    // without its value (a page fragment may be left empty on purpose).
    if (facon == "coupé après un =") {
        std::size_t egal = livre.size();
        while ((egal = livre.rfind('=', egal - 1)) != std::string::npos && egal > 0)
            if (TexteCommenceParUnNombre(std::string_view(livre).substr(egal + 1))) break;
        return livre.substr(0, egal + 1);
    }
    if (facon == "lettres") {
        std::string t = livre;
        for (char& c : t)
            if (c >= '0' && c <= '9') c = static_cast<char>('a' + (c - '0'));
        return t;
    }
    std::string hasard(3000, '\0');
    std::uint32_t x = 2026;
    for (char& c : hasard) {
        x = x * 1664525u + 1013904223u;
        c = static_cast<char>(x >> 24);
    }
    return hasard;
}

// Fourteen settings files damaged at once, each one of the ways in turn;
// in Ini_Jeu.ini the speed alone, made 0 (which would stop the game).
std::vector<std::string> Abimer_Quatorze(const Dossier& dossier) {
    std::vector<std::string> abimes = {"Ini_Touches.ini",       "Ini_Touches_J1.ini", "Ini_Interface800.ini",
                                       "Ini_Interface1024.ini", "Ini_Sons.ini",       "Ini_Commentaires.ini",
                                       "Ini_Boutons.ini",       "Ini_Messages.ini",   "Ini_Souris.ini",
                                       "Ini_Documents.ini",     "Ini_SavMonde.ini",   "Ini_Interface800_J2.ini",
                                       "Ini_Touches_J2.ini"};
    const char* facons[] = {"octets au hasard", "vidé", "coupé à 40 %", "lettres"};
    for (std::size_t i = 0; i < abimes.size(); ++i)
        dossier.d.Ecrire(abimes[i], Abimer(dossier.d.Lire(abimes[i]), facons[i % std::size(facons)]));
    std::string jeu = dossier.d.Lire("Ini_Jeu.ini");
    jeu.replace(jeu.find("Vitesse=20"), 10, "Vitesse=0");
    dossier.d.Ecrire("Ini_Jeu.ini", jeu);
    abimes.push_back("Ini_Jeu.ini");
    return abimes;
}

}  // namespace

// Each settings file of the table, emptied, random, cut, cut just after a
// "=", its numbers made letters, linked out of the folder, or with a folder
// (holding a file of the player's) or a named pipe in its place, costs its
// own keys, which take the shipped values (the setup window's file is
// replaced whole): one box at the start names the file and the keys, the
// damaged copy, the link, the folder with its file or the pipe is kept
// aside (the pipe never opened), the options window offers the whole speed
// range again, and a second start reads the file the first one wrote and
// says nothing.
TEST(DossierDuJeu, UnReglageAbimeCouteSesClesQuiPrennentLaValeurLivree) {
    if (!Env(VarRole).empty()) GTEST_SKIP();
    Application a;
    // A file the program carries: each of its numbers as the game keeps it
    // (the player's texts that hold a digit stay theirs).
    auto nombres = [](std::string nom) {
        return [nom](Programme& prog) {
            std::string t;
            for (const CleLivree& c : Cles_Livrees(*Texte_Livre(nom)))
                if (ValeurStricte(c.Valeur)) t += prog.p.Dossier.LireCle(nom, c.Section, c.Cle) + " ";
            return t;
        };
    };
    // What the game keeps of the files mended from the values their
    // readers hold.
    const std::map<std::string, std::function<std::string(Programme&)>> etats = {
        {"Ini_Jeu.ini",
         [](Programme& prog) {
             std::string t;
             for (const ClsJeu::Cle& c : ClsJeu::Cles) t += std::to_string(prog.p.Jeu->Valeur(c)) + " ";
             return t;
         }},
        {"Ini_Documents.ini",
         [](Programme& prog) {
             const ModDocuments& d = prog.p.Jeu_Monde->Documents;
             return std::to_string(d.Definir_EnregistrerStastistiques()) +
                    std::to_string(d.Definir_AfficherStastistiquesEnQuittant()) + "|" + d.FichierDocumentChemin + "|" +
                    d.FichierDocumentExtension + "|" + d.FichierDocumentBatiments + "|" +
                    d.FichierDocumentStastistiques + "|" + d.MessageFichierManquantTitre;
         }},
        {"Ini_SavMonde.ini",
         [](Programme& prog) {
             const ModSAVMonde& m = *prog.p.SavMonde;
             return std::to_string(m.SavMondeEnQuittant) + "|" + m.SavMondeEnQuittantNom + "|" + m.FichierVierge + "|" +
                    m.CheminSavMonde + "|" + m.ExtensionFichiersMonde + "|" + m.ExtensionFichiersApercu + "|" +
                    m.ExtensionFichiersTexte;
         }},
        {"Ini_Ecran.ini",
         [](Programme& prog) {
             const ClsPerEcran& e = *prog.p.Ecran;
             std::string t = std::to_string(e.ModeFenetre) + " " + std::to_string(e.NoResolution);
             for (int k = 0; k < e.Nombre_Resolutions(); ++k)
                 t += " " + std::to_string(e.Definir_ResolutionX(k)) + "x" + std::to_string(e.Definir_ResolutionY(k));
             return t;
         }},
        // Network play off is what its loss costs (the setup window says
        // why), and what a second start keeps.
        {"Ini_Reseau.ini", [](Programme&) { return std::string(); }},
        // Replaced whole by the shipped file.
        {"Ini_Partie.ini", [](Programme& prog) { return *LireFichier(prog.p.Dossier.Chemin("Ini_Partie.ini")); }},
    };
    for (const FichierReglages& f : Fichiers_Reglages()) {
        SCOPED_TRACE(std::string(f.Nom));
        const std::string nom(f.Nom);
        const auto etat = etats.count(nom) ? etats.at(nom) : nombres(nom);
        // The shipped file, which the test folder may replace (the screen's).
        std::ifstream entree(fs::path(MORVAINE_GAME_DIR) / nom, std::ios::binary);
        const std::string livre{std::istreambuf_iterator<char>(entree), {}};
        std::string intact;
        {
            Dossier dossier(false);
            dossier.d.Ecrire(nom, livre);
            Programme prog(dossier);
            ASSERT_TRUE(prog.p.Main());
            ASSERT_EQ(prog.dialogues.erreurs, std::vector<std::string>{});
            intact = etat(prog);
            prog.F().MenuPartieQuitter->trigger();
        }
        for (const std::string facon : {"vidé", "octets au hasard", "coupé à 40 %", "coupé après un =", "lettres",
                                        "trop gros", "lien", "dossier", "tube"}) {
            SCOPED_TRACE(facon);
            Dossier dossier(false);
            DossierTemporaire dehors;
            const fs::path chemin = dossier.d.Chemin() / nom;
            dossier.d.Ecrire(nom, livre);
            const std::string abime = Abimer(livre, facon);
            const std::string copie = fs::path(nom).stem().string() + ".abime.ini";
            if (facon == "lien") {
                fs::rename(chemin, dehors.Chemin() / nom);
                fs::create_symlink(dehors.Chemin() / nom, chemin);
            } else if (facon == "dossier") {
                fs::remove(chemin);
                fs::create_directory(chemin);
                std::ofstream(chemin / "à garder.txt") << "du joueur";
            } else if (facon == "tube") {
                fs::remove(chemin);
                ASSERT_EQ(::mkfifo(chemin.c_str(), 0644), 0);
            } else {
                dossier.d.Ecrire(nom, abime);
            }
            {
                Programme prog(dossier);
                ASSERT_TRUE(prog.p.Main()) << ::testing::PrintToString(prog.dialogues.erreurs);
                ASSERT_EQ(prog.dialogues.erreurs.size(), 1u) << ::testing::PrintToString(prog.dialogues.erreurs);
                const std::string& m = prog.dialogues.erreurs[0];
                EXPECT_NE(m.find(nom), std::string::npos) << m;
                if (f.Mode == Remede::Entier)
                    EXPECT_NE(m.find("Le jeu démarre avec les choix par défaut."), std::string::npos) << m;
                else {
                    // A file that gave none of its settings says so in a
                    // word, after why when it could not be read at all.
                    const std::string perte = "réglages n'ont pas pu être lus, le jeu prend leur valeur par défaut.\n";
                    const bool toute =
                        std::set<std::string>{"vidé", "octets au hasard", "trop gros", "lien", "dossier", "tube"}.count(
                            facon);
                    const std::string trop = facon == "trop gros" ? "Le fichier est trop volumineux (" : "";
                    EXPECT_NE(m.find(perte + trop), std::string::npos) << m;
                    if (toute) EXPECT_NE(m.find("\ntoutes.\n"), std::string::npos) << m;
                    else
                        EXPECT_TRUE(m.find(perte + std::string(f.Section)) != std::string::npos ||
                                    m.find(perte + "toutes.") != std::string::npos)
                            << m;
                }
                // Every setting lost is named: none hides behind a count
                // (the notice scrolls).
                EXPECT_FALSE(std::regex_search(m, std::regex(" et [0-9]+ autres?[ .]"))) << m;
                EXPECT_EQ(m.find("de plus."), std::string::npos) << m;
                EXPECT_EQ(etat(prog), intact);
                if (facon == "lien") {
                    EXPECT_NE(m.find("Le lien est gardé sous « " + copie + " »."), std::string::npos) << m;
                    EXPECT_TRUE(fs::is_symlink(dossier.d.Chemin() / copie));
                    EXPECT_EQ(*LireFichier(dehors.Chemin() / nom), livre);
                } else if (facon == "dossier") {
                    EXPECT_NE(m.find(" est un dossier, pas un fichier : le jeu ne le lit pas"), std::string::npos) << m;
                    EXPECT_NE(m.find("Le dossier est gardé sous « " + copie + " », avec ce qu'il contient."),
                              std::string::npos)
                        << m;
                    EXPECT_EQ(LireFichier(dossier.d.Chemin() / copie / "à garder.txt"), "du joueur");
                } else if (facon == "tube") {
                    EXPECT_NE(m.find(" est un tube nommé, pas un fichier : le jeu ne le lit pas"), std::string::npos)
                        << m;
                    EXPECT_NE(m.find("Ce qui s'y trouvait est gardé sous « " + copie + " »."), std::string::npos) << m;
                    EXPECT_EQ(fs::symlink_status(dossier.d.Chemin() / copie).type(), fs::file_type::fifo);
                } else {
                    EXPECT_NE(m.find("Le fichier abîmé est gardé sous « " + copie + " »."), std::string::npos) << m;
                    EXPECT_EQ(dossier.d.Lire(copie), abime);
                }
                // The options window offers every speed of the range, the
                // top one included, and shows the speed that runs.
                prog.F().MenuOptionParametres->trigger();
                QCoreApplication::processEvents();
                frmOptions* options = prog.F().findChild<frmOptions*>();
                ASSERT_NE(options, nullptr);
                auto* vitesse = options->findChild<QSlider*>("SliderVitesse");
                auto* fps = options->findChild<QSlider*>("SliderFPS");
                ASSERT_TRUE(vitesse && fps);
                EXPECT_EQ(vitesse->value(), prog.p.Jeu->Definir_Vitesse());
                EXPECT_EQ(vitesse->maximum(), 50);
                EXPECT_EQ(fps->maximum(), 60);
                vitesse->setFocus();
                QTest::keyClick(vitesse, Qt::Key_End);
                QTest::mouseClick(options->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
                EXPECT_EQ(prog.p.Jeu->Definir_Vitesse(), 50);
                EXPECT_EQ(prog.dialogues.erreurs.size(), 1u) << ::testing::PrintToString(prog.dialogues.erreurs);
                prog.F().MenuPartieQuitter->trigger();
            }
            // A second start reads the file the first one wrote, and says
            // nothing.
            Programme prog(dossier);
            ASSERT_TRUE(prog.p.Main());
            EXPECT_EQ(prog.dialogues.erreurs, std::vector<std::string>{});
            // The speed is the one the options window set.
            if (nom != "Ini_Jeu.ini") {
                EXPECT_EQ(etat(prog), intact);
            }
            prog.F().MenuPartieQuitter->trigger();
        }
    }
}

// Fourteen settings files damaged at once, the keys among them: one notice
// at the start names every one and all that each lost; folders then put
// in the keys' and the cursor's places are moved aside as a game starts,
// which it does without a box, with its whole interface and the keys
// acting with their shipped codes; a second start says nothing at all.
TEST(DossierDuJeu, UneDouzaineDeReglagesAbimesSontDitsDansUneSeuleBoite) {
    if (!Env(VarRole).empty()) GTEST_SKIP();
    Application a;
    Dossier dossier(true);
    const std::vector<std::string> abimes = Abimer_Quatorze(dossier);
    {
        Programme prog(dossier);
        ASSERT_TRUE(prog.p.Main());
        ASSERT_EQ(prog.dialogues.erreurs.size(), 1u) << ::testing::PrintToString(prog.dialogues.erreurs);
        // A notice: the game mended them and goes on.
        EXPECT_EQ(prog.dialogues.titresAvis, std::vector<std::string>{Demarrage::TitreReglagesRepares});
        const std::string m = prog.dialogues.erreurs[0];
        EXPECT_EQ(m.rfind(std::to_string(abimes.size()) +
                              " fichiers de réglages étaient abîmés : le jeu les a réparés et continue.",
                          0),
                  0u)
            << m;
        for (const std::string& nom : abimes)
            EXPECT_NE(m.find("\n" + nom + " :"), std::string::npos) << nom << "\n" << m;
        // Every file says what it lost: none is cut to a count of lines,
        // and the speed shows under its file.
        EXPECT_EQ(m.find("de plus."), std::string::npos) << m;
        const std::size_t jeuIci = m.find("\nIni_Jeu.ini :\n");
        ASSERT_NE(jeuIci, std::string::npos) << m;
        EXPECT_NE(m.find("Vitesse", jeuIci), std::string::npos) << m;
        // Folders put in the keys' and the cursor's places once the program
        // runs are moved aside with what they hold as the game starts.
        for (const char* nom : {"Ini_Touches.ini", "Ini_Souris.ini"}) {
            fs::remove(dossier.d.Chemin() / nom);
            fs::create_directories(dossier.d.Chemin() / nom / "dedans");
        }
        // The game starts without a box; the pause key, lost with the rest
        // of the file, pauses with its shipped code.
        bool pause = false;
        auto etapes = Etapes_Pause(prog.p, pause);
        etapes.insert(etapes.begin(),
                      {"l'interface", [&] { return prog.F().Partie()->Moteur().Joueurs[0].Interface != nullptr; }});
        JouerPartie(prog.p, etapes);
        EXPECT_TRUE(pause);
        EXPECT_EQ(prog.dialogues.erreurs.size(), 1u) << ::testing::PrintToString(prog.dialogues.erreurs);
        for (const char* copie : {"Ini_Touches.abime2.ini", "Ini_Souris.abime2.ini"})
            EXPECT_TRUE(fs::is_directory(dossier.d.Chemin() / copie / "dedans")) << copie;
        prog.F().MenuPartieQuitter->trigger();
    }
    Programme prog(dossier);
    ASSERT_TRUE(prog.p.Main());
    EXPECT_EQ(prog.dialogues.erreurs, std::vector<std::string>{});
    for (const std::string nom : {"Ini_Touches.ini", "Ini_Touches_J1.ini"})
        EXPECT_EQ(dossier.d.Lire(nom), *Texte_Livre(nom)) << nom;
    prog.F().MenuPartieQuitter->trigger();
}

// The notice of fourteen damaged files, as the player sees it through the
// desktop's boxes: the information icon
// and its own title (not an error), every line of every file in a pane
// that scrolls, OK within the screen; once it is closed the setup window
// shows and no other box opened.
TEST(DossierDuJeu, LAvisDeQuatorzeReglagesAbimesDefileAvecSonOKEnVue) {
    if (!Env(VarRole).empty()) GTEST_SKIP();
    Application a;
    Dossier dossier(true);
    const std::vector<std::string> abimes = Abimer_Quatorze(dossier);
    Programme prog(dossier, Programme::BoitesQt{});
    std::vector<std::string> vues;
    QTimer veille;
    QObject::connect(&veille, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) return;
        vues.push_back(d->windowTitle().toStdString());
        const QVariant avis = d->property("avis");
        auto* ok = d->findChild<QPushButton*>();
        if (!avis.isValid() || !ok) {
            d->reject();
            return;
        }
        SCOPED_TRACE(avis.toString().toStdString());
        EXPECT_EQ(d->windowTitle().toStdString(), Demarrage::TitreReglagesRepares);
        // Whatever it misses, the box is closed: the start must go on.
        const auto* icone = d->findChild<QLabel*>("IconeAvis");
        const auto* liste = d->findChild<QLabel*>("ListeAvis");
        const auto* pane = d->findChild<QScrollArea*>("DefilementAvis");
        if (!icone || !liste || !pane) {
            ADD_FAILURE() << "l'icône, la liste ou le volet manque";
            QTest::mouseClick(ok, Qt::LeftButton);
            return;
        }
        const QPixmap info = d->style()
                                 ->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, d)
                                 .pixmap(d->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, d));
        EXPECT_EQ(icone->pixmap().toImage(), info.toImage());
        for (const std::string& nom : abimes) EXPECT_TRUE(liste->text().contains(QString::fromStdString(nom))) << nom;
        // Every line is in the pane, which scrolls to the last where they
        // are more than the screen holds.
        const QRect ecran = d->screen()->availableGeometry();
        EXPECT_GE(pane->viewport()->height() + pane->verticalScrollBar()->maximum(), liste->height());
        EXPECT_TRUE(ecran.contains(d->frameGeometry())) << ecran.height() << " " << d->frameGeometry().height();
        EXPECT_TRUE(ok->isVisible());
        EXPECT_TRUE(ecran.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size())));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    veille.start(5);
    ASSERT_TRUE(prog.p.Main());
    veille.stop();
    EXPECT_EQ(vues, std::vector<std::string>{Demarrage::TitreReglagesRepares});
    EXPECT_TRUE(prog.P().isVisible());
    prog.F().MenuPartieQuitter->trigger();
}

// The table of settings files: every file of the data set that is no rule
// is in it, once, with its reader; the files it mends from the shipped
// text are carried by the program.
TEST(DossierDuJeu, LaTableDesReglagesNommeChaqueFichierEtSonLecteur) {
    std::set<std::string> noms;
    for (const FichierReglages& f : Fichiers_Reglages()) {
        SCOPED_TRACE(std::string(f.Nom));
        EXPECT_TRUE(noms.insert(std::string(f.Nom)).second);
        EXPECT_NE(f.Lire, nullptr);
        EXPECT_EQ(Texte_Livre(f.Nom).has_value(), f.Mode != Remede::Valeurs);
        EXPECT_TRUE(fs::is_regular_file(fs::path(MORVAINE_GAME_DIR) / f.Nom));
    }
    // The rules every machine of a network game must hold alike.
    auto regle = [](const std::string& n) {
        return n.rfind("Ini_Parametres_", 0) == 0 || n == "Ini_Combat.ini" || n == "Ini_Terrain.ini" ||
               n.rfind("Ini_Noms", 0) == 0;
    };
    for (const auto& e : fs::directory_iterator(fs::path(MORVAINE_GAME_DIR))) {
        const std::string n = e.path().filename().string();
        if (n.rfind("Ini_", 0) == 0 && e.path().extension() == ".ini" && !regle(n)) {
            EXPECT_EQ(noms.count(n), 1u) << n;
        }
    }
}

// A game without its button pictures goes on with its interface, and still
// tells what a damaged layout cost.
TEST(DossierDuJeu, UneDispositionAbimeeSansLesImagesDesBoutonsEstDite) {
    if (!Env(VarRole).empty()) GTEST_SKIP();
    Application a;
    Dossier dossier(true);
    dossier.d.Ecrire("Ini_Interface800.ini", "");
    fs::remove_all(dossier.d.Chemin() / "Images" / "Boutons");
    Programme prog(dossier);
    ASSERT_TRUE(prog.p.Main());
    JouerPartie(prog.p, {{"l'interface", [&] { return prog.F().Partie()->Moteur().Joueurs[0].Interface != nullptr; }}});
    ASSERT_EQ(prog.dialogues.erreurs.size(), 1u) << ::testing::PrintToString(prog.dialogues.erreurs);
    EXPECT_NE(prog.dialogues.erreurs[0].find("Ini_Interface800.ini est invalide : ces réglages"), std::string::npos)
        << prog.dialogues.erreurs[0];
    prog.F().MenuPartieQuitter->trigger();
}

namespace {

// Clicks a tab of the setup window, then a line of its world list.
void Onglet(FrmParam& P, int onglet) {
    QTest::mouseClick(P.TabStripMonde, Qt::LeftButton, Qt::NoModifier, P.TabStripMonde->tabRect(onglet).center());
    ASSERT_EQ(P.TabStripMonde->currentIndex(), onglet);
}

void Ligne(FrmParam& P, int ligne) {
    ASSERT_LT(ligne, P.Chargement->LstMonde->count());
    QTest::mouseClick(P.Chargement->LstMonde->viewport(), Qt::LeftButton, Qt::NoModifier,
                      P.Chargement->LstMonde->visualItemRect(P.Chargement->LstMonde->item(ligne)).center());
}

}  // namespace

// Sauvegardes/Scenarios replaced by a link to a folder outside the game,
// before the start or while the setup window shows the scenarios: the bait
// there is neither listed, read, renamed nor deleted through the World
// menu, and the player is told why in a box.
TEST(DossierDuJeu, UnLienALaPlaceDesScenariosNEstPasSuivi) {
    if (!Env(VarRole).empty()) GTEST_SKIP();
    Application a;
    const std::string refus =
        "Le dossier « Sauvegardes/Scenarios » mène hors du dossier du jeu par un lien : le jeu n'y lit, n'y crée et "
        "n'y supprime aucun fichier.";
    for (const bool pendant : {false, true}) {
        SCOPED_TRACE(pendant ? "pendant le jeu" : "au démarrage");
        Dossier dossier(false);
        DossierTemporaire dehors;
        const fs::path scenarios = dossier.d.Chemin() / "Sauvegardes" / "Scenarios";
        fs::copy(scenarios, dehors.Chemin());
        std::ofstream(dehors.Chemin() / "Deux Rivieres.gif") << "BM appât";
        const auto appats = Contenus(dehors.Chemin());
        auto lier = [&] {
            fs::rename(scenarios, scenarios.parent_path() / "Scenarios.vrais");
            fs::create_directory_symlink(dehors.Chemin(), scenarios);
        };
        if (!pendant) lier();
        Programme prog(dossier);
        std::optional<GuetDossier> guet;
        if (!pendant) guet.emplace(dehors.Chemin());
        ASSERT_TRUE(prog.p.Main());
        FrmParam& P = prog.P();
        Onglet(P, 2);
        if (pendant) {
            EXPECT_TRUE(prog.dialogues.erreurs.empty());
            ASSERT_GT(P.Chargement->LstMonde->count(), 0);
            lier();
            guet.emplace(dehors.Chemin());
        } else {
            ASSERT_EQ(prog.dialogues.erreurs.size(), 1u);
            EXPECT_NE(prog.dialogues.erreurs[0].find(refus), std::string::npos) << prog.dialogues.erreurs[0];
            EXPECT_EQ(P.Chargement->LstMonde->count(), 0);
        }
        prog.dialogues.erreurs.clear();
        // What a player would do with the list shown: each command is
        // refused and says why.
        prog.dialogues.oui = true;
        prog.dialogues.reponse = "Copie";
        for (QAction* commande : {prog.F().MenuMondeEditer, prog.F().MenuMondeCommentaires, prog.F().MenuMondeRenommer,
                                  prog.F().MenuMondeSupprimer}) {
            if (P.Chargement->LstMonde->count() == 0) break;
            Ligne(P, 0);
            commande->trigger();
        }
        if (pendant) {
            ASSERT_FALSE(prog.dialogues.erreurs.empty());
            for (const std::string& m : prog.dialogues.erreurs) EXPECT_NE(m.find(refus), std::string::npos) << m;
        }
        EXPECT_EQ(prog.lanceur.ouverts, std::vector<std::string>{});
        // Shown again, the list holds nothing from there.
        Onglet(P, 0);
        Onglet(P, 2);
        EXPECT_EQ(P.Chargement->LstMonde->count(), 0);
        prog.F().MenuPartieQuitter->trigger();
        EXPECT_EQ(guet->Evenements(), std::vector<std::string>{});
        EXPECT_EQ(Contenus(dehors.Chemin()), appats);
    }
}

// Sauvegardes/Personnages or Sauvegardes/Mondes replaced by a link to a
// folder outside the game: the game starts all the same, says in a box which
// folder it leaves alone, and goes on without it (no hero list, no saved
// world); a hero created or a world saved is refused and told, and nothing
// there is listed, read, created or deleted.
TEST(DossierDuJeu, UnLienALaPlaceDesHerosOuDesMondesNEstPasSuivi) {
    if (!Env(VarRole).empty()) GTEST_SKIP();
    Application a;
    for (const std::string dossierLie : {"Personnages", "Mondes"}) {
        SCOPED_TRACE(dossierLie);
        const bool heros = dossierLie == "Personnages";
        const std::string refus = "Le dossier « Sauvegardes/" + dossierLie +
                                  " » mène hors du dossier du jeu par un lien : le jeu n'y lit, n'y crée et n'y "
                                  "supprime aucun fichier.";
        Dossier dossier(false);
        DossierTemporaire dehors;
        const fs::path lien = dossier.d.Chemin() / "Sauvegardes" / dossierLie;
        if (heros) {
            fs::copy(lien, dehors.Chemin());
            fs::remove_all(lien);
        } else {
            for (const char* f : {"Ancien.sav", "Ancien.txt", "Seul.txt", "Seul.gif"})
                std::ofstream(dehors.Chemin() / f) << (std::string(f).ends_with(".gif") ? "BM appât" : "appât");
        }
        std::ofstream(dehors.Chemin() / (".Ancien.sav.tmp4194305")) << "appât";
        const auto appats = Contenus(dehors.Chemin());
        fs::create_directory_symlink(dehors.Chemin(), lien);
        Programme prog(dossier);
        GuetDossier guet(dehors.Chemin());
        ASSERT_TRUE(prog.p.Main());
        ASSERT_EQ(prog.dialogues.erreurs.size(), 1u) << ::testing::PrintToString(prog.dialogues.erreurs);
        EXPECT_NE(prog.dialogues.erreurs[0].find(refus), std::string::npos) << prog.dialogues.erreurs[0];
        EXPECT_EQ(prog.dialogues.erreurs[0].find("Ini_Sav"), std::string::npos) << prog.dialogues.erreurs[0];
        prog.dialogues.erreurs.clear();
        FrmParam& P = prog.P();
        if (heros) {
            // No hero: the list is empty, and one created is refused.
            EXPECT_EQ(P.Personnages->LstPerso->count(), 0);
            QTest::mouseClick(P.Personnages->TabStripPersonnage, Qt::LeftButton, Qt::NoModifier,
                              P.Personnages->TabStripPersonnage->tabRect(0).center());
            P.Personnages->TxtNomPerso->setFocus();
            QTest::keyClicks(P.Personnages->TxtNomPerso, "Sylphide");
            QTest::mouseClick(P.Personnages->CmdCreerPerso, Qt::LeftButton);
            ASSERT_EQ(prog.dialogues.erreurs.size(), 1u) << ::testing::PrintToString(prog.dialogues.erreurs);
            EXPECT_NE(prog.dialogues.erreurs[0].find(refus), std::string::npos) << prog.dialogues.erreurs[0];
            EXPECT_EQ(P.Personnages->LstPerso->count(), 0);
            // Ten heroes asked at once fail for the same cause: one box.
            QTest::mouseClick(P.Personnages->CmdGenererPersos[1], Qt::LeftButton);
            ASSERT_EQ(prog.dialogues.erreurs.size(), 2u) << ::testing::PrintToString(prog.dialogues.erreurs);
            EXPECT_NE(prog.dialogues.erreurs[1].find(refus), std::string::npos) << prog.dialogues.erreurs[1];
            EXPECT_EQ(P.Personnages->LstPerso->count(), 0);
        } else {
            // The heroes are there and a world is made; no saved world is
            // listed, and one saved is refused.
            EXPECT_GT(P.Personnages->LstPerso->count(), 0);
            Onglet(P, 3);
            EXPECT_EQ(P.Chargement->LstMonde->count(), 0);
            Onglet(P, 0);
            prog.p.Jeu_Monde->Creer_Partie(P.Choix());
            ASSERT_FALSE(prog.p.Jeu_Monde->FinPartie);
            try {
                prog.p.SavMonde->Sauvegarder_Monde(*prog.p.Jeu_Monde, "Nouveau", nullptr);
                ADD_FAILURE() << "sauvegardé";
            } catch (const ErreurFichier& e) {
                EXPECT_NE(std::string(e.what()).find(refus), std::string::npos) << e.what();
            }
        }
        prog.F().MenuPartieQuitter->trigger();
        EXPECT_EQ(guet.Evenements(), std::vector<std::string>{});
        EXPECT_EQ(Contenus(dehors.Chemin()), appats);
        EXPECT_TRUE(fs::is_symlink(lien));
    }
}

// A race whose script is gone, or a folder in its place, is told in a box
// at the start: its villagers would otherwise fall back on the built-in
// behaviour without a word.
TEST(DossierDuJeu, UnScriptDeRaceAbsentEstSignale) {
    if (!Env(VarRole).empty()) GTEST_SKIP();
    Application a;
    for (const bool dossierALaPlace : {false, true}) {
        SCOPED_TRACE(dossierALaPlace ? "un dossier à sa place" : "absent");
        Dossier dossier(false);
        const fs::path script = dossier.d.Chemin() / "IAs" / "Ouvrier.ia";
        fs::remove(script);
        if (dossierALaPlace) fs::create_directory(script);
        Programme prog(dossier);
        ASSERT_TRUE(prog.p.Main());
        ASSERT_EQ(prog.dialogues.erreurs.size(), 1u);
        const std::string& m = prog.dialogues.erreurs[0];
        EXPECT_NE(m.find("Ini_Parametres_Races.ini : la race « "), std::string::npos) << m;
        EXPECT_NE(m.find("(clé IA_Fichier) suit le script « Ouvrier.ia », qui " +
                         std::string(dossierALaPlace ? "est un dossier, pas un script, dans le dossier IAs."
                                                     : "n'est pas un script chargé du dossier IAs.")),
                  std::string::npos)
            << m;
        EXPECT_NE(m.find("ont le comportement de base."), std::string::npos) << m;
        prog.F().MenuPartieQuitter->trigger();
    }
}

// A sound or music setting refused (a folder out of the game folder, by its
// text or through a link) is told in a box, naming the file and key; the
// other one still plays.
TEST(DossierDuJeu, DesSonsRefusesSontDitsDansUneFenetre) {
    if (!Env(VarRole).empty()) GTEST_SKIP();
    Application a;
    struct Cas {
        const char* nom;
        const char* fichier;
        const char* cle;  // the line replaced
        const char* valeur;
        bool lien;  // the value names a link to a folder outside
        std::vector<std::string> attendus;
        bool son, musique;  // what still plays
    };
    const Cas cas[] = {
        // A path the key cannot hold costs the key: the shipped folder
        // stands in, the player's file is kept aside.
        {"bruitages au-dessus",
         "Ini_Sons.ini",
         "Chemin",
         "\\..\\Sons\\",
         false,
         {"Le fichier Ini_Sons.ini est invalide : ces réglages n'ont pas pu être lus, le jeu prend leur valeur par "
          "défaut.\n[Sons] Chemin.\nLe fichier abîmé est gardé sous « Ini_Sons.abime.ini »."},
         true,
         true},
        // A folder the disk leads away is no fault of the file: the sound
        // it names is lost.
        {"bruitages par un lien",
         "Ini_Sons.ini",
         "Chemin",
         "\\Lien\\",
         true,
         {"Le dossier des bruitages « Lien » (Ini_Sons.ini, section [Sons], clé Chemin) mène hors du dossier du jeu "
          "par un lien : le jeu ne le lit pas.",
          "sans bruitages."},
         false,
         true},
        {"musiques par un lien",
         "Ini_Musiques.ini",
         "Chemin",
         "\\Lien\\",
         true,
         {"Le dossier des musiques « Lien » (Ini_Musiques.ini, section [Musiques], clé Chemin) mène hors du dossier du "
          "jeu par un lien : le jeu ne le lit pas.",
          "sans musique."},
         true,
         false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Dossier dossier(false);
        DossierTemporaire dehors;
        if (c.lien) fs::create_directory_symlink(dehors.Chemin(), dossier.d.Chemin() / "Lien");
        std::string texte = dossier.d.Lire(c.fichier), sortie;
        std::istringstream lignes(texte);
        for (std::string l; std::getline(lignes, l);)
            sortie += (l.rfind(std::string(c.cle) + "=", 0) == 0 ? std::string(c.cle) + "=" + c.valeur : l) + "\n";
        dossier.d.Ecrire(c.fichier, sortie);
        GuetDossier guet(dehors.Chemin());
        Programme prog(dossier);
        ASSERT_TRUE(prog.p.Main());
        ASSERT_EQ(prog.dialogues.erreurs.size(), 1u);
        for (const std::string& attendu : c.attendus)
            EXPECT_NE(prog.dialogues.erreurs[0].find(attendu), std::string::npos) << prog.dialogues.erreurs[0];
        EXPECT_EQ(prog.p.Son != nullptr, c.son);
        EXPECT_EQ(prog.p.Musique != nullptr, c.musique);
        prog.F().MenuPartieQuitter->trigger();
        EXPECT_EQ(guet.Evenements(), std::vector<std::string>{});
    }
}
