// Game paths written the Windows way made into real paths, finding a file
// whose name differs only in letter case.
#include "platform/Chemins.h"

#include <optional>
#include <system_error>

#include "platform/Texte.h"

namespace fs = std::filesystem;

fs::path CheminJeu(const fs::path& base, std::string_view relatif) {
    fs::path resultat = base;
    std::string composant;
    // The look-up lists folders: never one that a link leads out of base
    // (its names are not the game's to read). Resolved only on that path.
    std::optional<fs::path> baseResolue;
    // base is resolved once, on the first folder that needs a look-up. A resolution error counts
    // as outside.
    auto dessous = [&](const fs::path& dossier) {
        std::error_code ec;
        if (!baseResolue) baseResolue = fs::weakly_canonical(base, ec);
        const fs::path resolu = fs::weakly_canonical(dossier, ec);
        if (ec) return false;
        const fs::path relatif = resolu.lexically_relative(*baseResolue);
        // For example, with base "/jeu", "/jeu/Images" gives "Images", which is inside. "/autre"
        // gives "../autre", which is outside. Unrelated roots give an empty path, which is also
        // outside.
        return !relatif.empty() && *relatif.begin() != "..";
    };
    auto ajouter = [&]() {
        // Leading or doubled separators and "." add nothing. For example, "\Images\\Fond.bmp"
        // becomes base/Images/Fond.bmp.
        if (composant.empty() || composant == ".") {
            composant.clear();
            return;
        }
        fs::path exact = resultat / composant;
        std::error_code ec;
        // The folder is listed only when the exact name is missing and the folder lies within
        // base. The first entry matching in lower case wins, in the directory's own order.
        if (!fs::exists(exact, ec) && fs::is_directory(resultat, ec) && dessous(resultat)) {
            const std::string cherche = EnMinuscules(composant);
            for (const auto& entree : fs::directory_iterator(resultat, ec)) {
                if (EnMinuscules(entree.path().filename().string()) == cherche) {
                    exact = entree.path();
                    break;
                }
            }
        }
        // A name matched in no case is kept as written, so the result can name a file to create.
        resultat = exact;
        composant.clear();
    };
    for (char c : relatif) {
        if (c == '\\' || c == '/') ajouter();
        else composant += c;
    }
    // This appends the component after the last separator.
    ajouter();
    return resultat;
}

bool NomFichierSur(std::string_view nom) {
    if (nom.empty() || LongueurCaracteres(nom) > 64) return false;
    // Any "..", even inside a name such as "a..b", is refused.
    if (nom == "." || nom == ".." || nom.find("..") != std::string_view::npos) return false;
    for (unsigned char c : nom) {
        if (c < 0x20 || c == 0x7F) return false;
        if (c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' || c == '<' || c == '>' || c == '|')
            return false;
    }
    if (nom.front() == ' ' || nom.back() == ' ' || nom.back() == '.') return false;
    return true;
}

std::string CheminAffiche(std::string_view relatif) {
    std::string nom;
    for (const char c : relatif) {
        const char s = c == '\\' ? '/' : c;
        // Leading and doubled separators are dropped. For example, "\\Documents\\\\Stat.html"
        // becomes "Documents/Stat.html".
        if (s == '/' && (nom.empty() || nom.back() == '/')) continue;
        nom += s;
    }
    return nom;
}
