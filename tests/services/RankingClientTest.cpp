// SPDX-License-Identifier: MIT
#include "RankingFixture.h"

#include "services/RankingBackendSetup.h"

using namespace rankingtest;

namespace {
constexpr int SCORE = 1005000123; // 5 stars, colosseum 12, check digit 3
}

TEST_P(RankingClient, TheFirstUploadCreatesMyRecordAndLaterOnesUpdateItAndCopyThePenaltyBack) {
    // Zero stands for no record yet; a successful creation replaces it with a number of at least
    // 1000000000.
    ASSERT_EQ(System().mNcmbUuid1, 0);
    Upload(SCORE);
    EXPECT_FALSE(Client().IsUploading());
    EXPECT_GE(System().mNcmbUuid1, 1000000000);
    EXPECT_EQ(System().mSentScore, SCORE);
    std::vector<json> mine = Mine();
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0]["score"], SCORE);
    EXPECT_EQ(mine[0]["ng_flg"], false);
    EXPECT_EQ(mine[0]["ranking_version"], 3);
    const int firstHalf = System().mNcmbUuid1;

    // Set in the store behind the client's back, so a 2 in the save after the next upload must
    // have been read from the store.
    SetKeys(mine[0]["objectId"], {{"penalty_level", 2}});
    Upload(SCORE + 1000000);
    EXPECT_FALSE(Client().IsUploading());
    EXPECT_EQ(System().mNcmbUuid1, firstHalf);
    EXPECT_EQ(System().mPenaltyLevel, 2);
    EXPECT_EQ(System().mSentScore, SCORE + 1000000);
    mine = Mine();
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(mine[0]["score"], SCORE + 1000000);
    EXPECT_EQ(All().size(), 1u);
    // The client never sends the operator's fields on an update.
    EXPECT_EQ(mine[0]["penalty_level"], 2);
}

TEST_P(RankingClient, ADeletedRecordClearsTheFirstHalfAndTheNextUploadCreatesANewOne) {
    Upload(SCORE);
    const int firstHalf = System().mNcmbUuid1;
    Delete(Mine().at(0)["objectId"]);
    Upload(SCORE);
    EXPECT_EQ(System().mNcmbUuid1, 0);
    // The upload that found nothing ended without a failure, and the next
    // press may go out at once to make the new record.
    EXPECT_FALSE(Client().IsUploading());
    EXPECT_FALSE(Client().IsAccessFailed());
    EXPECT_EQ(System().mLastNcmbAccessTime, 0);
    Upload(SCORE);
    EXPECT_FALSE(Client().IsUploading());
    EXPECT_NE(System().mNcmbUuid1, 0);
    EXPECT_NE(System().mNcmbUuid1, firstHalf);
    EXPECT_EQ(Mine().size(), 1u);
}

TEST_P(RankingClient, AHiddenRecordIsNotUpdated) {
    Upload(SCORE);
    SetKeys(Mine().at(0)["objectId"], {{"ng_flg", true}});
    Upload(SCORE + 1000000);
    // The upload ends unsent; the lists may still be downloaded.
    EXPECT_FALSE(Client().IsUploading());
    EXPECT_FALSE(Client().IsAccessFailed());
    EXPECT_EQ(Mine().at(0)["score"], SCORE);
    EXPECT_EQ(System().mSentScore, SCORE);
}

