// Compiled alone by the tests, never linked: the game's key bindings table
// rebuilt whole (it builds) or with its row RETIRE left out (it does not:
// the table stops the build, a field of the keys having no row).
#include <array>
#include <cstddef>
#include <utility>

#include "interface/ClsIntTouches.h"

namespace {

template <std::size_t... I>
constexpr auto Sans(std::size_t Retire, std::index_sequence<I...>) {
    return std::array<LiaisonTouche, sizeof...(I)>{LiaisonsTouches[I < Retire ? I : I + 1]...};
}

#ifdef RETIRE
constexpr auto Table = Sans(RETIRE, std::make_index_sequence<LiaisonsTouches.size() - 1>{});
#else
constexpr auto Table = LiaisonsTouches;
#endif

}  // namespace

static_assert(Liaisons_Conformes(Table), "each key of the bindings table names its own field, once");
static_assert(Liaisons_Completes(Table), "every field of TouchesJeu and every action has its key");
