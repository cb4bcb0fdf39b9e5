// Network games as players meet over the internet: two or three programs
// (this benchmark started again in a mode of its own, one process per
// machine, each a headless engine on the real clock with its own session),
// the clients reaching the host through a relay on 127.0.0.1 that delays
// every datagram by d each way (jitter 10 % of d, order kept) and loses a
// share of them. For each condition, MORVAINE_BENCH_DUREE_LIEN seconds of
// game (30 by default): the ticks per second of the slowest machine (of a
// speed of 20), the turn waits' p50 / p95 / max, the delay from an order
// given to its effect on the machine that gave it, the longest still
// picture, and the share of a core each machine's process took; with a
// client stopped 5 s (ReseauLienArret), the slowest order's delay on any
// machine from 10 s after its return (effet_apres_retour_ms), and in the
// 10 s before (effet_retour_ms). Goal: at 50 ms each way with 1 % of
// the datagrams lost (ms:50/perte_pour_mille:10), every machine at least
// 18 ticks a second (tps_min), 90 % of the speed set. Not in the suite:
// run by hand,
//   ./build/morvaine_bench --benchmark_filter=ReseauLien
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/ProcessusMesure.h"
#include "bench/ReseauOutils.h"
#include "engine/ClsJeu.h"
#include "engine/ClsMoteur.h"
#include "engine/Horloge.h"
#include "engine/ModMain.h"
#include "network/ChoixReseau.h"
#include "network/ClsComReseau.h"
#include "network/PartieReseau.h"
#include "platform/enet/TransportENet.h"
#include "simulation/ModCommandes.h"
#include "tests/network/RelaisUDP.h"

