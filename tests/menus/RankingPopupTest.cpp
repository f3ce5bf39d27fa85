// SPDX-License-Identifier: MIT
#include "PopupFixture.h"
#include "ids/GameConst.h"
#include "quests/StageParamMaster.h"
#include "menus/PopupRankingList.h"
#include "menus/RankingHeaderBoard.h"
#include "menus/RankingRecordButton.h"
#include "menus/RankingRecordDetailBoard.h"
#include "services/MyNCMBManager.h"

using namespace popuptest;

namespace {

// Drives the ranking popup with records and network states that the tests make up themselves. Fill
// writes known records into the two ranking caches held by Global, and Rows reads back the names
// the popup shows, in display order. The popup polls MyNCMBManager in Update, so a test plays the
// server by setting the manager's flags, calls Update once and then looks at the reserve flags,
// the note and the rows. SetUp and TearDown both reset that singleton, because flags left by one
// test would steer the next.
struct RankingPopup : Popups {
    PopupRankingList* Ranking() const { return static_cast<PopupRankingList*>(popups->POPUP_RANKING_LIST); }
    static void Fill(RankingCacheSaveData& cache, int firstRank, int count, int myIndex = -1) {
        cache.CheckRecordDataArray();
        // Every slot is reset before the new records go in, so a second Fill with a smaller count
        // leaves no rows of the first.
        for (int k = 0; k < cache.mMaxRecordNum; ++k) cache.ResetRecordData(k);
        const SystemSaveData& ssd = Global::Instance().GetSystemSD();
        for (int k = 0; k < count; ++k) {
            RankingRecordData r;
            // The record at myIndex takes both ids of the system save and so counts as the
            // player's. The others get 100 plus their rank: 101 for rank 1, 111 for rank 11. With
            // the default of -1 no record is the player's.
            r.mUuid1 = k == myIndex ? ssd.mNcmbUuid1 : 100 + firstRank + k;
            r.mUuid2 = k == myIndex ? ssd.mNcmbUuid2 : 5;
            r.mRank = firstRank + k;
            r.mName = "N";
            r.mName += std::to_string(firstRank + k);
            // Slot 0 scores 1050000000, slot 1 1049000000 and so on, falling as the rank number
            // rises.
            r.mScore = 1000000000 + (50 - k) * 1000000;
            cache.SetRecordData(k, r);
        }
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> out;
        for (RankingRecordButton* b : Ranking()->ShownRecordButtons()) out.push_back(b->TXT_NAME->GetText());
        return out;
    }
    void SetUp() override {
        Popups::SetUp();
        MyNCMBManager::ResetInstance();
        Global::Instance().GetSystemSD().mNcmbUuid1 = 1234567890;
    }
    void TearDown() override {
        MyNCMBManager::ResetInstance();
        Popups::TearDown();
    }
};

} // namespace

TEST_F(RankingPopup, ListsBothCachesInOrderTintsMineAndShowsMyRank) {
    // Index 2 of a list that starts at rank 1 is rank 3, which the popup must then show as my
    // rank.
    Fill(Global::Instance().GetRankingTop10SD(), 1, 3, 2);
    Fill(Global::Instance().GetRankingAroundSD(), 11, 2);
    popups->OpenPopupRankingList(false);
    StepPopups(0.25f);
    EXPECT_EQ(popups->GetCurrentPopup(), Ranking());
    EXPECT_EQ(header->GetBoardType(), PopupHeader::RANKING);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1. N1", "2. N2", "3. N3", "11. N11", "12. N12"}));
    EXPECT_EQ(Ranking()->TXT_MY_RANK->GetText(), "3");
    std::vector<RankingRecordButton*> shown = Ranking()->ShownRecordButtons();
    EXPECT_EQ(shown[2]->IMG_BACK->GetColor(), GameConst::BTN_COLOR_SELECT_ON);
    EXPECT_EQ(shown[0]->IMG_BACK->GetColor(), GameConst::BTN_COLOR_SELECT_OFF);
    EXPECT_EQ(shown[3]->GetObject()->GetName(), "Record3");
    // The second heading sits under the third record, the second list under it.
    EXPECT_FLOAT_EQ(Ranking()->LABEL_GROUP_2->GetLocalPosition().y, -12.0f - 3 * 24.0f);
    // Three records of height 24 push both positions down by 72: the heading from -12 to -84, the
    // first record of the second list from -24 to -96.
    EXPECT_FLOAT_EQ(shown[3]->GetObject()->GetLocalPosition().y, -24.0f - 3 * 24.0f);

    // Fewer records on a redraw hide the surplus; none of mine: "???".
    English(false);
    // Five rows shrink to one: the first cache goes from three records to one, the second from two
    // to none. myIndex is left out, so the player's own record is gone too.
    Fill(Global::Instance().GetRankingTop10SD(), 1, 1);
    Fill(Global::Instance().GetRankingAroundSD(), 11, 0);
    Ranking()->RefreshRankingList();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1位\u3000N1"}));
    EXPECT_EQ(Ranking()->TXT_MY_RANK->GetText(), "???位");
}

