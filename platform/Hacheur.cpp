// The fingerprint's feeding of floating values and texts, and its final mix.
#include "platform/Hacheur.h"

#include <bit>
#include <charconv>

namespace {

template <class T>
std::string TexteReel(T v) {
    char t[64];
    const auto r = std::to_chars(t, t + sizeof t, v);
    return std::string(t, r.ptr);
}

}  // namespace

void HacheurEtat::Ajouter(float v) {
    if (releve_) Noter(TexteReel(v));
    Entier(std::bit_cast<std::uint32_t>(v), 4);
}
void HacheurEtat::Ajouter(double v) {
    if (releve_) Noter(TexteReel(v));
    Entier(std::bit_cast<std::uint64_t>(v), 8);
}

void HacheurEtat::Ajouter(const std::string& v) {
    if (releve_) Noter("« " + v + " »");
    Entier(static_cast<std::uint64_t>(v.size()), 8);
    for (char c : v) Octet(static_cast<std::uint8_t>(c));
}

void HacheurEtat::Noter(const std::string& valeur) { releve_->push_back(place_ + "." + nom_ + "=" + valeur); }

std::uint64_t HacheurEtat::Valeur() const {
    // A final mix spreads every input bit over the whole number.
    std::uint64_t z = h_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
