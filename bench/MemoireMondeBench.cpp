// What a big world costs a fresh process: the resident memory of a process
// holding a 10,000-character world (peak, and bytes per character; goal:
// peak under 64 MB), and the first load of a saved world of 1,000 and of
// 10,000 characters (goal: under 50 ms and under 300 ms). A second load in
// the same process finds its heap and pages ready, so each measurement is
// taken in a new process: this program started again in a helper mode
// (MORVAINE_BENCH_ENFANT), which does the one thing and writes its figures
// into a file. Several runs give the median and the minimum; the machine's
// load (one-minute average) is reported beside them.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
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
#include "engine/ModMain.h"
#include "platform/DossierJeu.h"
#include "saves/FichierMonde.h"


namespace fs = std::filesystem;

namespace {

constexpr const char* VariableMode = "MORVAINE_BENCH_ENFANT";
constexpr const char* VariableFichier = "MORVAINE_BENCH_FICHIER";
constexpr const char* VariableSortie = "MORVAINE_BENCH_SORTIE";
constexpr int Mesures = 7;

// The world the save benchmarks use: a 256 x 256 map, 200 deposits, eight
// fiefs sharing the characters.
void Creer_Monde(ModMain& Main, std::int32_t Personnages) {
    ChoixPartie c;
    c.LargeurCarte = c.HauteurCarte = 256;
    c.NombreRessources = 200;
    for (std::int32_t f = 0; f < 8; ++f) c.Fiefs.push_back({f, static_cast<std::int16_t>(f % 2), Personnages / 8});
    c.Reseau = true;
    Main.Creer_Partie_Monde(c);
}

// A line of /proc/self/status in kB, as bytes.
double Statut_Octets(const std::string& Cle) {
    std::ifstream f("/proc/self/status");
    std::string ligne;
    while (std::getline(f, ligne))
        if (ligne.rfind(Cle + ":", 0) == 0) return std::stod(ligne.substr(Cle.size() + 1)) * 1024.0;
    return 0.0;
}

double Charge_Machine() {
    std::ifstream f("/proc/loadavg");
    double charge = 0.0;
    f >> charge;
    return charge;
}

struct Ressources {
    double Cpu_ms = 0.0;
    long Defauts = 0;
};

Ressources Ressources_Processus() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {ms(r.ru_utime) + ms(r.ru_stime), r.ru_minflt + r.ru_majflt};
}

// ---- The helper mode: one measurement, in this fresh process ----

void Enfant(benchmark::State& state) {
    const std::string mode = std::getenv(VariableMode);
    const char* fichier = std::getenv(VariableFichier);
    std::ofstream sortie(std::getenv(VariableSortie));
    DossierJeu dossier{MORVAINE_SOURCE_DATA};
    ModMain main{dossier};
    main.Charger_Parametres();
    const double avant = Statut_Octets("VmRSS");
    const Ressources r0 = Ressources_Processus();
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (mode == "charger") Lire_Fichier_Monde(main, fichier);
        else Creer_Monde(main, std::stoi(fichier));
    }
    const auto t1 = std::chrono::steady_clock::now();
    const Ressources r1 = Ressources_Processus();
    sortie << "ms " << std::chrono::duration<double, std::milli>(t1 - t0).count() << "\n"
           << "cpu_ms " << r1.Cpu_ms - r0.Cpu_ms << "\n"
           << "defauts " << r1.Defauts - r0.Defauts << "\n"
           << "rss_avant " << avant << "\n"
           << "rss_apres " << Statut_Octets("VmRSS") << "\n"
           << "crete " << Statut_Octets("VmHWM") << "\n"
           << "persos " << main.Persos.size() << "\n";
}

// Registered only in the helper mode, so that a plain run never meets it.
const bool EnfantEnregistre = [] {
    if (std::getenv(VariableMode) != nullptr) benchmark::RegisterBenchmark("EnfantMorvaine", Enfant)->Iterations(1);
    return true;
}();

