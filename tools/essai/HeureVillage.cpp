// An hour of a village at the top speed, watched in the real window: the
// whole program started on a scratch copy of a game folder and driven as a
// player drives it, with mouse clicks and keys only (the options window's
// speed slider to its highest value, the setup window's custom world at its
// middle size, "Commencer"), then left to run for an hour of game. Every
// period it saves a picture of the engine window and prints a line: game
// time, real time, ticks per real second, frames per real second, the
// processor's share, what the villagers are doing, and the harvest and
// trade since the last line. It ends on a summary, and exits with 1 when
// the hour was not reached or when, in some period, no villager walked,
// harvested or traded.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" ./build/essai_heure_village IMAGES
//            [--minutes 60] [--periode 10] [--dossier GAME_FOLDER] [--vider FILE]...
//
// IMAGES is the folder that receives the pictures (heure-010.png ...).
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "engine/ClsMoteur.h"
#include "engine/ModMain.h"
#include "platform/Chemins.h"
#include "platform/DialoguesConsole.h"
#include "platform/ModVisionneurs.h"
#include "platform/qt/WidgetEcran.h"
#include "tools/essai/Conduite.h"
#include "tools/mesure/Options.h"
#include "windows/ApplicationJeu.h"
#include "windows/Demarrage.h"
#include "windows/FenetreMoteur.h"
#include "windows/FrmMoteur2D.h"
#include "windows/FrmParam.h"
#include "windows/MDIFrmMain.h"

namespace fs = std::filesystem;

namespace {

// The game's own pace: a second of game is 20 ticks at the normal speed.
constexpr double TicksParSeconde = 20.0;

struct Reglages {
    fs::path Images;
    fs::path Dossier = MORVAINE_GAME_DIR;
    double Minutes = 60;
    double Periode = 10;
    // Settings files emptied in the scratch copy before the start: the
    // hour played on what a damaged file leaves (--vider Ini_Jeu.ini).
    std::vector<std::string> Vider;
};


// The desktop's programs are not started: what the game asks to open is
// printed (the statistics page at the end of the game, for one).
class LanceurNote : public LanceurExterne {
public:
    bool Ouvrir_Fichier_Texte(const std::string& Chemin) override { return Noter(Chemin); }
    bool Ouvrir_Dossier(const std::string& Chemin) override { return Noter(Chemin); }
    bool Ouvrir_Page(const std::string& Adresse) override { return Noter(Adresse); }

private:
    static bool Noter(const std::string& Chemin) {
        std::cerr << "à ouvrir : " << Chemin << std::endl;
        return true;
    }
};

// The processor time of this process, in seconds.
double Processeur() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

double Maintenant() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}


// One period as it ends: the engine's counters and the clocks at its
// start, and what was seen during it.
struct Periode {
    std::int32_t Tours = 0, Trames = 0;
    double Reel = 0, Processeur = 0;
    ActivitesMonde Activites;
    bool Marche = false;  // a villager was seen walking
};

struct Bilan {
    int Periodes = 0, Manques = 0;
    double TicksMin = 1e9, TicksSomme = 0;
    std::int32_t Tours = 0;
    bool Heure = false;
    std::vector<std::string> Photos;
};

// Each fief as the engine holds it: its people, its characters alive over
// all (villagers and heroes, monsters for a horde), its houses finished
// and being built, and its castle's life.
std::string Fiefs(const ModMain& M) {
    std::string s = "      fiefs :";
    for (std::size_t f = 0; f < M.Fiefs.size(); ++f) {
        int vivants = 0, tous = 0, maisons = 0, chantiers = 0;
        for (std::size_t i = 0; i < M.Persos.size(); ++i) {
            const ClsJeuPerso& p = M.Persos[i];
            if (p.Equipe != static_cast<std::int32_t>(f) || p.Invocation()) continue;
            ++tous;
            vivants += p.Vivant();
            if (i < M.Maisons.size() && M.Maisons[i].Visible()) ++(M.Maisons[i].Acheve ? maisons : chantiers);
        }
        const ClsJeuBatiment* chateau = f < M.Chateaux.size() ? &M.Chateaux[f] : nullptr;
        s += " (" + std::to_string(M.Fiefs[f].Camp) + ") " + M.Parametres.Peuples_Nom(M.Fiefs[f].Peuple) + " " +
             std::to_string(vivants) + "/" + std::to_string(tous) + " maisons " + std::to_string(maisons) +
             " chantiers " + std::to_string(chantiers);
        if (chateau && chateau->MaxVie > 0)
            s += " château " + std::to_string(static_cast<int>(100 * chateau->Vie / chateau->MaxVie)) + " %";
        s += f + 1 < M.Fiefs.size() ? "," : "";
    }
    return s;
}

