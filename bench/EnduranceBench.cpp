// A long war must not grow: 2,000 characters of four sides, every one
// following its race's script, played tick after tick as fast as the
// machine goes. Once the game is under way, resident memory stays within
// 10 % of what it was after the first minutes, and a tick costs the same at
// the end as at the start (the dead's loot gathers into one treasure per
// map cell instead of piling up for ever).
//
// One run of MORVAINE_ENDURANCE_TOURS ticks (20,000 by default, a few
// seconds) with MORVAINE_ENDURANCE_PERSOS characters shared among
// MORVAINE_ENDURANCE_FIEFS fiefs (4 by default) on a map of
// MORVAINE_ENDURANCE_CASES cells a side (by default about the density of a
// village), from the era MORVAINE_ENDURANCE_EPOQUE (1, the first, by
// default), with the data set of MORVAINE_ENDURANCE_DOSSIER (the sources'
// by default); every MORVAINE_ENDURANCE_RELEVE ticks (a tenth of the run
// by default) a line of the curve goes to the error output: ticks, seconds,
// resident memory, treasures, items lying in them, deaths so far, the
// character slots, the living, the living summoned creatures, mean tick
// time since the last line. At the end it gives resident memory at the
// end of the first fifth of the run and at its end, and how much it grew
// between them (the goal: within 10 %), with the most character slots and
// the most living characters seen, which must stay bounded. The long runs,
// by hand:
//
//   MORVAINE_ENDURANCE_TOURS=3000000 MORVAINE_ENDURANCE_RELEVE=100000
//     ./morvaine_bench --benchmark_filter=Endurance
//   MORVAINE_ENDURANCE_FIEFS=16 MORVAINE_ENDURANCE_CASES=256
//     MORVAINE_ENDURANCE_TOURS=663000 MORVAINE_ENDURANCE_RELEVE=33150
//     ./morvaine_bench --benchmark_filter=Endurance
// (the variables and the command on one line).
//
// The war is played in a fresh process (this program started again with
// MORVAINE_ENDURANCE_SORTIE naming the file of its figures): the memory read
// is the game's, not what the benchmarks run before it left behind.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "ProcessusMesure.h"
#include "engine/ModMain.h"
#include "simulation/PlacementHeros.h"

