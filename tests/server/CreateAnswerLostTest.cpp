// SPDX-License-Identifier: MIT
// A new player's first upload through a proxy that drops the answer to the
// create: the server made the record, the game never heard. The game kept
// the identity it drew before it sent the create, so its next try finds that
// record by its pair and takes it up: one record, never two, on each store.
#include "ServerProcess.h"

#include "engine/DataFolder.h"
#include "engine/DebugLog.h"
#include "engine/HttpClient.h"
#include "engine/MainThreadQueue.h"
#include "save/Global.h"
#include "services/HttpRankingBackend.h"
#include "services/MyNCMBManager.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <filesystem>
#include <thread>

namespace {
namespace fs = std::filesystem;

// Reads one HTTP message (head and a body of its Content-Length) from a
// socket; empty when the peer is silent for 5 s or closes early.
std::string ReadMessage(int fd) {
    std::string data;
    size_t need = std::string::npos;
    char buf[4096];
    while (need == std::string::npos || data.size() < need) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0) return "";
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return "";
        data.append(buf, static_cast<size_t>(n));
        size_t end = data.find("\r\n\r\n");
        if (need == std::string::npos && end != std::string::npos) {
            size_t length = 0;
            std::string head = data.substr(0, end);
            for (auto& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            size_t at = head.find("content-length:");
            if (at != std::string::npos) length = std::stoul(head.substr(at + 15));
            need = end + 4 + length;
        }
    }
    return data;
}

bool SendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

// Passes each request to the server on a connection of its own and its
// answer back, closing after it; the answers to the next `dropCreates`
// creates (POST) are thrown away after the server has sent them.
class DroppingProxy {
public:
    std::atomic<int> dropCreates{0};
    std::atomic<int> creates{0};
    std::atomic<int> dropped{0};

