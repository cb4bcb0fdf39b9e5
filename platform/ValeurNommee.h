// Whether a value of an enumeration is one of its named kinds, asked at
// compile time: a table that describes every kind of an enumeration stops
// the build when a kind has no row, as the kind past its last row is then
// a named one.
#pragma once

#include <string_view>

// The compiler spells a named value by its name in a template's signature
// ("K = Genre::Menu"), any other value as a cast number ("K = (Genre)10"),
// with GCC as with clang.
template <auto K>
constexpr bool Valeur_Nommee() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::size_t valeur = signature.find("K = ");
    return valeur != std::string_view::npos && signature.substr(valeur + 4, 1) != "(";
}
