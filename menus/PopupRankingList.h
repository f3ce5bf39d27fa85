// SPDX-License-Identifier: MIT
#pragma once
#include "menus/BasePopup.h"
#include "menus/ScreenContext.h"

#include <vector>

namespace engine {
class UiText;
}
class PopupGeneralBackButton;
class RankingHeaderBoard;
class RankingRecordButton;
class RankingRecordDetailBoard;
class ScreenBinder;

// The ranking popup: the cached top 10, then the cached records around the
// player, as one column of record buttons, the player's own one tinted and
// its rank shown. It never talks to the ranking store itself: while open it
// watches the client's busy flags, starts the download once an upload is
// over and redraws once the download is over.
class PopupRankingList : public BasePopup, public UsesScreenContext {
    ENGINE_COMPONENT(PopupRankingList)
public:
    static constexpr float LABEL_DIFF_Y = 12.0f;
    static constexpr float BTN_DIFF_Y = 24.0f;
    static constexpr float DATA_CHECK_INTERVAL = 1.0f;

    RankingHeaderBoard* RANKING_HEADER_BOARD = nullptr;
    RankingRecordDetailBoard* RANKING_RECORD_DETAIL_BOARD = nullptr;
    engine::SceneObject* LABEL_GROUP_2 = nullptr;
    std::vector<RankingRecordButton*> LIST_RECORD_BTN;
    PopupGeneralBackButton* BACK_BTN = nullptr;
    engine::UiText* TXT_MY_RANK = nullptr;
    // The line saying the ranking could not be reached.
    engine::SceneObject* NET_NOTE = nullptr;
    engine::UiText* TXT_NET_NOTE = nullptr;

    bool mRankingDataDownloadReserveFlg = false;
    bool mRankingRefreshReserveFlg = false;

    PopupRankingList() { SetTicked(true); }
    // Parts by path from the popup's object: "ScrollView",
    // "ScrollView/Content", "ScrollView/Content/Record0" (the template),
    // "ScrollView/Content/LabelGroup2", "ScrollView/Content/BtnBack",
    // "MyRank/TxtMyRank", "RankingRecordDetailBoard", "NetNote", "NetNote/TxtNote".
    void BindScreen(const ScreenBinder& b);
    template <class V> void References(V& v) {
        BasePopup::References(v);
        v(ENGINE_REF(RANKING_HEADER_BOARD));
        v(ENGINE_REF(RANKING_RECORD_DETAIL_BOARD), "RankingRecordDetailBoard");
        v(ENGINE_REF(LABEL_GROUP_2), "ScrollView/Content/LabelGroup2");
        v.Each(ENGINE_REF(LIST_RECORD_BTN));
        v(ENGINE_REF(BACK_BTN), "ScrollView/Content/BtnBack");
        v(ENGINE_REF(TXT_MY_RANK), "MyRank/TxtMyRank");
        v(ENGINE_REF(NET_NOTE), "NetNote");
        v(ENGINE_REF(TXT_NET_NOTE), "NetNote/TxtNote");
    }
    void Update(float deltaTime) override;

    void RefreshRankingList();
    RankingRecordButton* GetOrCreateRecordBtn(int index);
    // The buttons shown now, in list order.
    std::vector<RankingRecordButton*> ShownRecordButtons() const;

protected:
    void SubInitProcess() override;

private:
    // Lists one cache from button index on; returns the next free index.
    int ListCache(bool top10, int index, float& y, int& myRank);
};
