// SPDX-License-Identifier: MIT
#pragma once

// Reads one group of decimal digits out of a packed catalog number: the group
// that starts `right` digits from the right and is `width` digits wide.
inline int PackedDigits(int value, int right, int width) {
    int div = 1;
    for (int i = 0; i < right; ++i) div *= 10;
    int mod = 1;
    for (int i = 0; i < width; ++i) mod *= 10;
    return (value / div) % mod;
}
