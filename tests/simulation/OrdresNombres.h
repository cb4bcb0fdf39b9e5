// Tests that walk every kind of order build each one from its three
// numbers (and its members, for a selection), read as the network reads a
// received order: one table of cases serves every kind.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <variant>

#include "simulation/ModCommandes.h"

// Kind o with the numbers n, or nothing when no order of that kind holds
// them (a number it does not use, a flag that is not 0 or 1).
inline std::optional<ModCommandes::OrdreJoueur> Ordre_Nombres(ModCommandes::Ordre o,
                                                              const std::array<std::int32_t, 3>& n,
                                                              const ModCommandes::Groupe& Membres = {}) {
    ModCommandes::OrdreJoueur r;
    const MessageCom m{0, ModCommandes::Code(o), double(n[0]), double(n[1]), double(n[2])};
    if (!ModCommandes::Decoder(m, std::numeric_limits<std::size_t>::max(), r).Accepte()) return std::nullopt;
    std::visit(
        [&](auto& ordre) {
            if constexpr (ModCommandes::Est_Selection<std::decay_t<decltype(ordre)>>) ordre.Membres = Membres;
        },
        r);
    return r;
}
