// Asking the system for huge pages behind a large buffer written or read
// once from end to end.
#include "platform/GrandesPages.h"

#include <sys/mman.h>

#include <cstdint>

void Conseiller_Grandes_Pages(void* Debut, std::size_t Taille) {
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t Page = std::uintptr_t{2} << 20;
    const auto debut = reinterpret_cast<std::uintptr_t>(Debut);
    const std::uintptr_t premier = (debut + Page - 1) & ~(Page - 1);
    const std::uintptr_t fin = (debut + Taille) & ~(Page - 1);
    if (fin > premier) ::madvise(reinterpret_cast<void*>(premier), fin - premier, MADV_HUGEPAGE);
#else
    (void)Debut;
    (void)Taille;
#endif
}
