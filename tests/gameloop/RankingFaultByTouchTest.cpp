// SPDX-License-Identifier: MIT
// The game binary, headless, opens the ranking by touch against a ranking
// server that misbehaves. Whatever the fault, the frames keep coming, the
// popup shows the cached lists and one line saying the ranking could not be
// reached (no file or service error), the client is no longer busy, nothing
// of the ranking is saved, and quitting with a request still out does not
// wait for the server.
#include "common/FaultyServer.h"
#include "common/GameRunner.h"

#include "engine/DataFolder.h"
#include "save/Global.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testutil::FaultyServer;

const fs::path& Dir() {
    static const fs::path dir = fs::temp_directory_path() / ("tocklark_ranking_faults_" + std::to_string(getpid()));
    return dir;
}

// Drags past the title, goes to the town menu's second page and presses
// the ranking button; then `tail`.
std::string RankingScript(const std::string& tail) {
    return "150 down 270 600\n+2 move 270 700\n+40 up 270 700\n+1 tap BtnTownPage\n+10 tap BtnRanking\n" + tail;
}

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct RankingRun {
    testutil::GameRun game;
    fs::path data;
    const engine::Json* Ranking() const {
        const engine::Json* ui = game.state.Find("ui");
        return ui ? ui->Find("ranking") : nullptr;
    }
    bool Flag(const char* key) const {
        const engine::Json* v = Ranking() ? Ranking()->Find(key) : nullptr;
        return v && v->AsBool();
    }
    int64_t Number(const char* key) const {
        const engine::Json* v = Ranking() ? Ranking()->Find(key) : nullptr;
        return v ? v->AsInt() : -1;
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        const engine::Json* list = Ranking() ? Ranking()->Find("rows") : nullptr;
        for (size_t i = 0; list && i < list->Size(); ++i) rows.push_back(list->At(i).AsString());
        return rows;
    }
    std::string MyRank() const {
        const engine::Json* v = Ranking() ? Ranking()->Find("myRank") : nullptr;
        return v ? v->AsString() : "(none)";
    }
    std::string Log() const { return ReadFile(data / "debug.log"); }
    bool HasCacheFiles() const {
        return fs::exists(data / "tklark_ranking_top10.bytes") || fs::exists(data / "tklark_rank_around.bytes");
    }
    // The ranking identity and the score sent as the saved system record
    // holds them.
    std::pair<int, int> SavedIdentity() const {
        engine::DataFolder::SetPath(data.string());
        Global::ResetInstance();
        std::pair<int, int> out{Global::Instance().GetSystemSD().mNcmbUuid1, Global::Instance().GetSystemSD().mSentScore};
        Global::ResetInstance();
        return out;
    }
    int SavedUuid1() const { return SavedIdentity().first; }
    // A new identity was drawn and kept for the next try, and nothing sent.
    bool SavedIdentityUnconfirmed() const {
        std::pair<int, int> id = SavedIdentity();
        return id.first >= 1000000000 && id.second == 0;
    }
};

struct RankingFaults : ::testing::Test {
    // One career for all: past stage 1-2, so the town menu has its ranking
    // button; each run starts from a copy of it.
    static void SetUpTestSuite() {
        fs::remove_all(Dir());
        fs::create_directories(Dir());
        testutil::GameRun career =
            testutil::RunGame("--headless --autoplay 15 --seed 1 --data-dir " + (Dir() / "career").string());
        ASSERT_EQ(career.status, 0) << career.output;
    }
    static void TearDownTestSuite() { fs::remove_all(Dir()); }

    static RankingRun Run(const std::string& name, const std::string& url, const std::string& scriptTail) {
        RankingRun r;
        r.data = Dir() / name;
        fs::remove_all(r.data);
        fs::copy(Dir() / "career", r.data, fs::copy_options::recursive);
        fs::remove(r.data / "debug.log");
        fs::path script = Dir() / (name + ".txt");
        std::ofstream(script) << RankingScript(scriptTail);
        r.game = testutil::RunGame("--headless --lang en --data-dir " + r.data.string() + " --ranking-server " + url +
                                       " --seed 1 --frames 4000 --input " + script.string(),
                                   (Dir() / (name + ".json")).string(),
                                   "TOCKLARK_APP_KEY=app-key TOCKLARK_CLIENT_KEY=client-key");
        return r;
    }
    // Waits for every answer, then a little more.
    static constexpr const char* SETTLE = "+1 wait net\n+30 wait net\n+10 quit\n";
};

// The fixture's server answering at once: the same run ends with both lists
// downloaded and saved, so what the faults below show is theirs.
TEST_F(RankingFaults, AServerThatAnswersFillsTheListsAndSavesThem) {
    const std::string body =
        R"({"results":[{"objectId":"k1","uuid1":1111111111,"uuid2":5,"name":"Keeper","score":1003000000}],)"
        R"("count":0,"objectId":"mine1","createDate":"2026-12-26T00:00:00Z"})";
    FaultyServer server({FaultyServer::Mode::Slow,
                         "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                             std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body,
                         0, 0});
    ASSERT_GT(server.Port(), 0);
    RankingRun r = Run("answers", server.Url(), SETTLE);
    ASSERT_EQ(r.game.status, 0) << r.game.output;
    ASSERT_NE(r.Ranking(), nullptr) << "the ranking popup is not open";
    EXPECT_FALSE(r.Flag("uploading"));
    EXPECT_FALSE(r.Flag("downloading"));
    EXPECT_EQ(r.Rows(), (std::vector<std::string>{"1. Keeper", "11. Keeper"}));
    EXPECT_TRUE(r.HasCacheFiles());
    EXPECT_NE(r.SavedUuid1(), 0);
    EXPECT_EQ(server.Answered(), 5); // identity check, creation, top list, rank, list around
}