TEST_F(RankingPopup, WaitsForTheUploadThenDownloadsAndRedrawsOnceIdle) {
    MyNCMBManager& m = MyNCMBManager::Instance();
    m.mUploadingFlg = true; // an upload in flight
    popups->OpenPopupRankingList(false);
    StepPopups(0.25f);
    Ranking()->Update(0.016f);
    EXPECT_TRUE(Ranking()->mRankingDataDownloadReserveFlg);
    EXPECT_FALSE(m.IsDownloading());
    // The upload ends with the failed flag still clear, which counts as success and lets the
    // reserved download start.
    m.mUploadingFlg = false;
    Ranking()->Update(0.016f);
    // The reserved download started; there is no store here, so it failed
    // at once, and the popup says the ranking could not be reached.
    EXPECT_FALSE(Ranking()->mRankingDataDownloadReserveFlg);
    EXPECT_FALSE(m.IsDownloading());
    EXPECT_TRUE(m.IsAccessFailed());
    EXPECT_TRUE(Ranking()->NET_NOTE->IsActiveSelf());
    // A download under way hides the note until it ends.
    m.mAccessFailedFlg = false;
    // The flag is raised by hand, since a real download ends at once here. Update answers by
    // reserving a redraw for when the flag drops.
    m.mDownloadingFlg = true;
    Ranking()->Update(0.016f);
    EXPECT_FALSE(Ranking()->NET_NOTE->IsActiveSelf());
    EXPECT_TRUE(Ranking()->mRankingRefreshReserveFlg);
    // The cache is filled before the flag drops, so the reserved redraw finds both new records.
    Fill(Global::Instance().GetRankingTop10SD(), 1, 2);
    m.mDownloadingFlg = false;
    Ranking()->Update(0.016f);
    EXPECT_FALSE(Ranking()->mRankingRefreshReserveFlg);
    EXPECT_EQ(Rows().size(), 2u);
}

TEST_F(RankingPopup, AFailedUploadStartsNoDownloadKeepsTheCachedListsAndSaysSoInOneLine) {
    Fill(Global::Instance().GetRankingTop10SD(), 1, 2);
    MyNCMBManager& m = MyNCMBManager::Instance();
    m.mUploadingFlg = true;
    popups->OpenPopupRankingList(false);
    StepPopups(0.25f);
    Ranking()->Update(0.016f);
    EXPECT_FALSE(Ranking()->NET_NOTE->IsActiveSelf());
    // The upload's answer: a failure.
    m.mUploadingFlg = false;
    // Both flags change between two Updates, so the popup sees the end of the upload and its
    // failure together and must drop the reservation without downloading.
    m.mAccessFailedFlg = true;
    Ranking()->Update(0.016f);
    EXPECT_FALSE(Ranking()->mRankingDataDownloadReserveFlg);
    EXPECT_FALSE(m.IsDownloading());
    EXPECT_TRUE(Ranking()->NET_NOTE->IsActiveSelf());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1. N1", "2. N2"}));
    EXPECT_EQ(Ranking()->TXT_NET_NOTE->GetText(), "The ranking could not be reached");
    // In Japanese the next time it shows.
    English(false);
    // The failure is cleared for one Update and then set again, because the note takes its
    // language when it appears.
    m.mAccessFailedFlg = false;
    Ranking()->Update(0.016f);
    EXPECT_FALSE(Ranking()->NET_NOTE->IsActiveSelf());
    m.mAccessFailedFlg = true;
    Ranking()->Update(0.016f);
    EXPECT_EQ(Ranking()->TXT_NET_NOTE->GetText(), "ランキングに接続できませんでした");
}

TEST_F(RankingPopup, ARecordPressOpensItsDetailsAndAPerfectScoreSaysSo) {
    Fill(Global::Instance().GetRankingTop10SD(), 1, 1);
    RankingCacheSaveData& top = Global::Instance().GetRankingTop10SD();
    RankingRecordData r;
    top.GetRecordData(0, r);
    // One billion is the base and each star adds a million, so a player holding every star of the
    // game gets exactly this score. Fill's own score stands for 50 stars.
    r.mScore = 1000000000 + StageParamMaster::CountAllStarNum() * 1000000;
    top.SetRecordData(0, r);
    // Opened with true, the header's score label has to contain "Reflecting"; the other tests pass
    // false.
    popups->OpenPopupRankingList(true);
    StepPopups(0.25f);
    EXPECT_TRUE(header->RANKING_HEADER_BOARD->TXT_SCORE_LABEL->GetText().find("Reflecting") != std::string::npos);
    Tap(Ranking()->SCROLL_CONTENT, "Record0");
    RankingRecordDetailBoard* detail = Ranking()->RANKING_RECORD_DETAIL_BOARD;
    ASSERT_TRUE(detail->IsOpenRankingRecordDetailBoard());
    EXPECT_EQ(detail->LIST_TXT_LEFT[0]->GetText(), "Rank.1");
    EXPECT_EQ(detail->LIST_TXT_RIGHT[1]->GetText(), "Perfect");
    Tap(detail->GetObject(), "Board/BtnClose");
    EXPECT_FALSE(detail->IsOpenRankingRecordDetailBoard());
}
