// Fingerprinting the data a world is built from (rules, names, terrain, AI
// scripts, look files), their encoding, and naming the file that differs.
#include "network/DonneesReseau.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "rules/ListeApparences.h"

namespace fs = std::filesystem;

namespace DonneesReseau {

namespace {

// The world's data files in the folder's root; the others there hold one
// player's own settings (screen, keys, sound, network, setup choices, the
// lines characters say) and may differ between players.
constexpr const char* DossierScenarios = "Sauvegardes/Scenarios/";

// True only for a name longer than its extension whose last four characters, in any case, are
// ".snr": "Carte.SNR" passes, ".snr" alone does not.
bool Extension_Scenario(const std::string& nom) {
    if (nom.size() <= 4) return false;
    std::string e = nom.substr(nom.size() - 4);
    for (char& c : e) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return e == ".snr";
}

// The four fixed names must match exactly, case included. Only the settings files are taken by
// pattern, "Ini_Parametres_" then anything then ".ini".
bool DonneeDuMonde(const std::string& nom) {
    static const char* const fixes[] = {"Ini_Combat.ini", "Ini_Terrain.ini", "Ini_NomsF.ini", "Ini_NomsM.ini"};
    if (nom.rfind("Ini_Parametres_", 0) == 0 && nom.size() > 4 && nom.ends_with(".ini")) return true;
    return std::find(std::begin(fixes), std::end(fixes), nom) != std::end(fixes);
}

// The 64-bit FNV-1a hash: each byte is xored in, then multiplied by the prime. Blocks are read in
// 64 KiB, and the last short read still counts through gcount(). An empty stream gives the
// starting value unchanged.
std::uint64_t Fnv1a(std::istream& in) {
    std::uint64_t h = 1469598103934665603ULL;
    char tampon[65536];
    while (in) {
        in.read(tampon, sizeof tampon);
        for (std::streamsize i = 0; i < in.gcount(); ++i) {
            h ^= static_cast<unsigned char>(tampon[i]);
            h *= 1099511628211ULL;
        }
    }
    return h;
}

// The name is kept relative to the root with forward slashes, so two machines compare "IAs/x.txt"
// whatever their folder or system. A file that cannot be opened is stored with 0.
void Ajouter(std::vector<Empreinte>& r, const fs::path& racine, const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    // A file that cannot be read counts as a different one.
    const std::uint64_t v = in ? Fnv1a(in) : 0;
    r.push_back({fs::relative(f, racine).generic_string(), v});
}

}  // namespace

// Errors go into ec, and a folder that cannot be listed adds nothing and raises nothing. The
// result depends only on the files' names and contents, never on the order the system lists them
// in.
std::vector<Empreinte> Empreintes(const fs::path& Racine) {
    std::vector<Empreinte> r;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(Racine, ec))
        if (e.is_regular_file(ec) && DonneeDuMonde(e.path().filename().string())) Ajouter(r, Racine, e.path());
    // Every AI script, the monsters' included.
    for (auto it = fs::recursive_directory_iterator(Racine / "IAs", ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec)) Ajouter(r, Racine, it->path());
    // The look files by name only: a summoned creature draws its look from
    // their list, whatever the pictures hold. What is no look there (a file
    // browser's thumbnails) is in no list and changes no world.
    for (auto it = fs::recursive_directory_iterator(Racine / "Images" / "Persos", ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) && ListeApparences::Est_Apparence(it->path().filename().string()))
            r.push_back({fs::relative(it->path(), Racine).generic_string(), 0});
    // Scenarios are taken from this one folder only, without its subfolders.
    for (const auto& e : fs::directory_iterator(Racine / DossierScenarios, ec))
        if (e.is_regular_file(ec) && Extension_Scenario(e.path().filename().string())) Ajouter(r, Racine, e.path());
    // Sorted by name, because Comparer walks two of these lists side by side and relies on the
    // order.
    std::sort(r.begin(), r.end(), [](const Empreinte& a, const Empreinte& b) { return a.Fichier < b.Fichier; });
    return r;
}

// One line per entry: the name, a tab, then 16 lowercase hex digits (255 becomes
// "00000000000000ff"). The 17th byte holds snprintf's terminator.
std::string Ecrire(const std::vector<Empreinte>& e) {
    std::string t;
    char hex[17];
    for (const Empreinte& x : e) {
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(x.Valeur));
        t += x.Fichier + "\t" + hex + "\n";
    }
    return t;
}