namespace {

using Horloge = std::chrono::steady_clock;

constexpr const char* VariableSortie = "MORVAINE_LIEN_SORTIE";

std::string Env(const char* nom, const char* defaut = "") {
    const char* v = std::getenv(nom);
    return v ? v : defaut;
}

double Secondes(Horloge::time_point a, Horloge::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// The engine on the game folder the build assembled, on the real clock,
// without a screen nor devices: the program's loop as a benchmark runs it.
struct MoteurReel {
    DossierJeu dossier{std::filesystem::path(MORVAINE_GAME_DIR)};
    ModMain Main{dossier};
    ClsJeu Jeu{dossier};
    HorlogeMonotone horloge;
    PeripheriquesScriptes peripheriques;
    ClsMoteur M{Main, Jeu, horloge, peripheriques};
    MoteurReel() { Main.Charger_Parametres(); }
};

// The setup window's middle world: 64 x 64, two villages of eight.
ChoixPartie Monde() {
    ChoixPartie c;
    c.LargeurCarte = c.HauteurCarte = 64;
    c.NombreRessources = 40;
    c.Fiefs = {{0, 0, 8}, {1, 1, 8}};
    return c;
}

// Reads the session until the condition holds or the delay is over.
bool Jusqua(ClsComReseau& r, const std::function<bool()>& fait, double secondes) {
    const auto fin = Horloge::now() + std::chrono::duration<double>(secondes);
    while (!fait()) {
        if (Horloge::now() > fin) return false;
        r.Message_Lire();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// One machine: joins (or hosts) the session, plays for the duration as the
// program's loop does (a pass, then a wait until the next deadline),
// giving its character an order every two seconds, and writes its figures.
void Lien_Machine(benchmark::State& state) {
    for (auto _ : state) {
        const bool hote = Env("MORVAINE_LIEN_ROLE") == "hote";
        const int joueurs = std::stoi(Env("MORVAINE_LIEN_JOUEURS", "2"));
        const double duree = std::stod(Env("MORVAINE_LIEN_DUREE", "30"));
        MoteurReel moteur;
        ModMain& Main = moteur.Main;
        ClsMoteur& M = moteur.M;
        ClsComReseau r(moteur.dossier, FabriqueTransportENet());
        r.Adresse = "127.0.0.1";
        r.Port = static_cast<std::uint16_t>(std::stoi(Env("MORVAINE_LIEN_PORT")));
        r.NomJoueur = Env("MORVAINE_LIEN_NOM", "Joueur");
        r.NombreJoueurs = joueurs;
        ChoixPartie choix;
        if (hote) {
            if (!r.Session_Creer()) {
                state.SkipWithError(r.DerniereErreur.c_str());
                return;
            }
            if (!Jusqua(
                    r, [&] { return r.NombreJoueursConnectes == joueurs; }, 60)) {
                state.SkipWithError("les autres ne sont pas venus");
                return;
            }
            choix = Monde();
            choix.Reseau = true;
            choix.Graine = 12345;
            choix.NombreJoueursReseau = joueurs;
        } else {
            const auto fin = Horloge::now() + std::chrono::seconds(60);
            bool joint = false;
            while (!joint && Horloge::now() < fin) {
                r.Rafraichir_Parties();
                joint = r.NombreParties == 1 && r.Session_Rejoindre(0);
            }
            if (!joint || !Jusqua(
                              r, [&] { return r.CommencementDemande; }, 120)) {
                state.SkipWithError("pas de partie");
                return;
            }
            auto lus = ChoixReseau::Lire(r.ChoixHote);
            if (!lus) {
                state.SkipWithError("choix illisibles");
                return;
            }
            choix = *lus;
        }
        choix.NumeroJoueurReseau = r.Joueur_Local;
        Main.Definir_Session(&r);
        if (!M.Demarrer(choix, nullptr, 800, 600) || !M.Reseau) {
            state.SkipWithError("la partie ne démarre pas");
            return;
        }
        // The first two seconds settle the link; the figures are of the rest.
        const auto debut = Horloge::now();
        const auto mesure = debut + std::chrono::seconds(2);
        const auto fin = debut + std::chrono::duration<double>(duree);
        std::int32_t toursMesure = -1;
        std::vector<double> attentes, effets;
        std::optional<Horloge::time_point> attente, ordre, trame;
        double immobile = 0;
        std::int32_t cibleX = 0, cibleY = 0, n = 0;
        // A client that stops dead for a while (MORVAINE_LIEN_ARRET_S, the
        // first client only), 8 s into the game: nothing read or sent. Every
        // machine then measures its orders given 10 s after the return.
        const double arretS = std::stod(Env("MORVAINE_LIEN_ARRET_S", "0"));
        const std::string fichierReprise = Env("MORVAINE_LIEN_REPRISE");
        const bool arreteIci = arretS > 0 && r.NomJoueur == "Joueur2";
        bool arrete = false;
        std::optional<Horloge::time_point> reprise;
        std::vector<double> effetsApres, effetsRetour;
        auto derniereLecture = debut;
        while (Horloge::now() < fin && !Main.FinPartie) {
            const auto maintenant = Horloge::now();
            if (arreteIci && !arrete && maintenant >= debut + std::chrono::seconds(8)) {
                arrete = true;
                std::this_thread::sleep_for(std::chrono::duration<double>(arretS));
                std::ofstream(fichierReprise)
                    << std::chrono::duration_cast<std::chrono::milliseconds>(Horloge::now().time_since_epoch()).count();
            }
            if (arretS > 0 && !reprise && maintenant - derniereLecture > std::chrono::milliseconds(100)) {
                derniereLecture = maintenant;
                long long ms = 0;
                if (std::ifstream in(fichierReprise); in >> ms)
                    reprise = Horloge::time_point(std::chrono::milliseconds(ms));
            }
            if (maintenant >= mesure && toursMesure < 0) toursMesure = M.CompteurTours;
            // An order every two seconds, to a point never asked before.
            if (maintenant >= mesure && !ordre &&
                Secondes(mesure, maintenant) > 2.0 * static_cast<double>(effets.size())) {
                ++n;
                cibleX = 200 + (n * 37) % 1500;
                cibleY = 200 + (n * 53) % 1500;
                ModCommandes::Commande(Main, Main.NoPersoJoueur(), ModCommandes::AllerA{cibleX, cibleY});
                ordre = maintenant;
            }
            const std::int32_t tour = r.TourCourant();
            if (M.Reseau->EnCours() && !attente) attente = maintenant;
            const bool dessinee = M.Passe();
            const auto apres = Horloge::now();
            if (r.TourCourant() != tour) {
                // The waits of the settling seconds (the others still
                // loading) are not the link's.
                if (attente ? *attente >= mesure : apres >= mesure)
                    attentes.push_back(attente ? Secondes(*attente, apres) * 1000 : 0.0);
                attente.reset();
            }
            if (ordre) {
                const auto donne = *ordre;
                const ClsJeuPerso& c = Main.Persos[static_cast<std::size_t>(Main.NoPersoJoueur())];
                if (c.DestinationX == cibleX && c.DestinationY == cibleY) {
                    effets.push_back(Secondes(donne, apres) * 1000);
                    if (reprise && donne >= *reprise + std::chrono::seconds(10)) effetsApres.push_back(effets.back());
                    else if (reprise && donne >= *reprise) effetsRetour.push_back(effets.back());
                    ordre.reset();
                }
            }
            if (dessinee) {
                if (trame && apres >= mesure) immobile = std::max(immobile, Secondes(*trame, apres) * 1000);
                trame = apres;
            }
            std::this_thread::sleep_for(std::chrono::duration<double>(M.Delai_Prochaine_Echeance() + 0.0005));
        }
        const double secondes = Secondes(mesure, Horloge::now());
        double moyenne = 0;
        for (double e : effets) moyenne += e / static_cast<double>(effets.size());
        std::ofstream(Env(VariableSortie))
            << "tours_par_s " << (M.CompteurTours - std::max(0, toursMesure)) / secondes << "\nattente_p50_ms "
            << Centile(attentes, 0.5) << "\nattente_p95_ms " << Centile(attentes, 0.95) << "\nattente_max_ms "
            << Centile(attentes, 1.0) << "\neffet_ms " << moyenne << "\nimmobile_max_ms " << immobile
            << "\ndelai_tours " << r.Delai() << "\nfin " << Main.FinPartie << "\n";
        if (arretS > 0)
            std::ofstream(Env(VariableSortie), std::ios::app)
                << "effet_apres_retour_ms " << Centile(effetsApres, 1.0) << "\nordres_apres_retour "
                << effetsApres.size() << "\neffet_retour_ms " << Centile(effetsRetour, 1.0) << "\n";
        // The host leaves last: a host gone first ends the others' games.
        if (hote) std::this_thread::sleep_for(std::chrono::seconds(1));
        M.Terminer();
    }
}

const bool MachineEnregistree = [] {
    if (std::getenv(VariableSortie) != nullptr)
        benchmark::RegisterBenchmark("LienMachine", Lien_Machine)->Iterations(1)->Unit(benchmark::kSecond);
    return true;
}();

// Args: one-way delay in ms, loss in thousandths, players; with
// ArretS, the first client stops dead that long 8 s into the game.
void Mesurer_Lien(benchmark::State& state, int ArretS) {
    if (std::getenv(VariableSortie) != nullptr) {
        state.SkipWithError("mode de mesure");
        return;
    }
    const double delai = static_cast<double>(state.range(0));
    const double perte = static_cast<double>(state.range(1)) / 1000.0;
    const int joueurs = static_cast<int>(state.range(2));
    const std::string duree = Env("MORVAINE_BENCH_DUREE_LIEN", ArretS > 0 ? "40" : "30");
    const std::string reprise =
        (std::filesystem::temp_directory_path() / ("morvaine_reprise_" + std::to_string(::getpid()) + ".txt")).string();
    std::filesystem::remove(reprise);
    const std::string programme = std::filesystem::read_symlink("/proc/self/exe").string();
    for (auto _ : state) {
        const std::uint16_t port = PortLibre();
        // Each client through a relay of its own; without delay nor loss,
        // straight to the host.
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
                l.DureeMaxS = std::stod(duree) + 180;
                l.Graine = static_cast<std::uint64_t>(i);
                relais.push_back(std::make_unique<RelaisUDP>(l));
                vers = relais.back()->Port();
            }
            std::vector<std::string> variables{std::string("MORVAINE_LIEN_ROLE=") + (i == 0 ? "hote" : "client"),
                                               "MORVAINE_LIEN_PORT=" + std::to_string(vers),
                                               "MORVAINE_LIEN_JOUEURS=" + std::to_string(joueurs),
                                               "MORVAINE_LIEN_DUREE=" + duree,
                                               "MORVAINE_LIEN_NOM=Joueur" + std::to_string(i + 1),
                                               "MORVAINE_LIEN_ARRET_S=" + std::to_string(ArretS),
                                               "MORVAINE_LIEN_REPRISE=" + reprise};
            machines.emplace_back([&, i, variables] {
                try {
                    chiffres[static_cast<std::size_t>(i)] =
                        Lancer_Enfant_Chiffres(programme, "^LienMachine", VariableSortie, variables,
                                               &mesures[static_cast<std::size_t>(i)], true);
                } catch (const std::runtime_error&) {
                }
            });
            // The host listens before anyone knocks.
            if (i == 0) std::this_thread::sleep_for(std::chrono::milliseconds(300));
        }
        for (auto& t : machines) t.join();
        double tps = 1e9, p50 = 0, p95 = 0, max = 0, effet = 0, immobile = 0, apres = 0, retour = 0;
        for (int i = 0; i < joueurs; ++i) {
            auto& c = chiffres[static_cast<std::size_t>(i)];
            if (c.empty()) {
                state.SkipWithError("une machine a échoué");
                return;
            }
            tps = std::min(tps, c["tours_par_s"]);
            // The processor the machine's whole process took, start included.
            const MesureProcessus& m = mesures[static_cast<std::size_t>(i)];
            state.counters["cpu_pct_" + std::to_string(i + 1)] = m.Mur_ms > 0 ? 100.0 * m.Cpu_ms / m.Mur_ms : 0.0;
            state.counters["tps_" + std::to_string(i + 1)] = c["tours_par_s"];
            p50 = std::max(p50, c["attente_p50_ms"]);
            p95 = std::max(p95, c["attente_p95_ms"]);
            max = std::max(max, c["attente_max_ms"]);
            effet = std::max(effet, c["effet_ms"]);
            immobile = std::max(immobile, c["immobile_max_ms"]);
            apres = std::max(apres, c["effet_apres_retour_ms"]);
            retour = std::max(retour, c["effet_retour_ms"]);
            state.counters["delai_tours"] = c["delai_tours"];
        }
        state.counters["tps_min"] = tps;
        state.counters["attente_p50_ms"] = p50;
        state.counters["attente_p95_ms"] = p95;
        state.counters["attente_max_ms"] = max;
        state.counters["effet_ms"] = effet;
        state.counters["immobile_max_ms"] = immobile;
        if (ArretS > 0) state.counters["effet_apres_retour_ms"] = apres;
        if (ArretS > 0) state.counters["effet_retour_ms"] = retour;
    }
    std::filesystem::remove(reprise);
}

void ReseauLien(benchmark::State& state) { Mesurer_Lien(state, 0); }

// A client stopped 5 s: how long an order takes to act, on every machine,
// from 10 s after its return.
void ReseauLienArret(benchmark::State& state) { Mesurer_Lien(state, 5); }
BENCHMARK(ReseauLienArret)
    ->Args({50, 10, 3})
    ->ArgNames({"ms", "perte_pour_mille", "joueurs"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

BENCHMARK(ReseauLien)
    ->ArgsProduct({{0, 25, 50, 100}, {0, 10}, {2, 3}})
    ->ArgNames({"ms", "perte_pour_mille", "joueurs"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

namespace {

// A solo game's ticks on the real clock, the loop as the program runs it
// (a pass, then a wait until the next deadline): at a speed of 20 it keeps
// 20 ticks a second, whatever each pass's lateness
// (MORVAINE_BENCH_DUREE_SOLO seconds, 60 by default).
void CadenceSolo(benchmark::State& state) {
    if (std::getenv(VariableSortie) != nullptr) {
        state.SkipWithError("mode de mesure");
        return;
    }
    const double duree = std::stod(Env("MORVAINE_BENCH_DUREE_SOLO", "60"));
    for (auto _ : state) {
        MoteurReel moteur;
        ClsMoteur& M = moteur.M;
        if (!M.Demarrer(Monde(), nullptr, 800, 600)) {
            state.SkipWithError("la partie ne démarre pas");
            return;
        }
        const auto debut = Horloge::now();
        const std::int32_t tours0 = M.CompteurTours;
        while (Secondes(debut, Horloge::now()) < duree) {
            M.Passe();
            std::this_thread::sleep_for(std::chrono::duration<double>(M.Delai_Prochaine_Echeance() + 0.0005));
        }
        state.counters["tours_par_s"] = (M.CompteurTours - tours0) / Secondes(debut, Horloge::now());
        state.counters["vitesse"] = moteur.Jeu.Definir_Vitesse();
        M.Terminer();
    }
}
BENCHMARK(CadenceSolo)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