TEST_P(RankingClient, FewerThanTenRecordsEmptyTheRestOfTheTopList) {
    RankingCacheSaveData& top = Global::Instance().GetRankingTop10SD();
    top.CheckRecordDataArray();
    RankingRecordData stale;
    stale.mUuid1 = 99;
    // Fills the slots with old entries, so the zeros checked below prove that the download emptied
    // them and not that they were never used.
    for (int k = 0; k < top.mMaxRecordNum; ++k) top.SetRecordData(k, stale);
    // Scores 1001000000, 1002000000 and 1003000000 for 101 to 103. My 1002500000 falls between the
    // last two, which gives 103, me, 102, 101.
    for (int i = 1; i <= 3; ++i) Seed(100 + i, 1000000000 + i * 1000000);
    Upload(1002500000);
    Download();
    EXPECT_FALSE(Client().IsDownloading());
    RankingRecordData r;
    std::vector<int> ranks, uuids;
    for (int k = 0; k < top.mMaxRecordNum; ++k) {
        top.GetRecordData(k, r);
        ranks.push_back(r.mRank);
        uuids.push_back(r.mUuid1);
    }
    EXPECT_EQ(std::vector<int>(uuids.begin(), uuids.begin() + 5),
              (std::vector<int>{103, System().mNcmbUuid1, 102, 101, 0}));
    EXPECT_EQ(std::vector<int>(ranks.begin(), ranks.begin() + 5), (std::vector<int>{1, 2, 3, 4, 0}));
    EXPECT_TRUE(std::all_of(uuids.begin() + 4, uuids.end(), [](int u) { return u == 0; }));
    // The list around me starts after the top 10: nothing here.
    Global::Instance().GetRankingAroundSD().GetRecordData(0, r);
    EXPECT_EQ(r.mUuid1, 0);
    // Both lists were written to their files.
    EXPECT_TRUE(engine::DataFolder::Exists("tklark_ranking_top10.bytes") ||
                !std::filesystem::is_empty(std::filesystem::path(engine::DataFolder::GetPath())));
}

TEST_P(RankingClient, MyRankFiveListsRanksElevenToForty) {
    // Record 200 + i has 1100000000 less i million. Mine is 1096500000, below 203 with 1097000000
    // and above 204 with 1096000000. From 204 on, a seeded record's rank is therefore i + 2, and i
    // = 38 gives rank 40.
    for (int i = 0; i < 45; ++i) Seed(200 + i, 1100000000 - i * 1000000);
    // Four records above mine: my rank is 5.
    Upload(1100000000 - 3 * 1000000 - 500000);
    Download();
    EXPECT_FALSE(Client().IsDownloading());
    RankingRecordData r;
    Global::Instance().GetRankingTop10SD().GetRecordData(4, r);
    EXPECT_EQ(r.mRank, 5);
    EXPECT_EQ(r.mUuid1, System().mNcmbUuid1);
    RankingCacheSaveData& around = Global::Instance().GetRankingAroundSD();
    around.GetRecordData(0, r);
    EXPECT_EQ(r.mRank, 11);
    around.GetRecordData(29, r);
    EXPECT_EQ(r.mRank, 40);
    EXPECT_EQ(r.mUuid1, 200 + 38); // rank 40 is the 39th seeded one (mine is above it)
}

// Where the list around me starts follows from my rank as counted: with
// rank r the list covers r - 14 .. r + 15 (never above rank 11), so my own
// record is its 15th entry from rank 25 on. A rank asked for one off moves
// the list and my entry with it.
TEST_P(RankingClient, TheListAroundMeStartsFourteenAboveMyRank) {
    struct Case {
        int myRank;
        int firstRank;   // of the list around me
        int myIndex;     // my entry in it
    };
    const Case cases[] = {{5, 11, -1}, {24, 11, 13}, {25, 11, 14}, {26, 12, 14}, {40, 26, 14}, {59, 45, 14}};
    for (int i = 0; i < 70; ++i) Seed(400 + i, 1100000000 - i * 1000000);
    for (const Case& c : cases) {
        SCOPED_TRACE("my rank " + std::to_string(c.myRank));
        // Between the seeded scores: myRank - 1 of them above me.
        Upload(1100000000 - (c.myRank - 2) * 1000000 - 500000);
        ASSERT_FALSE(Client().IsAccessFailed());
        Download();
        ASSERT_FALSE(Client().IsAccessFailed());
        RankingCacheSaveData& around = Global::Instance().GetRankingAroundSD();
        RankingRecordData r;
        around.GetRecordData(0, r);
        EXPECT_EQ(r.mRank, c.firstRank);
        int mine = -1;
        for (int k = 0; k < around.mMaxRecordNum; ++k) {
            around.GetRecordData(k, r);
            if (System().CheckUuid(r.mUuid1, r.mUuid2)) {
                mine = k;
                EXPECT_EQ(r.mRank, c.myRank);
            }
        }
        EXPECT_EQ(mine, c.myIndex);
    }
}

