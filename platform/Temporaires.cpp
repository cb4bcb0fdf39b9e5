// The start-up's removal of what interrupted writes left.
#include "platform/Temporaires.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <system_error>

#include "platform/Texte.h"

namespace fs = std::filesystem;

namespace {

// The file a hidden name ".NAME.tmpPID" stands for (NAME, beside it), or
// nothing when the name is no temporary of a write: a number written with
// a leading zero or a sign is none the system gives.
std::optional<fs::path> Fichier_Ecrit(const fs::path& temporaire, pid_t& pid) {
    const std::string nom = temporaire.filename().string();
    const auto tmp = nom.rfind(".tmp");
    if (!nom.starts_with('.') || tmp == std::string::npos || tmp <= 1 || tmp + 4 >= nom.size()) return std::nullopt;
    const std::string_view numero = std::string_view(nom).substr(tmp + 4);
    if (numero.front() == '0' || numero.size() > 9 ||
        !std::all_of(numero.begin(), numero.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    pid = static_cast<pid_t>(std::stol(std::string(numero)));
    return temporaire.parent_path() / nom.substr(1, tmp - 1);
}

}  // namespace

std::size_t Retirer_Temporaires(const fs::path& racine, const std::vector<std::string>& Extensions,
                                const std::vector<fs::path>& DossiersLibres) {
    // The folders are compared as the walk names their files: below the
    // folder as given, ending with a separator.
    std::vector<std::string> libres;
    for (const fs::path& d : DossiersLibres) libres.push_back((d.lexically_normal() / "").string());
    auto dans_libre = [&libres](const fs::path& dossier) {
        const std::string d = (dossier.lexically_normal() / "").string();
        return std::any_of(libres.begin(), libres.end(), [&d](const std::string& l) { return d.starts_with(l); });
    };
    auto extension_ecrite = [&Extensions](const fs::path& fichier) {
        const std::string ext = fichier.extension().string();
        return !ext.empty() && std::any_of(Extensions.begin(), Extensions.end(),
                                           [&ext](const std::string& e) { return EgalSansCasse(ext, e); });
    };
    const fs::path essai = racine / NomEssaiEcriture;
    std::size_t retires = 0;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(racine, fs::directory_options::skip_permission_denied, ec), fin;
         !ec && it != fin; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        pid_t pid = 0;
        const auto fichier = Fichier_Ecrit(it->path(), pid);
        // Only a write of this program, of a file it writes: a player's
        // ".notes.tmp12" is none.
        if (!fichier || !(*fichier == essai || extension_ecrite(*fichier) || dans_libre(fichier->parent_path())))
            continue;
        // A write of a program still running (another one in this folder)
        // is left to finish.
        if (pid != ::getpid() && ::kill(pid, 0) == 0) continue;
        std::error_code e;
        if (fs::remove(it->path(), e)) ++retires;
    }
    return retires;
}