// The inverse of Ecrire. A single bad line refuses the whole text: no tab, an empty name, anything
// but exactly 16 digits after the tab, or an uppercase digit. An empty text gives an empty list.
std::optional<std::vector<Empreinte>> Lire(const std::string& Texte) {
    std::vector<Empreinte> r;
    std::istringstream in(Texte);
    std::string ligne;
    while (std::getline(in, ligne)) {
        const auto tab = ligne.find('\t');
        if (tab == std::string::npos || tab == 0 || ligne.size() != tab + 17) return std::nullopt;
        std::uint64_t v = 0;
        for (std::size_t i = tab + 1; i < ligne.size(); ++i) {
            const char c = ligne[i];
            const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (d < 0) return std::nullopt;
            v = v * 16 + static_cast<std::uint64_t>(d);
        }
        r.push_back({ligne.substr(0, tab), v});
    }
    return r;
}

std::string Entree_Scenario(const std::string& Nom) { return DossierScenarios + Nom; }

bool Est_Scenario(const Empreinte& e) { return e.Fichier.rfind(DossierScenarios, 0) == 0; }

// Nothing is returned for a name that could leave the folder ('/'), that lacks the extension, or
// that is not a regular file. Otherwise front() is the one entry Ajouter just added.
std::optional<Empreinte> Empreinte_Scenario(const fs::path& Racine, const std::string& Nom) {
    std::error_code ec;
    const fs::path f = Racine / DossierScenarios / Nom;
    if (Nom.empty() || Nom.find('/') != std::string::npos || !Extension_Scenario(Nom) || !fs::is_regular_file(f, ec))
        return std::nullopt;
    std::vector<Empreinte> r;
    Ajouter(r, Racine, f);
    return r.front();
}

// An empty result means every player listed has the host's file with the same value. Each other
// player falls into one of two lists, lacking the file or holding a different one. For example:
// "Le scénario « a.snr » manque chez « X » et diffère chez « Y » : …".
std::string Refus_Scenario(const std::string& Nom, const std::optional<Empreinte>& Hote,
                           const std::vector<ScenariosJoueur>& Joueurs) {
    const std::string entree = Entree_Scenario(Nom);
    if (!Hote) return "Le scénario « " + Nom + " » n'est plus dans « " + DossierScenarios + " » sur cette machine.";
    std::string manque, differe;
    auto ajouter = [](std::string& liste, const std::string& nom) {
        liste += (liste.empty() ? "« " : ", « ") + nom + " »";
    };
    for (const ScenariosJoueur& j : Joueurs) {
        const auto e = std::find_if(j.Scenarios.begin(), j.Scenarios.end(),
                                    [&](const Empreinte& x) { return x.Fichier == entree; });
        if (e == j.Scenarios.end()) ajouter(manque, j.Nom);
        else if (e->Valeur != Hote->Valeur) ajouter(differe, j.Nom);
    }
    if (manque.empty() && differe.empty()) return "";
    std::string r = "Le scénario « " + Nom + " » ";
    if (!manque.empty()) r += "manque chez " + manque;
    if (!manque.empty() && !differe.empty()) r += " et ";
    if (!differe.empty()) r += "diffère chez " + differe;
    return r + " : chaque joueur de la session doit avoir le même fichier dans « " + DossierScenarios +
           " » pour le jouer en réseau.";
}

// Scenarios are dropped from both sides first, so only the rest must match. Only the first
// difference in name order is reported.
std::string Comparer(const std::vector<Empreinte>& HoteTout, const std::vector<Empreinte>& JoueurTout) {
    // The scenarios are the host's check of the one it starts.
    std::vector<Empreinte> Hote, Joueur;
    std::copy_if(HoteTout.begin(), HoteTout.end(), std::back_inserter(Hote),
                 [](const auto& e) { return !Est_Scenario(e); });
    std::copy_if(JoueurTout.begin(), JoueurTout.end(), std::back_inserter(Joueur),
                 [](const auto& e) { return !Est_Scenario(e); });
    auto message = [](const std::string& f, const std::string& pourquoi) {
        return "Le fichier « " + f + " » " + pourquoi +
               " : les deux mondes ne seraient pas les mêmes, la partie ne peut pas commencer.";
    };
    // Both lists are sorted: walk them together.
    std::size_t i = 0, j = 0;
    // Trace for host [a, b] and player [a, c]: "a" matches on both; then "b" < "c", so "b" exists
    // only at the host.
    while (i < Hote.size() || j < Joueur.size()) {
        // The end of the player's list is tested before Joueur[j] is read. The end of the host's
        // list is tested in the same way on the next line.
        if (j == Joueur.size() || (i < Hote.size() && Hote[i].Fichier < Joueur[j].Fichier))
            return message(Hote[i].Fichier, "n'existe que chez l'hôte");
        if (i == Hote.size() || Joueur[j].Fichier < Hote[i].Fichier)
            return message(Joueur[j].Fichier, "n'existe pas chez l'hôte");
        if (Hote[i].Valeur != Joueur[j].Valeur) return message(Hote[i].Fichier, "diffère de celui de l'hôte");
        ++i, ++j;
    }
    return "";
}

}  // namespace DonneesReseau