    explicit DroppingProxy(int upstreamPort) : mUpstream(upstreamPort) {
        mListen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (::bind(mListen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(mListen, 8) != 0 ||
            ::getsockname(mListen, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
            return;
        mPort = ntohs(addr.sin_port);
        mThread = std::thread([this] { Serve(); });
    }
    ~DroppingProxy() {
        mStop = true;
        if (mThread.joinable()) mThread.join();
        ::close(mListen);
    }
    int Port() const { return mPort; }

private:
    void Serve() {
        while (!mStop) {
            pollfd p{mListen, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            int client = ::accept(mListen, nullptr, nullptr);
            if (client < 0) continue;
            Carry(client);
            ::close(client);
        }
    }
    void Carry(int client) {
        std::string request = ReadMessage(client);
        if (request.empty()) return;
        int up = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<uint16_t>(mUpstream));
        std::string answer;
        if (::connect(up, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && SendAll(up, request))
            answer = ReadMessage(up);
        ::close(up);
        if (answer.empty()) return;
        if (request.rfind("POST ", 0) == 0) {
            ++creates;
            if (dropCreates > 0) {
                --dropCreates;
                ++dropped;
                return; // the server made it; the game never hears
            }
        }
        // One request a connection: the game is told the connection ends.
        size_t line = answer.find("\r\n");
        SendAll(client, answer.substr(0, line + 2) + "Connection: close\r\n" + answer.substr(line + 2));
    }
    int mUpstream;
    int mListen = -1;
    int mPort = 0;
    std::atomic<bool> mStop{false};
    std::thread mThread;
};

struct CreateAnswerLost : ::testing::TestWithParam<std::string> {
    fs::path dataDir = fs::temp_directory_path() / ("tocklark_create_lost_" + std::to_string(getpid()));
    engine::WorkerHttpClient* worker = nullptr;

    void SetUp() override {
        fs::remove_all(dataDir);
        engine::DataFolder::SetPath(dataDir.string());
        Global::ResetInstance();
        MyNCMBManager::ResetInstance();
        engine::MainThreadQueue::Main().Clear();
        engine::DebugLog::ClearRecent();
    }
    void TearDown() override {
        MyNCMBManager::ResetInstance();
        engine::MainThreadQueue::Main().Clear();
        Global::ResetInstance();
        fs::remove_all(dataDir);
    }
    void Connect(int port) {
        RankingSettings settings;
        settings.serverUrl = "http://127.0.0.1:" + std::to_string(port);
        settings.appKey = tktest::APP_KEY;
        settings.clientKey = tktest::CLIENT_KEY;
        settings.requestTimeoutMs = 5000;
        auto http = std::make_unique<engine::WorkerHttpClient>(engine::CurlTransport, engine::MainThreadQueue::Main());
        worker = http.get();
        MyNCMBManager::Instance().SetBackend(std::make_unique<HttpRankingBackend>(settings, std::move(http)));
    }
    void Settle() {
        for (int i = 0; i < 20; ++i) {
            worker->WaitIdle();
            if (engine::MainThreadQueue::Main().Deliver() == 0 && engine::MainThreadQueue::Main().Pending() == 0) return;
        }
    }
    // The records the store holds with this second half.
    static int RecordsOf(tkserver::RankingStore& store, int uuid2) {
        tkserver::RankingQuery all;
        all.limit = 1000;
        int n = 0;
        for (const auto& r : store.Find(all)) n += r.Int(tkserver::K_UUID2) == uuid2 ? 1 : 0;
        return n;
    }
};

TEST_P(CreateAnswerLost, TheRetryTakesUpTheRecordTheLostCreateMade) {
    tktest::StoreHandle handle(GetParam());
    ASSERT_TRUE(handle.Error().empty()) << handle.Error();
    tktest::ServerProcess server(handle.DbUrl());
    ASSERT_GT(server.Port(), 0);
    DroppingProxy proxy(server.Port());
    ASSERT_GT(proxy.Port(), 0);
    Connect(proxy.Port());

    Global& g = Global::Instance();
    SystemSaveData& ssd = g.GetSystemSD();
    const int score = g.CreateRankingScore();
    MyNCMBManager& m = MyNCMBManager::Instance();

    proxy.dropCreates = 1;
    m.UploadMyRankData(score);
    Settle();
    ASSERT_EQ(proxy.dropped, 1);
    EXPECT_TRUE(m.IsAccessFailed());
    EXPECT_TRUE(ssd.HasUnconfirmedUuid());
    const int candidate = ssd.mNcmbUuid1;
    // The server made the record all the same.
    EXPECT_EQ(RecordsOf(*handle.store, ssd.mNcmbUuid2), 1);

    // The next press: the same pair, found, taken up; nothing made again.
    m.UploadMyRankData(score + 1000000);
    Settle();
    EXPECT_FALSE(m.IsAccessFailed()) << engine::DebugLog::RecentText();
    EXPECT_EQ(ssd.mNcmbUuid1, candidate);
    EXPECT_EQ(ssd.mSentScore, score + 1000000);
    EXPECT_EQ(proxy.creates, 1) << "the retry made a second record";
    EXPECT_EQ(RecordsOf(*handle.store, ssd.mNcmbUuid2), 1);
    EXPECT_NE(engine::DebugLog::RecentText().find("taken up"), std::string::npos);

    // The lists show the player once, with the score of the retry.
    m.DownloadRankData();
    Settle();
    EXPECT_FALSE(m.IsAccessFailed());
    RankingRecordData r;
    g.GetRankingTop10SD().GetRecordData(0, r);
    EXPECT_TRUE(ssd.CheckUuid(r.mUuid1, r.mUuid2));
    EXPECT_EQ(r.mScore, score + 1000000);
    g.GetRankingTop10SD().GetRecordData(1, r);
    EXPECT_EQ(r.mUuid1, 0);

    // And a start of the game later, the same: the identity was saved.
    Global::ResetInstance();
    EXPECT_EQ(Global::Instance().GetSystemSD().mNcmbUuid1, candidate);
    EXPECT_FALSE(Global::Instance().GetSystemSD().HasUnconfirmedUuid());
}

INSTANTIATE_TEST_SUITE_P(Stores, CreateAnswerLost, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

} // namespace
