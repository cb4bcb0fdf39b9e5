// The kinds of step an AI script is made of, and the one table that says of
// each its word in the script files, what its number names, whether it
// takes a quantity and its button in the editor. The reader, the writer,
// the editor and the executor all follow it: a kind without its row stops
// the build here, and a switch that leaves a kind out stops it there.
//
// Adding a kind: its number at the end of GenreEtape, its case in
// Genre_Connu, its row at the end of TableEtapes; the build then names
// each switch that must say what it does (the executor's walk, the
// editor's text, value list and panes).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

// The numbers a step carries in memory and in the editor's buttons: they
// never change, and they run from 0 without a gap (the table's order).
enum class GenreEtape : std::int16_t {
    Ressource = 0,       // collect a quantity of a resource
    Batiment = 1,        // have a house of a building type
    Objet = 2,           // hold a number of items of a type (the editor says equip)
    Travailler = 3,      // work
    Patrouiller = 4,     // patrol
    AttaquerEnnemi = 5,  // attack the nearest enemy character
    AttaquerDonjon = 6,  // attack the nearest enemy castle
    ChangerMode = 7,     // become peaceful or fighting
    GagnerArgent = 8,    // earn money working in a house of a building type
};

// Whether a number names a kind of step. Only the editor and the tests
// make a step of any other number: it has no line in a file and the
// executor passes over it.
constexpr bool Genre_Connu(GenreEtape g) {
    switch (g) {
    case GenreEtape::Ressource:
    case GenreEtape::Batiment:
    case GenreEtape::Objet:
    case GenreEtape::Travailler:
    case GenreEtape::Patrouiller:
    case GenreEtape::AttaquerEnnemi:
    case GenreEtape::AttaquerDonjon:
    case GenreEtape::ChangerMode:
    case GenreEtape::GagnerArgent: return true;
    }
    return false;
}

// The two other kinds of line a script holds: an age's number after
// MotAge, a comment (the description, on the first line) after
// MotCommentaire.
inline constexpr std::string_view MotAge = "Age_";
inline constexpr std::string_view MotCommentaire = "#";

// What the number of a step names (from 1 in the file, from 0 in memory):
// Rien for a step written as its word alone.
enum class DesigneEtape : std::uint8_t { Rien, Ressource, Batiment, Objet, Mode };

// What the quantity of a step counts, written "=q" after its number:
// Aucune for a step that keeps none; resources or items (Unites) and money
// (Argent) have each their slider in the editor.
enum class QuantiteEtape : std::uint8_t { Aucune, Unites, Argent };

struct DescriptionEtape {
    GenreEtape Genre;
    // The whole line for a step that names nothing; otherwise the start of
    // the line, before the number of what it names. Compared exactly: in
    // another case, or with a blank before or after it, it names no step.
    std::string_view Mot;
    DesigneEtape Designe = DesigneEtape::Rien;
    QuantiteEtape Quantite = QuantiteEtape::Aucune;
    // The editor's button for the kind, its shortcut letter after "&".
    std::string_view Bouton;
};

// The order of every kind's number: row n is kind n.
template <std::size_t N>
constexpr bool Etapes_En_Ordre(const std::array<DescriptionEtape, N>& t) {
    for (std::size_t i = 0; i < N; ++i)
        if (t[i].Genre != static_cast<GenreEtape>(i) || !Genre_Connu(t[i].Genre)) return false;
    return true;
}

// No kind beyond the table among the numbers from De to A (excluded). The
// build looks a little around the table, where a kind added falls; the
// test Etapes.TableEntiere looks over every 16-bit number, which costs the
// compiler a second.
template <std::size_t N>
constexpr bool Etapes_Completes(const std::array<DescriptionEtape, N>& t, std::int32_t De, std::int32_t A) {
    for (std::int32_t n = De; n < A; ++n)
        if ((n < 0 || static_cast<std::size_t>(n) >= t.size()) && Genre_Connu(static_cast<GenreEtape>(n))) return false;
    return true;
}

// Each line of a file names one kind at most, whichever row the reader
// tries first: no word is empty or the start of another's line, and none is
// read as an age or a comment. A word alone carries no quantity.
template <std::size_t N>
constexpr bool Mots_Distincts(const std::array<DescriptionEtape, N>& t) {
    for (std::size_t i = 0; i < N; ++i) {
        const DescriptionEtape& a = t[i];
        if (a.Mot.empty() || a.Mot.starts_with(MotCommentaire) || a.Mot.starts_with(MotAge)) return false;
        if (a.Designe == DesigneEtape::Rien && a.Quantite != QuantiteEtape::Aucune) return false;
        for (std::size_t j = 0; j < N; ++j) {
            const DescriptionEtape& b = t[j];
            if (i == j) continue;
            if (a.Designe == DesigneEtape::Rien ? a.Mot == b.Mot : b.Mot.starts_with(a.Mot)) return false;
        }
    }
    return true;
}

// The kinds of step, in the order of their numbers: the only list of them.
inline constexpr std::array TableEtapes = [] {
    using G = GenreEtape;
    using D = DesigneEtape;
    using Q = QuantiteEtape;
    using E = DescriptionEtape;
    return std::array{
        E{G::Ressource, "Ressource_", D::Ressource, Q::Unites, "&Collecter ressources"},
        E{G::Batiment, "Batiment_", D::Batiment, Q::Aucune, "Construire &batiment"},
        E{G::Objet, "Objet_", D::Objet, Q::Unites, "&Equiper objet"},
        E{G::Travailler, "Travailler", D::Rien, Q::Aucune, "&Travailler"},
        E{G::Patrouiller, "Patrouiller", D::Rien, Q::Aucune, "&Patrouiller"},
        E{G::AttaquerEnnemi, "Attaquer Ennemi", D::Rien, Q::Aucune, "Attaquer &ennemi"},
        E{G::AttaquerDonjon, "Attaquer Donjon", D::Rien, Q::Aucune, "Attaquer &donjon"},
        E{G::ChangerMode, "ChangerMode_", D::Mode, Q::Aucune, "Changer &mode"},
        E{G::GagnerArgent, "GagnerArgent_", D::Batiment, Q::Argent, "&Gagner x argent"},
    };
}();
static_assert(Etapes_En_Ordre(TableEtapes), "row n of the table of steps is kind n of GenreEtape");
static_assert(Etapes_Completes(TableEtapes, -64, static_cast<std::int32_t>(TableEtapes.size()) + 64),
              "every kind of GenreEtape has its row in the table of steps");
static_assert(Mots_Distincts(TableEtapes), "each line of a script names one kind of step at most");

inline constexpr std::size_t NombreGenresEtapes = TableEtapes.size();

// The row of a kind; none for a number no kind bears.
constexpr const DescriptionEtape* Description_Etape(GenreEtape g) {
    const auto n = static_cast<std::int16_t>(g);
    if (n < 0 || static_cast<std::size_t>(n) >= NombreGenresEtapes) return nullptr;
    return &TableEtapes[static_cast<std::size_t>(n)];
}
