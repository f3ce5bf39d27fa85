// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "menus/ScreenContext.h"
#include "save/RankingRecordData.h"

namespace engine {
class UiImage;
class UiText;
} // namespace engine
class HeroDoll;
class RankingRecordDetailBoard;
class ScreenBinder;

// One record of the ranking list: rank and name, the score, the player's
// figure in the record's equipment; a press opens the record's details.
class RankingRecordButton : public engine::Component, public UsesScreenContext {
    ENGINE_COMPONENT(RankingRecordButton)
public:
    RankingRecordDetailBoard* RANKING_RECORD_DETAIL_BOARD = nullptr;
    engine::UiImage* IMG_BACK = nullptr;
    engine::UiText* TXT_NAME = nullptr;
    engine::UiText* TXT_STAR = nullptr;
    HeroDoll* HERO_DOLL = nullptr;
    RankingRecordData mRankingRecordData;

    // Parts by path from the button's object: the face image on the object
    // itself, "LabelGroup/TxtName", "LabelGroup/TxtStar",
    // "LabelGroup/HeroDoll"; the button bound to BtnAction.
    void BindScreen(const ScreenBinder& b);
    template <class V> void References(V& v) {
        v(ENGINE_REF(RANKING_RECORD_DETAIL_BOARD));
        v(ENGINE_REF(IMG_BACK), "");
        v(ENGINE_REF(TXT_NAME), "LabelGroup/TxtName");
        v(ENGINE_REF(TXT_STAR), "LabelGroup/TxtStar");
        v(ENGINE_REF(HERO_DOLL), "LabelGroup/HeroDoll");
    }

    void InitRankingRecordButton(const RankingRecordData& record);
    void SetButtonColor(engine::Color color);
    void BtnAction();
};