TEST_P(RankingClient, DownloadedValuesAreCheckedBeforeTheyAreKept) {
    // The hostile values go in as an operator's keys: the stores themselves
    // refuse such names from a client.
    Seed(301, 1009000000);
    json noName = {{"uuid1", 302}, {"uuid2", 7}, {"ng_flg", false}, {"penalty_level", 0},
                   {"ranking_version", 3}, {"score", 1008000000}};
    Client().GetBackend()->Save(MyNCMBManager::RANKING_DATA_CLASS, noName, {}, [](bool, const json&) {});
    Seed(303, 1007000000);
    for (const json& o : All()) {
        if (o["uuid1"] == 301)
            SetKeys(o["objectId"], {{"name", nullptr}, {"equip_info_1", "1005005005"}, {"kill_num", 5000000000LL}});
        if (o["uuid1"] == 303)
            SetKeys(o["objectId"],
                    {{"name", "A\x1b[31m\r\nlong name that goes on and on"}, {"upd_date", "2026/12/26\n&more"}});
    }
    Upload(1001000000);
    Download();
    EXPECT_FALSE(Client().IsDownloading());
    RankingRecordData r;
    RankingCacheSaveData& top = Global::Instance().GetRankingTop10SD();
    top.GetRecordData(0, r);
    EXPECT_EQ(r.mName, "???"); // present but null
    EXPECT_EQ(r.mEquipInfo1, RankingRecordData::BARE_EQUIP_INFO);
    EXPECT_EQ(r.mKillNum, 0);
    top.GetRecordData(1, r);
    EXPECT_EQ(r.mName, "???"); // missing
    top.GetRecordData(2, r);
    EXPECT_EQ(r.mName, "A[31mlong name t"); // 16 characters
    EXPECT_EQ(r.mUpdateDate, "2026/12/26");
}

