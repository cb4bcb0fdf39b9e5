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
        if (c == '<' || c == '(' || c == '{' || c == '[') ++profondeur;
        if (c == '>' || c == ')' || c == '}' || c == ']') --profondeur;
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

// Whether s holds a "(" outside template arguments and attributes: a
// function's parameters, not those of std::function<void(int)>.
inline bool Parenthese_Libre(const std::string& s) {
    int chevrons = 0, crochets = 0;
    for (char c : s) {
        if (c == '<') ++chevrons;
        if (c == '>') --chevrons;
        if (c == '[') ++crochets;
        if (c == ']') --crochets;
        if (c == '(' && chevrons == 0 && crochets == 0) return true;
    }
    return false;
}

inline bool CommencePar(const std::string& s, std::initializer_list<const char*> mots) {
    for (const char* m : mots) {
        const std::string mot = m;
        if (s.rfind(mot, 0) == 0 &&
            (s.size() == mot.size() || !std::isalnum(static_cast<unsigned char>(s[mot.size()]))))
            return true;
    }
    return false;
}

// s without its attributes ([[...]]) and the words that do not change what
// a declaration is (inline, mutable, constexpr...), at its start.
inline std::string Sans_Prefixes(std::string s) {
    for (bool encore = true; encore;) {
        s = Nu(s);
        encore = false;
        if (s.rfind("[[", 0) == 0) {
            const auto fin = s.find("]]");
            s = fin == std::string::npos ? std::string() : s.substr(fin + 2);
            encore = true;
        } else {
            for (const char* mot : {"inline", "mutable", "constexpr", "constinit", "volatile"})
                if (CommencePar(s, {mot})) {
                    s = s.substr(std::string(mot).size());
                    encore = true;
                }
        }
    }
    return s;
}

// The data members of one statement at class scope, none for a function,
// a type, a friend, a static or a using.
inline void Declaration(const std::string& instruction, std::vector<std::string>& membres,
                        std::vector<std::string>* textes = nullptr) {
    const std::string s = Sans_Prefixes(instruction);
    if (s.empty() || CommencePar(s, {"using", "friend", "static", "typedef", "template", "enum", "struct", "class",
                                     "union", "static_assert", "explicit", "virtual", "operator", "~"}))
        return;
    if (s[0] == '~') return;
    // An operator's declaration, whose name holds the "<" of a template.
    for (std::size_t k = s.find("operator"); k != std::string::npos; k = s.find("operator", k + 1))
        if ((k == 0 || !std::isalnum(static_cast<unsigned char>(s[k - 1]))) &&
            (k + 8 >= s.size() || !std::isalnum(static_cast<unsigned char>(s[k + 8])) && s[k + 8] != '_'))
            return;
    const std::vector<std::string> morceaux = Elements(s);
    if (Parenthese_Libre(AvantInitialisation(morceaux[0]))) return;
    for (const std::string& m : morceaux)
        if (const std::string nom = DernierNom(AvantInitialisation(m)); !nom.empty()) {
            membres.push_back(nom);
            if (textes) textes->push_back(AvantInitialisation(morceaux[0]));
        }
}

// The text of a header as the compiler sees its declarations: comments
// and preprocessor lines removed, and the text of string and character
// literals emptied, so that a brace, a semicolon or "//" inside one counts
// for nothing.
inline std::string Sans_Commentaires(const std::string& t) {
    std::string r;
    r.reserve(t.size());
    bool debutLigne = true;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '\n') debutLigne = true;
        else if (c != ' ' && c != '\t' && c != '\r') {
            if (c == '#' && debutLigne) {
                // A directive, with its continued lines.
                while (i < t.size() && t[i] != '\n') i += t[i] == '\\' ? 2 : 1;
                r += '\n';
                continue;
            }
            debutLigne = false;
        }
        if (c == '/' && i + 1 < t.size() && t[i + 1] == '/') {
            while (i < t.size() && t[i] != '\n') ++i;
            r += '\n';
            debutLigne = true;
        } else if (c == '/' && i + 1 < t.size() && t[i + 1] == '*') {
            const auto fin = t.find("*/", i + 2);
            i = fin == std::string::npos ? t.size() : fin + 1;
            r += ' ';
        } else if (c == '"' || c == '\'') {
            r += c;
            for (++i; i < t.size() && t[i] != c; ++i)
                if (t[i] == '\\') ++i;
            r += c;
        } else {
            r += c;
        }
    }
    return r;
}

