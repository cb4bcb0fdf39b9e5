// Small hostile files (tests/fixtures/hostiles) must cost little: each is
// refused or loaded in well under 0.1 s and 50 MB. The counter rss_Mo is the
// process's peak resident size after the runs (it only grows, so run one
// benchmark at a time with --benchmark_filter to read one file's peak).
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ai/ClsJeuIA2.h"
#include "characters/ClsJeuCommentaires.h"
#include "characters/ClsJeuPerso.h"
#include "platform/DossierJeu.h"
#include "platform/ErreurFichier.h"
#include "platform/ImageBMP.h"
#include "platform/Surface.h"
#include "platform/Texte.h"
#include "rules/ClsJeuParam.h"
#include "rules/ModRandom.h"
#include "saves/ModSavPerso.h"
#include "tests/rules/ImagesHostiles.h"

namespace fs = std::filesystem;

namespace {

// The hostile fixtures sit beside the data folder, under its parent's tests/fixtures/hostiles.
fs::path Hostiles() { return fs::path(MORVAINE_SOURCE_DATA).parent_path() / "tests" / "fixtures" / "hostiles"; }

// A copy of the default data set, made once per benchmark.
fs::path Dossier(const std::string& nom) {
    fs::path d = fs::temp_directory_path() / ("morvaine-bench-hostiles-" + nom);
    // The earlier folder is removed first because fs::copy is not told to overwrite, and leftover
    // files from an earlier run would make it fail.
    fs::remove_all(d);
    fs::copy(MORVAINE_SOURCE_DATA, d, fs::copy_options::recursive);
    return d;
}

void Placer(const fs::path& dossier, const std::string& reproduction, const std::string& cible) {
    // Creates parent folders for nested targets such as Sauvegardes/Personnages. Overwriting then
    // replaces the file of the same name.
    fs::create_directories((dossier / cible).parent_path());
    fs::copy_file(Hostiles() / reproduction, dossier / cible, fs::copy_options::overwrite_existing);
}

double PicMo() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    // On Linux ru_maxrss is the peak resident size of the whole process in kilobytes, so dividing
    // by 1024 gives megabytes.
    return static_cast<double>(r.ru_maxrss) / 1024.0;
}

void Regles(ClsJeuParam& p) {
    // Runs rule-loading steps 0 to 7 in order, the full load the hostile rules file must fail.
    for (std::int16_t etape = 0; etape <= 7; ++etape) p.Init(etape);
}

// A rules file replacing its namesake: the load is refused.
void FichierRegles(benchmark::State& state, const std::string& reproduction, const std::string& cible) {
    const fs::path d = Dossier(cible);
    Placer(d, reproduction, cible);
    for (auto _ : state) {
        DossierJeu dossier(d);
        ClsJeuParam p(dossier);
        try {
            Regles(p);
            // Reaching this line means the file loaded without an error, so the run is marked as
            // failed.
            state.SkipWithError("accepté");
        } catch (const ErreurFichier& e) {
            benchmark::DoNotOptimize(e.what());
        }
    }
    state.counters["rss_Mo"] = PicMo();
    fs::remove_all(d);
}

void Paroles(benchmark::State& state, const std::string& reproduction) {
    const fs::path d = Dossier(reproduction);
    Placer(d, reproduction, "Ini_Commentaires.ini");
    GenerateurLocal generateur(1);
    for (auto _ : state) {
        DossierJeu dossier(d);
        try {
            // Building the comments object reads the replaced file, so the refusal shows up as the
            // constructor's exception.
            ClsJeuCommentaires paroles(dossier, generateur);
            state.SkipWithError("accepté");
        } catch (const ErreurFichier& e) {
            benchmark::DoNotOptimize(e.what());
        }
    }
    state.counters["rss_Mo"] = PicMo();
    fs::remove_all(d);
}

void Perso(benchmark::State& state) {
    const fs::path d = Dossier("perso");
    Placer(d, "perso-lignes-sans-egal.per", "Sauvegardes/Personnages/Hostile.per");
    DossierJeu dossier(d);
    ClsJeuParam p(dossier);
    // The rules are loaded once, outside timing. Only a fresh character and its load are timed.
    Regles(p);
    ModSavPerso sav(dossier, p);
    for (auto _ : state) {
        ClsJeuPerso perso(nullptr);
        perso.Init(0, p);
        try {
            sav.Charger_Perso("Hostile", perso);
            state.SkipWithError("accepté");
        } catch (const ErreurFichier& e) {
            benchmark::DoNotOptimize(e.what());
        }
    }
    state.counters["rss_Mo"] = PicMo();
    fs::remove_all(d);
}