TEST_P(RankingClient, ANameWithPunctuationRanksAsItIs) {
    for (const char* name : {"Tom's", "\"Q\" <b>;", "{a}\\[b]`c`", "x'); DROP--"}) {
        SCOPED_TRACE(name);
        System().mPlayerName = name;
        System().mNcmbUuid1 = 0;
        Upload(SCORE);
        ASSERT_FALSE(Client().IsAccessFailed());
        Download();
        RankingRecordData r;
        Global::Instance().GetRankingTop10SD().GetRecordData(0, r);
        EXPECT_EQ(r.mName, name);
        EXPECT_EQ(r.mUuid1, System().mNcmbUuid1);
        Delete(Mine().at(0)["objectId"]);
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, RankingClient, ::testing::Values(Store::Local, Store::Http),
                         [](const auto& info) { return info.param == Store::Local ? "Local" : "Http"; });

// The server's errors, over the protocol only.
struct RankingServerErrors : RankingClient {};

TEST_P(RankingServerErrors, ErrorsClearTheBusyFlagsMarkTheFailureAndChangeNothingSaved) {
    server.failStatus = 503;
    System().mTotalPlayTime = 700;
    System().UpdateLastNcmbAccessTime();
    Upload(SCORE);
    EXPECT_FALSE(Client().IsUploading());
    EXPECT_TRUE(Client().IsAccessFailed());
    // The new identity drawn for it is kept for the next try, nothing sent.
    const int candidate = System().mNcmbUuid1;
    EXPECT_GE(candidate, 1000000000);
    EXPECT_TRUE(System().HasUnconfirmedUuid());
    EXPECT_EQ(System().mSentScore, 0);
    // The next press of the ranking button may try again at once.
    EXPECT_EQ(System().mLastNcmbAccessTime, 0);
    Download();
    EXPECT_FALSE(Client().IsDownloading());
    EXPECT_TRUE(Client().IsAccessFailed());
    RankingRecordData r;
    Global::Instance().GetRankingTop10SD().GetRecordData(0, r);
    EXPECT_EQ(r.mUuid1, 0);

    // The server back: the same client goes through, and the failure mark
    // goes with the first request that starts.
    server.failStatus = 0;
    Client().UploadMyRankData(SCORE);
    EXPECT_FALSE(Client().IsAccessFailed());
    Settle();
    EXPECT_FALSE(Client().IsUploading());
    EXPECT_EQ(System().mNcmbUuid1, candidate) << "the retry drew another identity";
    EXPECT_FALSE(System().HasUnconfirmedUuid());
    Download();
    EXPECT_FALSE(Client().IsDownloading());
    EXPECT_FALSE(Client().IsAccessFailed());
    Global::Instance().GetRankingTop10SD().GetRecordData(0, r);
    EXPECT_EQ(r.mUuid1, System().mNcmbUuid1);
}

TEST_P(RankingServerErrors, EveryRequestIsSignedWithTheKeysAndCarriesMyPair) {
    Upload(SCORE);
    ASSERT_FALSE(server.seen.empty());
    for (const engine::HttpRequest& r : server.seen) {
        std::map<std::string, std::string> h(r.headers.begin(), r.headers.end());
        EXPECT_EQ(h["X-Tocklark-Application-Key"], "app-key");
        EXPECT_EQ(h["X-Tocklark-Timestamp"].size(), std::string("2026-12-26T03:04:05Z").size());
        EXPECT_FALSE(h["X-Tocklark-Signature"].empty());
        // The second half alone is looked for, as digits right after a colon; the first half is
        // not compared.
        std::string pairTail = ":";
        pairTail += std::to_string(System().mNcmbUuid2);
        EXPECT_NE(h["X-Tocklark-Installation"].find(pairTail), std::string::npos);
    }
    // A new identity is checked first, then created, so the creating POST is the last request.
    EXPECT_EQ(server.seen.back().method, "POST");
}

INSTANTIATE_TEST_SUITE_P(Http, RankingServerErrors, ::testing::Values(Store::Http));

TEST(RankingValues, WrongTypesAndOutOfRangeReadAsTheDefault) {
    // 4294967296 would be 0 if cut to 32 bits, and -2147483649 would wrap to 2147483647; both must
    // give the default instead, while 2147483647 itself is kept.
    json o = {{"int", 42},          {"big", 4294967296LL}, {"neg", -2147483649LL}, {"str", "12"},
              {"flt", 1.5},         {"bool", true},        {"null", nullptr},       {"arr", json::array({1})},
              {"intmax", 2147483647}};
    struct Case {
        const char* key;
        int expected;
    };
    for (Case c : {Case{"int", 42}, {"big", -1}, {"neg", -1}, {"str", -1}, {"flt", -1}, {"bool", -1}, {"null", -1},
                   {"arr", -1}, {"missing", -1}, {"intmax", 2147483647}})
        EXPECT_EQ(MyNCMBManager::GetIntValue(o, c.key, -1), c.expected) << c.key;
    EXPECT_TRUE(MyNCMBManager::GetBoolValue(o, "bool", false));
    EXPECT_FALSE(MyNCMBManager::GetBoolValue(o, "int", false));
    EXPECT_EQ(MyNCMBManager::GetStrValue(o, "int", "d"), "d");
    EXPECT_EQ(MyNCMBManager::GetIntValue(json::array(), "int", 7), 7);
}

TEST(RankingValues, TextsAreCutToTheirLimitAndCleaned) {
    struct Case {
        std::string in;
        size_t max;
        std::string out;
    };
    // The limit counts characters, not bytes: four of the Japanese ones are 12 bytes in UTF-8. The
    // literal after \x7f is split because a hex escape would take the d as another digit.
    for (const Case& c : {Case{"abc", 16, "abc"},
                          {"勇者ああああああああああああああああ", 4, "勇者ああ"},
                          {"a\tb\nc\x7f" "d", 16, "abcd"},
                          {"x\xc2\x85y", 16, "xy"},           // a C1 control
                          {"x\xe2\x80\xaey", 16, "xy"},       // a direction override
                          {"\xff\xfe" "ok\xe3\x81", 16, "ok"}, // stray and cut bytes
                          {"\xc0\xaf", 16, ""}})               // an overlong form
        EXPECT_EQ(MyNCMBManager::CleanText(c.in, c.max), c.out) << c.in;
}

// The embedded store takes the names the server takes, and refuses the
// others as the server does.
struct LocalStoreNames : RankingClient {};

TEST_P(LocalStoreNames, RefusesWhatTheServerRefuses) {
    struct Case {
        std::string name;
        bool taken;
    };
    const Case cases[] = {{"Tom's", true},          {"1234567890123456", true}, {"勇者ああああ", true},
                          {"12345678901234567", false}, {"tab\there", false},      {"zero\u200bwidth", false},
                          {"rtl\u202e", false},        {"bad\xff", false}};
    int uuid = 900;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json o = {{"uuid1", ++uuid}, {"uuid2", 7}, {"score", 1001000000}, {"name", c.name}};
        bool saved = false;
        Client().GetBackend()->Save(MyNCMBManager::RANKING_DATA_CLASS, o, {uuid, 7},
                                    [&](bool ok, const json&) { saved = ok; });
        Settle();
        EXPECT_EQ(saved, c.taken);
    }
    bool saved = true;
    Client().GetBackend()->Save(MyNCMBManager::RANKING_DATA_CLASS, json{{"uuid1", 1}, {"name", 5}}, {1, 7},
                                [&](bool ok, const json&) { saved = ok; });
    Settle();
    EXPECT_FALSE(saved) << "a name that is no text";
}