// Where the body of class (or struct) Classe begins in texte, npos when it
// is not defined there, however its head is laid out: over several lines,
// with attributes, alignas, final or base classes.
inline std::size_t Debut_Classe(const std::string& texte, const std::string& Classe) {
    for (std::size_t k = 0; k < texte.size();) {
        const std::size_t mot = texte.find(Classe, k);
        if (mot == std::string::npos) return mot;
        k = mot + Classe.size();
        auto lettre = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
        if ((mot > 0 && lettre(texte[mot - 1])) || (k < texte.size() && lettre(texte[k]))) continue;
        // The words before it, back to the last statement's end, open with
        // class or struct (template <...> and attributes may stand first).
        const std::size_t avant = texte.find_last_of(";{}", mot == 0 ? 0 : mot - 1);
        std::string tete = texte.substr(avant == std::string::npos ? 0 : avant + 1,
                                        mot - (avant == std::string::npos ? 0 : avant + 1));
        if (CommencePar(Nu(tete), {"template"})) {
            int chevrons = 0;
            std::size_t j = Nu(tete).find('<');
            const std::string t = Nu(tete);
            for (; j < t.size(); ++j) {
                chevrons += t[j] == '<' ? 1 : t[j] == '>' ? -1 : 0;
                if (chevrons == 0) break;
            }
            tete = j < t.size() ? t.substr(j + 1) : std::string();
        }
        tete = Nu(tete);
        if (!CommencePar(tete, {"class", "struct"})) continue;
        if (tete.find_first_of("(<=") != std::string::npos && !CommencePar(tete, {"class alignas", "struct alignas"}) &&
            tete.find("[[") == std::string::npos)
            continue;
        // Then final or base classes, and the body.
        const std::size_t corps = texte.find_first_of(";{", k);
        if (corps == std::string::npos || texte[corps] != '{') continue;
        const std::string suite = Nu(texte.substr(k, corps - k));
        if (!suite.empty() && suite[0] != ':' && !CommencePar(suite, {"final"})) continue;
        return corps + 1;
    }
    return std::string::npos;
}

// The data members class Classe declares in the header text, in their
// order: comments, literals and bodies of functions and nested types are
// skipped, whatever the layout.
// With Textes, each member's declaration too (its type and its name).
inline std::vector<std::string> Membres_Texte(const std::string& Texte, const std::string& Classe,
                                              std::vector<std::string>* Textes = nullptr) {
    const std::string texte = Sans_Commentaires(Texte);
    std::size_t i = Debut_Classe(texte, Classe);
    std::vector<std::string> membres;
    if (i == std::string::npos) return membres;
    std::string instruction;
    while (i < texte.size() && texte[i] != '}') {
        const char c = texte[i++];
        if (c == '{') {
            const std::string tete = Sans_Prefixes(instruction);
            const auto ouvertes = std::count(tete.begin(), tete.end(), '(') - std::count(tete.begin(), tete.end(), ')');
            // A default argument's braces, inside the parameters, open no body.
            if (ouvertes == 0 && (Parenthese_Libre(AvantInitialisation(tete + "=")) ||
                                  CommencePar(tete, {"struct", "enum", "class", "union", "namespace"}))) {
                // A body: skipped whole, with the ";" that may close it.
                for (int profondeur = 1; i < texte.size() && profondeur > 0; ++i)
                    profondeur += texte[i] == '{' ? 1 : texte[i] == '}' ? -1 : 0;
                instruction.clear();
                continue;
            }
            // A brace initialiser: kept with its statement.
            instruction += c;
            for (int profondeur = 1; i < texte.size() && profondeur > 0; ++i) {
                profondeur += texte[i] == '{' ? 1 : texte[i] == '}' ? -1 : 0;
                instruction += texte[i];
            }
            continue;
        }
        if (c == ':' && i < texte.size() && texte[i] != ':' && (i < 2 || texte[i - 2] != ':') &&
            (Nu(instruction) == "public" || Nu(instruction) == "private" || Nu(instruction) == "protected")) {
            instruction.clear();
            continue;
        }
        if (c == ';') {
            Declaration(instruction, membres, Textes);
            instruction.clear();
            continue;
        }
        instruction += c;
    }
    return membres;
}

