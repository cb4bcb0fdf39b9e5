// Compiled alone by the tests, never linked: the game's list of order
// definitions rebuilt through the table that holds it, whole (it builds),
// with the definition at place RETIRE (or the last, RETIRE_DERNIERE) left
// out, or with the definitions at
// places ECHANGE and ECHANGE + 1 swapped (neither builds: the table stops
// the build with its reason).
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

#include "simulation/Ordres.h"

namespace {

using ModCommandes::NombreOrdres;
using ModCommandes::OrdreJoueur;

// The definition at place i of the rebuilt list.
template <std::size_t i>
constexpr std::size_t Source() {
#ifdef ECHANGE
    if (i == ECHANGE) return i + 1;
    if (i == ECHANGE + 1) return i - 1;
#endif
    return i;
}

template <class Liste>
struct EnTable;
template <class... T>
struct EnTable<std::tuple<T...>> {
    using type = ModCommandes::ListeOrdres<T...>;
};

template <std::size_t Retire, std::size_t... I>
auto Reconstruire(std::index_sequence<I...>) -> EnTable<decltype(std::tuple_cat(
    std::declval<std::conditional_t<I == Retire, std::tuple<>,
                                    std::tuple<std::variant_alternative_t<Source<I>(), OrdreJoueur>>>>()...))>;

#if defined(RETIRE)
constexpr std::size_t Retire = RETIRE;
#elif defined(RETIRE_DERNIERE)
// The last definition, wherever the list ends.
constexpr std::size_t Retire = NombreOrdres - 1;
#else
constexpr std::size_t Retire = NombreOrdres;
#endif

using Table = typename decltype(Reconstruire<Retire>(std::make_index_sequence<NombreOrdres>{}))::type;

}  // namespace

// Builds the table, which checks itself.
static_assert(Table::Table.size() > 0);
