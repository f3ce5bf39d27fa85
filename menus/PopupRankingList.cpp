// SPDX-License-Identifier: MIT
#include "menus/PopupRankingList.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/UiControls.h"
#include "ids/GameConst.h"
#include "menus/PopupGeneralBackButton.h"
#include "menus/RankingRecordButton.h"
#include "menus/RankingRecordDetailBoard.h"
#include "save/PlayerRecords.h"
#include "save/RankingRecordData.h"
#include "services/MyNCMBManager.h"
#include "ui/ScreenBinder.h"

// Lists the ranking from the two caches in the player's records and keeps it in step with the
// ranking client. Update polls the client and turns the end of an upload into one download, and
// the end of a download into one redraw, by way of two reserve flags. RefreshRankingList lays out
// the whole column: ListCache fills rows from a pool of buttons that GetOrCreateRecordBtn extends
// by copying the first one, and rows left over are hidden.
void PopupRankingList::BindScreen(const ScreenBinder& b) {
    b.Bind(SCROLL_VIEW, "ScrollView");
    b.Bind(SCROLL_CONTENT, "ScrollView/Content");
    // The pool must hold this template before any row is asked for, because each further button is
    // copied from front().
    LIST_RECORD_BTN.assign(1, b.Get<RankingRecordButton>("ScrollView/Content/Record0"));
    b.BindReferences(*this);
}

void PopupRankingList::SubInitProcess() {
    // A reserve left from an earlier showing would otherwise start a download or a redraw on the
    // next update.
    mRankingDataDownloadReserveFlg = false;
    mRankingRefreshReserveFlg = false;
    RefreshRankingList();
}

// One branch runs per update. Busy updates only set a flag; the first idle one clears it and acts,
// so each action runs once. An upload thus leads to DownloadRankData, the busy download reserves
// the redraw, and the next idle update redraws.
void PopupRankingList::Update(float) {
    MyNCMBManager& m = MyNCMBManager::Instance();
    if (m.IsUploading()) {
        mRankingDataDownloadReserveFlg = true;
    } else if (m.IsDownloading()) {
        mRankingRefreshReserveFlg = true;
    } else if (m.IsAccessFailed() && mRankingDataDownloadReserveFlg) {
        // The upload could not reach the ranking: no download follows it.
        mRankingDataDownloadReserveFlg = false;
    } else if (mRankingDataDownloadReserveFlg) {
        mRankingDataDownloadReserveFlg = false;
        m.DownloadRankData();
    } else if (mRankingRefreshReserveFlg) {
        // A failed download also ends here, because the failure branch above needs a reserved
        // download; the list is then drawn from the caches as they are.
        mRankingRefreshReserveFlg = false;
        RefreshRankingList();
    }
    // An old failure does not count while a new transfer is running, so the note disappears during
    // a retry.
    const bool unreachable = m.IsAccessFailed() && !m.IsUploading() && !m.IsDownloading();
    if (NET_NOTE->IsActiveSelf() != unreachable) {
        if (unreachable)
            TXT_NET_NOTE->SetText(CONTEXT->Eng() ? "The ranking could not be reached"
                                                                 : "ランキングに接続できませんでした");
        NET_NOTE->SetActive(unreachable);
    }
}

// Grows the pool up to the index and shows only the button asked for. With one button, index 3
// adds Record1 to Record3 and activates Record3; the other copies stay hidden until requested.
RankingRecordButton* PopupRankingList::GetOrCreateRecordBtn(int index) {
    if (index < 0) index = 0;
    while (LIST_RECORD_BTN.size() <= static_cast<size_t>(index)) {
        engine::SceneObject* copy = LIST_RECORD_BTN.front()->GetObject()->Copy();
        copy->SetName("Record" + std::to_string(LIST_RECORD_BTN.size()));
        copy->SetActive(false);
        copy->SetLocalScale(1.0f, 1.0f);
        copy->SetLocalPosition(0.0f, 0.0f);
        LIST_RECORD_BTN.push_back(copy->GetComponent<RankingRecordButton>());
    }
    RankingRecordButton* btn = LIST_RECORD_BTN[static_cast<size_t>(index)];
    btn->GetObject()->SetActive(true);
    return btn;
}

// The position y and the rank carry over from one call to the next, so the second list continues
// below the first. myRank changes only when a record matches the player's ids, and a match in the
// second list replaces one from the first.
int PopupRankingList::ListCache(bool top10, int index, float& y, int& myRank) {
    PlayerRecords& g = CONTEXT->Records();
    for (const RankingRecordData& record : g.RankingList(top10)) {
        RankingRecordButton* btn = GetOrCreateRecordBtn(index++);
        btn->GetObject()->SetLocalPosition(0.0f, y);
        btn->InitRankingRecordButton(record);
        const bool mine = g.System().CheckUuid(record.mUuid1, record.mUuid2);
        if (mine) myRank = record.mRank;
        btn->SetButtonColor(mine ? GameConst::BTN_COLOR_SELECT_ON : GameConst::BTN_COLOR_SELECT_OFF);
        y -= BTN_DIFF_Y;
    }
    return index;
}

void PopupRankingList::RefreshRankingList() {
    RANKING_RECORD_DETAIL_BOARD->CloseRankingRecordDetailBoard();
    // Positions run downward from zero. With ten and then five records, the second label lands at
    // -252, the first row below it at -264 and the back button at -384, and the content becomes
    // 432 high.
    float y = -LABEL_DIFF_Y;
    int myRank = -1;
    int index = ListCache(true, 0, y, myRank);
    LABEL_GROUP_2->SetLocalPosition(0.0f, y);
    y -= LABEL_DIFF_Y;
    index = ListCache(false, index, y, myRank);
    const bool eng = CONTEXT->Eng();
    TXT_MY_RANK->SetText((myRank > 0 ? std::to_string(myRank) : std::string("???")) + (eng ? "" : "位"));
    BACK_BTN->InitButton(true);
    BACK_BTN->GetObject()->SetLocalPosition(0.0f, y);
    SetContentHeight(-(y - 2 * BTN_DIFF_Y));
    SetScrollPosition(1.0f);
    // The index is now the first unused button. When both caches are empty it is 0, and even the
    // template is hidden.
    for (size_t i = static_cast<size_t>(index); i < LIST_RECORD_BTN.size(); ++i)
        LIST_RECORD_BTN[i]->GetObject()->SetActive(false);
}

std::vector<RankingRecordButton*> PopupRankingList::ShownRecordButtons() const {
    std::vector<RankingRecordButton*> out;
    for (RankingRecordButton* b : LIST_RECORD_BTN)
        if (b->GetObject()->IsActiveSelf()) out.push_back(b);
    return out;
}