// The data members class Classe declares in its header.
inline std::vector<std::string> Membres_Declares(const std::filesystem::path& Entete, const std::string& Classe,
                                                 std::vector<std::string>* Textes = nullptr) {
    return Membres_Texte(LireFichier(Entete).value_or(""), Classe, Textes);
}

// The names of the classes and structures header text Texte defines
// (nested ones included), whatever their layout.
inline std::vector<std::string> Classes_Definies(const std::string& Texte) {
    const std::string texte = Sans_Commentaires(Texte);
    std::vector<std::string> classes;
    auto lettre = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (const char* mot : {"class", "struct"})
        for (std::size_t k = texte.find(mot); k != std::string::npos; k = texte.find(mot, k + 1)) {
            const std::size_t fin = k + std::string(mot).size();
            if ((k > 0 && lettre(texte[k - 1])) || fin >= texte.size() || lettre(texte[fin])) continue;
            // Not "enum class", "friend class" or a template's parameter.
            const std::string avant = Nu(texte.substr(k >= 8 ? k - 8 : 0, k >= 8 ? 8 : k));
            if (avant.size() >= 4 && (avant.substr(avant.size() - 4) == "enum" ||
                                      (avant.size() >= 6 && avant.substr(avant.size() - 6) == "friend")))
                continue;
            const std::size_t corps = texte.find_first_of(";{", fin);
            if (corps == std::string::npos || texte[corps] != '{') continue;
            std::string tete = texte.substr(fin, corps - fin);
            // Its bases, alignas and attributes left out.
            for (std::size_t d = 0; d < tete.size(); ++d)
                if (tete[d] == ':' && (d + 1 >= tete.size() || tete[d + 1] != ':') && (d == 0 || tete[d - 1] != ':')) {
                    tete.erase(d);
                    break;
                }
            if (const auto al = tete.find("alignas"); al != std::string::npos)
                tete.erase(al,
                           tete.find(')', al) == std::string::npos ? std::string::npos : tete.find(')', al) - al + 1);
            while (tete.find("[[") != std::string::npos)
                tete.erase(tete.find("[["), tete.find("]]") == std::string::npos
                                                ? std::string::npos
                                                : tete.find("]]") - tete.find("[[") + 2);
            if (tete.find_first_of("()<>,=") != std::string::npos) continue;
            std::string nom = DernierNom(tete);
            if (nom == "final") nom = DernierNom(tete.substr(0, tete.rfind("final")));
            if (!nom.empty()) classes.push_back(nom);
        }
    return classes;
}

// The identifiers of a declaration, a type alias of the header replaced by
// what it names.
inline std::set<std::string> Identifiants(const std::string& Declaration, const std::string& TexteEntete) {
    std::set<std::string> r;
    std::string courant;
    for (char c : Declaration + " ") {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') courant += c;
        else {
            if (!courant.empty() && !std::isdigit(static_cast<unsigned char>(courant[0]))) r.insert(courant);
            courant.clear();
        }
    }
    const std::string texte = Sans_Commentaires(TexteEntete);
    for (const std::string& mot : std::set<std::string>(r)) {
        const std::string alias = "using " + mot + " =";
        if (const auto k = texte.find(alias); k != std::string::npos) {
            const std::string cible = texte.substr(k + alias.size(), texte.find(';', k) - k - alias.size());
            for (const std::string& m : Identifiants(cible, "")) r.insert(m);
        }
    }
    return r;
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
