// SPDX-License-Identifier: MIT
// The ranking client over real sockets against a server that misbehaves:
// refuses, hangs up, cuts its answer short or is too slow. Every fault ends
// the request as a failure, clears the busy flag and marks the access
// failed, changes nothing saved and goes to the debug log only; a request given up (the client going away,
// its token cancelled) never waits for the server.
#include "common/FaultyServer.h"

#include "engine/DataFolder.h"
#include "engine/DebugLog.h"
#include "engine/HttpClient.h"
#include "engine/MainThreadQueue.h"
#include "save/Global.h"
#include "services/HttpRankingBackend.h"
#include "services/MyNCMBManager.h"
#include "services/RankingBackendSetup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using testutil::FaultyServer;

// The answer without a length: its end is where the connection ends.
std::string AnswerWithoutLength() {
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n"
           R"({"results":[],"count":0,"objectId":"faulty1","createDate":"2026-12-26T00:00:00Z"})";
}

struct Fault {
    const char* name;
    bool refused = false; // nothing listens on the port
    FaultyServer::Options server;
    // What the debug log says of each failed request.
    const char* logged = "the server answered 0 (curl: ";
};

void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }

size_t HeaderEnd(const std::string& answer) { return answer.find("\r\n\r\n") + 4; }

std::vector<Fault> Faults() {
    using M = FaultyServer::Mode;
    const std::string good = FaultyServer::GoodAnswer();
    std::vector<Fault> f;
    f.push_back({"Refused", true, {}});
    f.push_back({"ClosedOnAccept", false, {M::CloseAfterAccept}});
    f.push_back({"ClosedAfterTheRequest", false, {M::CloseAfterRequest}});
    f.push_back({"CutInTheStatusLine", false, {M::CloseMidResponse, good, 7}});
    f.push_back({"CutInTheHeaders", false, {M::CloseMidResponse, good, good.find("Content-Length") + 18}});
    f.push_back({"CutAfterTheHeaders", false, {M::CloseMidResponse, good, HeaderEnd(good)}});
    f.push_back({"CutInTheBody", false, {M::CloseMidResponse, good, HeaderEnd(good) + 20}});
    // Without a length the cut answer looks whole to HTTP: its JSON is not.
    const std::string open = AnswerWithoutLength();
    f.push_back({"CutInABodyWithoutLength", false, {M::CloseMidResponse, open, HeaderEnd(open) + 20},
                 "the server's answer is not a JSON object"});
    f.push_back({"EmptyBodyWithoutLength", false, {M::CloseMidResponse, open, HeaderEnd(open)},
                 "the server's answer is not a JSON object"});
    // The answer would be taken, were it not later than the request's limit.
    f.push_back({"AnswersAfterTwentySeconds", false, {M::Slow, good, 0, 20000}, "Timeout"});
    f.push_back({"NeverAnswers", false, {M::Slow, good, 0, -1}, "Timeout"});
    return f;
}

// Every file of the data folder but the log, with its bytes.
std::map<std::string, std::string> FolderBytes(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (!e.is_regular_file() || e.path().filename() == "debug.log") continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        out[e.path().filename().string()] = ss.str();
    }
    return out;
}

