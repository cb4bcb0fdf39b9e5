// Text-to-number conversions and the rounding rules every quantity of the
// game follows. Pure functions, no state.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// Lenient conversion: the number that begins the text (blanks skipped,
// optional sign, digits, optional "." and decimals, optional exponent);
// 0 when the text does not begin with a number. Never fails.
double Val(std::string_view texte);

// Whether the text begins with a number Val reads (blanks, a sign, then a
// digit, or a point and a digit): "25 ; P" does, "P" and "" do not.
bool TexteCommenceParUnNombre(std::string_view texte);

// Strict conversion: the whole text, blanks at both ends aside, must be a
// number. "." is the separator; "," is accepted too, as typed by French
// players. Returns nothing when the text is not a number.
std::optional<double> ValeurStricte(std::string_view texte);

// A setting's number as the game reads it: the number the value begins
// with, as Val reads it ("3 lignes" reads 3, "12abc" 12, and "0,5" 0: the
// point is the only decimal separator); nothing when the value begins with
// no number ("abc", "").
std::optional<double> ValeurEnTete(std::string_view texte);

// Nearest whole number, halves to the even neighbour. Inline, as the two
// below and the saturating stores: every step of every character rounds a
// few values. Adding and taking off 2^52 rounds in the default rounding
// mode (to nearest, halves to even), which nothing in the program changes,
// as std::nearbyint does, without the library call.
inline double Arrondi(double x) {
    constexpr double Deux52 = 4503599627370496.0;
    const double a = std::fabs(x);
    // Beyond 2^52 every double is whole; NaN and infinities pass through.
    if (!(a < Deux52)) return x;
    return std::copysign((a + Deux52) - Deux52, x);
}
// Int(x): the largest whole number not above x.
inline double Entier(double x) {
    const double r = Arrondi(x);
    return r > x ? r - 1.0 : r;
}

// Storing a fractional value into a 16- or 32-bit field: rounded half to
// even. The checked forms throw std::range_error when the value does not
// fit (file readers turn that into an error naming the file); the
// saturating forms clamp (game logic).
std::int16_t VersEntier16(double x);
std::int32_t VersEntier32(double x);
namespace detail {
template <typename T>
inline T VersEntierSature(double x) {
    if (std::isnan(x)) return 0;
    const double r = Arrondi(x);
    if (r <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (r >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(r);
}
}  // namespace detail
inline std::int16_t Sature16(double x) { return detail::VersEntierSature<std::int16_t>(x); }
inline std::int32_t Sature32(double x) { return detail::VersEntierSature<std::int32_t>(x); }

// A Boolean read from a file: any value whose lenient conversion is not 0.
inline bool VersBooleen(std::string_view texte) { return Val(texte) != 0.0; }

// Numbers written into files always use ".", and as few digits as give the
// value back exactly.
std::string TexteNombre(double x);
// Every number shown to the player (windows, tooltips, feed, pages, the
// setup window) goes through one of the two below, with the French comma.
//
// The general form: within Chiffres significant digits (15 for a double,
// 7 for a single, as many as the type carries), so that 3 x 1.2 reads
// "3,6" and 30.048 computed in steps "30,048", never the exact binary
// value: no exponent, nothing after the last significant digit. Not
// finite or zero reads "0".
std::string TexteChiffresFrancais(double x, int chiffres = 15);
// A number written with a pattern of fixed decimals ("0.0", "0.00"):
// rounded to that many decimals; a value that rounds to nothing carries no
// minus sign.
std::string TexteDecimalesFrancais(double x, int decimales);
