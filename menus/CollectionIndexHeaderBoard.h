// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "menus/ScreenContext.h"

#include <string>

namespace engine {
class UiImage;
class UiText;
} // namespace engine
class PlayerRecords;
class HeroDoll;
class ScreenBinder;

// The collection index's header: the overall completion of the book.
class CollectionIndexHeaderBoard : public engine::Component, public UsesScreenContext {
    ENGINE_COMPONENT(CollectionIndexHeaderBoard)
public:
    HeroDoll* HERO_DOLL = nullptr;
    engine::UiText* TXT_RATE = nullptr;
    // The completion drawn as a filling bar under the figures.
    engine::UiImage* IMG_RATE_BAR = nullptr;

    // Parts by path from the board's object: "HeroDoll", "TxtRate", "RateBar/Fill".
    void BindScreen(const ScreenBinder& b);
    template <class V> void References(V& v) {
        v(ENGINE_REF(HERO_DOLL), "HeroDoll");
        v(ENGINE_REF(TXT_RATE), "TxtRate");
        v(ENGINE_REF(IMG_RATE_BAR), "RateBar/Fill");
    }
    void InitCollectionIndexHeaderBoard();

    // "12.05%" for 1205 of 10000, worked out in integers from the counts
    // (a float ratio times 10000 reads 12.04 for 12.05).
    static std::string CreateRateStr(int64_t numerator, int64_t denominator);
    // What the book holds against what it can hold, over every kind.
    static void CountCollection(const PlayerRecords& records, int64_t& numerator, int64_t& denominator);
};