void Script(benchmark::State& state) {
    const fs::path d = Dossier("ia");
    Placer(d, "age-nomme-deux-fois.ia", "IAs/Deux.ia");
    DossierJeu dossier(d);
    ClsJeuParam p(dossier);
    Regles(p);
    for (auto _ : state) {
        ClsJeuIA2 ia;
        // This script is expected to load without throwing. Each iteration loads it and renders
        // its text again.
        ia.Charger_IA(d / "IAs", "Deux.ia", p, false, "Deux.ia");
        benchmark::DoNotOptimize(ia.Texte_IA(p));
    }
    state.counters["rss_Mo"] = PicMo();
    fs::remove_all(d);
}

void Image(benchmark::State& state, const std::string& reproduction, const std::string& octets) {
    for (auto _ : state) {
        try {
            // The hostile bytes are made in memory when the benchmark is registered and decoded
            // with no game folder.
            benchmark::DoNotOptimize(DecoderBMP(octets, reproduction));
            state.SkipWithError("accepté");
        } catch (const ErreurFichier& e) {
            benchmark::DoNotOptimize(e.what());
        }
    }
    state.counters["rss_Mo"] = PicMo();
}

}  // namespace

// Each capture names the fixture file, then the rules file it replaces.
BENCHMARK_CAPTURE(FichierRegles, Objets_32767x32767, "Ini_Parametres_Objets.32767x32767.ini",
                  "Ini_Parametres_Objets.ini")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FichierRegles, Races_objets_communs_32767, "Ini_Parametres_Races.objets-communs-32767.ini",
                  "Ini_Parametres_Races.ini")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FichierRegles, Peuples_100x32767, "Ini_Parametres_Peuples.100x32767.ini",
                  "Ini_Parametres_Peuples.ini")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FichierRegles, Batiments_100x32767, "Ini_Parametres_Batiments.100x32767.ini",
                  "Ini_Parametres_Batiments.ini")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Paroles, Commentaires_100x32767, "Ini_Commentaires.100x32767.ini")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Paroles, Commentaires_1000x32767, "Ini_Commentaires.1000x32767.ini")->Unit(benchmark::kMillisecond);
BENCHMARK(Perso)->Unit(benchmark::kMillisecond);
BENCHMARK(Script)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Image, Tronquee_5000x5000, "Tronquee.bmp", hostiles::Tronquee5000())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Image, Entete_100000x100000, "Entete.bmp", hostiles::Entete100000())->Unit(benchmark::kMillisecond);

// A large settings file read key by key just after it was written (its
// stamp still unsure): the text is not read again for every key.
void FichierRecentLuCleParCle(benchmark::State& state) {
    const fs::path d = fs::temp_directory_path() / "morvaine-bench-hostiles-recent";
    fs::create_directories(d);
    std::string texte = "[S]\n";
    // 2,000 keys of about 406 to 409 bytes each, roughly 0.8 MB of text.
    for (int k = 0; k < 2000; ++k) texte += "Cle" + std::to_string(k) + "=" + std::string(400, 'x') + "\n";
    for (auto _ : state) {
        // The atomic rewrite is left out of the timing, so each iteration times only a fresh
        // folder reading every key of a file that was just written.
        state.PauseTiming();
        EcrireFichierAtomique(d / "Ini_Gros.ini", texte);
        state.ResumeTiming();
        DossierJeu dossier(d);
        for (int k = 0; k < 2000; ++k)
            benchmark::DoNotOptimize(dossier.LireCle("Ini_Gros.ini", "S", "Cle" + std::to_string(k)));
    }
    state.counters["octets"] = static_cast<double>(texte.size());
    state.counters["rss_Mo"] = PicMo();
    fs::remove_all(d);
}
BENCHMARK(FichierRecentLuCleParCle)->Unit(benchmark::kMillisecond);