namespace {

long long Parametre(const char* nom, long long defaut) {
    const char* v = std::getenv(nom);
    if (v == nullptr || *v == '\0') return defaut;
    const long long n = std::atoll(v);
    return n > 0 ? n : defaut;
}

// Resident memory of the process, in megabytes.
double MemoireResidente() {
    std::ifstream f("/proc/self/statm");
    long long total = 0, residentes = 0;
    f >> total >> residentes;
    return static_cast<double>(residentes) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The game folder: the sources' data set, or MORVAINE_ENDURANCE_DOSSIER to
// measure another data set with the same program.
std::filesystem::path Dossier_Guerre() {
    const char* d = std::getenv("MORVAINE_ENDURANCE_DOSSIER");
    return (d != nullptr && *d != '\0') ? std::filesystem::path(d) : std::filesystem::path(MORVAINE_SOURCE_DATA);
}

struct Guerre {
    DossierJeu dossier{Dossier_Guerre()};
    ModMain main{dossier};

    Guerre(std::int32_t n, std::int32_t fiefs, std::int32_t cases, std::int16_t epoque) {
        main.Charger_Parametres();
        main.IA2.Charger_IAs();
        // About the density of a village: the sides meet soon.
        if (cases <= 0) cases = std::max(64, static_cast<std::int32_t>(5.0 * std::sqrt(static_cast<double>(n))));
        ChoixPartie choix;
        choix.LargeurCarte = choix.HauteurCarte = cases;
        choix.NombreRessources = cases * cases / 48;
        // Peoples 0, 1, 2, then 0 again, four by four; the last fief takes
        // what the others leave.
        const std::int32_t part = n / fiefs;
        for (std::int32_t f = 0; f < fiefs; ++f)
            choix.Fiefs.push_back(
                {f, static_cast<std::int16_t>(f % 4 == 3 ? 0 : f % 4), f == fiefs - 1 ? n - (fiefs - 1) * part : part});
        choix.Reseau = true;
        main.Creer_Partie(choix);
        // A war of a later era starts there (a new world starts in the
        // first).
        for (ClsJeuFief& f : main.Fiefs) f.Epoque = epoque;
        Resoudre_Scripts_IA(main);
        for (ClsJeuPerso& p : main.Persos) p.IA_Active = true;
        main.IA.Initialiser_IA();
        main.Aleatoire.TableActive = false;
        main.Aleatoire.Generateur().Semer(2024);
    }

    long long Objets_Au_Sol() const {
        long long n = 0;
        for (const ClsJeuTresors& t : main.Tresors) n += t.Nombre_Objets();
        return n;
    }
    long long Morts() const {
        long long n = 0;
        for (const ClsJeuPerso& p : main.Persos) n += p.Morts;
        return n;
    }
    long long Vivants(bool InvoquesSeuls) const {
        long long n = 0;
        for (const ClsJeuPerso& p : main.Persos) n += p.Vivant() && (!InvoquesSeuls || p.Invocation()) ? 1 : 0;
        return n;
    }
};

constexpr const char* VariableSortie = "MORVAINE_ENDURANCE_SORTIE";

void Guerre_Mesuree(benchmark::State& state) {
    const long long tours = Parametre("MORVAINE_ENDURANCE_TOURS", 20000);
    const auto persos = static_cast<std::int32_t>(Parametre("MORVAINE_ENDURANCE_PERSOS", 2000));
    const long long releve = Parametre("MORVAINE_ENDURANCE_RELEVE", std::max(1LL, tours / 10));
    const auto fiefs = static_cast<std::int32_t>(std::min(Parametre("MORVAINE_ENDURANCE_FIEFS", 4), 64LL));
    const auto cases = static_cast<std::int32_t>(Parametre("MORVAINE_ENDURANCE_CASES", 0));
    const auto epoque = static_cast<std::int16_t>(std::min(Parametre("MORVAINE_ENDURANCE_EPOQUE", 1), 16LL) - 1);
    for (auto _ : state) {
        Guerre guerre(persos, fiefs, cases, epoque);
        using Horloge = std::chrono::steady_clock;
        const auto debut = Horloge::now();
        auto dernier = debut;
        double premiere = 0, maximum = 0, finale = 0, cinquieme = 0;
        std::size_t persosMax = 0;
        long long vivantsMax = 0;
        std::fprintf(stderr, "%10s %9s %9s %9s %9s %9s %9s %9s %9s %12s\n", "tours", "secondes", "Mo", "tresors",
                     "objets", "morts", "persos", "vivants", "invoques", "ms/tour");
        for (long long t = 1; t <= tours; ++t) {
            guerre.main.Tour_Simulation();
            if (t % releve != 0 && t != tours) continue;
            const auto maintenant = Horloge::now();
            const double ms = std::chrono::duration<double, std::milli>(maintenant - dernier).count() /
                              static_cast<double>(t % releve == 0 ? releve : t % releve);
            dernier = maintenant;
            const double mo = MemoireResidente();
            if (premiere == 0) premiere = mo;
            if (cinquieme == 0 && t >= tours / 5) cinquieme = mo;
            maximum = std::max(maximum, mo);
            finale = mo;
            persosMax = std::max(persosMax, guerre.main.Persos.size());
            vivantsMax = std::max(vivantsMax, guerre.Vivants(false));
            std::fprintf(stderr, "%10lld %9.0f %9.1f %9d %9lld %9lld %9zu %9lld %9lld %12.3f\n", t,
                         std::chrono::duration<double>(maintenant - debut).count(), mo, guerre.main.Tresors.Count(),
                         guerre.Objets_Au_Sol(), guerre.Morts(), guerre.main.Persos.size(), guerre.Vivants(false),
                         guerre.Vivants(true), ms);
        }
        std::ofstream(std::getenv(VariableSortie))
            << "Mo_premier_releve " << premiere << "\n"
            << "Mo_max " << maximum << "\n"
            << "Mo_fin " << finale << "\n"
            << "Mo_premier_cinquieme " << cinquieme << "\n"
            << "croissance_pct_apres_premier_cinquieme " << (cinquieme > 0 ? 100 * (finale - cinquieme) / cinquieme : 0)
            << "\n"
            << "persos_max " << persosMax << "\n"
            << "vivants_max " << vivantsMax << "\n"
            << "vivants_fin " << guerre.Vivants(false) << "\n"
            << "tresors " << guerre.main.Tresors.Count() << "\n"
            << "morts " << guerre.Morts() << "\n"
            << "persos " << guerre.main.Persos.size() << "\n"
            << "invoques_vivants " << guerre.Vivants(true) << "\n"
            << "tours " << tours << "\n"
            << "secondes " << std::chrono::duration<double>(Horloge::now() - debut).count() << "\n";
    }
}

// The helper mode runs the war itself; a plain run starts it.
const bool GuerreEnregistree = [] {
    if (std::getenv(VariableSortie) != nullptr)
        benchmark::RegisterBenchmark("GuerreMesuree", Guerre_Mesuree)->Iterations(1)->Unit(benchmark::kSecond);
    return true;
}();

void Endurance(benchmark::State& state) {
    if (std::getenv(VariableSortie) != nullptr) {
        state.SkipWithError("mode de mesure");
        return;
    }
    std::map<std::string, double> valeurs;
    for (auto _ : state) {
        MesureProcessus m;
        try {
            // The curve goes to the error output as it comes.
            valeurs = Lancer_Enfant_Chiffres(std::filesystem::read_symlink("/proc/self/exe").string(), "^GuerreMesuree",
                                             VariableSortie, {}, &m, true);
        } catch (const std::runtime_error&) {
            state.SkipWithError("la guerre a échoué");
            break;
        }
        state.SetIterationTime(valeurs["secondes"]);
        valeurs["Mo_crete_processus"] = m.Crete_Mio * 1.048576;
    }
    for (const auto& [cle, v] : valeurs)
        if (cle != "secondes") state.counters[cle] = v;
}
BENCHMARK(Endurance)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
