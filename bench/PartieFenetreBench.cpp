// What the player waits for and what a game costs, in the real engine
// window at 1280 x 1024: from the start of a game ("Commencer") to its
// first frame on the screen, with the loading pictures shown on the way;
// then the processor a running game takes (the mouse still, then moving all
// the time, so that every frame shows something new: the frames painted
// and their intervals), and a paused one, and the resident memory. Goals:
// the first frame of a 48 x 48 world under 0.4 s and of the largest world
// (160 x 160, 8 fiefs of 20 villagers) under 1 s on a quiet machine, the
// loading screen presented a few dozen times at most; a running small game
// under 15 % of one core and a paused one under 5 %; the largest world
// under 160 MB.
//
// The window's inside is 1278 x 1003, a few pixels short of the picture,
// as on a 1280 x 1024 desktop with a window frame and a panel
// (MORVAINE_BENCH_PARTIE_FENETRE=1280x1024 shows it 1:1). Each game runs
// in a fresh process: this program started again in a helper mode
// (MORVAINE_BENCH_PARTIE), which plays the one game and writes its figures
// into a file. MORVAINE_BENCH_AVANT may name another build's benchmark
// program (the one before a change, with this file in it): its games are
// played in the same turns, for a before/after in one run;
// MORVAINE_BENCH_PARTIE_TOURS sets the turns (3). Processor times are the
// whole process's (every thread), so that a busy machine does not hide
// them; the machine's load is reported beside them.
// Under Xvfb: xvfb-run -a -s "-screen 0 1280x1024x24" ./morvaine_bench
//   --benchmark_filter=PartieFenetre (one line); without a display the
// helper uses the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "ProcessusMesure.h"
#include "display/ClsPerEcran.h"
#include "engine/ClsJeu.h"
#include "engine/ModMain.h"
#include "platform/Graphique.h"
#include "platform/qt/EntreesQt.h"
#include "platform/qt/ImagesQt.h"
#include "platform/qt/WidgetEcran.h"
#include "windows/ApplicationJeu.h"
#include "windows/FrmMoteur2D.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* VariableMode = "MORVAINE_BENCH_PARTIE";
constexpr const char* VariableSortie = "MORVAINE_BENCH_PARTIE_SORTIE";
constexpr const char* VariableFenetre = "MORVAINE_BENCH_PARTIE_FENETRE";
constexpr const char* VariableAvant = "MORVAINE_BENCH_AVANT";
constexpr const char* VariableTours = "MORVAINE_BENCH_PARTIE_TOURS";

// Seconds of the running and the paused game measured, after a settling
// second each.
constexpr double Installation = 1.0, Mesure = 4.0;

double Processeur_s() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double Horloge_s() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A line of /proc/self/status, in MB.
double Statut_Mo(const std::string& Cle) {
    std::ifstream f("/proc/self/status");
    std::string ligne;
    while (std::getline(f, ligne))
        if (ligne.rfind(Cle + ":", 0) == 0) return std::stod(ligne.substr(Cle.size() + 1)) / 1024.0;
    return 0.0;
}

ChoixPartie Choix(const std::string& Mode) {
    ChoixPartie c;
    const bool grand = Mode == "grand";
    // The setup window's figures: its default world, and its largest.
    c.LargeurCarte = c.HauteurCarte = grand ? 160 : 48;
    c.NombreRessources = grand ? 400 : 30;
    const int fiefs = grand ? 8 : 3, villageois = grand ? 20 : 5;
    for (int f = 0; f < fiefs; ++f) c.Fiefs.push_back({f, static_cast<std::int16_t>(f % 3), villageois});
    return c;
}

double Quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

// Follows the drawing area's paints: the first game frame, the loading
// pictures before it, and the frames of each phase.
class Observateur : public QObject {
public:
    Observateur(FrmMoteur2D& frm) : frm_(frm) {}
    std::vector<double> Peintures;  // clock times of the paints
    int Chargement = 0;
    double Premiere = 0.0, PremiereProcesseur = 0.0;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            const double t = Horloge_s();
            if (Premiere == 0.0 && frm_.Moteur().CompteurTrames >= 1) {
                Premiere = t;
                PremiereProcesseur = Processeur_s();
            }
            if (Premiere == 0.0) ++Chargement;
            Peintures.push_back(t);
        }
        return QObject::eventFilter(objet, e);
    }

private:
    FrmMoteur2D& frm_;
};

// ---- The helper mode: one game in this fresh process ----

