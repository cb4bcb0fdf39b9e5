// The game folder as the program keeps it: one program at a time on it
// (a second one is told, in a box or without a display on its error
// output, and writes nothing; a killed one leaves no lock),
// settings that point out of it refused before anything is deleted or
// written there, a missing or damaged Ini_Partie.ini replaced by the
// shipped one with the damaged copy kept, and the end of a game putting
// each hero file and Ini_Partie.ini on disk once, whole.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QProcess>
#include <QProcessEnvironment>

#include <sys/inotify.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <map>

#include "engine/ModMain.h"
#include "platform/Texte.h"
#include "platform/VerrouDossier.h"
#include "tests/windows/ProgrammeEssai.h"
#include "windows/IniPartieLivre.h"

using namespace essai;
namespace fs = std::filesystem;

namespace {

constexpr const char* VarRole = "MORVAINE_ESSAI_VERROU";
constexpr const char* VarPret = "MORVAINE_ESSAI_PRET";


bool Contient(const std::vector<std::string>& textes, const std::string& morceau) {
    for (const std::string& t : textes)
        if (t.find(morceau) != std::string::npos) return true;
    return false;
}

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
        {"lien vers dehors", "CheminSavMonde=\\Lien\\\n", "CheminSavMonde"},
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
            Demarrage p(jeu, &dialogues, &lanceur);
            EXPECT_FALSE(p.Main());
        }
        EXPECT_EQ(Contenus(victime), appats);
        ASSERT_EQ(dialogues.erreurs.size(), 1u);
        EXPECT_NE(dialogues.erreurs[0].find("Ini_SavMonde.ini"), std::string::npos) << dialogues.erreurs[0];
        EXPECT_NE(dialogues.erreurs[0].find("clé " + c.cle + " : "), std::string::npos) << dialogues.erreurs[0];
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
        {"tronqué", std::string(IniPartieLivre().substr(0, 600)), "Ini_Partie.ini : section [Monde], clé "},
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
        EXPECT_EQ(dossier.d.Lire("Ini_Partie.ini"), std::string(IniPartieLivre()));
        EXPECT_GT(prog.P().ComboTaille->count(), 1);
        EXPECT_TRUE(prog.P().CmdCommencer->isEnabled());
        prog.F().MenuPartieQuitter->trigger();
    }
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
        if (fichier.ends_with(".per") || fichier.ends_with(".ini")) EXPECT_LE(n, 1) << fichier;
    EXPECT_EQ(ecritsSurPlace, std::vector<std::string>{});
    prog.F().MenuPartieQuitter->trigger();
}
