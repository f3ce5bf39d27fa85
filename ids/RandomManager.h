// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <random>

// The game's single source of random numbers. One generator shared by the
// whole game, seeded from the local clock before the first draw and again
// after every draw that used a caller's fixed seed.
class RandomManager {
public:
    static RandomManager& Instance();

    // Uniform in 0.0 .. 1.0, both ends included.
    float GetRand();
    // Uniform integer from min up to max - 1; min itself when max <= min.
    int GetIntRand(int min, int max);
    // min and max as single-precision floats, a float drawn between them
    // (both ends included), truncated toward zero.
    int64_t GetLongRand(int64_t min, int64_t max);
    // Uniform between min and max, both ends included.
    float GetFloatRand(float min, float max);

    // The same draws from a generator seeded with the given seed; the same
    // seed and arguments always give the same value. The next ordinary draw
    // reseeds from the clock.
    float GetRandBySeed(int seed);
    int GetIntRandBySeed(int min, int max, int seed);
    float GetFloatRandBySeed(float min, float max, int seed);

    // Reseeds from the clock when mSeedResetFlg is set.
    void CheckSeed();

    // Replaces the clock by a fixed base: every reseed that would read the
    // clock takes base + mSeedOpt instead, so a whole run repeats exactly
    // (the command's --seed). Set before the first draw.
    void SetFixedBaseSeed(int base);
    bool HasFixedBaseSeed() const { return mFixedBase; }
    // Back to the clock for the next reseed.
    void UseClockSeed();

    // The seed most recently given to the generator (clock or caller's).
    int GetLastSeed() const { return mLastSeed; }

    // True: reseed from the clock before the next ordinary draw.
    bool mSeedResetFlg = true;
    // Added to the clock seed so that reseeds within one second differ;
    // cycles through 0 .. 9999.
    int mSeedOpt = 0;

private:
    RandomManager() = default;
    RandomManager(const RandomManager&) = delete;
    RandomManager& operator=(const RandomManager&) = delete;

    void Seed(int seed);
    float DrawUnit();
    int DrawInt(int min, int max);
    float DrawFloat(float min, float max);

    static RandomManager* mInstance;

    std::mt19937 mEngine;
    int mLastSeed = 0;
    bool mFixedBase = false;
    int mBaseSeed = 0;
};