void EnfantPartie(benchmark::State& state) {
    const std::string mode = std::getenv(VariableMode);
    std::ofstream sortie(std::getenv(VariableSortie));
    int largeur = 1278, hauteur = 1003;
    if (const char* f = std::getenv(VariableFenetre); f && std::sscanf(f, "%dx%d", &largeur, &hauteur) != 2)
        largeur = 1278, hauteur = 1003;
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int argc = 1;
    char nom[] = "morvaine_bench";
    char* argv[] = {nom, nullptr};
    ApplicationJeu app(argc, argv);

    // A copy of the game folder, shown at 1280 x 1024 in a window.
    std::random_device rd;
    const fs::path dossierJeu = fs::temp_directory_path() / ("morvaine-bench-partie-" + std::to_string(rd()));
    fs::copy(fs::path(MORVAINE_GAME_DIR), dossierJeu, fs::copy_options::recursive);
    std::ofstream(dossierJeu / "Ini_Ecran.ini")
        << "[Ecran]\nModeFenetre=1\nNombreResolution=1\nResolution=1\n\n[Resolution_1]\nLargeur=1280\nHauteur=1024\n";
    {
        DossierJeu dossier(dossierJeu);
        ModMain Main(dossier);
        Main.Charger_Parametres();
        Main.SavPerso.Charger_Parametres_SavPerso();
        ClsJeu Jeu(dossier);
        ClsPerEcran ecran(dossier);
        DecodeurImageQt decodeur;
        Graphique dd(dossier, decodeur, CreerGlyphesQt());
        FrmMoteur2D frm(Main, Jeu, ecran, dd);
        frm.Entrees().Definir_Recentrer(false);
        Observateur obs(frm);
        frm.Fenetre().Ecran()->installEventFilter(&obs);

        // The phases, from the first frame on, each a settling second then
        // the measure: the game running with the mouse still, running with
        // the mouse moving all the time (every frame shows something new),
        // paused with the mouse still.
        struct Phase {
            const char* Nom;
            double Debut = 0, Fin = 0, Cpu0 = 0, Cpu1 = 0;
            std::int32_t Tours0 = 0, Tours1 = 0;
        };
        Phase phases[] = {{"marche"}, {"souris"}, {"pause"}};
        std::size_t enCours = 0;
        double debutPhase = 0, rss = 0;
        int pas = 0;
        // MORVAINE_BENCH_PARTIE_IMAGES=<folder>: what the screen shows at
        // each loading picture and in each phase, for a look (the timings
        // are then not to be trusted).
        const char* images = std::getenv("MORVAINE_BENCH_PARTIE_IMAGES");
        int chargementVu = 0;
        auto photo = [&](const std::string& nom) {
            if (QScreen* e = QGuiApplication::primaryScreen())
                e->grabWindow(0).save(
                    QString::fromStdString((fs::path(images) / (mode + "-" + nom + ".png")).string()));
        };
        QTimer script;
        QObject::connect(&script, &QTimer::timeout, [&] {
            FenetreMoteur& f = frm.Fenetre();
            if (f.isVisible() && f.size() != QSize(largeur, hauteur)) f.setFixedSize(largeur, hauteur);
            if (images && obs.Premiere == 0.0 && obs.Chargement != chargementVu) {
                chargementVu = obs.Chargement;
                photo("chargement-" + std::to_string(chargementVu));
            }
            if (obs.Premiere == 0.0 || enCours == std::size(phases)) return;
            const double t = Horloge_s();
            Phase& p = phases[enCours];
            if (debutPhase == 0) debutPhase = obs.Premiere;
            if (std::string(p.Nom) == "souris") {
                // Back and forth across the middle of the map.
                QWidget* zone = frm.Fenetre().Ecran();
                const QPointF point(600 + 40 * ((++pas / 20) % 2 ? 20 - pas % 20 : pas % 20), 500);
                QMouseEvent e(QEvent::MouseMove, point, zone->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                              Qt::NoModifier);
                QApplication::sendEvent(zone, &e);
            }
            if (p.Debut == 0 && t >= debutPhase + Installation) {
                p.Debut = t;
                p.Cpu0 = Processeur_s();
                p.Tours0 = frm.Moteur().CompteurTours;
                if (images) photo(p.Nom);
            } else if (p.Debut != 0 && t >= p.Debut + Mesure) {
                p.Fin = t;
                p.Cpu1 = Processeur_s();
                p.Tours1 = frm.Moteur().CompteurTours;
                if (enCours == 0) rss = Statut_Mo("VmRSS");
                debutPhase = t;
                if (++enCours == std::size(phases)) Main.FinPartie = true;
                else if (std::string(phases[enCours].Nom) == "pause") frm.Moteur().Jeu.Pause = true;
            }
        });
        script.start(5);
        // Nothing must keep a broken game running for ever.
        QTimer::singleShot(300000, [&] { Main.FinPartie = true; });

        const double t0 = Horloge_s(), c0 = Processeur_s();
        for (auto _ : state) frm.MoteurJeu(Choix(mode));
        if (enCours != std::size(phases)) throw std::runtime_error("la partie n'a pas fini ses mesures");

        sortie << "premiere_ms " << (obs.Premiere - t0) * 1e3 << "\n"
               << "premiere_cpu_ms " << (obs.PremiereProcesseur - c0) * 1e3 << "\n"
               << "images_chargement " << obs.Chargement << "\n"
               << "rss_Mo " << rss << "\n"
               << "crete_Mo " << Statut_Mo("VmHWM") << "\n";
        for (const Phase& p : phases) {
            // The frames painted in the phase and their intervals.
            std::vector<double> intervalles;
            double avant = 0;
            int n = 0;
            for (double t : obs.Peintures) {
                if (t < p.Debut || t >= p.Fin) continue;
                if (avant != 0) intervalles.push_back((t - avant) * 1e3);
                avant = t;
                ++n;
            }
            const std::string nom = p.Nom;
            sortie << nom << "_cpu_pct " << 100.0 * (p.Cpu1 - p.Cpu0) / (p.Fin - p.Debut) << "\n"
                   << nom << "_images_s " << n / (p.Fin - p.Debut) << "\n"
                   << nom << "_tours_s " << (p.Tours1 - p.Tours0) / (p.Fin - p.Debut) << "\n"
                   << nom << "_intervalle_p50_ms " << Quantile(intervalles, 0.5) << "\n"
                   << nom << "_intervalle_p99_ms " << Quantile(intervalles, 0.99) << "\n";
        }
    }
    std::error_code ec;
    fs::remove_all(dossierJeu, ec);
}

