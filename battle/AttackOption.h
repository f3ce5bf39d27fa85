// SPDX-License-Identifier: MIT
#pragma once

// Reads the digit fields of an attack action's 7-digit option d6 .. d0
// (d6 most significant): single digits and the two-digit groups N54, N43,
// N32, N21 and N10.
struct AttackOption {
    int value = 0;
    int D(int k) const {
        static const int kPow[7] = {1, 10, 100, 1000, 10000, 100000, 1000000};
        return k < 0 || k > 6 ? 0 : value / kPow[k] % 10;
    }
    int N54() const { return value / 10000 % 100; }
    int N43() const { return value / 1000 % 100; }
    int N32() const { return value / 100 % 100; }
    int N21() const { return value / 10 % 100; }
    int N10() const { return value % 100; }
};