std::map<std::string, std::string> WithoutSystem(std::map<std::string, std::string> files) {
    files.erase("tklark_system.bytes");
    files.erase("tklark_system_bk.bytes");
    return files;
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

struct RankingFault : ::testing::TestWithParam<Fault> {
    fs::path dataDir = fs::temp_directory_path() / ("tocklark_ranking_fault_" + std::to_string(::getpid()));
    std::unique_ptr<FaultyServer> server;
    engine::WorkerHttpClient* worker = nullptr; // owned by the backend

    void SetUp() override {
        fs::remove_all(dataDir);
        fs::create_directories(dataDir);
        engine::DataFolder::SetPath(dataDir.string());
        Global::ResetInstance();
        MyNCMBManager::ResetInstance();
        engine::MainThreadQueue::Main().Clear();
        engine::DebugLog::ClearRecent();
    }
    void TearDown() override {
        MyNCMBManager::ResetInstance();
        engine::MainThreadQueue::Main().Clear();
        server.reset();
        Global::ResetInstance();
        std::error_code ec;
        fs::remove_all(dataDir, ec);
    }
    // The client pointed at the fault's server through the real transport.
    void Connect(const Fault& fault, long timeoutMs) {
        RankingSettings settings;
        if (fault.refused) {
            int port = FaultyServer::RefusedPort();
            ASSERT_GT(port, 0);
            settings.serverUrl = "http://127.0.0.1:" + std::to_string(port);
        } else {
            server = std::make_unique<FaultyServer>(fault.server);
            ASSERT_GT(server->Port(), 0);
            settings.serverUrl = server->Url();
        }
        settings.appKey = "app-key";
        settings.clientKey = "client-key";
        settings.requestTimeoutMs = timeoutMs;
        auto http = std::make_unique<engine::WorkerHttpClient>(engine::CurlTransport, engine::MainThreadQueue::Main());
        worker = http.get();
        MyNCMBManager::Instance().SetBackend(std::make_unique<HttpRankingBackend>(settings, std::move(http)));
    }
    // Lets every answer arrive and be handled, as frames would.
    void Settle() {
        for (int i = 0; i < 20; ++i) {
            worker->WaitIdle();
            if (engine::MainThreadQueue::Main().Deliver() == 0 && engine::MainThreadQueue::Main().Pending() == 0) return;
        }
    }
    static RankingRecordData Entry(RankingCacheSaveData& cache, int k) {
        RankingRecordData r;
        cache.GetRecordData(k, r);
        return r;
    }
    // Both cached lists hold one record, saved, as an earlier run left them.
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
        g.SaveRankingTop10SD();
        g.SaveRankingAroundSD();
        g.SaveSystemSD();
    }
};

constexpr int SCORE = 1005000123;
constexpr int KNOWN_UUID1 = 1234567890;

