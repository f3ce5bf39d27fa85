// SPDX-License-Identifier: MIT
#include "menus/RankingHeaderBoard.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "menus/HeroDoll.h"
#include "menus/PopupRankingList.h"
#include "save/PlayerRecords.h"
#include "ui/MyStringUtil.h"
#include "ui/ScreenBinder.h"

// Fills the ranking popup's header from the player's own save records, not from the fetched lists.
// The bound texts and both figures must be in place before the init call, which writes through
// them unchecked and keeps the flag that IsUseCache reports.
void RankingHeaderBoard::BindScreen(const ScreenBinder& b) {
    b.BindReferences(*this);
}

void RankingHeaderBoard::InitRankingHeaderBoard(bool useCache) {
    mUseCache = useCache;
    PlayerRecords& g = CONTEXT->Records();
    const bool eng = g.IsEnglish();
    std::string label = eng ? "Quest\r\nColosseum" : "スター獲得数\r\n闘技場スコア";
    if (useCache) label += eng ? "\r\n (Reflecting data now...)" : "\r\n\u3000（最新データに反映中）";
    TXT_SCORE_LABEL->SetText(label);
    const int stars = g.Stars().CountTotalStarNum();
    const int kills = g.Record().mColosseumScore;
    // The note gives the label a third line, so the values get an empty third one to match.
    const std::string tail = useCache ? "\r\n" : "";
    TXT_SCORE_VALUE->SetText(eng ? MyStringUtil::CreateCountStr(stars, "star", "stars") + "\r\n" +
                                       MyStringUtil::CreateCountStr(kills, "kill", "kills") + tail
                                 : std::to_string(stars) + " 個獲得\r\n" + std::to_string(kills) + " 体討伐" + tail);
    // The current set's figure faces the other one.
    const engine::Vec3& p = HERO_DOLL->GetObject()->GetLocalPosition();
    // Only the height changes; the x set by the layout is read back and kept.
    HERO_DOLL->GetObject()->SetLocalPosition(p.x, 2.0f);
    // A negative x scale mirrors the figure.
    HERO_DOLL->GetObject()->SetLocalScale(-1.0f, 1.0f);
    HERO_DOLL->InitHeroDoll(g.Session().mHeroStatusData.get());
    COLOSSEUM_HERO_DOLL->InitHeroDollByPacked(g.Record().mColosseumEquip1, g.Record().mColosseumEquip2);
}