// Registered only in the helper mode, so that a plain run never meets it.
const bool EnfantEnregistre = [] {
    if (std::getenv(VariableMode) != nullptr)
        benchmark::RegisterBenchmark("EnfantPartie", EnfantPartie)->Iterations(1)->Unit(benchmark::kSecond);
    return true;
}();

// ---- The parent: plays each game in a helper and reads its figures ----

std::map<std::string, double> Jouer_Partie(const std::string& Programme, const std::string& Mode) {
    MesureProcessus m;
    std::map<std::string, double> valeurs = Lancer_Enfant_Chiffres(Programme, "^EnfantPartie", VariableSortie,
                                                                   {std::string(VariableMode) + "=" + Mode}, &m);
    valeurs["processus_crete_Mo"] = m.Crete_Mio * 1.048576;
    return valeurs;
}

void PartieFenetre(benchmark::State& state, const std::string& Mode) {
    std::vector<std::pair<std::string, std::string>> programmes{{"apres", fs::read_symlink("/proc/self/exe").string()}};
    if (const char* avant = std::getenv(VariableAvant); avant && *avant) programmes.push_back({"avant", avant});
    const int tours = std::max(1, std::atoi(std::getenv(VariableTours) ? std::getenv(VariableTours) : "3"));
    std::map<std::string, std::vector<std::map<std::string, double>>> mesures;
    for (auto _ : state) {
        try {
            for (int t = 0; t < tours; ++t)
                for (const auto& [nom, chemin] : programmes) mesures[nom].push_back(Jouer_Partie(chemin, Mode));
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
        std::vector<double> v;
        for (const auto& m : mesures["apres"]) v.push_back(m.at("premiere_ms") / 1e3);
        state.SetIterationTime(Quantile(v, 0.5));
    }
    for (const auto& [nom, liste] : mesures)
        for (const auto& [cle, _] : liste.front()) {
            std::vector<double> v;
            for (const auto& m : liste) v.push_back(m.at(cle));
            state.counters[nom + "_" + cle + "_med"] = Quantile(v, 0.5);
            state.counters[nom + "_" + cle + "_min"] = *std::min_element(v.begin(), v.end());
        }
    if (mesures.count("avant"))
        for (const char* cle :
             {"premiere_ms", "premiere_cpu_ms", "marche_cpu_pct", "souris_cpu_pct", "pause_cpu_pct", "rss_Mo"})
            state.counters[std::string("apres/avant_") + cle] =
                state.counters["apres_" + std::string(cle) + "_med"].value /
                state.counters["avant_" + std::string(cle) + "_med"].value;
    state.counters["charge"] = Charge_Machine();
}

}  // namespace

BENCHMARK_CAPTURE(PartieFenetre, petit, std::string("petit"))->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(PartieFenetre, grand, std::string("grand"))->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
