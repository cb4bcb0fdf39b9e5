// Turning a name read from a game file into a path that cannot leave the
// game folder, with the error that names the file and the bad name.
#include "platform/CheminConfine.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "platform/Chemins.h"
#include "platform/DossierJeu.h"
#include "platform/ErreurFichier.h"
#include "platform/Texte.h"

namespace fs = std::filesystem;

namespace {

// At most 80 characters are quoted, with "…" when the text is cut.
std::string Cite(std::string_view texte) {
    std::string c(PremiersCaracteres(texte, 80));
    if (c.size() < texte.size()) c += "…";
    return "« " + c + " »";
}

// Whether `chemin` (made absolute) lies below `base`, the folder with its
// links resolved (fs::weakly_canonical), links followed as far as they
// exist.
bool Dessous(const fs::path& base, const fs::path& chemin) {
    std::error_code ec;
    const fs::path cible = fs::weakly_canonical(chemin, ec);
    if (ec) return false;
    // Components are compared one by one, not as text, so "/jeux" does not pass as lying below
    // "/jeu".
    auto b = base.begin(), c = cible.begin();
    for (; b != base.end(); ++b, ++c) {
        if (b->empty()) continue;  // a trailing separator
        if (c == cible.end() || *b != *c) return false;
    }
    return true;
}

std::optional<fs::path> Confiner(const fs::path& racine, const std::optional<fs::path>& base,
                                 std::string_view relatif) {
    // The text is checked before the disk is touched, so a refused name costs no look-up.
    if (DefautChemin(relatif)) return std::nullopt;
    fs::path chemin = CheminJeu(racine, relatif);
    // Without a resolved folder, nothing can be confined, so every name is refused.
    if (!base) return std::nullopt;
    // When no existing name is a link, the written place is the real one, and the weakly_canonical
    // resolution is skipped.
    if (NomsSousDossier(racine, chemin)) return chemin;
    if (!Dessous(*base, chemin)) return std::nullopt;
    return chemin;
}

}  // namespace

std::optional<std::string> DefautChemin(std::string_view relatif) {
    if (!relatif.empty() && relatif.front() == '/')
        return "le chemin " + Cite(relatif) + " est absolu : il doit partir du dossier du jeu.";
    // A second character ':' marks a drive, as in "C:\Jeu".
    if (relatif.size() >= 2 && relatif[1] == ':')
        return "le chemin " + Cite(relatif) + " désigne un lecteur : il doit partir du dossier du jeu.";
    std::size_t debut = 0;
    // The loop runs to i == size so that the last component, which has no separator after it, is
    // checked too. Both "\" and "/" end a component.
    for (std::size_t i = 0; i <= relatif.size(); ++i) {
        if (i < relatif.size()) {
            const auto c = static_cast<unsigned char>(relatif[i]);
            if (c < 0x20 || c == 0x7F) return "le chemin " + Cite(relatif) + " contient un caractère de contrôle.";
            if (c != '\\' && c != '/') continue;
        }
        const std::string_view composant = Rogner(relatif.substr(debut, i - debut));
        if (composant == "..") return "le chemin " + Cite(relatif) + " sort du dossier du jeu (« .. »).";
        debut = i + 1;
    }
    return std::nullopt;
}

std::optional<std::string_view> NomsSousDossier(const fs::path& racine, const fs::path& chemin) {
    const std::string& r = racine.native();
    const std::string& c = chemin.native();
    if (r.empty() || c.compare(0, r.size(), r) != 0) return std::nullopt;
    // A name glued to the folder's own last name is no name below it.
    if (c.size() > r.size() && r.back() != '/' && c[r.size()] != '/') return std::nullopt;
    std::size_t debut = r.size();
    while (debut < c.size() && c[debut] == '/') ++debut;
    std::vector<std::size_t> fins;  // end of each name
    // Each name starts just past the separator that ended the one before. The last name ends at
    // c.size(), which leaves i past the end.
    for (std::size_t i = debut; i < c.size(); i = fins.back() + 1) {
        const std::size_t fin = std::min(c.find('/', i), c.size());
        const std::string_view nom(c.data() + i, fin - i);
        // Doubled separators, "." or ".." make the written place differ from the real one, so the
        // answer is unsure.
        if (nom.empty() || nom == "." || nom == "..") return std::nullopt;
        fins.push_back(fin);
    }
    for (const std::size_t fin : fins) {
        std::error_code ec;
        // Each prefix is examined without following it, for example "/jeu/a" and then "/jeu/a/b".
        const fs::file_status st = fs::symlink_status(fs::path(c.substr(0, fin)), ec);
        // A not_found status comes with no error, so it is tested before ec.
        if (st.type() == fs::file_type::not_found) break;  // nor does any name after it exist
        if (ec || st.type() == fs::file_type::symlink) return std::nullopt;
    }
    // The view points into chemin's own string and must not outlive chemin.
    return std::string_view(c).substr(debut);
}

std::optional<fs::path> CheminDansDossier(const DossierJeu& dossier, std::string_view relatif) {
    return Confiner(dossier.Racine(), dossier.RacineResolue(), relatif);
}

bool ResteDansDossier(const DossierJeu& dossier, const fs::path& chemin) {
    // The fast path is tried first, and only then the resolved folder.
    if (NomsSousDossier(dossier.Racine(), chemin)) return true;
    const auto& base = dossier.RacineResolue();
    return base && Dessous(*base, chemin);
}

std::optional<std::string> RefusLien(const DossierJeu& dossier, const fs::path& chemin) {
    if (ResteDansDossier(dossier, chemin)) return std::nullopt;
    return "Le fichier « " + dossier.Nom_Affiche(chemin) +
           " » est un lien qui mène hors du dossier du jeu : le jeu ne le lit pas et ne l'écrit pas.";
}

void RefuserLien(const DossierJeu& dossier, const fs::path& chemin, const std::string& fichier) {
    if (auto refus = RefusLien(dossier, chemin)) throw ErreurLien(fichier, *refus);
}

std::optional<std::string> FauteChemin(std::string_view relatif, std::string_view lieu) {
    // The fault is prefixed with the place it was read, as in "<lieu> : le chemin … est absolu".
    if (auto defaut = DefautChemin(relatif)) return std::string(lieu) + " : " + *defaut;
    return std::nullopt;
}
