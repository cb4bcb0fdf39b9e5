// Compiled alone by the tests, never linked: the table of button sheet
// kinds (or, with GROUPES, the table of order-button kinds) rebuilt whole
// (it builds), with its row RETIRE (or the last, RETIRE_DERNIERE) left
// out, or with its rows ECHANGE and ECHANGE + 1 swapped (neither builds: the table's checks stop the build
// with their reason).
#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "interface/BoutonsInterface.h"
#include "interface/ClsAffBouton.h"

namespace {

#ifdef GROUPES
constexpr const auto& Entiere = GroupesBoutonsOrdre;
#else
constexpr const auto& Entiere = DescriptionsBoutons;
#endif
using Ligne = typename std::remove_cvref_t<decltype(Entiere)>::value_type;

// Row i of the rebuilt table: the row it takes the place of.
constexpr std::size_t Source(std::size_t i) {
#ifdef ECHANGE
    if (i == ECHANGE) return i + 1;
    if (i == ECHANGE + 1) return i - 1;
#endif
    return i;
}

template <std::size_t... I>
constexpr auto Sans(std::size_t Retire, std::index_sequence<I...>) {
    return std::array<Ligne, sizeof...(I)>{Entiere[Source(I < Retire ? I : I + 1)]...};
}

#if defined(RETIRE)
constexpr auto Table = Sans(RETIRE, std::make_index_sequence<Entiere.size() - 1>{});
#elif defined(RETIRE_DERNIERE)
constexpr auto Table = Sans(Entiere.size() - 1, std::make_index_sequence<Entiere.size() - 1>{});
#else
constexpr auto Table = Sans(Entiere.size(), std::make_index_sequence<Entiere.size()>{});
#endif

}  // namespace

#ifdef GROUPES
static_assert(Groupes_Conformes(Table), "entry i of the table is kind i of BoutonOrdre");
static_assert(Groupes_Complets(Table), "one group for every kind of BoutonOrdre");
#else
static_assert(Boutons_Conformes(Table), "entry i of the table describes kind i of GenreBouton");
static_assert(Boutons_Complets(Table), "one description for every kind of GenreBouton");
#endif