TEST_P(RankingFault, EveryRequestFailsClearsTheBusyFlagsChangesNothingSavedAndOnlyLogs) {
    const Fault& fault = GetParam();
    // Far below the slow server's delay: the limit, not the answer, ends them.
    ASSERT_NO_FATAL_FAILURE(Connect(fault, 500));
    FillCaches();
    Global& g = Global::Instance();
    SystemSaveData& ssd = g.GetSystemSD();
    std::map<std::string, std::string> before = FolderBytes(dataDir);
    ASSERT_TRUE(before.count("tklark_ranking_top10.bytes")) << "the cache file names changed";
    MyNCMBManager& m = MyNCMBManager::Instance();

    // A new installation's upload: its first request is the identity check.
    m.UploadMyRankData(SCORE);
    Settle();
    EXPECT_FALSE(m.IsUploading());
    EXPECT_TRUE(m.IsAccessFailed());
    // Its new identity was kept before it was sent, for the next try.
    EXPECT_TRUE(ssd.HasUnconfirmedUuid());
    EXPECT_EQ(ssd.mSentScore, 0);
    auto saved = Global::LoadSaveData<SystemSaveData>("/tklark_system.bytes");
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->mNcmbUuid1, ssd.mNcmbUuid1) << "the new identity was not saved";
    // Apart from that identity, as the folder was.
    std::map<std::string, std::string> now = FolderBytes(dataDir);
    EXPECT_EQ(WithoutSystem(now), WithoutSystem(before));
    before = now;

    // A known installation's upload: its first request finds its record.
    ssd.mNcmbUuid1 = KNOWN_UUID1;
    ssd.mSentScore = SCORE - 1000000;
    ssd.mPenaltyLevel = 1;
    m.UploadMyRankData(SCORE);
    Settle();
    EXPECT_FALSE(m.IsUploading());
    EXPECT_TRUE(m.IsAccessFailed());
    EXPECT_EQ(ssd.mNcmbUuid1, KNOWN_UUID1);
    EXPECT_EQ(ssd.mPenaltyLevel, 1);
    EXPECT_EQ(ssd.mSentScore, SCORE - 1000000);

    m.DownloadRankData();
    Settle();
    EXPECT_FALSE(m.IsDownloading());
    EXPECT_TRUE(m.IsAccessFailed());
    EXPECT_EQ(Entry(g.GetRankingTop10SD(), 0).mName, "Earlier");
    EXPECT_EQ(Entry(g.GetRankingTop10SD(), 1).mUuid1, 0);
    EXPECT_EQ(Entry(g.GetRankingAroundSD(), 0).mRank, 11);

    EXPECT_EQ(FolderBytes(dataDir), before);
    const std::string log = engine::DebugLog::RecentText();
    EXPECT_EQ(Count(log, fault.logged), 3) << log;
    EXPECT_NE(log.find("ranking: checking a new identity failed"), std::string::npos) << log;
    EXPECT_NE(log.find("ranking: finding my record failed"), std::string::npos) << log;
    EXPECT_NE(log.find("ranking: downloading the top list failed"), std::string::npos) << log;
    if (server) {
        EXPECT_EQ(server->Accepted(), 3);
        // No answer ever got through whole: the failures are the faults'.
        EXPECT_EQ(server->Answered(), 0);
        // The slow server saw the client hang up on each of its requests.
        if (fault.server.mode == FaultyServer::Mode::Slow) {
            EXPECT_TRUE(server->WaitForHangUps(3));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, RankingFault, ::testing::ValuesIn(Faults()),
                         [](const auto& info) { return std::string(info.param.name); });

// The same server well behaved: its answer is taken, so the faults above are
// what made the requests fail.
TEST_F(RankingFault, TheFixturesAnswerInTimeIsASuccess) {
    Fault prompt{"Prompt", false, {FaultyServer::Mode::Slow, FaultyServer::GoodAnswer(), 0, 0}};
    ASSERT_NO_FATAL_FAILURE(Connect(prompt, 5000));
    MyNCMBManager& m = MyNCMBManager::Instance();
    m.UploadMyRankData(SCORE);
    Settle();
    EXPECT_FALSE(m.IsUploading());
    EXPECT_NE(Global::Instance().GetSystemSD().mNcmbUuid1, 0);
    EXPECT_EQ(Global::Instance().GetSystemSD().mSentScore, SCORE);
    EXPECT_EQ(server->Answered(), 2); // the identity check and the creation
}

// The transport alone, the answer cut after each of its bytes in turn: only
// the whole answer is a success.
TEST(CurlTransportCuts, AnAnswerCutShortAnywhereIsAnErrorAndOnlyTheWholeOneASuccess) {
    const std::string answer = FaultyServer::GoodAnswer();
    for (size_t cut = 0; cut <= answer.size(); ++cut) {
        FaultyServer server({FaultyServer::Mode::CloseMidResponse, answer, cut});
        ASSERT_GT(server.Port(), 0);
        engine::HttpResponse r = engine::CurlTransport({"GET", server.Url() + "/x", {}, "", 5000});
        if (cut < answer.size()) {
            EXPECT_FALSE(r.IsSuccess()) << "cut after " << cut << " bytes: " << answer.substr(0, cut);
            EXPECT_FALSE(r.error.empty()) << "cut after " << cut << " bytes";
            EXPECT_TRUE(r.body.empty()) << "cut after " << cut << " bytes";
        } else {
            EXPECT_TRUE(r.IsSuccess()) << r.error;
            EXPECT_EQ(r.body, answer.substr(HeaderEnd(answer)));
        }
    }
}

// A request that nobody waits for any more is given up at once: the client
// never sits out the server's slowness. The server would answer well within
// the request's limit, so waiting for it would show as its answer sent.
struct GivenUpRequest : ::testing::Test {
    FaultyServer server{{FaultyServer::Mode::Slow, FaultyServer::GoodAnswer(), 0, 5000}};
    engine::MainThreadQueue queue;
    engine::HttpRequest request{"GET", server.Url() + "/1/classes/RankingDataClassVer1", {}, "", 60000};
    bool answered = false;
    void SetUp() override {
        ASSERT_GT(server.Port(), 0);
        engine::DebugLog::ClearRecent();
    }
};

TEST_F(GivenUpRequest, DestroyingTheClientDoesNotWaitForTheServer) {
    const int outBefore = engine::HttpClient::InFlight();
    auto http = std::make_unique<engine::WorkerHttpClient>(engine::CurlTransport, queue);
    http->Send(request, {}, [&](const engine::HttpResponse&) { answered = true; });
    ASSERT_TRUE(server.WaitForRequests(1));
    http.reset();
    EXPECT_EQ(server.Answered(), 0) << "the client waited for the server's answer";
    EXPECT_TRUE(server.WaitForHangUps(1));
    queue.Deliver();
    EXPECT_FALSE(answered);
    EXPECT_EQ(engine::HttpClient::InFlight(), outBefore);
    EXPECT_NE(engine::DebugLog::RecentText().find("http: a request was given up"), std::string::npos)
        << engine::DebugLog::RecentText();
}

TEST_F(GivenUpRequest, CancellingItsTokenEndsTheTransferAndTheNextRequestStillGoes) {
    engine::WorkerHttpClient http(engine::CurlTransport, queue);
    engine::CancelToken token;
    http.Send(request, token, [&](const engine::HttpResponse&) { answered = true; });
    ASSERT_TRUE(server.WaitForRequests(1));
    token.Cancel();
    bool nextFailed = false;
    // The next one goes to a port that refuses: it fails at once.
    engine::HttpRequest next = request;
    next.url = "http://127.0.0.1:" + std::to_string(FaultyServer::RefusedPort()) + "/x";
    http.Send(next, {}, [&](const engine::HttpResponse& r) { nextFailed = !r.IsSuccess() && r.status == 0; });
    http.WaitIdle();
    EXPECT_EQ(server.Answered(), 0) << "the worker waited for the cancelled request's answer";
    EXPECT_TRUE(server.WaitForHangUps(1));
    queue.Deliver();
    EXPECT_FALSE(answered);
    EXPECT_TRUE(nextFailed);
}

// Quitting the game drops the ranking's store: an upload still out then
// neither holds the quit up nor lands in the save afterwards.
TEST_F(GivenUpRequest, ShuttingTheRankingDownWithAnUploadOutDoesNotWaitForTheServer) {
    fs::path dir = fs::temp_directory_path() / ("tocklark_ranking_quit_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    engine::DataFolder::SetPath(dir.string());
    Global::ResetInstance();
    MyNCMBManager::ResetInstance();
    engine::MainThreadQueue::Main().Clear();
    RankingSettings settings;
    settings.serverUrl = server.Url();
    settings.requestTimeoutMs = 60000;
    ConfigureRankingBackend(settings);
    MyNCMBManager::Instance().UploadMyRankData(SCORE);
    ASSERT_TRUE(server.WaitForRequests(1));
    const int candidate = Global::Instance().GetSystemSD().mNcmbUuid1;
    ShutDownRankingBackend();
    EXPECT_EQ(server.Answered(), 0) << "the shutdown waited for the server's answer";
    EXPECT_TRUE(server.WaitForHangUps(1));
    engine::MainThreadQueue::Main().Deliver();
    // Nothing landed: the identity drawn for the upload stays unconfirmed.
    EXPECT_EQ(Global::Instance().GetSystemSD().mNcmbUuid1, candidate);
    EXPECT_TRUE(Global::Instance().GetSystemSD().HasUnconfirmedUuid());
    EXPECT_EQ(Global::Instance().GetSystemSD().mSentScore, 0);
    MyNCMBManager::ResetInstance();
    engine::MainThreadQueue::Main().Clear();
    Global::ResetInstance();
    std::error_code ec;
    fs::remove_all(dir, ec);
}

} // namespace
