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

#include "engine/ModMain.h"
#include "simulation/PlacementHeros.h"

namespace {

struct MondeScripte {
    DossierJeu dossier{std::filesystem::path(MORVAINE_SOURCE_DATA)};
    ModMain main{dossier};

    explicit MondeScripte(std::int32_t n) {
        main.Charger_Parametres();
        main.IA2.Charger_IAs();
        const std::int32_t cases = n <= 1000 ? 160 : n <= 10000 ? 480 : 1080;
        SetupChoices choix;
        choix.LargeurCarte = choix.HauteurCarte = cases;
        choix.NombreRessources = cases * cases / 48;
        choix.Fiefs = {{0, 0, n * 3 / 10}, {1, 1, n * 3 / 10}, {2, 0, n * 3 / 10}, {3, 2, n / 10}};
        choix.Reseau = true;
        main.Creer_Partie(choix);
        Resoudre_Scripts_IA(main);
        for (ClsJeuPerso& p : main.Persos) p.IA_Active = true;
        main.IA.Initialiser_IA();
        main.Aleatoire.TableActive = false;
        main.Aleatoire.Generateur().Semer(9);
        // Under way: out of the castles, at work.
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

}  // namespace