// ---- The parent: starts the helper and reads its figures ----

std::map<std::string, double> Lancer_Enfant(const std::string& Mode, const std::string& Fichier) {
    return Lancer_Enfant_Chiffres(
        fs::read_symlink("/proc/self/exe").string(), "^EnfantMorvaine", VariableSortie,
        {std::string(VariableMode) + "=" + Mode, std::string(VariableFichier) + "=" + Fichier});
}

double Mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Rapporter(benchmark::State& state, const std::vector<std::map<std::string, double>>& mesures,
               const std::string& Cle, const std::string& Nom, double Echelle = 1.0) {
    std::vector<double> v;
    for (const auto& m : mesures) v.push_back(m.at(Cle) * Echelle);
    state.counters[Nom + "_med"] = Mediane(v);
    state.counters[Nom + "_min"] = *std::min_element(v.begin(), v.end());
}

// A saved world of N characters in a scratch file, written once.
const std::string& Fichier_Monde(std::int32_t N) {
    static std::map<std::int32_t, std::string> fichiers;
    std::string& chemin = fichiers[N];
    if (chemin.empty()) {
        DossierJeu dossier{MORVAINE_SOURCE_DATA};
        ModMain main{dossier};
        main.Charger_Parametres();
        Creer_Monde(main, N);
        std::random_device rd;
        chemin = (fs::temp_directory_path() /
                  ("morvaine-bench-monde-" + std::to_string(N) + "-" + std::to_string(rd()) + ".sav"))
                     .string();
        Ecrire_Fichier_Monde(main, chemin);
        // The file goes when the program ends.
        static std::vector<std::unique_ptr<void, void (*)(void*)>> nettoyage;
        nettoyage.emplace_back(new std::string(chemin), [](void* p) {
            auto* s = static_cast<std::string*>(p);
            std::error_code ec;
            fs::remove(*s, ec);
            delete s;
        });
    }
    return chemin;
}

// A process holding a world of N characters: its peak resident memory and
// what the world adds per character.
void MemoireMondeNeuf(benchmark::State& state) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    std::vector<std::map<std::string, double>> mesures;
    for (auto _ : state) {
        mesures.clear();
        for (int i = 0; i < Mesures; ++i) mesures.push_back(Lancer_Enfant("creer", std::to_string(n)));
        state.SetIterationTime(Mediane([&] {
            std::vector<double> v;
            for (const auto& m : mesures) v.push_back(m.at("ms") / 1e3);
            return v;
        }()));
    }
    for (auto& m : mesures) m["par_perso"] = (m.at("rss_apres") - m.at("rss_avant")) / m.at("persos");
    Rapporter(state, mesures, "crete", "crete_Mo", 1.0 / (1024.0 * 1024.0));
    Rapporter(state, mesures, "par_perso", "octets_par_perso");
    Rapporter(state, mesures, "ms", "creation_ms");
    state.counters["charge"] = Charge_Machine();
}

// The first load of a saved world of N characters in a fresh process.
void PremierChargement(benchmark::State& state) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    const std::string& fichier = Fichier_Monde(n);
    std::vector<std::map<std::string, double>> mesures;
    for (auto _ : state) {
        mesures.clear();
        for (int i = 0; i < Mesures; ++i) mesures.push_back(Lancer_Enfant("charger", fichier));
        std::vector<double> v;
        for (const auto& m : mesures) v.push_back(m.at("ms") / 1e3);
        state.SetIterationTime(Mediane(v));
    }
    Rapporter(state, mesures, "ms", "ms");
    Rapporter(state, mesures, "cpu_ms", "cpu_ms");
    Rapporter(state, mesures, "defauts", "defauts_pages");
    Rapporter(state, mesures, "crete", "crete_Mo", 1.0 / (1024.0 * 1024.0));
    state.counters["charge"] = Charge_Machine();
}

}  // namespace

BENCHMARK(MemoireMondeNeuf)->Arg(10000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PremierChargement)->Arg(1000)->Arg(10000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
