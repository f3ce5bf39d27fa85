// SPDX-License-Identifier: MIT
// Answers that come back as HTTP 200 but cannot be used: results that are
// no list, hold no objects, records without numbers where their identity and
// score go, nesting past any answer of the protocol, more records than were
// asked for. Each ends the download as a failure (logged, the busy flag
// cleared, the access marked failed) and leaves the cached lists as they
// were; the same answers with good values replace them.
#include "RankingFixture.h"

#include "engine/DebugLog.h"

#include <functional>

namespace {

using namespace rankingtest;

// One record as the server lists it.
json Record(int uuid1, int score) {
    return {{"objectId", "o" + std::to_string(uuid1)},
            {"uuid1", uuid1},
            {"uuid2", 0},
            {"score", score},
            {"name", "R" + std::to_string(uuid1)},
            {"ng_flg", false},
            {"penalty_level", 0},
            {"ranking_version", 3}};
}

json Records(int n) {
    json list = json::array();
    for (int i = 0; i < n; ++i) list.push_back(Record(500 + i, 1090000000 - i * 1000000));
    return list;
}

std::string Nested(int depth) {
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += "[";
        close += "]";
    }
    return open + "1" + close;
}

struct Answer {
    const char* name;
    // The body of every list answer (the count answers are always good).
    std::string topList;
    std::string aroundList;
    const char* logged;
};

void PrintTo(const Answer& a, std::ostream* os) { *os << a.name; }

std::vector<Answer> Unusable() {
    const std::string good = json{{"results", Records(2)}}.dump();
    json wrongTypes = json::array();
    for (int i = 0; i < 3; ++i)
        wrongTypes.push_back({{"uuid1", "x"}, {"uuid2", json::array()}, {"score", "1003000000"}, {"name", 5},
                              {"ng_flg", "no"}, {"upd_date", 20261226}});
    return {
        {"ResultsNotAList", json{{"results", {{"a", 1}}}}.dump(), good, "has no list of results"},
        {"ResultsMissing", R"({"count":3})", good, "has no list of results"},
        {"ResultsHoldNumbers", R"({"results":[1,2,3]})", good, "not an object"},
        {"WrongTypesEverywhere", json{{"results", wrongTypes}}.dump(), good, "the top list is unusable"},
        {"ScoreTooLargeForAnInt", json{{"results", {Record(1, 1), json{{"uuid1", 2}, {"uuid2", 0}, {"score", 5000000000LL}}}}}.dump(),
         good, "has no number score"},
        {"NestedPastAnyAnswer",
         R"({"results":[{"uuid1":1,"uuid2":0,"score":1003000000,"extra":)" + Nested(200) + "}]}", good,
         "nested too deep"},
        {"NestedDeepInsideAString", json{{"results", Records(1)}, {"note", std::string(5000, '[')}}.dump(), good, ""},
        {"ElevenForTheTopTen", json{{"results", Records(11)}}.dump(), good, "11 records where at most 10"},
        {"ThirtyOneAroundMe", good, json{{"results", Records(31)}}.dump(), "31 records where at most 30"},
    };
}

struct RankingAnswers : ::testing::TestWithParam<Answer> {
    std::filesystem::path dataDir =
        std::filesystem::temp_directory_path() / ("tocklark_ranking_answers_" + std::to_string(::getpid()));
    engine::WorkerHttpClient* worker = nullptr;
    std::string topList, aroundList;

