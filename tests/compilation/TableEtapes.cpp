// Compiled alone by the tests, never linked: the table of the AI scripts'
// kinds of step rebuilt whole (it builds, and no kind lies beyond it among
// every 16-bit number), with its row RETIRE (or the last, RETIRE_DERNIERE)
// left out, with its rows ECHANGE and ECHANGE + 1 swapped, or with the word
// of row MOT made the start of the next row's (none builds: the table stops
// the build with its reason).
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

#include "ai/EtapesIA.h"

namespace {

#if defined(RETIRE_DERNIERE)
constexpr std::size_t Retire = NombreGenresEtapes - 1;
#elif defined(RETIRE)
constexpr std::size_t Retire = RETIRE;
#else
constexpr std::size_t Retire = NombreGenresEtapes;
#endif

// The row at place i of the rebuilt table.
constexpr DescriptionEtape Ligne(std::size_t i) {
    std::size_t source = i < Retire ? i : i + 1;
#ifdef ECHANGE
    if (source == ECHANGE) source = ECHANGE + 1;
    else if (source == ECHANGE + 1) source = ECHANGE;
#endif
    DescriptionEtape d = TableEtapes[source];
#ifdef MOT
    // "Batiment" for a collect step before "Batiment_": every building
    // line would read as a collect step.
    if (i == MOT) d.Mot = TableEtapes[MOT + 1].Mot.substr(0, TableEtapes[MOT + 1].Mot.size() - 1);
#endif
    return d;
}

template <std::size_t... I>
constexpr auto Reconstruire(std::index_sequence<I...>) {
    return std::array<DescriptionEtape, sizeof...(I)>{Ligne(I)...};
}

constexpr std::size_t Taille = Retire < NombreGenresEtapes ? NombreGenresEtapes - 1 : NombreGenresEtapes;
constexpr auto Table = Reconstruire(std::make_index_sequence<Taille>{});

}  // namespace

static_assert(Etapes_En_Ordre(Table), "row n of the table of steps is kind n of GenreEtape");
static_assert(Etapes_Completes(Table, std::numeric_limits<std::int16_t>::min(),
                               std::numeric_limits<std::int16_t>::max() + 1),
              "every kind of GenreEtape has its row in the table of steps");
static_assert(Mots_Distincts(Table), "each line of a script names one kind of step at most");
