// The random generators: seeding from the clock or a given seed, shuffling,
// the world's draws and the fixed cycle a network game plays.
#include "rules/ModRandom.h"

#include <algorithm>
#include <chrono>
#include <cmath>

void GenerateurLocal::SemerHorloge() {
    Semer(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
          static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

namespace {

// The 64-bit Mersenne twister's constants (std::mt19937_64).
constexpr std::size_t Decalage = 156;
constexpr std::uint64_t Matrice = 0xB5026F5AA96619E9ULL;
constexpr std::uint64_t Haut = 0xFFFFFFFF80000000ULL;
constexpr std::uint64_t Bas = 0x7FFFFFFFULL;

std::uint64_t Melanger(std::uint64_t a, std::uint64_t b, std::uint64_t c) {
    const std::uint64_t y = (a & Haut) | (b & Bas);
    return c ^ (y >> 1) ^ ((0 - (y & 1)) & Matrice);
}

}  // namespace

void GenerateurLocal::Semer(std::uint64_t graine) {
    etat_[0] = graine;
    for (std::size_t i = 1; i < Taille; ++i)
        etat_[i] = 6364136223846793005ULL * (etat_[i - 1] ^ (etat_[i - 1] >> 62)) + i;
    position_ = Taille;
}

// The three stretches of the standard refill; in each, a word depends on
// words at least 156 places away, so that the loops vectorise.
void GenerateurLocal::Renouveler() {
    constexpr std::size_t n = Taille, m = Decalage;
    for (std::size_t k = 0; k < n - m; ++k) etat_[k] = Melanger(etat_[k], etat_[k + 1], etat_[k + m]);
    for (std::size_t k = n - m; k < n - 1; ++k) etat_[k] = Melanger(etat_[k], etat_[k + 1], etat_[k + m - n]);
    etat_[n - 1] = Melanger(etat_[n - 1], etat_[0], etat_[m - 1]);
    position_ = 0;
}

void GenerateurLocal::Sauter(std::uint64_t n) {
    while (n > 0) {
        if (position_ >= Taille) Renouveler();
        const std::uint64_t pas = std::min<std::uint64_t>(n, Taille - position_);
        position_ += static_cast<std::size_t>(pas);
        n -= pas;
    }
}

std::uint64_t GenerateurLocal::Premier_Sous(double Seuil, std::uint64_t n) {
    // A value v = b / 2^24 (b the top 24 bits) is below Seuil exactly when
    // b is below the first integer at or above Seuil x 2^24 (a product by
    // a power of two, exact), that is when the word is below that integer
    // shifted back into place.
    if (!(Seuil > 0.0)) {
        Sauter(n);
        return n;
    }
    const double borne = std::ceil(Seuil * 16777216.0);
    if (borne >= 16777216.0) {
        if (n > 0) Brut();
        return 0;
    }
    const std::uint64_t limite = static_cast<std::uint64_t>(borne) << 40;
    std::uint64_t passes = 0;
    while (passes < n) {
        if (position_ >= Taille) Renouveler();
        const std::size_t fin =
            position_ + static_cast<std::size_t>(std::min<std::uint64_t>(n - passes, Taille - position_));
        for (std::size_t k = position_; k < fin; ++k) {
            if (Temperer(etat_[k]) < limite) {
                passes += k - position_;
                position_ = k + 1;
                return passes;
            }
        }
        passes += fin - position_;
        position_ = fin;
    }
    return n;
}

void ModRandom::Initialiser_Aleatoire() {
    TableAleatoire = {0.7055475f,  0.533424f,  0.5795186f, 0.2895625f, 0.301948f,  0.7747401f,
                      0.01401764f, 0.7607236f, 0.81449f,   0.7090379f, 0.7055475f, 0.533424f,
                      0.5795186f,  0.2895625f, 0.301948f,  0.7747401f, 0.7055475f};
    PositionAleatoire = 0;
    TableActive = true;
}

void ModRandom::Desactiver_Table() {
    TableActive = false;
    generateur_.SemerHorloge();
}

std::uint64_t ModRandom::Premier_Sous(double Seuil, std::uint64_t n) {
    if (!TableActive) return generateur_.Premier_Sous(Seuil, n);
    for (std::uint64_t k = 0; k < n; ++k)
        if (Nombre_Aleatoire() < Seuil) return k;
    return n;
}

void ModRandom::Sauter(std::uint64_t n) {
    if (!TableActive) {
        generateur_.Sauter(n);
        return;
    }
    if (n == 0) return;
    // One real step first brings a position past the end back into the
    // cycle; from there on every 17 steps come back to the same place.
    Nombre_Aleatoire();
    for (std::uint64_t k = (n - 1) % 17; k > 0; --k) Nombre_Aleatoire();
}