    void SetUp() override {
        std::filesystem::remove_all(dataDir);
        engine::DataFolder::SetPath(dataDir.string());
        Global::ResetInstance();
        MyNCMBManager::ResetInstance();
        engine::MainThreadQueue::Main().Clear();
        engine::DebugLog::ClearRecent();
        auto http = std::make_unique<engine::WorkerHttpClient>(
            [this](const engine::HttpRequest& r, const engine::HttpGiveUp&) -> engine::HttpResponse {
                if (r.url.find("count=1") != std::string::npos) return {200, R"({"count":15,"results":[]})", ""};
                return {200, r.url.find("skip=") != std::string::npos ? aroundList : topList, ""};
            },
            engine::MainThreadQueue::Main());
        worker = http.get();
        RankingSettings settings;
        settings.serverUrl = "http://127.0.0.1:1";
        MyNCMBManager::Instance().SetBackend(std::make_unique<HttpRankingBackend>(settings, std::move(http)));
    }
    void TearDown() override {
        MyNCMBManager::ResetInstance();
        engine::MainThreadQueue::Main().Clear();
        Global::ResetInstance();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    void Settle() {
        for (int i = 0; i < 20; ++i) {
            worker->WaitIdle();
            if (engine::MainThreadQueue::Main().Deliver() == 0 && engine::MainThreadQueue::Main().Pending() == 0) return;
        }
    }
    // Both caches hold one record, as an earlier run left them.
    static void FillCaches() {
        Global& g = Global::Instance();
        for (RankingCacheSaveData* cache : {&g.GetRankingTop10SD(), &g.GetRankingAroundSD()}) {
            cache->CheckRecordDataArray();
            RankingRecordData r;
            r.mUuid1 = 1111111111;
            r.mUuid2 = 5;
            r.mRank = cache == &g.GetRankingTop10SD() ? 1 : 11;
            r.mName = "Earlier";
            r.mScore = 1003000000;
            cache->SetRecordData(0, r);
        }
    }
    static std::vector<std::string> Names(RankingCacheSaveData& cache) {
        std::vector<std::string> out;
        RankingRecordData r;
        for (int k = 0; k < cache.mMaxRecordNum; ++k) {
            cache.GetRecordData(k, r);
            if (r.mUuid1 != 0) out.push_back(r.mName);
        }
        return out;
    }
};

TEST_P(RankingAnswers, AnUnusableAnswerIsAFailureAndKeepsTheCachedLists) {
    const Answer& a = GetParam();
    topList = a.topList;
    aroundList = a.aroundList;
    FillCaches();
    Global& g = Global::Instance();
    MyNCMBManager& m = MyNCMBManager::Instance();
    m.DownloadRankData();
    Settle();
    const std::string log = engine::DebugLog::RecentText();
    if (std::string(a.logged).empty()) {
        // Brackets inside a text are no nesting: the answer is good.
        EXPECT_FALSE(m.IsAccessFailed()) << log;
        EXPECT_EQ(Names(g.GetRankingTop10SD()), (std::vector<std::string>{"R500"}));
        return;
    }
    EXPECT_FALSE(m.IsDownloading());
    EXPECT_TRUE(m.IsAccessFailed());
    EXPECT_NE(log.find(a.logged), std::string::npos) << log;
    const bool topWasGood = a.topList == json{{"results", Records(2)}}.dump();
    // A good top list is kept; the list that was unusable is not.
    EXPECT_EQ(Names(g.GetRankingTop10SD()),
              topWasGood ? (std::vector<std::string>{"R500", "R501"}) : (std::vector<std::string>{"Earlier"}));
    EXPECT_EQ(Names(g.GetRankingAroundSD()), (std::vector<std::string>{"Earlier"}));
    EXPECT_LE(Names(g.GetRankingTop10SD()).size(), 10u);
}

INSTANTIATE_TEST_SUITE_P(Http200, RankingAnswers, ::testing::ValuesIn(Unusable()),
                         [](const auto& info) { return std::string(info.param.name); });

struct RankingGoodAnswers : RankingAnswers {};

TEST_P(RankingGoodAnswers, AsManyRecordsAsAskedForReplaceBothLists) {
    topList = json{{"results", Records(10)}}.dump();
    aroundList = json{{"results", Records(30)}}.dump();
    FillCaches();
    MyNCMBManager::Instance().DownloadRankData();
    Settle();
    EXPECT_FALSE(MyNCMBManager::Instance().IsAccessFailed()) << engine::DebugLog::RecentText();
    EXPECT_EQ(Names(Global::Instance().GetRankingTop10SD()).size(), 10u);
    EXPECT_EQ(Names(Global::Instance().GetRankingAroundSD()).size(), 30u);
    RankingRecordData r;
    // Rank 15 (the count says 14 above me): the list around starts at 11.
    Global::Instance().GetRankingAroundSD().GetRecordData(0, r);
    EXPECT_EQ(r.mRank, 11);
}

INSTANTIATE_TEST_SUITE_P(Http200, RankingGoodAnswers, ::testing::Values(Answer{"Good", "", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
