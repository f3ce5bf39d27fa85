// SPDX-License-Identifier: MIT
#include "bots/HumanHand.h"

#include "ids/RandomManager.h"

#include <algorithm>
#include <unordered_set>

HumanHand::Gesture HumanHand::DrawGesture(bool charge) {
    RandomManager& r = RandomManager::Instance();
    Gesture g;
    g.degError = r.GetFloatRand(-AIM_ERROR_DEG, AIM_ERROR_DEG);
    g.powerScale = r.GetFloatRand(1.0f - PULL_ERROR, 1.0f + PULL_ERROR);
    g.holdTime = charge ? r.GetFloatRand(CHARGE_HOLD_MIN, CHARGE_HOLD_MAX) : r.GetFloatRand(QUICK_HOLD_MIN, QUICK_HOLD_MAX);
    g.misfire = r.GetRand() < MISFIRE_CHANCE;
    // Drawn every time, so that the sequence of draws does not hang on the
    // misfire's outcome.
    g.misfireDeg = r.GetFloatRand(-180.0f, 180.0f);
    return g;
}

int HumanHand::DrawFlickFrames() { return RandomManager::Instance().GetIntRand(FLICK_FRAMES_MIN, FLICK_FRAMES_MAX + 1); }

float HumanHand::DrawPause() { return RandomManager::Instance().GetFloatRand(PAUSE_MIN, PAUSE_MAX); }

void HumanHand::Apply(const Gesture& g, float& deg, float& power) {
    if (g.misfire) {
        deg = g.misfireDeg;
    } else {
        deg += g.degError;
    }
    // The ring takes no more than a full pull.
    power = std::clamp(power * g.powerScale, 0.05f, 1.0f);
}

void HumanHand::Sight::Look(float now, const std::vector<const void*>& shown) {
    const std::unordered_set<const void*> here(shown.begin(), shown.end());
    for (auto it = mFirstSeen.begin(); it != mFirstSeen.end();) {
        if (here.count(it->first) == 0) it = mFirstSeen.erase(it);
        else ++it;
    }
    for (const void* k : shown) mFirstSeen.emplace(k, now);
}

bool HumanHand::Sight::SeenFor(const void* key, float now, float delay) const {
    auto it = mFirstSeen.find(key);
    // A little slack for the float sum of frame times.
    return it != mFirstSeen.end() && now - it->second >= delay - 1e-4f;
}
