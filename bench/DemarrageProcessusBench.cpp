// The whole program's start, as the player waits for it: from the process
// started to the setup window shown, measured against the least a Qt
// program does to show a main window (bench/fenetre_nue), in the same run.
// Goal: the game within 1.5 times the bare window. Each is started afresh
// in turn, several times: the game in its mode without a display (it
// starts, loads, shows the setup window offscreen and ends), the bare
// window under the offscreen platform. MORVAINE_BENCH_JEU_AVANT may name
// another build's game executable (the one before a change): it is started
// in the same turns, for a before/after in one run. Reported: the median
// and minimum wall and processor time of each, their peak memory, the
// ratios of the medians to the bare window, and the machine's load. The
// peak memory is each started program's own (ProcessusMesure).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ProcessusMesure.h"


namespace {

constexpr int Tours = 15;

struct Mesure {
    double Mur_ms = 0.0, Cpu_ms = 0.0, Crete_Mio = 0.0;
};

struct Programme {
    std::string Nom;
    std::string Chemin;
    bool FenetreNue = false;
    std::vector<Mesure> Mesures;
};

// The environment of a start: the game sees no display (so it takes its
// own mode without one); the bare window is told the offscreen platform.
std::vector<std::string> Environnement(bool FenetreNue) {
    std::vector<std::string> env;
    for (const std::string& v : Environnement_Courant()) {
        if (v.starts_with("DISPLAY=") || v.starts_with("WAYLAND_DISPLAY=") || v.starts_with("QT_QPA_PLATFORM="))
            continue;
        env.push_back(v);
    }
    if (FenetreNue) env.emplace_back("QT_QPA_PLATFORM=offscreen");
    return env;
}

Mesure Lancer(const Programme& p) {
    const MesureProcessus m = Lancer_Et_Mesurer(p.Chemin, {p.Chemin}, Environnement(p.FenetreNue));
    if (!m.Reussi()) throw std::runtime_error(p.Nom + " a échoué : " + p.Chemin);
    return {m.Mur_ms, m.Cpu_ms, m.Crete_Mio};
}

double Mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::vector<double> Valeurs(const Programme& p, double Mesure::*champ) {
    std::vector<double> v;
    for (const Mesure& m : p.Mesures) v.push_back(m.*champ);
    return v;
}

void DemarrageProcessus(benchmark::State& state) {
    std::vector<Programme> programmes{{"jeu", MORVAINE_EXE, false, {}}, {"nue", MORVAINE_FENETRE_NUE, true, {}}};
    if (const char* avant = std::getenv("MORVAINE_BENCH_JEU_AVANT"); avant && *avant)
        programmes.push_back({"avant", avant, false, {}});
    for (auto _ : state) {
        try {
            // One start of each first, unmeasured: the files and libraries
            // are then in the page cache for all alike.
            for (Programme& p : programmes) Lancer(p);
            for (int t = 0; t < Tours; ++t)
                for (Programme& p : programmes) p.Mesures.push_back(Lancer(p));
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
        state.SetIterationTime(Mediane(Valeurs(programmes[0], &Mesure::Mur_ms)) / 1e3);
    }
    const double nue = Mediane(Valeurs(programmes[1], &Mesure::Mur_ms));
    for (const Programme& p : programmes) {
        const std::vector<double> mur = Valeurs(p, &Mesure::Mur_ms), cpu = Valeurs(p, &Mesure::Cpu_ms);
        state.counters[p.Nom + "_ms_med"] = Mediane(mur);
        state.counters[p.Nom + "_ms_min"] = *std::min_element(mur.begin(), mur.end());
        state.counters[p.Nom + "_cpu_med"] = Mediane(cpu);
        state.counters[p.Nom + "_Mio"] = Mediane(Valeurs(p, &Mesure::Crete_Mio));
        if (&p != &programmes[1]) state.counters[p.Nom + "/nue"] = Mediane(mur) / nue;
    }
    state.counters["charge"] = Charge_Machine();
}

}  // namespace

BENCHMARK(DemarrageProcessus)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
