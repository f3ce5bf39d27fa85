// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "menus/ScreenContext.h"

namespace engine {
class UiText;
}
class HeroDoll;
class PopupRankingList;
class ScreenBinder;

// The ranking popup's header board: the player's own stars and colosseum
// score beside two figures (the current set and the colosseum record's
// equipment), with a note while the lists do not show the latest score.
class RankingHeaderBoard : public engine::Component, public UsesScreenContext {
    ENGINE_COMPONENT(RankingHeaderBoard)
public:
    HeroDoll* HERO_DOLL = nullptr;
    HeroDoll* COLOSSEUM_HERO_DOLL = nullptr;
    PopupRankingList* POPUP_RANKING_LIST = nullptr;
    engine::UiText* TXT_SCORE_LABEL = nullptr;
    engine::UiText* TXT_SCORE_VALUE = nullptr;

    // Parts by path from the board's object: "HeroDoll", "ColosseumDoll/HeroDoll",
    // "TxtScoreLabel", "TxtScoreValue".
    void BindScreen(const ScreenBinder& b);
    template <class V> void References(V& v) {
        v(ENGINE_REF(HERO_DOLL), "HeroDoll");
        v(ENGINE_REF(COLOSSEUM_HERO_DOLL), "ColosseumDoll/HeroDoll");
        v(ENGINE_REF(POPUP_RANKING_LIST));
        v(ENGINE_REF(TXT_SCORE_LABEL), "TxtScoreLabel");
        v(ENGINE_REF(TXT_SCORE_VALUE), "TxtScoreValue");
    }

    // useCache: the score changed but is not sent now (the reflecting note).
    void InitRankingHeaderBoard(bool useCache);
    bool IsUseCache() const { return mUseCache; }

private:
    bool mUseCache = false;
};
