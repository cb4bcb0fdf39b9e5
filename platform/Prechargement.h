// Asking the processor to bring part of a record into the cache ahead of
// its use: the passes over every character walk records far bigger than a
// cache line, and a big world's do not fit in the cache.
#pragma once

#include <cstdint>

// The cache lines holding the bytes from Debut to Fin (included), asked
// for without waiting: a hint, nothing is read and no fault can follow.
inline void Precharger(const void* Debut, const void* Fin) {
    constexpr std::uintptr_t Ligne = 64;
    const auto fin = reinterpret_cast<std::uintptr_t>(Fin);
    for (auto a = reinterpret_cast<std::uintptr_t>(Debut) & ~(Ligne - 1); a <= fin; a += Ligne)
        __builtin_prefetch(reinterpret_cast<const void*>(a));
}
