// What the network benchmarks share: a free port on 127.0.0.1 and the
// centiles of their samples.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "tests/network/PortLibre.h"

// The value below which a share q of the samples lie (q = 1: the largest).
inline double Centile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}
