// A whole simulation tick when every character follows its AI script: a
// new world built by the game setup from the default data and scripts,
// three villages and a horde, 1,000, 10,000 and 50,000 characters (on a
// map as crowded as the 10,000's), measured once the economy is under way
// (houses rising, harvests, trade). Goal, on one core: under 2.5 ms at
// 10,000 characters and under 15 ms at 50,000, that is within 1.2 times
// of linear growth from 10,000.
//
// Every size measures the same stretch of game time, the 1,000 ticks that
// follow the first 600, in a world built again for each repetition: left
// to run as long as the timer wants, the small world would be measured
// over tens of thousands of ticks, long after its houses stand and a third
// of its people have died, against the large ones' first minute.
#include <benchmark/benchmark.h>

#include <time.h>

#include "MoteurEssai.h"
#include "engine/ModMain.h"
#include "simulation/PlacementHeros.h"

namespace {

struct MondeScripte {
    DossierJeu dossier{std::filesystem::path(MORVAINE_SOURCE_DATA)};
    ModMain main{dossier};

    explicit MondeScripte(std::int32_t n) {
        main.Charger_Parametres();
        main.IA2.Charger_IAs();
        main.Creer_Partie(Choix(n));
        Mettre_En_Route(main);
    }

    static ChoixPartie Choix(std::int32_t n) {
        const std::int32_t cases = n <= 1000 ? 160 : n <= 10000 ? 480 : 1080;
        ChoixPartie choix;
        choix.LargeurCarte = choix.HauteurCarte = cases;
        choix.NombreRessources = cases * cases / 48;
        choix.Fiefs = {{0, 0, n * 3 / 10}, {1, 1, n * 3 / 10}, {2, 0, n * 3 / 10}, {3, 2, n / 10}};
        choix.Reseau = true;
        return choix;
    }

    // Every character on its script, the game's draws from a fixed seed,
    // and the first 600 ticks played: out of the castles, at work.
    static void Mettre_En_Route(ModMain& main) {
        Resoudre_Scripts_IA(main);
        for (ClsJeuPerso& p : main.Persos) p.IA_Active = true;
        main.IA.Initialiser_IA();
        main.Aleatoire.TableActive = false;
        main.Aleatoire.Generateur().Semer(9);
        for (int t = 0; t < 600; ++t) main.Tour_Simulation();
    }
};

void TourScripte(benchmark::State& state) {
    MondeScripte monde(static_cast<std::int32_t>(state.range(0)));
    std::int32_t scriptes = 0;
    for (const ClsJeuPerso& p : monde.main.Persos) scriptes += p.IA ? 1 : 0;
    for (auto _ : state) monde.main.Tour_Simulation();
    state.counters["persos"] = static_cast<double>(monde.main.Persos.size());
    state.counters["scriptes"] = scriptes;
}
BENCHMARK(TourScripte)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1000)
    ->Repetitions(3);

// The same worlds' tick as the running game meets it: the game loop draws
// a frame of the engine (terrain, world layers, overlays and the heads-up
// layer into a 1024 x 768 back buffer) between two ticks, which leaves
// little of the world in the processor's caches for the next tick. Only
// the tick is timed, in the thread's processor time; the same 1,000 ticks
// after the first 600 as TourScripte.
struct PartieScriptee : MoteurEssai {
    explicit PartieScriptee(std::int32_t n) {
        Main.IA2.Charger_IAs();
        M.Demarrer(MondeScripte::Choix(n), &dd, 1024, 768);
        MondeScripte::Mettre_En_Route(Main);
    }
};

double SecondesProcesseurFil() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void TourScripteEntreImages(benchmark::State& state) {
    PartieScriptee partie(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) {
        partie.horloge.Temps += 0.05;
        partie.M.TempsActuel = partie.horloge.Temps;
        partie.M.Trame();
        const double debut = SecondesProcesseurFil();
        partie.M.Tour();
        state.SetIterationTime(SecondesProcesseurFil() - debut);
    }
    state.counters["persos"] = static_cast<double>(partie.Main.Persos.size());
}
BENCHMARK(TourScripteEntreImages)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1000)
    ->Repetitions(3);

}  // namespace