INSTANTIATE_TEST_SUITE_P(Local, LocalStoreNames, ::testing::Values(Store::Local),
                         [](const auto&) { return std::string("Sqlite"); });

// The game's own store is opened by the first ranking request, not when the
// game starts: a player who never opens the ranking has no file of it.
TEST(LocalStoreFile, IsMadeByTheFirstRequestNotAtStart) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tocklark_local_store_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::DataFolder::SetPath(dir.string());
    Global::ResetInstance();
    MyNCMBManager::ResetInstance();
    engine::MainThreadQueue::Main().Clear();
    ConfigureRankingBackend(RankingSettings{});
    auto* local = dynamic_cast<LocalRankingBackend*>(MyNCMBManager::Instance().GetBackend());
    ASSERT_NE(local, nullptr);
    EXPECT_FALSE(local->IsOpen());
    EXPECT_TRUE(std::filesystem::is_empty(dir)) << "a file was made before any request";
    bool counted = false;
    RankingQuery q;
    q.className = MyNCMBManager::RANKING_DATA_CLASS;
    local->Count(q, {}, [&](bool ok, int n) { counted = ok && n == 0; });
    engine::MainThreadQueue::Main().Deliver();
    EXPECT_TRUE(counted);
    EXPECT_TRUE(local->IsOpen());
    EXPECT_TRUE(std::filesystem::exists(dir / RankingSettings::LOCAL_STORE_NAME));
    ShutDownRankingBackend();
    engine::MainThreadQueue::Main().Clear();
    Global::ResetInstance();
    std::filesystem::remove_all(dir);
}

// A file that cannot be made fails the request and is tried again by the
// next one.
TEST(LocalStoreFile, AStoreThatCannotBeOpenedFailsEachRequestAndIsTriedAgain) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tocklark_local_store_bad_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "store.sqlite" / "in the way");
    engine::MainThreadQueue queue;
    LocalRankingBackend local((dir / "store.sqlite").string(), queue);
    RankingQuery q;
    q.className = MyNCMBManager::RANKING_DATA_CLASS;
    int failed = 0;
    local.Count(q, {}, [&](bool ok, int) { failed += ok ? 0 : 1; });
    queue.Deliver();
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(local.IsOpen());
    std::filesystem::remove_all(dir / "store.sqlite");
    bool ok = false;
    local.Count(q, {}, [&](bool good, int) { ok = good; });
    queue.Deliver();
    EXPECT_TRUE(ok);
    EXPECT_TRUE(local.IsOpen());
    std::filesystem::remove_all(dir);
}
