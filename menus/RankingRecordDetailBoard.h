// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "menus/ScreenContext.h"
#include "ui/BackKeyCard.h"

#include <string>
#include <vector>

namespace engine {
class UiText;
}
class HeroDoll;
class RankingRecordData;
class ScreenBinder;

// The details of one ranking record over the list: rank and date, name,
// score, the colosseum figure, and the record's totals, as a column of
// labels and a column of values.
class RankingRecordDetailBoard : public engine::Component, public BackKeyCard, public UsesScreenContext {
    ENGINE_COMPONENT(RankingRecordDetailBoard)
public:
    // The back key: as the card's close button.
    bool IsCardShown() const override { return IsOpenRankingRecordDetailBoard(); }
    void CloseCardByBackKey() override {
        BtnClose();
    }
    static constexpr float LINE_DIFF_Y = 10.0f;

    HeroDoll* COLOSSEUM_HERO_DOLL = nullptr;
    std::vector<engine::UiText*> LIST_TXT_LEFT;
    std::vector<engine::UiText*> LIST_TXT_RIGHT;

    // Parts by path from the board's object: "Board/Lines/TxtLeft0",
    // "Board/Lines/TxtRight0" (the templates), "Board/HeroDoll",
    // "Board/BtnClose".
    void BindScreen(const ScreenBinder& b);
    template <class V> void References(V& v) {
        v(ENGINE_REF(COLOSSEUM_HERO_DOLL), "Board/HeroDoll");
        v.Each(ENGINE_REF(LIST_TXT_LEFT));
        v.Each(ENGINE_REF(LIST_TXT_RIGHT));
    }

    void OpenRankingRecordDetailBoard(const RankingRecordData& record);
    void CloseRankingRecordDetailBoard();
    bool IsOpenRankingRecordDetailBoard() const;
    void BtnClose();
    // The text of a column's line index, shown at height y.
    void SetTextStr(bool left, int index, float y, const std::string& text);
    engine::UiText* GetOrCreateText(bool left, int index);
};
