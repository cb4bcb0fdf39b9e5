// Replays a fuzz harness over saved inputs without the fuzzing engine:
// every file given on the command line, and every file of the folders
// given, goes through the harness once. Built with the ordinary compiler,
// so the test suite checks the seed corpora and the regression inputs on
// every run. The first argument holds the seeds: the replay fails when the
// harness took none of them whole (fuzz::Accepte), as after a format
// change that leaves every seed refused.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/fuzz/OutilsFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Donnees, std::size_t Taille);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::size_t rejoues = 0;
    for (int i = 1; i < argc; ++i) {
        const fs::path chemin = argv[i];
        std::vector<fs::path> fichiers;
        if (fs::is_regular_file(chemin)) fichiers.push_back(chemin);
        if (fs::is_directory(chemin))
            for (const auto& e : fs::recursive_directory_iterator(chemin))
                if (e.is_regular_file()) fichiers.push_back(e.path());
        std::sort(fichiers.begin(), fichiers.end());
        for (const auto& f : fichiers) {
            std::ifstream in(f, std::ios::binary);
            const std::vector<char> octets((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(octets.data()), octets.size());
            ++rejoues;
        }
        if (i == 1 && !fichiers.empty() && fuzz::Acceptes() == 0) {
            std::fprintf(
                stderr, "Aucune des %zu graines de %s n'est acceptée par le harnais : il ne teste plus que le refus.\n",
                fichiers.size(), argv[1]);
            return 1;
        }
    }
    std::printf("%zu inputs replayed\n", rejoues);
    return rejoues == 0 ? 1 : 0;
}
