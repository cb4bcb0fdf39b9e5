// The bounded lookup into the world's arrays: a number kept in a record, an
// order, a button or a window (a house, a fief, a target) may name no
// element, and then there is nothing to act on or show.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

template <class T, class A>
T* Element(std::vector<T, A>& v, std::int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? &v[static_cast<std::size_t>(i)] : nullptr;
}
template <class T, class A>
const T* Element(const std::vector<T, A>& v, std::int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < v.size() ? &v[static_cast<std::size_t>(i)] : nullptr;
}
