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
// ratios of the medians to the bare window, and the machine's load.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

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
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string v = *e;
        if (v.starts_with("DISPLAY=") || v.starts_with("WAYLAND_DISPLAY=") || v.starts_with("QT_QPA_PLATFORM=")) continue;
        env.push_back(v);
    }
    if (FenetreNue) env.emplace_back("QT_QPA_PLATFORM=offscreen");
    return env;
}

Mesure Lancer(const Programme& p) {
    std::vector<std::string> env = Environnement(p.FenetreNue);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string chemin = p.Chemin;
    char* argv[] = {chemin.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Their reports and warnings would mix into this one's.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const auto t0 = std::chrono::steady_clock::now();
    const int erreur = posix_spawn(&pid, chemin.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (erreur != 0) throw std::runtime_error(p.Nom + " ne démarre pas : " + chemin);
    int statut = 0;
    rusage r{};
    wait4(pid, &statut, 0, &r);
    const auto t1 = std::chrono::steady_clock::now();
    if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0) throw std::runtime_error(p.Nom + " a échoué : " + chemin);
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {std::chrono::duration<double, std::milli>(t1 - t0).count(), ms(r.ru_utime) + ms(r.ru_stime),
            r.ru_maxrss / 1024.0};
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

double Charge_Machine() {
    std::ifstream f("/proc/loadavg");
    double charge = 0.0;
    f >> charge;
    return charge;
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
