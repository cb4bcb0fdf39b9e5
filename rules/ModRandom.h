// The game's random sources. ModRandom is the world's own (its Aleatoire):
// world creation, the tick, combat and the AI draw from Nombre_Aleatoire,
// in a fixed order per procedure; in a network game the fixed cycle of 17
// values replaces the generator, which is seeded alike on every machine
// too, so that every machine draws the same numbers.
// Two kinds of draws never touch it. The base look and first animation
// step a character takes when it is made (ClsJeuPerso::Init) come from the
// world's platform generator, seeded alike on every machine of a network
// game; the look file drawn from a race's folder comes from here. What
// only this machine shows (speech lines, acknowledgements of orders, tips,
// music, the setup window's chance heroes) comes from the world's
// GenerateurPoste, which may differ from machine to machine.
// GenerateurLocal is the generator behind all three: "local" as its state
// is its own, shared with nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// A uniform generator of [0, 1), seedable, with no hidden state. Its
// engine gives the very numbers of std::mt19937_64 (same seeding, same
// sequence), with a refill that does not branch on each word's low bit:
// the standard one mispredicts half of those branches, and whole passes
// over the characters draw once per character.
class GenerateurLocal {
public:
    explicit GenerateurLocal(std::uint64_t graine = 0) { Semer(graine); }
    void Semer(std::uint64_t graine);
    void SemerHorloge();
    // 24 random bits over 2^24: exactly representable, never 1.
    float Suivant() { return static_cast<float>(Brut() >> 40) * (1.0f / 16777216.0f); }
    // Passes over n values as if drawn (one engine step per value).
    void Sauter(std::uint64_t n);
    // Draws at most n values and stops after the first one below Seuil:
    // returns its rank (0 for the next value), or n when none is. The
    // generator is left as those draws of Suivant leave it; the values
    // not below Seuil are only compared, not converted.
    std::uint64_t Premier_Sous(double Seuil, std::uint64_t n);

    static constexpr std::size_t Taille = 312;

private:
    std::uint64_t Brut() {
        if (position_ >= Taille) Renouveler();
        return Temperer(etat_[position_++]);
    }
    static std::uint64_t Temperer(std::uint64_t z) {
        z ^= (z >> 29) & 0x5555555555555555ULL;
        z ^= (z << 17) & 0x71D67FFFEDA60000ULL;
        z ^= (z << 37) & 0xFFF7EEE000000000ULL;
        return z ^ (z >> 43);
    }
    void Renouveler();

    std::array<std::uint64_t, Taille> etat_{};
    std::size_t position_ = Taille;
};

class ModRandom {
public:
    std::array<float, 17> TableAleatoire{};
    std::int16_t PositionAleatoire = 0;
    bool TableActive = false;

    // Fills the cycle, rewinds it and switches it on.
    void Initialiser_Aleatoire();
    // Switches the cycle off and reseeds the generator from the clock: a
    // game set up without a network session draws fresh numbers again.
    void Desactiver_Table();
    // Next value in [0, 1). Inline: combat draws once per character and
    // per call for help.
    float Nombre_Aleatoire() {
        if (TableActive) {
            ++PositionAleatoire;
            if (PositionAleatoire > 16) PositionAleatoire = 0;
            return TableAleatoire[static_cast<std::size_t>(PositionAleatoire)];
        }
        return generateur_.Suivant();
    }
    // Moves on exactly as n draws of Nombre_Aleatoire would, without the
    // n steps: a loop whose last rounds repeat can pass over their draws.
    void Sauter(std::uint64_t n);
    // GenerateurLocal::Premier_Sous for Nombre_Aleatoire, the cycle
    // included: a rule that draws once per character and acts only on the
    // few draws below a threshold finds those few without converting the
    // others.
    std::uint64_t Premier_Sous(double Seuil, std::uint64_t n);

    GenerateurLocal& Generateur() { return generateur_; }

private:
    GenerateurLocal generateur_;
};