// Watches the running game from Qt's event loop, which the engine's loop
// pumps: a line and a picture at the end of each period, the game ended
// by Escape once the hour is played.
class Veille {
public:
    Veille(Demarrage& p, const Reglages& R) : p_(p), R_(R) {
        toursParPeriode_ = static_cast<std::int32_t>(R.Periode * 60 * TicksParSeconde);
        periodes_ = std::max(1, static_cast<int>(R.Minutes / R.Periode + 0.5));
    }

    // Clicks "Commencer" and returns when the game is over.
    Bilan Jouer() {
        QTimer sonde;
        QObject::connect(&sonde, &QTimer::timeout, [this] { Sonder(); });
        sonde.start(10);
        // A game far slower than its speed ends anyway: three times the
        // hour's ticks at the speed, and the start.
        const double limite = periodes_ * toursParPeriode_ / std::max<double>(1, p_.Jeu->Definir_Vitesse()) * 3 + 120;
        QTimer garde;
        garde.setSingleShot(true);
        QObject::connect(&garde, &QTimer::timeout, [this] {
            std::cerr << "Temps dépassé : la partie est arrêtée." << std::endl;
            if (p_.FenetrePrincipale->Partie()) p_.Jeu_Monde->FinPartie = true;
        });
        garde.start(static_cast<int>(limite * 1000));
        QTest::mouseClick(p_.FenetrePrincipale->Param()->CmdCommencer, Qt::LeftButton);
        sonde.stop();
        garde.stop();
        return bilan_;
    }

private:
    void Sonder() {
        FrmMoteur2D* partie = p_.FenetrePrincipale->Partie();
        if (!partie || p_.Jeu_Monde->FinPartie) return;
        const ClsMoteur& m = partie->Moteur();
        if (m.CompteurTours < 1) return;
        if (!commence_) {
            commence_ = true;
            debutReel_ = Maintenant();
            debut_ = Instant(m);
        }
        if (conduite::Releve(*p_.Jeu_Monde).Marche > 0) debut_.Marche = true;
        if (n_ < periodes_ && m.CompteurTours >= (n_ + 1) * toursParPeriode_) {
            Fin_Periode(*partie);
            ++n_;
        }
        if (n_ >= periodes_ && !fin_) {
            fin_ = true;
            bilan_.Heure = true;
            WidgetEcran* zone = partie->Fenetre().Ecran();
            zone->setFocus();
            QTest::keyClick(zone, Qt::Key_Escape);
        }
    }

    Periode Instant(const ClsMoteur& m) const {
        Periode d;
        d.Tours = m.CompteurTours;
        d.Trames = m.CompteurTrames;
        d.Reel = Maintenant();
        d.Processeur = Processeur();
        d.Activites = p_.Jeu_Monde->Activites;
        return d;
    }

    // The picture of the engine window as the screen shows it (the
    // widget's own drawing where the platform grabs no screen).
    std::string Photographier(FenetreMoteur& fenetre, int minutes) const {
        char nom[32];
        std::snprintf(nom, sizeof nom, "heure-%03d.png", minutes);
        const fs::path chemin = R_.Images / nom;
        QPixmap image = fenetre.screen()->grabWindow(fenetre.winId());
        if (image.isNull() || image.toImage().allGray()) image = fenetre.grab();
        image.save(QString::fromStdString(chemin.string()));
        return chemin.string();
    }

    void Fin_Periode(FrmMoteur2D& partie) {
        const ClsMoteur& m = partie.Moteur();
        const Periode fin = Instant(m);
        const conduite::Etat e = conduite::Releve(*p_.Jeu_Monde);
        const double reel = std::max(1e-6, fin.Reel - debut_.Reel);
        const double tps = (fin.Tours - debut_.Tours) / reel;
        const double recolte = fin.Activites.Recolte - debut_.Activites.Recolte;
        const std::int64_t echanges = conduite::Echanges(fin.Activites) - conduite::Echanges(debut_.Activites);
        const double argent = fin.Activites.ArgentEchange - debut_.Activites.ArgentEchange;
        const int minutes = static_cast<int>(fin.Tours / TicksParSeconde / 60 + 0.5);
        const double total = fin.Reel - debutReel_;
        std::printf(
            "%3d min de jeu  réel %2d min %02d s  tours/s %5.1f  images/s %4.1f  processeur %3.0f %%  "
            "villageois : marchent %2d, récoltent %2d, bâtissent/produisent %2d, achètent/vendent %2d, "
            "inactifs %2d, autres %2d, morts %2d  récolte +%.0f  échanges +%lld (argent %.0f)\n",
            minutes, static_cast<int>(total) / 60, static_cast<int>(total) % 60, tps,
            (fin.Trames - debut_.Trames) / reel, 100 * (fin.Processeur - debut_.Processeur) / reel, e.Marche, e.Recolte,
            e.Travail, e.Commerce, e.Inactifs, e.Autres, e.Morts, recolte, static_cast<long long>(echanges), argent);
        std::printf("%s\n", Fiefs(*p_.Jeu_Monde).c_str());
        std::fflush(stdout);
        bilan_.Photos.push_back(Photographier(partie.Fenetre(), minutes));
        ++bilan_.Periodes;
        if (!debut_.Marche || !(recolte > 0) || echanges <= 0 || fin.Trames == debut_.Trames) ++bilan_.Manques;
        bilan_.TicksMin = std::min(bilan_.TicksMin, tps);
        bilan_.TicksSomme += tps;
        bilan_.Tours = fin.Tours;
        debut_ = fin;
    }

