// SPDX-License-Identifier: MIT
#pragma once
#include <cstddef>
#include <vector>

// Helpers shared by the saved records: their arrays are made lazily and grown
// to the length a record needs, keeping old entries at their indexes.
namespace SaveArrayUtil {

template <class T>
void Grow(std::vector<T>& array, size_t length, const T& fill) {
    if (array.size() < length) array.resize(length, fill);
}

// Group a (0), b (1) or c (2) of a packed word 1000000000 + a*1000000 + b*1000 + c.
// A negative word (never written by the game) reads as all zero.
inline int PackedGroup(int value, int group) {
    if (value < 0) return 0;
    static const int DIV[3] = {1000000, 1000, 1};
    return value / DIV[group] % 1000;
}

inline int Pack(int a, int b, int c) {
    return 1000000000 + a * 1000000 + b * 1000 + c;
}

// A group value kept within its three digits.
inline int ToGroup(int v) {
    return v < 0 ? 0 : v % 1000;
}

} // namespace SaveArrayUtil
