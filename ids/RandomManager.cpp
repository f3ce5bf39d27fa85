// SPDX-License-Identifier: MIT
#include "ids/RandomManager.h"

#include <cmath>

#include "engine/Clock.h"

// Constant-initialised to null, so Instance() works from any static set-up.
// The manager lives to the end of the process.
RandomManager* RandomManager::mInstance = nullptr;

RandomManager& RandomManager::Instance() {
    if (mInstance == nullptr) mInstance = new RandomManager();
    return *mInstance;
}

void RandomManager::Seed(int seed) {
    mEngine.seed(static_cast<std::mt19937::result_type>(static_cast<uint32_t>(seed)));
    mLastSeed = seed;
}

void RandomManager::CheckSeed() {
    if (!mSeedResetFlg) return;
    mSeedOpt += 1;
    if (mSeedOpt >= 10000) mSeedOpt = 0;
    if (mFixedBase) {
        // Wraps like the clock seed would never need to: the sum stays an int.
        Seed(static_cast<int>(static_cast<uint32_t>(mBaseSeed) + static_cast<uint32_t>(mSeedOpt)));
    } else {
        const engine::DateTime now = engine::Clock::LocalNow();
        const int seed = now.dayOfYear * 86400 + now.hour * 3600 + now.minute * 60 + now.second + mSeedOpt;
        Seed(seed);
    }
    mSeedResetFlg = false;
}

void RandomManager::SetFixedBaseSeed(int base) {
    mFixedBase = true;
    mBaseSeed = base;
    mSeedOpt = 0;
    mSeedResetFlg = true;
}

void RandomManager::UseClockSeed() {
    mFixedBase = false;
    mSeedResetFlg = true;
}

float RandomManager::DrawUnit() {
    // A full 32-bit draw over its largest value, so that both 0 and 1 occur.
    return static_cast<float>(static_cast<double>(mEngine()) / 4294967295.0);
}

int RandomManager::DrawInt(int min, int max) {
    if (max <= min) return min;
    // Scale a 32-bit draw onto the range; the range is below 2^32, so the
    // product fits and the result stays below max.
    const uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    const uint64_t offset = (static_cast<uint64_t>(mEngine()) * range) >> 32;
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(offset));
}

float RandomManager::DrawFloat(float min, float max) {
    const double u = static_cast<double>(mEngine()) / 4294967295.0;
    return static_cast<float>(static_cast<double>(min) + (static_cast<double>(max) - min) * u);
}

float RandomManager::GetRand() {
    CheckSeed();
    return DrawUnit();
}

int RandomManager::GetIntRand(int min, int max) {
    CheckSeed();
    return DrawInt(min, max);
}

int64_t RandomManager::GetLongRand(int64_t min, int64_t max) {
    CheckSeed();
    const float value = std::trunc(DrawFloat(static_cast<float>(min), static_cast<float>(max)));
    // A limit near the top of the 64-bit range rounds up to 2^63 as a float,
    // which does not convert back; it comes back as the largest value instead.
    constexpr float LIMIT = 9223372036854775808.0f; // 2^63
    if (value >= LIMIT) return INT64_MAX;
    return static_cast<int64_t>(value);
}

float RandomManager::GetFloatRand(float min, float max) {
    CheckSeed();
    return DrawFloat(min, max);
}

float RandomManager::GetRandBySeed(int seed) {
    Seed(seed);
    mSeedResetFlg = true;
    return DrawUnit();
}

int RandomManager::GetIntRandBySeed(int min, int max, int seed) {
    Seed(seed);
    mSeedResetFlg = true;
    return DrawInt(min, max);
}

float RandomManager::GetFloatRandBySeed(float min, float max, int seed) {
    Seed(seed);
    mSeedResetFlg = true;
    return DrawFloat(min, max);
}
