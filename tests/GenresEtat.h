// The kinds of state checked against the code: the members a class
// declares, read by clang's parser as the compiler reads its header
// (tools/membres_classes), must each have a kind in the record's
// declaration (champs::Genre), and each kind must hold in a real world:
// changing a saved member changes the save and the hash, a derived one
// only the hash, a memo neither, a local one not the hash. A static that
// can change is refused outright: every world of the program shares it,
// and neither the save nor the hash sees it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "characters/ClsJeuObjet.h"
#include "platform/Texte.h"
#include "rules/ClsJeuParam.h"
#include "saves/FichierMonde.h"
#include "simulation/HachageEtat.h"
#include "simulation/Partie.h"
#include "tests/Outils.h"
#include "world/ChampsMonde.h"

namespace genres {

// One data member as clang reads it: its name, its sort ("donnee",
// "statique" for static data that can change, "constante") and the game's
// classes its type names.
struct MembreLu {
    std::string Nom, Sorte;
    std::vector<std::string> Classes;
};
struct ClasseLue {
    std::vector<MembreLu> Membres;
    // The game's classes it derives from.
    std::vector<std::string> Bases;
    // What the parser said when it could not read the class.
    std::string Erreur;
};

// The classes whose members declare their kinds, with their headers: read
// together, once a test program, by one run of the parser.
inline const std::vector<std::pair<std::string, std::string>>& Classes_De_L_Etat() {
    static const std::vector<std::pair<std::string, std::string>> classes = {
        {"state/EtatJeu.h", "EtatJeu"},
        {"simulation/Partie.h", "Partie"},
        {"rules/ModRandom.h", "ModRandom"},
        {"world/ModTresors.h", "ModTresors"},
        {"world/ModDecors.h", "ModDecors"},
        {"simulation/ModCombat.h", "ModCombat"},
        {"ai/ModIA.h", "ModIA"},
        {"world/ClsJeuMonde.h", "ClsJeuMonde"},
        {"world/ClsJeuEffet.h", "ClsJeuEffet"},
        {"world/ClsJeuFief.h", "ClsJeuFief"},
        {"world/ClsJeuBatiment.h", "ClsJeuBatiment"},
        {"world/ClsJeuRessources.h", "ClsJeuRessources"},
        {"world/ClsJeuDecors.h", "ClsJeuDecors"},
        {"world/ClsJeuTresors.h", "ClsJeuTresors"},
        {"characters/ClsJeuPerso.h", "ClsJeuPerso"},
        {"characters/ClsJeuPerso.h", "ClsJeuPerso::Competence"},
        {"characters/ClsJeuObjet.h", "ClsJeuObjet"},
    };
    return classes;
}

// The command that runs tools/membres_classes with the build's flags for
// the tests (tests/state/LectureMembres.cpp).
std::string Commande_Membres();

// Each class of Demandes (header from the tree's root, or absolute; class),
// read by the parser; every class gets the parser's error when it fails.
inline std::map<std::string, ClasseLue> Lire_Classes(const std::vector<std::pair<std::string, std::string>>& Demandes) {
    std::string commande = Commande_Membres();
    for (const auto& [entete, classe] : Demandes) commande += " '" + entete + ":" + classe + "'";
    std::string sortie;
    int code = -1;
    if (FILE* f = popen((commande + " 2>&1").c_str(), "r")) {
        char bloc[4096];
        for (std::size_t n; (n = std::fread(bloc, 1, sizeof bloc, f)) > 0;) sortie.append(bloc, n);
        code = pclose(f);
    }
    std::map<std::string, ClasseLue> lues;
    for (const auto& d : Demandes) lues[d.second];
    if (code != 0) {
        for (auto& [classe, lue] : lues) lue.Erreur = commande + " :\n" + sortie;
        return lues;
    }
    std::size_t debut = 0;
    for (std::size_t fin; (fin = sortie.find('\n', debut)) != std::string::npos; debut = fin + 1) {
        std::vector<std::string> champs(1);
        for (char c : sortie.substr(debut, fin - debut)) {
            if (c == '\t') champs.emplace_back();
            else champs.back() += c;
        }
        if (champs[0] == "base" && champs.size() == 3) lues[champs[1]].Bases.push_back(champs[2]);
        if (champs[0] != "membre" || champs.size() != 5) continue;
        MembreLu m{champs[2], champs[3], {}};
        std::string classe;
        for (char c : champs[4] + " ") {
            if (c != ' ') classe += c;
            else if (!classe.empty()) m.Classes.push_back(std::exchange(classe, {}));
        }
        lues[champs[1]].Membres.push_back(m);
    }
    return lues;
}

// Class Classe of header Entete as the parser reads it: the state's classes
// are read all at once, the first time one is asked for.
inline const ClasseLue& Classe_Lue(const std::string& Entete, const std::string& Classe) {
    static std::map<std::string, ClasseLue> lues = Lire_Classes(Classes_De_L_Etat());
    if (!lues.count(Classe)) lues.merge(Lire_Classes({{Entete, Classe}}));
    return lues.at(Classe);
}

// ---- Changing a member whatever its type ----

struct NImporte {
    template <class U>
    operator U() const;
};
// How many members the aggregate T has.
template <class T, class... A>
constexpr std::size_t Taille_Agregat() {
    if constexpr (requires { T{A{}..., NImporte{}}; }) return Taille_Agregat<T, A..., NImporte>();
    else return sizeof...(A);
}

template <class T>
void Changer(T& v, const ClsJeuParam& P);

// The first member of an aggregate (the records' small nested structures).
template <class T>
void Changer_Premier(T& x, const ClsJeuParam& P) {
    constexpr std::size_t n = Taille_Agregat<T>();
    static_assert(n >= 1 && n <= 12, "a nested structure of 1 to 12 members");
    if constexpr (n == 1) {
        auto& [a] = x;
        Changer(a, P);
    } else if constexpr (n == 6) {
        auto& [a, b, c, d, e, f] = x;
        Changer(a, P);
    } else if constexpr (n == 12) {
        auto& [a, b, c, d, e, f, g, h, i, j, k, l] = x;
        Changer(a, P);
    } else {
        static_assert(n == 1 || n == 6 || n == 12, "add this count to Changer_Premier");
    }
}

template <class T>
void Changer(T& v, const ClsJeuParam& P) {
    if constexpr (std::is_same_v<T, bool>) v = !v;
    else if constexpr (std::is_floating_point_v<T>) v = std::isfinite(v) ? v + T(1.5) : T(1.5);
    else if constexpr (std::is_integral_v<T>) v = v == std::numeric_limits<T>::max() ? T(v - 1) : T(v + 1);
    // A character's action changes to another action: a number no action
    // bears would be refused by the load.
    else if constexpr (std::is_same_v<T, Actions::Genre>)
        v = v == Actions::Attente ? Actions::Deplacer : Actions::Attente;
    else if constexpr (std::is_pointer_v<T>) {
        // A link: nothing to change; its kind is checked instead.
    } else if constexpr (std::is_same_v<T, std::string>) v += "x";
    else if constexpr (std::is_same_v<T, ClsJeuObjet>) {
        if (v.Actif()) v.Decharger();
        else {
            std::int16_t type = 0;
            while (type + 1 < P.NombreTypesObjets && P.Objet_Unique(type)) ++type;
            v.Charger(type, P);
        }
    } else if constexpr (requires { v.emplace_back(); }) {
        if (v.empty()) v.emplace_back();
        Changer(v[0], P);
    } else if constexpr (std::is_aggregate_v<T>) Changer_Premier(v, P);
    else static_assert(!sizeof(T), "a member of a type the kinds' test cannot change: add it to genres::Changer");
}

inline const char* Nom_Genre(champs::Genre g) {
    switch (g) {
    case champs::Genre::Sauve: return "Sauve";
    case champs::Genre::Derive: return "Derive";
    case champs::Genre::Memo: return "Memo";
    case champs::Genre::Local: return "Local";
    }
    return "?";
}

// Every data member of Classe, as clang reads its header, has exactly one
// kind in Membres, and Membres names no member the class lacks; a static
// that can change is refused, and a constant is a memo.
template <class Tuple>
void Verifier_Declarations(const Tuple& Membres, const std::string& Entete, const std::string& Classe) {
    std::map<std::string, champs::Genre> genres;
    std::size_t declares = 0;
    std::apply([&](const auto&... m) { ((genres.emplace(m.Nom, m.Sorte), ++declares), ...); }, Membres);
    const ClasseLue& lue = Classe_Lue(Entete, Classe);
    ASSERT_TRUE(lue.Erreur.empty()) << lue.Erreur;
    ASSERT_FALSE(lue.Membres.empty()) << Entete << " : " << Classe << " n'a aucun membre";
    EXPECT_EQ(genres.size(), declares) << Classe << " : un membre a deux genres";
    std::set<std::string> reels;
    for (const MembreLu& m : lue.Membres) {
        reels.insert(m.Nom);
        if (m.Sorte == "statique") {
            ADD_FAILURE() << Classe << "::" << m.Nom
                          << " est une donnée statique modifiable : tous les mondes du programme la partagent, "
                             "ni la sauvegarde ni l'empreinte ne la voient, et deux machines d'une partie en réseau "
                             "divergeraient sans que rien ne le montre ; faites-en un membre ou une constante";
            continue;
        }
        const auto g = genres.find(m.Nom);
        if (g == genres.end()) {
            ADD_FAILURE() << Classe << "::" << m.Nom << " n'a pas de genre : ni sauvé, ni dérivé, ni mémo, ni local";
            continue;
        }
        if (m.Sorte == "constante") {
            EXPECT_EQ(g->second, champs::Genre::Memo)
                << Classe << "::" << m.Nom << " est une constante : ni sauvée ni hachée, un mémo";
        }
    }
    for (const auto& [nom, genre] : genres)
        EXPECT_TRUE(reels.count(nom)) << Classe << "::" << nom << " n'est pas un membre";
}

// Member m of Fiche, changed in place inside Main's world, acts on the save
// (texte) and the hash (empreinte) as its kind says; it is then put back.
template <class T, class M>
void Verifier_Effet(Partie& Main, T& Fiche, const M& m, const std::string& Classe, const std::string& texte,
                    std::uint64_t empreinte) {
    auto& champ = Fiche.*(m.Pointeur);
    using Type = std::remove_reference_t<decltype(champ)>;
    if constexpr (std::is_pointer_v<Type>) {
        EXPECT_EQ(m.Sorte, champs::Genre::Memo) << Classe << "::" << m.Nom << " est un lien : un mémo";
        return;
    } else {
        const Type ancien = champ;
        Changer(champ, Main.Parametres);
        const bool sauve = Ecrire_Texte_Monde(Main) != texte;
        const bool hache = Hacher_Etat(Main) != empreinte;
        champ = ancien;
        const bool attendu_sauve = m.Sorte == champs::Genre::Sauve;
        const bool attendu_hache = m.Sorte == champs::Genre::Sauve || m.Sorte == champs::Genre::Derive;
        if (m.Sorte != champs::Genre::Local) {
            EXPECT_EQ(sauve, attendu_sauve) << Classe << "::" << m.Nom << " (" << Nom_Genre(m.Sorte) << ") "
                                            << (sauve ? "est sauvé" : "n'est pas sauvé");
        }
        EXPECT_EQ(hache, attendu_hache) << Classe << "::" << m.Nom << " (" << Nom_Genre(m.Sorte) << ") "
                                        << (hache ? "est haché" : "n'est pas haché");
    }
}

// Each member of Fiche, changed in place inside Main's world, acts on the
// save and the hash as its kind says; the member is then put back.
template <class T, class Tuple>
void Verifier_Effets(Partie& Main, T& Fiche, const Tuple& Membres, const std::string& Classe) {
    const std::string texte = Ecrire_Texte_Monde(Main);
    const std::uint64_t empreinte = Hacher_Etat(Main);
    auto un = [&](const auto& m) {
        if constexpr (requires { m.Pointeur; }) Verifier_Effet(Main, Fiche, m, Classe, texte, empreinte);
    };
    std::apply([&](const auto&... m) { (un(m), ...); }, Membres);
    EXPECT_EQ(Ecrire_Texte_Monde(Main), texte) << Classe << " : un membre n'a pas été remis";
}

}  // namespace genres
