// The kinds of state checked against the code: the members a class
// declares, read from its header, must each have a kind in the record's
// declaration (champs::Genre), and each kind must hold in a real world:
// changing a saved member changes the save and the hash, a derived one
// only the hash, a memo neither, a local one not the hash.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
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

// The last identifier of a declarator ("std::vector<double> Stock" gives
// "Stock"), "" when it has none.
inline std::string DernierNom(const std::string& s) {
    std::string nom, courant;
    for (char c : s + " ") {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') courant += c;
        else {
            if (!courant.empty() && !std::isdigit(static_cast<unsigned char>(courant[0]))) nom = courant;
            courant.clear();
        }
    }
    return nom;
}

// A statement cut at its commas outside brackets.
inline std::vector<std::string> Elements(const std::string& s) {
    std::vector<std::string> r(1);
    int profondeur = 0;
    for (char c : s) {
        if (c == '<' || c == '(' || c == '{') ++profondeur;
        if (c == '>' || c == ')' || c == '}') --profondeur;
        if (c == ',' && profondeur == 0) r.emplace_back();
        else r.back() += c;
    }
    return r;
}

// s without the blanks and line ends around it.
inline std::string Nu(const std::string& s) {
    const auto debut = s.find_first_not_of(" \t\r\n");
    if (debut == std::string::npos) return {};
    return s.substr(debut, s.find_last_not_of(" \t\r\n") - debut + 1);
}

inline std::string AvantInitialisation(const std::string& s) { return s.substr(0, s.find_first_of("={")); }

inline bool CommencePar(const std::string& s, std::initializer_list<const char*> mots) {
    for (const char* m : mots) {
        const std::string mot = m;
        if (s.rfind(mot, 0) == 0 &&
            (s.size() == mot.size() || !std::isalnum(static_cast<unsigned char>(s[mot.size()]))))
            return true;
    }
    return false;
}

// The data members of one statement at class scope, none for a function,
// a type, a friend, a static or a using.
inline void Declaration(const std::string& instruction, std::vector<std::string>& membres) {
    const std::string s = Nu(instruction);
    if (s.empty() || CommencePar(s, {"using", "friend", "static", "typedef", "template", "enum", "struct", "class"}))
        return;
    const std::vector<std::string> morceaux = Elements(s);
    if (AvantInitialisation(morceaux[0]).find('(') != std::string::npos) return;
    for (const std::string& m : morceaux) membres.push_back(DernierNom(AvantInitialisation(m)));
}

// The data members class Classe declares in its header, in their order,
// read the way the tree lays declarations out (tools/format): comments and
// bodies of functions and nested types are skipped.
inline std::vector<std::string> Membres_Declares(const std::filesystem::path& Entete, const std::string& Classe) {
    std::string texte;
    for (std::string ligne : DecouperLignes(LireFichier(Entete).value_or(""))) {
        const auto commentaire = ligne.find("//");
        if (commentaire != std::string::npos) ligne.erase(commentaire);
        texte += ligne + "\n";
    }
    std::size_t i = std::string::npos;
    for (const std::string& tete : {"class " + Classe + " {", "class alignas(64) " + Classe + " {"})
        if (const auto k = texte.find(tete); k != std::string::npos) i = k + tete.size();
    std::vector<std::string> membres;
    if (i == std::string::npos) return membres;
    std::string instruction;
    while (i < texte.size() && texte[i] != '}') {
        const char c = texte[i++];
        if (c == '{') {
            const std::string tete = Nu(instruction);
            if (AvantInitialisation(tete + "=").find('(') != std::string::npos ||
                CommencePar(tete, {"struct", "enum", "class", "union"})) {
                // A body: skipped whole, with the ";" that may close it.
                for (int profondeur = 1; i < texte.size() && profondeur > 0; ++i)
                    profondeur += texte[i] == '{' ? 1 : texte[i] == '}' ? -1 : 0;
                instruction.clear();
                continue;
            }
            // A brace initialiser: kept with its statement.
            for (int profondeur = 1; i < texte.size() && profondeur > 0; ++i) {
                profondeur += texte[i] == '{' ? 1 : texte[i] == '}' ? -1 : 0;
                instruction += texte[i];
            }
            continue;
        }
        if (c == ':' &&
            (Nu(instruction) == "public" || Nu(instruction) == "private" || Nu(instruction) == "protected")) {
            instruction.clear();
            continue;
        }
        if (c == ';') {
            Declaration(instruction, membres);
            instruction.clear();
            continue;
        }
        instruction += c;
    }
    return membres;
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

// Every member the header of Classe declares has exactly one kind in
// Membres, and Membres names no member the header lacks.
template <class Tuple>
void Verifier_Declarations(const Tuple& Membres, const std::string& Entete, const std::string& Classe) {
    std::vector<std::string> declares;
    std::apply([&](const auto&... m) { (declares.push_back(m.Nom), ...); }, Membres);
    const std::vector<std::string> membres = Membres_Declares(DonneesSource().parent_path() / Entete, Classe);
    ASSERT_FALSE(membres.empty()) << Entete << " : " << Classe << " introuvable";
    const std::set<std::string> ensemble(declares.begin(), declares.end());
    EXPECT_EQ(ensemble.size(), declares.size()) << Classe << " : un membre a deux genres";
    for (const std::string& m : membres)
        EXPECT_TRUE(ensemble.count(m)) << Classe << "::" << m
                                       << " n'a pas de genre : ni sauvé, ni dérivé, ni mémo, ni local";
    const std::set<std::string> reels(membres.begin(), membres.end());
    for (const std::string& d : declares) EXPECT_TRUE(reels.count(d)) << Classe << "::" << d << " n'est pas un membre";
}

// Each member of Fiche, changed in place inside Main's world, acts on the
// save and the hash as its kind says; the member is then put back.
template <class T, class Tuple>
void Verifier_Effets(Partie& Main, T& Fiche, const Tuple& Membres, const std::string& Classe) {
    const std::string texte = Ecrire_Texte_Monde(Main);
    const std::uint64_t empreinte = Hacher_Etat(Main);
    auto un = [&](const auto& m) {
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
    };
    std::apply([&](const auto&... m) { (un(m), ...); }, Membres);
    EXPECT_EQ(Ecrire_Texte_Monde(Main), texte) << Classe << " : un membre n'a pas été remis";
}

}  // namespace genres
