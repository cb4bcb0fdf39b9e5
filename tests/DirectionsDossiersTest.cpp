// The directions between the top-level folders of the source tree: a file
// may include its own folder and the folders below it, never one above.
// Each include is resolved to the file the compiler takes, however it is
// spelt ("folder/...", "../folder/...", <folder/...>, a neighbour's name),
// and that file's folder is compared. The layers, from the bottom, are the
// table Couches; every include that still runs up is listed in Exceptions,
// file by file with its reason, so the list can only shrink: a new upward
// include fails, and so does an exception that no longer holds (remove its
// line). The README's folder map lists the same layers in the same order.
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

// What the compiler reads as C++, whatever the extension.
const std::set<std::string> ExtensionsCpp = {".cpp", ".cc",  ".cxx", ".c++", ".h",   ".hh",  ".hpp",
                                             ".hxx", ".inl", ".ipp", ".tpp", ".ixx", ".cppm"};

// One include of a file: its line, its spelling, whether it is quoted, and
// what it names between the quotes or the brackets.
struct Inclusion {
    int Ligne;
    std::string Texte;
    bool Guillemets;
    std::string Nom;
};

// Every #include directive of a file, lines continued by a backslash
// joined. A directive that names its file through a macro comes back with
// an empty Nom: the check cannot follow it.
std::vector<Inclusion> Inclusions(const fs::path& fichier) {
    static const std::regex directive(R"(^\s*#\s*include\b\s*(.*)$)");
    static const std::regex guillemets(R"re(^"([^"]+)")re");
    static const std::regex chevrons(R"(^<([^>]+)>)");
    std::vector<Inclusion> r;
    std::ifstream f(fichier);
    std::string ligne;
    int numero = 0, debut = 1;
    for (std::string morceau; std::getline(f, morceau);) {
        if (ligne.empty()) debut = numero + 1;
        ++numero;
        if (!morceau.empty() && morceau.back() == '\\') {
            morceau.pop_back();
            ligne += morceau;
            continue;
        }
        ligne += morceau;
        std::smatch m, n;
        if (std::regex_search(ligne, m, directive)) {
            const std::string reste = m[1];
            if (std::regex_search(reste, n, guillemets)) r.push_back({debut, ligne, true, n[1]});
            else if (std::regex_search(reste, n, chevrons)) r.push_back({debut, ligne, false, n[1]});
            else r.push_back({debut, ligne, false, ""});
        }
        ligne.clear();
    }
    return r;
}

// The file of the tree the compiler takes for an include of Fichier: a
// quoted name is looked for beside the file first, then, like a bracketed
// one, from the tree's root, the one project folder the build gives the
// compiler. Empty when it names no file of the tree (a library's header).
fs::path Resoudre(const fs::path& racine, const fs::path& fichier, const Inclusion& inc) {
    std::vector<fs::path> candidats;
    if (inc.Guillemets) candidats.push_back(fichier.parent_path() / inc.Nom);
    candidats.push_back(racine / inc.Nom);
    for (const fs::path& c : candidats) {
        std::error_code e;
        if (fs::is_regular_file(c, e)) return fs::weakly_canonical(c);
    }
    return {};
}

// A file of the tree that includes another of a folder above its own.
struct Montee {
    std::string Fichier, Inclus, Texte;
    int Ligne;
};

// What the check found under a root: every include running up, and every
// include it could not follow.
struct Lecture {
    std::vector<Montee> Montees;
    std::vector<std::string> Illisibles;
    std::size_t Fichiers = 0;
};

// Reads every file of the layers' folders under Racine whose extension is
// one of Extensions, resolving each include to its file.
Lecture Lire_Inclusions(const fs::path& racine, const std::set<std::string>& extensions) {
    std::map<std::string, std::size_t> couche;
    for (std::size_t i = 0; i < Couches.size(); ++i) couche[Couches[i]] = i;
    const fs::path base = fs::weakly_canonical(racine);
    Lecture l;
    for (const std::string& dossier : Couches) {
        if (!fs::is_directory(base / dossier)) continue;
        for (const auto& entree : fs::recursive_directory_iterator(base / dossier)) {
            if (!entree.is_regular_file() || !extensions.contains(entree.path().extension().string())) continue;
            ++l.Fichiers;
            const std::string relatif = fs::relative(entree.path(), base).generic_string();
            for (const Inclusion& inc : Inclusions(entree.path())) {
                if (inc.Nom.empty()) {
                    l.Illisibles.push_back(relatif + ":" + std::to_string(inc.Ligne) + " : " + inc.Texte);
                    continue;
                }
                const fs::path cible = Resoudre(base, entree.path(), inc);
                if (cible.empty()) continue;
                const fs::path vers = fs::relative(cible, base);
                if (vers.empty() || *vers.begin() == "..") continue;
                const auto it = couche.find(vers.begin()->string());
                if (it == couche.end() || it->second <= couche[dossier]) continue;
                l.Montees.push_back({relatif, vers.generic_string(), inc.Texte, inc.Ligne});
            }
        }
    }
    return l;
}

// The top folder of a path from the root.
std::string Dossier(const std::string& chemin) { return chemin.substr(0, chemin.find('/')); }

TEST(DirectionsDossiers, NoFileIncludesAFolderAboveItsOwnButTheListedExceptions) {
    std::set<std::pair<std::string, std::string>> attendues;
    for (const Exception& e : Exceptions) attendues.insert({e.Fichier, e.Dossier});
    for (const std::string& dossier : Couches) ASSERT_TRUE(fs::is_directory(Racine() / dossier)) << dossier;

    const Lecture l = Lire_Inclusions(Racine(), ExtensionsCpp);
    std::set<std::pair<std::string, std::string>> trouvees;
    for (const Montee& m : l.Montees) {
        trouvees.insert({m.Fichier, Dossier(m.Inclus)});
        EXPECT_TRUE(attendues.contains({m.Fichier, Dossier(m.Inclus)}))
            << m.Fichier << ":" << m.Ligne << " includes " << m.Inclus << " (" << m.Texte
            << "), a folder above its own";
    }
    for (const std::string& i : l.Illisibles)
        ADD_FAILURE() << i << " : an include through a macro, whose file this check cannot follow; name the file";
    EXPECT_GT(l.Fichiers, 300u);
    for (const auto& [fichier, vers] : attendues)
        EXPECT_TRUE(trouvees.contains({fichier, vers}))
            << fichier << " no longer includes " << vers << "/: remove its exception";
}

// The check follows what the compiler reads, however the include is spelt:
// a tree of a few files (tests/fixtures/directions, read as C++) whose
// world/ and platform/ files include the folders above theirs from the
// root, through "..", in brackets, from a subfolder, and the ones that do
// not run up (a neighbour, a folder below, a library's header) alongside.
TEST(DirectionsDossiers, EachSpellingOfAnIncludeIsResolvedToItsFile) {
    const Lecture l = Lire_Inclusions(Fixtures() / "directions", {".txt"});
    std::vector<std::string> vues;
    for (const Montee& m : l.Montees) vues.push_back(m.Fichier + ":" + std::to_string(m.Ligne) + " " + m.Inclus);
    std::sort(vues.begin(), vues.end());
    const std::vector<std::string> attendues = {
        "platform/sous/Profond.txt:3 engine/Moteur.txt", "platform/sous/Profond.txt:4 interface/Bouton.txt",
        "world/Carte.txt:3 interface/Bouton.txt",        "world/Carte.txt:4 interface/Bouton.txt",
        "world/Carte.txt:5 engine/Moteur.txt",           "world/Carte.txt:6 interface/Bouton.txt",
        "world/Carte.txt:8 engine/Moteur.txt",
    };
    EXPECT_EQ(vues, attendues);
    ASSERT_EQ(l.Illisibles.size(), 1u);
    EXPECT_NE(l.Illisibles[0].find("world/Carte.txt:13 : #include ENTETE"), std::string::npos) << l.Illisibles[0];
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
