// Network games of the whole program, as players run it over the internet:
// two or three programs (this benchmark started again once per machine,
// each the program as main starts it, with its windows, its own game
// folder and its own session), driven through the setup window: the host
// opens the session, the others list it and join, the host's "Commencer"
// starts the game on every machine. Each client reaches the host through a
// relay on 127.0.0.1 that holds every datagram d each way (jitter 10 % of
// d) and loses a share of them. For MORVAINE_BENCH_DUREE_PROGRAMMES
// seconds of game (30 by default; 40 with a stop) each machine's player
// clicks the map every two seconds, with the mouse, in the game's window.
// Reported for each machine N: its ticks a second as a share of the
// game's speed (vitesse_pct_N) and the processor its process took
// (cpu_pct_N); over all of them: the slowest share (vitesse_pct_min), the
// longest time from a click to its character's new destination on the
// machine that clicked (clic_max_ms) and their mean (clic_moyen_ms). Goal
// at 100 ms each way with 1 % lost (ms:100/perte_pour_mille:10/joueurs:3):
// vitesse_pct_min of at least 95. With ReseauProgrammesArret, the first
// client stops dead for 5 s (nothing read, sent nor drawn) 8 s into the
// game; clic_apres_retour_max_ms is the slowest click given from 10 s after
// its return, on any machine, and clic_retour_max_ms the slowest given in
// the 10 s before. Goal at 50 ms each way with 1 % lost: under
// 500 ms. Not in the suite: run by hand, with no screen or under Xvfb,
//   QT_QPA_PLATFORM=offscreen ./build/morvaine_bench --benchmark_filter=ReseauProgrammes
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bench/ProcessusMesure.h"
#include "bench/ReseauOutils.h"
#include "characters/ClsJeuPerso.h"
#include "engine/ClsJeu.h"
#include "engine/ClsMoteur.h"
#include "engine/ModMain.h"
#include "network/ClsComReseau.h"
#include "network/PartieReseau.h"
#include "platform/Dialogues.h"
#include "platform/DossierJeu.h"
#include "platform/ModVisionneurs.h"
#include "platform/qt/WidgetEcran.h"
#include "tests/network/RelaisUDP.h"
#include "windows/ApplicationJeu.h"
#include "windows/Demarrage.h"
#include "windows/FenetreMoteur.h"
#include "windows/FrmMoteur2D.h"
#include "windows/FrmParam.h"
#include "windows/MDIFrmMain.h"

namespace {

namespace fs = std::filesystem;
using Horloge = std::chrono::steady_clock;

constexpr const char* VariableSortie = "MORVAINE_PROGRAMMES_SORTIE";

std::string Env(const char* nom, const char* defaut = "") {
    const char* v = std::getenv(nom);
    return v ? v : defaut;
}

double Secondes(Horloge::time_point a, Horloge::time_point b) { return std::chrono::duration<double>(b - a).count(); }

long long Maintenant_ms() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Horloge::now().time_since_epoch()).count();
}

