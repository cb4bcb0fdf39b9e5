// Parsing numbers from text (lenient and strict), converting to the game's
// integer sizes, and writing numbers the French way.
#include "platform/Nombres.h"

#include <algorithm>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

// Only space, tab, CR and LF count as blanks, so a text that starts with any other character, such
// as a form feed, reads as no number.
bool EstBlanc(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

// Length of the longest number at the start of s (after blanks already
// removed), or 0. Accepts sign, digits, "." or the given extra separator,
// decimals and an exponent.
std::size_t LongueurNombre(std::string_view s, char separateur) {
    // Traced: "12abc" gives 2, "-.5" gives 3, "1.e5" gives 4, "." and "-" give 0, and "1e" gives 1
    // because an exponent without digits is left out; with ',' as the separator, "1,5" gives 3.
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t chiffres = 0;
    while (i < s.size() && EstChiffre(s[i])) {
        ++i;
        ++chiffres;
    }
    if (i < s.size() && (s[i] == '.' || s[i] == separateur)) {
        std::size_t j = i + 1;
        std::size_t decimales = 0;
        while (j < s.size() && EstChiffre(s[j])) {
            ++j;
            ++decimales;
        }
        // A separator belongs to the number only when a digit stands on one side of it, so "5."
        // keeps its point and a lone "." is no number.
        if (chiffres + decimales > 0) {
            i = j;
            chiffres += decimales;
        }
    }
    if (chiffres == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        std::size_t k = j;
        while (k < s.size() && EstChiffre(s[k])) ++k;
        if (k > j) i = k;
    }
    return i;
}

double Convertir(std::string_view s) {
    std::string copie(s);
    for (char& c : copie)
        if (c == ',') c = '.';
    // std::from_chars reads neither a comma nor a leading '+', so commas become points and the
    // sign is dropped first.
    if (!copie.empty() && copie[0] == '+') copie.erase(0, 1);
    double v = 0.0;
    auto [fin, err] = std::from_chars(copie.data(), copie.data() + copie.size(), v);
    // An overflowing value such as "1e400" comes back as an infinity with its sign, instead of 0.
    if (err == std::errc::result_out_of_range)
        return (copie[0] == '-') ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    (void)fin;
    return v;
}

}  // namespace

double Val(std::string_view texte) {
    std::size_t debut = 0;
    while (debut < texte.size() && EstBlanc(texte[debut])) ++debut;
    std::string_view s = texte.substr(debut);
    // Only the point separates decimals here, so "7,2" reads 7; blanks and text after the number
    // are ignored.
    std::size_t n = LongueurNombre(s, '.');
    if (n == 0) return 0.0;
    return Convertir(s.substr(0, n));
}

bool TexteCommenceParUnNombre(std::string_view texte) {
    std::size_t debut = 0;
    while (debut < texte.size() && EstBlanc(texte[debut])) ++debut;
    return LongueurNombre(texte.substr(debut), '.') > 0;
}

// Blanks are trimmed at both ends, and then the number must cover every remaining character: "1,5"
// gives 1.5, but "1,5x" and "1 5" give nothing.
std::optional<double> ValeurStricte(std::string_view texte) {
    std::size_t debut = 0, fin = texte.size();
    while (debut < fin && EstBlanc(texte[debut])) ++debut;
    while (fin > debut && EstBlanc(texte[fin - 1])) --fin;
    std::string_view s = texte.substr(debut, fin - debut);
    if (s.empty()) return std::nullopt;
    std::size_t n = LongueurNombre(s, ',');
    if (n != s.size()) return std::nullopt;
    double v = Convertir(s);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<double> ValeurEnTete(std::string_view texte) {
    // The check comes first so that a text without a number gives nothing instead of Val's 0; an
    // overflow such as "1e999 x" gives nothing too.
    if (!TexteCommenceParUnNombre(texte)) return std::nullopt;
    const double v = Val(texte);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

namespace {
template <typename T>
T VersEntierVerifie(double x) {
    // The value is rounded before the range test, so 32767.4 fits a 16-bit field but 32767.5
    // rounds to the even 32768 and throws; NaN fails both comparisons and throws as well.
    double r = Arrondi(x);
    if (!(r >= static_cast<double>(std::numeric_limits<T>::min()) &&
          r <= static_cast<double>(std::numeric_limits<T>::max())))
        throw std::range_error("dépassement de capacité");
    return static_cast<T>(r);
}
}  // namespace

std::int16_t VersEntier16(double x) { return VersEntierVerifie<std::int16_t>(x); }
std::int32_t VersEntier32(double x) { return VersEntierVerifie<std::int32_t>(x); }

std::string TexteNombre(double x) {
    // -0.0 compares equal to 0 and is written "0" as well; any other value is written by
    // std::to_chars as the shortest text that reads back to the same double.
    if (x == 0.0) return "0";
    char tampon[64];
    auto [fin, err] = std::to_chars(tampon, tampon + sizeof tampon, x);
    if (err != std::errc()) return "0";
    return std::string(tampon, fin);
}

namespace {

std::string VirguleFrancaise(std::string s) {
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

}  // namespace

std::string TexteDecimalesFrancais(double x, int decimales) {
    if (!std::isfinite(x)) x = 0.0;
    // The 512-byte buffer holds the longest fixed form: 309 integer digits plus a sign, a point
    // and 17 decimals.
    decimales = std::clamp(decimales, 0, 17);
    char tampon[512];
    auto [fin, err] = std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::fixed, decimales);
    if (err != std::errc()) return "0";
    std::string texte(tampon, fin);
    // -0.04 with one decimal is "0,0", not "-0,0".
    if (texte.front() == '-' && texte.find_first_of("123456789") == std::string::npos) texte.erase(0, 1);
    return VirguleFrancaise(std::move(texte));
}

std::string TexteChiffresFrancais(double x, int chiffres) {
    if (!std::isfinite(x) || x == 0.0) return "0";
    // Rounded to its significant digits first, then written in full: the
    // fixed form of the rounded value has no trailing noise.
    char tampon[512];
    // A precision of chiffres - 1 in scientific form gives chiffres significant digits. For
    // example, 3 x 1.2 is 3.5999999999999996, which becomes 3.60000000000000e+00, reads back as
    // 3.6, is written in fixed form as "3.6" and is shown as "3,6".
    auto [fin, err] = std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::scientific, chiffres - 1);
    if (err != std::errc()) return "0";
    double arrondi = 0.0;
    std::from_chars(tampon, fin, arrondi);
    auto [fin2, err2] = std::to_chars(tampon, tampon + sizeof tampon, arrondi, std::chars_format::fixed);
    if (err2 != std::errc()) return "0";
    return VirguleFrancaise(std::string(tampon, fin2));
}
