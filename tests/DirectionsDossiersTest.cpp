// The directions between the top-level folders of the source tree: a file
// may include its own folder and the folders below it, never one above.
// The layers, from the bottom, are the table Couches; every include that
// still runs up is listed in Exceptions, file by file with its reason, so
// the list can only shrink: a new upward include fails, and so does an
// exception that no longer holds (remove its line). The README's folder
// map lists the same layers in the same order.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/Outils.h"

namespace fs = std::filesystem;

namespace {

// From the bottom up. platform/ holds the portable services, the Qt, SDL
// and ENet adapters and the interfaces they implement; then the rules, the
// world's objects and the characters; the game state (state/) holds them
// all; the AI and what else acts on the whole world (simulation/: combat,
// world creation, the tick, the state hash, the order layer) sit on it;
// then the file formats, the network session, what draws, plays and reads
// input, the in-game interface, the engine window and the windows; the
// image and sound generators and the benchmarks build on everything.
const std::vector<std::string> Couches = {
    "platform", "rules",   "world",   "characters", "state",  "ai",      "simulation", "saves",
    "network",  "display", "devices", "interface",  "engine", "windows", "tools",      "bench",
};

struct Exception {
    const char* Fichier;
    const char* Dossier;
    const char* Raison;
};

// None today; a line here names a file, the folder above it that it
// includes, and why that cannot be helped yet.
const std::vector<Exception> Exceptions = {};

fs::path Racine() { return DonneesSource().parent_path(); }

// Every project folder a file includes ("folder/..."), outside its own.
std::set<std::string> DossiersInclus(const fs::path& fichier, const std::string& propre) {
    static const std::regex include(R"(^\s*#\s*include\s*"([^"/]+)/)");
    std::set<std::string> dossiers;
    std::ifstream f(fichier);
    std::smatch m;
    for (std::string ligne; std::getline(f, ligne);)
        if (std::regex_search(ligne, m, include) && m[1] != propre) dossiers.insert(m[1]);
    return dossiers;
}

TEST(DirectionsDossiers, NoFileIncludesAFolderAboveItsOwnButTheListedExceptions) {
    std::map<std::string, std::size_t> couche;
    for (std::size_t i = 0; i < Couches.size(); ++i) couche[Couches[i]] = i;
    std::set<std::pair<std::string, std::string>> attendues;
    for (const Exception& e : Exceptions) attendues.insert({e.Fichier, e.Dossier});

    std::set<std::pair<std::string, std::string>> trouvees;
    std::size_t fichiers = 0;
    for (const std::string& dossier : Couches) {
        ASSERT_TRUE(fs::is_directory(Racine() / dossier)) << dossier;
        for (const auto& entree : fs::recursive_directory_iterator(Racine() / dossier)) {
            const std::string ext = entree.path().extension().string();
            if (!entree.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            ++fichiers;
            const std::string relatif = fs::relative(entree.path(), Racine()).generic_string();
            for (const std::string& vers : DossiersInclus(entree.path(), dossier)) {
                const auto it = couche.find(vers);
                if (it == couche.end() || it->second < couche[dossier]) continue;
                trouvees.insert({relatif, vers});
                EXPECT_TRUE(attendues.contains({relatif, vers}))
                    << relatif << " includes " << vers << "/, a folder above its own";
            }
        }
    }
    EXPECT_GT(fichiers, 300u);
    for (const auto& [fichier, vers] : attendues)
        EXPECT_TRUE(trouvees.contains({fichier, vers}))
            << fichier << " no longer includes " << vers << "/: remove its exception";
}

// The README's folder map lists the layers in this order, each folder once,
// and leaves no folder of the tree out: a newcomer reads the layers there.
TEST(DirectionsDossiers, TheReadmesFolderMapFollowsTheLayers) {
    static const std::regex ligne(R"(^\| `([^`/]+)/` \|)");
    std::ifstream f(Racine() / "README.md");
    ASSERT_TRUE(f) << "README.md";
    std::vector<std::string> lignes;
    std::smatch m;
    for (std::string texte; std::getline(f, texte);)
        if (std::regex_search(texte, m, ligne)) lignes.push_back(m[1]);
    std::set<std::string> uniques(lignes.begin(), lignes.end());
    EXPECT_EQ(uniques.size(), lignes.size()) << "a folder has two rows";

    std::vector<std::string> couches;
    for (const std::string& d : lignes)
        if (std::find(Couches.begin(), Couches.end(), d) != Couches.end()) couches.push_back(d);
    EXPECT_EQ(couches, Couches);
    for (const auto& entree : fs::directory_iterator(Racine())) {
        const std::string nom = entree.path().filename().string();
        if (entree.is_directory() && nom[0] != '.' && nom.rfind("build", 0) != 0) {
            EXPECT_TRUE(uniques.contains(nom)) << nom << "/ has no row in the README's folder map";
        }
    }
}

// Every source file opens on a comment saying what it holds, so that a
// newcomer reads what a file is for before its includes.
TEST(DirectionsDossiers, EverySourceFileOpensOnWhatItHolds) {
    std::vector<std::string> dossiers = Couches;
    dossiers.push_back("tests");
    for (const std::string& dossier : dossiers)
        for (const auto& entree : fs::recursive_directory_iterator(Racine() / dossier)) {
            const std::string ext = entree.path().extension().string();
            if (!entree.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            const std::string relatif = fs::relative(entree.path(), Racine()).generic_string();
            std::ifstream f(entree.path());
            std::string premiere;
            std::getline(f, premiere);
            EXPECT_EQ(premiere.rfind("// ", 0), 0u) << relatif << " does not open on a line saying what it holds";
        }
}

}  // namespace