    Demarrage& p_;
    const Reglages& R_;
    std::int32_t toursParPeriode_ = 0;
    int periodes_ = 0, n_ = 0;
    bool commence_ = false, fin_ = false;
    double debutReel_ = 0;
    Periode debut_;
    Bilan bilan_;
};

Reglages Lire_Reglages(int argc, char** argv) {
    Reglages R;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--minutes") R.Minutes = std::max(1.0, std::atof(Valeur_Option(argc, argv, i).c_str()));
        else if (a == "--periode") R.Periode = std::max(1.0, std::atof(Valeur_Option(argc, argv, i).c_str()));
        else if (a == "--dossier") R.Dossier = Valeur_Option(argc, argv, i);
        else if (a == "--vider") R.Vider.push_back(Valeur_Option(argc, argv, i));
        else if (!a.empty() && a[0] != '-' && R.Images.empty()) R.Images = a;
        else {
            std::fprintf(stderr, "Option inconnue : %s\n", a.c_str());
            std::exit(2);
        }
    }
    if (R.Images.empty()) {
        std::fprintf(stderr,
                     "Usage : essai_heure_village DOSSIER_IMAGES [--minutes 60] [--periode 10] [--dossier JEU] "
                     "[--vider FICHIER]...\n");
        std::exit(2);
    }
    return R;
}

// The summary; true when the hour was played with walking, harvest and
// trade in every period.
bool Resumer(const Bilan& b, const Reglages& R, int erreurs) {
    std::printf("\nBilan : %d tours (%.0f min de jeu), %s ; tours/s moyen %.1f, au plus bas %.1f\n", b.Tours,
                b.Tours / TicksParSeconde / 60, b.Heure ? "durée atteinte" : "DURÉE NON ATTEINTE",
                b.Periodes > 0 ? b.TicksSomme / b.Periodes : 0.0, b.Periodes > 0 ? b.TicksMin : 0.0);
    std::printf("  périodes sans marche, récolte, échange ou image : %d sur %d\n", b.Manques, b.Periodes);
    std::printf("  messages d'erreur : %d\n  images dans %s\n", erreurs, R.Images.string().c_str());
    return b.Heure && b.Manques == 0 && b.Periodes > 0;
}

}  // namespace

int main(int argc, char** argv) {
    ApplicationJeu app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    const Reglages R = Lire_Reglages(argc, argv);
    fs::create_directories(R.Images);
    // A scratch copy: the settings the run changes stay out of the folder.
    QTemporaryDir brouillon;
    const fs::path dossier = fs::path(brouillon.path().toStdString()) / "jeu";
    fs::copy(R.Dossier, dossier, fs::copy_options::recursive);
    for (const std::string& nom : R.Vider) {
        if (!NomFichierSur(nom)) {
            std::fprintf(stderr, "--vider : « %s » n'est pas un fichier du dossier du jeu.\n", nom.c_str());
            return 2;
        }
        std::ofstream(dossier / nom, std::ios::trunc);
    }
    DialoguesConsole dialogues("réponse");
    LanceurNote lanceur;
    Demarrage p(dossier, &dialogues, &lanceur);
    if (!p.Main()) return 2;
    std::string compte;
    const bool pret = conduite::Vitesse_Au_Plus(p, compte);
    std::cout << compte << std::endl;
    if (!pret || !conduite::Monde_Moyen(*p.FenetrePrincipale->Param(), compte)) {
        std::cerr << compte << std::endl;
        return 2;
    }
    std::cout << compte << std::endl;
    Veille veille(p, R);
    const Bilan b = veille.Jouer();
    // Back at the setup window, the game's statistics page is shown, then
    // asked for again from the menu "?" as a player would.
    const bool revenue = QTest::qWaitFor([&] { return p.FenetrePrincipale->NombreParties() > 0; }, 10000);
    if (!revenue) std::cerr << "La fenêtre de départ ne compte toujours aucune partie jouée." << std::endl;
    std::cout << "Menu ? > Statistiques" << std::endl;
    p.FenetrePrincipale->MenuAideStastistiques->trigger();
    const bool bon = Resumer(b, R, dialogues.Erreurs);
    p.FenetrePrincipale->MenuPartieQuitter->trigger();
    return bon && revenue ? 0 : 1;
}
