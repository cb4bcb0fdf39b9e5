// The measurement programs' one way of sharing their games among threads:
// each index played once, by whichever thread is free.
#pragma once

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

template <class F>
void En_Parallele(std::size_t Nombre, int Fils, F Jouer_Un) {
    std::atomic<std::size_t> prochaine{0};
    std::vector<std::thread> fils;
    for (int f = 0; f < Fils; ++f)
        fils.emplace_back([&] {
            for (std::size_t n; (n = prochaine++) < Nombre;) Jouer_Un(n);
        });
    for (std::thread& t : fils) t.join();
}