// Nobody answers the program's questions: a benchmark has no player at
// the desk. An error box ends the measure with its text.
class DialoguesMuets : public Dialogues {
public:
    void Message(const std::string& Texte, const std::string&, Icone icone) override {
        if (icone == Icone::Critique) Erreurs.push_back(Texte);
    }
    bool Confirmer(const std::string&, const std::string&) override { return true; }
    bool Question(const std::string&, const std::string&) override { return true; }
    Reponse QuestionAnnulable(const std::string&, const std::string&) override { return Reponse::Oui; }
    std::optional<std::string> Saisie(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::vector<std::string> Erreurs;
};

class LanceurMuet : public LanceurExterne {
public:
    bool Ouvrir_Fichier_Texte(const std::string&) override { return false; }
    bool Ouvrir_Dossier(const std::string&) override { return false; }
    bool Ouvrir_Page(const std::string&) override { return false; }
};

// Lets the program's events run until the condition holds; false after
// ms milliseconds.
bool Attendre(const std::function<bool()>& fait, int ms) {
    QElapsedTimer t;
    t.start();
    while (!fait()) {
        if (t.elapsed() > ms) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The player of one machine during the game: a click on the map every two
// seconds, each timed until its character heads for a new destination;
// the ticks played over the measure.
struct Joueur {
    Demarrage& p;
    bool hote, arreteIci;
    double duree, arretS;
    fs::path echanges;
    std::string nom;
    std::optional<Horloge::time_point> debut, reprise, clic;
    Horloge::time_point derniereLecture = Horloge::now();
    std::int32_t tours0 = -1, tours1 = -1;
    Horloge::time_point t0, t1;
    std::pair<std::int32_t, std::int32_t> avant{0, 0};
    std::vector<double> clics, clicsApres, clicsRetour;
    bool arrete = false, fini = false;
    int n = 0;
    std::int32_t trameVisee = -10;
    std::optional<QPoint> pointeur;
    QTimer veille;

    Joueur(Demarrage& d, bool h, double du, double a, fs::path e, std::string no)
        : p(d),
          hote(h),
          arreteIci(a > 0 && no == "Joueur2"),
          duree(du),
          arretS(a),
          echanges(std::move(e)),
          nom(std::move(no)) {
        QObject::connect(&veille, &QTimer::timeout, [this] { Observer(); });
        veille.start(2);
    }

    ClsJeuPerso& Perso() { return p.Jeu_Monde->Persos[static_cast<std::size_t>(p.Jeu_Monde->NoPersoJoueur())]; }

    void Observer() {
        FrmMoteur2D* m = p.FenetrePrincipale->Partie();
        if (!m || !m->Moteur().PartieLancee || !m->Moteur().Reseau || p.Jeu_Monde->FinPartie) return;
        ClsMoteur& M = m->Moteur();
        const auto maintenant = Horloge::now();
        if (!debut) {
            debut = maintenant;
            // The player clicks into the game's window first: the mouse is
            // the game's once it has the focus.
            m->Fenetre().activateWindow();
            m->Fenetre().Ecran()->setFocus();
        }
        // The first seconds settle the link and let the others load.
        const auto mesure = *debut + std::chrono::seconds(3);
        const auto fin = *debut + std::chrono::duration<double>(duree);
        if (arreteIci && !arrete && maintenant >= *debut + std::chrono::seconds(8)) {
            // Stopped dead: nothing read, sent nor drawn meanwhile.
            arrete = true;
            std::this_thread::sleep_for(std::chrono::duration<double>(arretS));
            std::ofstream(echanges / "reprise") << Maintenant_ms();
        }
        if (arretS > 0 && !reprise && maintenant - derniereLecture > std::chrono::milliseconds(100)) {
            derniereLecture = maintenant;
            long long ms = 0;
            if (std::ifstream in(echanges / "reprise"); in >> ms)
                reprise = Horloge::time_point(std::chrono::milliseconds(ms));
        }
        if (maintenant >= mesure && tours0 < 0) {
            tours0 = M.CompteurTours;
            t0 = maintenant;
        }
        if (maintenant >= fin && tours1 < 0) {
            tours1 = M.CompteurTours;
            t1 = maintenant;
            std::ofstream(echanges / (nom + ".fini")) << 1;
        }
        if (clic) {
            const ClsJeuPerso& c = Perso();
            if (std::make_pair(c.DestinationX, c.DestinationY) != avant) {
                clics.push_back(Secondes(*clic, maintenant) * 1000);
                if (reprise && *clic >= *reprise + std::chrono::seconds(10)) clicsApres.push_back(clics.back());
                else if (reprise && *clic >= *reprise) clicsRetour.push_back(clics.back());
                clic.reset();
            } else if (Secondes(*clic, maintenant) > 10) {
                // A click that never acted counts as its wait so far.
                clics.push_back(Secondes(*clic, maintenant) * 1000);
                clic.reset();
            }
        }
        if (!clic && tours1 < 0 && maintenant >= mesure &&
            Secondes(mesure, maintenant) > 2.0 * static_cast<double>(clics.size()))
            Viser(*m);
        // The host ends the game once every machine has played its time.
        if (hote && tours1 >= 0 && !fini) {
            bool tous = true;
            for (int i = 2; i <= p.Reseau->NombreJoueursConnectes; ++i)
                tous = tous && fs::exists(echanges / ("Joueur" + std::to_string(i) + ".fini"));
            if (tous) {
                fini = true;
                p.Jeu_Monde->FinPartie = true;
            }
        }
    }

    // The game's cursor follows the pointer's moves, not where it is (the
    // pointer is put back in the middle once it strays): the player moves
    // it onto the map point, a step a frame, then clicks there. The points
    // lie around the middle of the view, each far from the one before.
    void Viser(FrmMoteur2D& m) {
        static const QPoint Points[] = {{300, 220}, {500, 260}, {360, 330}, {460, 200}};
        ClsMoteur& M = m.Moteur();
        if (M.CompteurTrames < trameVisee + 2) return;  // the last move not taken in yet
        QWidget* zone = m.Fenetre().Ecran();
        if (!zone->hasFocus()) {
            m.Fenetre().activateWindow();
            zone->setFocus();
            pointeur.reset();
            return;
        }
        const QPoint centre(zone->width() / 2, zone->height() / 2);
        if (!pointeur) {
            // From the middle, where the pointer is put back.
            Bouger(*zone, centre, centre);
            trameVisee = M.CompteurTrames;
            return;
        }
        const QPoint cible = Points[n % 4];
        const int dx = cible.x() - static_cast<int>(M.Joueurs[0].SourisX),
                  dy = cible.y() - static_cast<int>(M.Joueurs[0].SourisY);
        if (std::abs(dx) > 2 || std::abs(dy) > 2) {
            const QPoint pas(std::clamp(dx, -60, 60), std::clamp(dy, -60, 60));
            Bouger(*zone, *pointeur + pas, centre);
            trameVisee = M.CompteurTrames;
            return;
        }
        ++n;
        const ClsJeuPerso& c = Perso();
        avant = {c.DestinationX, c.DestinationY};
        clic = Horloge::now();
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(t, QPointF(*pointeur), zone->mapToGlobal(QPointF(*pointeur)), Qt::LeftButton,
                          t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(zone, &e);
        }
    }

    // The pointer to p; where the game then takes it to be (the middle,
    // once it strayed a quarter of the view from it).
    void Bouger(QWidget& zone, QPoint p, QPoint centre) {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), zone.mapToGlobal(QPointF(p)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(&zone, &e);
        const int marge = std::max(8, std::min(zone.width(), zone.height()) / 4);
        const QPoint ecart = p - centre;
        pointeur = std::abs(ecart.x()) > marge || std::abs(ecart.y()) > marge ? centre : p;
    }
};

// One machine: the program as main starts it, in the folder MORVAINE_DIR
// names; it hosts or joins, plays, writes its figures and quits.
void Programme_Machine(benchmark::State& state) {
    for (auto _ : state) {
        const bool hote = Env("MORVAINE_PROGRAMMES_ROLE") == "hote";
        const int joueurs = std::stoi(Env("MORVAINE_PROGRAMMES_JOUEURS", "3"));
        const fs::path echanges = Env("MORVAINE_PROGRAMMES_ECHANGES");
        const std::string nom = Env("MORVAINE_PROGRAMMES_NOM");
        int argc = 1;
        char programme[] = "morvaine";
        char* argv[] = {programme, nullptr};
        ApplicationJeu app(argc, argv);
        DialoguesMuets dialogues;
        LanceurMuet lanceur;
        Demarrage p(DossierJeu::Trouver(), &dialogues, &lanceur);
        auto erreur = [&](const std::string& quoi) {
            std::string t = quoi;
            for (const std::string& e : dialogues.Erreurs) t += " ; " + e;
            state.SkipWithError(t.c_str());
        };
        if (!p.Main() ||
            !Attendre([&] { return p.FenetrePrincipale->Param() && p.FenetrePrincipale->Param()->isVisible(); },
                      30000)) {
            erreur("le programme ne démarre pas");
            return;
        }
        FrmParam& P = *p.FenetrePrincipale->Param();
        P.TabStripMonde->setCurrentIndex(0);
        if (hote) {
            P.Reseau->SliderNombreJoueurs->setValue(joueurs);
            P.Reseau->CmdCreerServeur->click();
            if (!p.Reseau->Reseau_Serveur) {
                erreur("pas de session : " + p.Reseau->DerniereErreur);
                return;
            }
            if (!Attendre([&] { return p.Reseau->NombreJoueursConnectes == joueurs; }, 120000)) {
                erreur("les autres ne sont pas venus");
                return;
            }
        } else {
            const bool liste = Attendre(
                [&] {
                    P.Reseau->CmdRafraichirParties->click();
                    return P.Reseau->LstParties->count() == 1;
                },
                60000);
            if (liste) {
                P.Reseau->LstParties->setCurrentRow(0);
                P.Reseau->CmdConnecter->click();
            }
            if (!liste || !p.Reseau->Reseau_Client) {
                erreur("pas joint : " + p.Reseau->DerniereErreur);
                return;
            }
        }
        const double arretS = std::stod(Env("MORVAINE_PROGRAMMES_ARRET_S", "0"));
        Joueur j(p, hote, std::stod(Env("MORVAINE_PROGRAMMES_DUREE", "30")), arretS, echanges, nom);
        // The host's click starts the game here and on the others (from
        // their setup window's poll); it runs inside that event.
        if (hote) P.CmdCommencer->click();
        else Attendre([&] { return j.debut && !p.FenetrePrincipale->Partie(); }, 600000);
        if (j.tours1 < 0) {
            erreur("la partie n'a pas duré");
            return;
        }
        const double secondes = Secondes(j.t0, j.t1);
        const double tps = (j.tours1 - j.tours0) / secondes;
        std::ofstream o(Env(VariableSortie));
        o << "tours_par_s " << tps << "\nvitesse " << p.Jeu->Definir_Vitesse() << "\nclic_max_ms "
          << Centile(j.clics, 1.0) << "\nclics " << j.clics.size() << "\n";
        double moyenne = 0;
        for (double c : j.clics) moyenne += c / static_cast<double>(j.clics.size());
        o << "clic_moyen_ms " << moyenne << "\n";
        if (arretS > 0)
            o << "clic_apres_retour_max_ms " << Centile(j.clicsApres, 1.0) << "\nclics_apres_retour "
              << j.clicsApres.size() << "\nclic_retour_max_ms " << Centile(j.clicsRetour, 1.0) << "\n";
        // The host leaves last: its session's end would end the others'.
        if (hote)
            Attendre(
                [&] {
                    for (int i = 2; i <= joueurs; ++i)
                        if (!fs::exists(echanges / ("Joueur" + std::to_string(i) + ".parti"))) return false;
                    return true;
                },
                30000);
        else std::ofstream(echanges / (nom + ".parti")) << 1;
    }
}

const bool MachineEnregistree = [] {
    if (std::getenv(VariableSortie) != nullptr)
        benchmark::RegisterBenchmark("ProgrammeMachine", Programme_Machine)->Iterations(1)->Unit(benchmark::kSecond);
    return true;
}();

// A game folder for one machine: the one the build assembled, its player
// and where the session is, in an 800 x 600 window.
fs::path Dossier_Machine(const fs::path& racine, int i, std::uint16_t port) {
    const fs::path d = racine / ("machine" + std::to_string(i));
    fs::copy(fs::path(MORVAINE_GAME_DIR), d, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::ofstream(d / "Ini_Reseau.ini") << "[Reseau]\nServiceProvider=1\nNomJoueur=Joueur" << i
                                        << "\nNomSession=Mesure\nNombreJoueurs=2\nNombreJoueursMin=2\n"
                                           "NombreJoueursMax=8\nAdresse=127.0.0.1\nPort="
                                        << port << "\n";
    std::ofstream(d / "Ini_Ecran.ini")
        << "[Ecran]\nModeFenetre=1\nNombreResolution=1\nResolution=1\n\n[Resolution_1]\nLargeur=800\nHauteur=600\n";
    return d;
}

// Args: one-way delay in ms, loss in thousandths, players; with ArretS,
// the first client stops dead that long 8 s into the game.
void Mesurer_Programmes(benchmark::State& state, int ArretS) {
    if (std::getenv(VariableSortie) != nullptr) {
        state.SkipWithError("mode de mesure");
        return;
    }
    const double delai = static_cast<double>(state.range(0));
    const double perte = static_cast<double>(state.range(1)) / 1000.0;
    const int joueurs = static_cast<int>(state.range(2));
    const std::string duree = Env("MORVAINE_BENCH_DUREE_PROGRAMMES", ArretS > 0 ? "40" : "30");
    const std::string programme = fs::read_symlink("/proc/self/exe").string();
    const fs::path racine =
        fs::temp_directory_path() / ("morvaine-bench-programmes-" + std::to_string(std::random_device{}()));
    for (auto _ : state) {
        fs::remove_all(racine);
        fs::create_directories(racine / "echanges");
        const std::uint16_t port = PortLibre();
        std::vector<std::unique_ptr<RelaisUDP>> relais;
        std::vector<std::map<std::string, double>> chiffres(static_cast<std::size_t>(joueurs));
        std::vector<MesureProcessus> mesures(static_cast<std::size_t>(joueurs));
        std::vector<std::thread> machines;
        for (int i = 0; i < joueurs; ++i) {
            std::uint16_t vers = port;
            if (i > 0 && (delai > 0 || perte > 0)) {
                ReglagesRelais l;
                l.PortHote = port;
                l.DelaiMs = delai;
                l.Gigue = 0.1;
                l.Perte = perte;
                l.DureeMaxS = std::stod(duree) + 300;
                l.Graine = static_cast<std::uint64_t>(i);
                relais.push_back(std::make_unique<RelaisUDP>(l));
                vers = relais.back()->Port();
            }
            const fs::path dossier = Dossier_Machine(racine, i + 1, vers);
            std::vector<std::string> variables{std::string("MORVAINE_PROGRAMMES_ROLE=") + (i == 0 ? "hote" : "client"),
                                               "MORVAINE_PROGRAMMES_JOUEURS=" + std::to_string(joueurs),
                                               "MORVAINE_PROGRAMMES_DUREE=" + duree,
                                               "MORVAINE_PROGRAMMES_NOM=Joueur" + std::to_string(i + 1),
                                               "MORVAINE_PROGRAMMES_ARRET_S=" + std::to_string(ArretS),
                                               "MORVAINE_PROGRAMMES_ECHANGES=" + (racine / "echanges").string(),
                                               "MORVAINE_DIR=" + dossier.string(),
                                               "SDL_AUDIODRIVER=dummy"};
            machines.emplace_back([&, i, variables] {
                try {
                    chiffres[static_cast<std::size_t>(i)] =
                        Lancer_Enfant_Chiffres(programme, "^ProgrammeMachine", VariableSortie, variables,
                                               &mesures[static_cast<std::size_t>(i)], true);
                } catch (const std::runtime_error&) {
                }
            });
            // The host listens before anyone knocks.
            if (i == 0) std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        for (auto& t : machines) t.join();
        double pctMin = 1e9, clicMax = 0, clicMoyen = 0, apres = 0, retour = 0;
        for (int i = 0; i < joueurs; ++i) {
            auto& c = chiffres[static_cast<std::size_t>(i)];
            if (c.empty() || c["vitesse"] <= 0) {
                state.SkipWithError(("la machine " + std::to_string(i + 1) + " a échoué").c_str());
                fs::remove_all(racine);
                return;
            }
            const std::string n = std::to_string(i + 1);
            const double pct = 100.0 * c["tours_par_s"] / c["vitesse"];
            state.counters["vitesse_pct_" + n] = pct;
            const MesureProcessus& m = mesures[static_cast<std::size_t>(i)];
            state.counters["cpu_pct_" + n] = m.Mur_ms > 0 ? 100.0 * m.Cpu_ms / m.Mur_ms : 0.0;
            pctMin = std::min(pctMin, pct);
            clicMax = std::max(clicMax, c["clic_max_ms"]);
            clicMoyen = std::max(clicMoyen, c["clic_moyen_ms"]);
            apres = std::max(apres, c["clic_apres_retour_max_ms"]);
            retour = std::max(retour, c["clic_retour_max_ms"]);
            if (ArretS > 0) state.counters["clics_apres_retour_" + n] = c["clics_apres_retour"];
        }
        state.counters["vitesse_pct_min"] = pctMin;
        state.counters["clic_max_ms"] = clicMax;
        state.counters["clic_moyen_ms"] = clicMoyen;
        if (ArretS > 0) state.counters["clic_apres_retour_max_ms"] = apres;
        if (ArretS > 0) state.counters["clic_retour_max_ms"] = retour;
        state.counters["charge"] = Charge_Machine();
    }
    fs::remove_all(racine);
}

void ReseauProgrammes(benchmark::State& state) { Mesurer_Programmes(state, 0); }
void ReseauProgrammesArret(benchmark::State& state) { Mesurer_Programmes(state, 5); }

BENCHMARK(ReseauProgrammes)
    ->Args({100, 10, 3})
    ->Args({50, 10, 3})
    ->ArgNames({"ms", "perte_pour_mille", "joueurs"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK(ReseauProgrammesArret)
    ->Args({50, 10, 3})
    ->ArgNames({"ms", "perte_pour_mille", "joueurs"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
