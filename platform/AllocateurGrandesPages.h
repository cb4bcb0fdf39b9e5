// Storage for the world's big arrays of records (the characters, the
// buildings), which the tick walks from end to end: past a few megabytes,
// on 4 KiB pages, a walk waits as much on looking up each record's page as
// on the record itself (a character record is a third of a page). Arrays
// of a huge page or more are given memory of their own, aligned on huge
// pages and advised to be backed by them; smaller ones come from the
// ordinary allocator.
#pragma once

#include <cstddef>
#include <memory>
#include <new>

#include "platform/GrandesPages.h"

template <class T>
class AllocateurGrandesPages {
public:
    using value_type = T;

    AllocateurGrandesPages() noexcept = default;
    template <class U>
    AllocateurGrandesPages(const AllocateurGrandesPages<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (!Grand(n)) return std::allocator<T>{}.allocate(n);
        void* p = ::operator new (Arrondi(n), std::align_val_t{GrandePage});
        // Before the first write: the pages are then made huge as they are
        // first touched, not gathered later.
        Conseiller_Grandes_Pages(p, Arrondi(n));
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (!Grand(n)) {
            std::allocator<T>{}.deallocate(p, n);
            return;
        }
        // The unsized form: the sized aligned one is declared only when the
        // compiler is asked for sized deallocation (clang leaves it off).
        ::operator delete (p, std::align_val_t{GrandePage});
    }

    template <class U>
    bool operator==(const AllocateurGrandesPages<U>&) const noexcept {
        return true;
    }

private:
    static constexpr std::size_t GrandePage = std::size_t{2} << 20;
    static bool Grand(std::size_t n) { return n >= GrandePage / sizeof(T); }
    // The array's bytes up to a whole number of huge pages: its last one
    // is then whole too.
    static std::size_t Arrondi(std::size_t n) { return (n * sizeof(T) + GrandePage - 1) / GrandePage * GrandePage; }
};
