// The zoom's eight-pixel inner loop: a byte-shuffle version where the
// processor has one, and the check that says whether it does.
#include "engine/ZoomBlocs.h"

#include <cstdlib>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <tmmintrin.h>

bool ZoomBlocs_Disponibles() { return __builtin_cpu_supports("ssse3"); }

__attribute__((target("ssse3"))) void ZoomBlocs_Ecrire(const std::uint16_t* ligne, const std::int32_t* Debuts,
                                                       const std::uint8_t* Masques, std::int32_t Blocs,
                                                       std::uint16_t* cible) {
    for (std::int32_t b = 0; b < Blocs; ++b) {
        const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ligne + Debuts[b]));
        const __m128i masque = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Masques + 16 * b));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(cible + 8 * b), _mm_shuffle_epi8(source, masque));
    }
}

#else

bool ZoomBlocs_Disponibles() { return false; }

void ZoomBlocs_Ecrire(const std::uint16_t*, const std::int32_t*, const std::uint8_t*, std::int32_t, std::uint16_t*) {
    std::abort();  // never called where the processor has no shuffle
}

#endif