struct Fault {
    const char* name;
    bool refused;
    FaultyServer::Options server;
};

void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

struct RankingFastFault : RankingFaults, ::testing::WithParamInterface<Fault> {};

TEST_P(RankingFastFault, ThePopupKeepsItsCachedStateAndSaysTheRankingCouldNotBeReached) {
    const Fault& fault = GetParam();
    std::unique_ptr<FaultyServer> server;
    std::string url;
    if (fault.refused) {
        url = "http://127.0.0.1:" + std::to_string(FaultyServer::RefusedPort());
    } else {
        server = std::make_unique<FaultyServer>(fault.server);
        ASSERT_GT(server->Port(), 0);
        url = server->Url();
    }
    RankingRun r = Run(fault.name, url, SETTLE);
    ASSERT_EQ(r.game.status, 0) << r.game.output;
    ASSERT_NE(r.Ranking(), nullptr) << "the ranking popup is not open";
    // The upload failed: no download follows it, and the popup says so.
    EXPECT_FALSE(r.Flag("uploading"));
    EXPECT_FALSE(r.Flag("downloading"));
    EXPECT_TRUE(r.Flag("accessFailed"));
    EXPECT_TRUE(r.Flag("unreachableNote"));
    EXPECT_EQ(r.Number("requestsOut"), 0);
    // The cached lists (none yet) as they were.
    EXPECT_TRUE(r.Rows().empty());
    EXPECT_EQ(r.MyRank(), "???");
    EXPECT_FALSE(r.HasCacheFiles());
    EXPECT_TRUE(r.SavedIdentityUnconfirmed());
    // The failure is in the debug log, and nowhere the player would see it.
    const std::string log = r.Log();
    EXPECT_NE(log.find("ranking: checking a new identity failed"), std::string::npos) << log;
    EXPECT_EQ(r.game.output.find("ranking"), std::string::npos) << r.game.output;
    EXPECT_EQ(r.game.output.find("curl"), std::string::npos) << r.game.output;
    if (server) {
        EXPECT_EQ(server->Accepted(), 1);
    }
}

std::vector<Fault> FastFaults() {
    using M = FaultyServer::Mode;
    const std::string good = FaultyServer::GoodAnswer();
    const size_t headerEnd = good.find("\r\n\r\n") + 4;
    return {
        {"Refused", true, {}},
        {"ClosedOnAccept", false, {M::CloseAfterAccept}},
        {"ClosedAfterTheRequest", false, {M::CloseAfterRequest}},
        {"CutInTheHeaders", false, {M::CloseMidResponse, good, good.find("Content-Length")}},
        {"CutInTheBody", false, {M::CloseMidResponse, good, headerEnd + 20}},
    };
}

INSTANTIATE_TEST_SUITE_P(Faults, RankingFastFault, ::testing::ValuesIn(FastFaults()),
                         [](const auto& info) { return std::string(info.param.name); });

// A server that reads the request and holds its answer. The run taps the
// ranking, goes on for a second of real time (time for the request to reach
// the server: headless frames take microseconds) and 300 frames more, then
// quits. The answer would come well
// within the request's limit of 10 s: a frame or a quit that waited for it
// would let it through. It never does: the frames ran with the request out,
// and the game was gone before the server answered.
struct SlowServer {
    const char* name;
    int answerAfterMs;
};

void PrintTo(const SlowServer& s, std::ostream* os) { *os << s.name; }

struct RankingSlowServer : RankingFaults, ::testing::WithParamInterface<SlowServer> {};

TEST_P(RankingSlowServer, FramesGoOnWithTheRequestOutAndQuittingDoesNotWaitForIt) {
    FaultyServer server({FaultyServer::Mode::Slow, FaultyServer::GoodAnswer(), 0, GetParam().answerAfterMs});
    ASSERT_GT(server.Port(), 0);
    RankingRun r = Run(GetParam().name, server.Url(), "+1 wait 1000ms\n+300 quit\n");
    ASSERT_EQ(r.game.status, 0) << r.game.output;
    EXPECT_EQ(server.Answered(), 0) << "the game waited for the slow server's answer";
    EXPECT_EQ(server.RequestsRead(), 1);
    // The game hung up on the request it gave up at quitting.
    EXPECT_TRUE(server.WaitForHangUps(1));
    ASSERT_NE(r.Ranking(), nullptr) << "the ranking popup is not open";
    const engine::Json* frame = r.game.state.Find("frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_GE(frame->AsInt(), 300 + 150);
    // At the last frame the request was still out and the popup waiting on it.
    EXPECT_EQ(r.Number("requestsOut"), 1);
    EXPECT_TRUE(r.Flag("uploading"));
    EXPECT_TRUE(r.Rows().empty());
    EXPECT_EQ(r.MyRank(), "???");
    EXPECT_FALSE(r.HasCacheFiles());
    EXPECT_TRUE(r.SavedIdentityUnconfirmed());
    EXPECT_NE(r.Log().find("http: a request was given up"), std::string::npos) << r.Log();
}

INSTANTIATE_TEST_SUITE_P(Slow, RankingSlowServer,
                         ::testing::Values(SlowServer{"AnswersAfterEightSeconds", 8000}, SlowServer{"NeverAnswers", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
