// SPDX-License-Identifier: MIT
// rank_load: the load client of the ranking's end-to-end figures, on
// loopback only. It drives the HTTP API of tocklark-server, or a Redis sorted
// set answering the same queries, with the same connections and the same
// timing, so that the two can be compared side by side.
//
//   rank_load http  --port P [--connections C] [--seconds S] [--query Q] [--records N]
//                   [--idle N] [--drip N] [--app-key K] [--client-key K]
//   rank_load redis --port P [--connections C] [--seconds S] [--query Q] [--records N]
//   rank_load redis-seed N        RESP commands that fill the sorted set (for redis-cli --pipe)
//
// Q: top10, myrank, around, count, or mix (the game's: each client creates its
// record, then lists, counts and uploads; HTTP only). Prints one line:
//   target=http query=top10 connections=50 requests=... rps=... p50_ms=... p99_ms=... max_ms=...
//   timeouts=... errors=... status_429=... writes_refused=...
// A request that takes over 5 s counts as a timeout.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <nlohmann/json.hpp>

#include "net/RequestSignature.h"
#include "server/RankingScoreCheck.h"

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using nlohmann::json;

namespace {

struct Options {
    std::string target = "http";
    int port = 0;
    int connections = 50;
    int seconds = 10;
    std::string query = "top10";
    long long records = 1000000;
    int idle = 0;
    int drip = 0;
    std::string appKey = "load-app-key";
    std::string clientKey = "load-client-key";
};

const std::string CLASS_PATH = "/1/classes/RankingDataClassVer1";
const std::string WHERE = R"({"ng_flg":false,"penalty_level":{"$lte":0},"ranking_version":3})";

struct Stats {
    std::vector<double> latenciesMs;
    long long timeouts = 0, errors = 0, status429 = 0, writesRefused = 0;
};

long long Packed(long long a, long long b, long long c) { return 1000000000LL + a * 1000000 + b * 1000 + c; }

json Upload(long long stars, long long colosseum) {
    long long info1 = Packed(5, 3, 2), info2 = Packed(4, 1, 7);
    long long score = 1000000000LL + stars * 1000000 + colosseum * 10 + tkserver::RankingCheckDigit(info1, info2);
    return json{{"ranking_version", 3},       {"eng_flg", true},          {"upd_date", "2026/12/26"},
                {"version_code", 13},         {"total_play_time", 4000},  {"name", "Load"},
                {"score", score},             {"equip_info_1", info1},    {"equip_info_2", info2},
                {"equip_colosseum_1", info1}, {"equip_colosseum_2", info2}, {"colosseum_time_combo", 1000100005},
                {"coin_num_upper", 0},        {"coin_num_lower", 1234},   {"material_num", 50},
                {"quest_num", 12},            {"kill_num", 300},          {"check_data_1", 1012003040},
                {"check_data_2", 123456789}};
}

// One client: one connection, one request at a time.
class Client : public std::enable_shared_from_this<Client> {
public:
    Client(asio::io_context& ioc, const Options& o, int index, Clock::time_point end, Stats& stats)
        : mIoc(ioc), mOpt(o), mEnd(end), mStats(stats), mSocket(ioc), mTimer(ioc), mRng(static_cast<unsigned>(index) * 7919u + 1u) {
        mUuid1 = 1500000000LL + index;
        mUuid2 = 1100000000LL + index;
    }
    void Start() { Connect(); }

private:
    void Connect() {
        mSocket = tcp::socket(mIoc);
        mSocket.async_connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(mOpt.port)},
                              [self = shared_from_this()](beast::error_code ec) {
                                  if (ec) {
                                      ++self->mStats.errors;
                                      if (Clock::now() < self->mEnd) {
                                          self->mTimer.expires_after(std::chrono::milliseconds(50));
                                          self->mTimer.async_wait([self](beast::error_code) { self->Connect(); });
                                      }
                                      return;
                                  }
                                  self->mSocket.set_option(tcp::no_delay(true));
                                  self->Next();
                              });
    }

    std::string HttpRequest(const std::string& method, const std::string& path, const std::string& query,
                            const std::string& body) {
        std::string stamp = CurrentRequestTimestamp();
        std::string installation = std::to_string(mUuid1) + ":" + std::to_string(mUuid2);
        std::string hash = BodySha256(body);
        std::string text = method + " " + path + (query.empty() ? "" : "?" + query) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
        text += "X-Tocklark-Application-Key: " + mOpt.appKey + "\r\nX-Tocklark-Timestamp: " + stamp + "\r\n";
        text += "X-Tocklark-Signature: " + SignRequest(mOpt.clientKey, method, path, query, stamp, installation, hash) + "\r\n";
        text += "X-Tocklark-Installation: " + installation + "\r\nX-Tocklark-Body-SHA256: " + hash + "\r\n";
        if (!body.empty()) text += "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
        return text + "\r\n" + body;
    }

    static std::string Resp(const std::vector<std::string>& words) {
        std::string out = "*" + std::to_string(words.size()) + "\r\n";
        for (const auto& w : words) out += "$" + std::to_string(w.size()) + "\r\n" + w + "\r\n";
        return out;
    }

    std::string PickQuery() {
        if (mOpt.query != "mix") return mOpt.query;
        if (mObjectId.empty()) return "create";
        int r = static_cast<int>(mRng() % 100);
        if (r < 35) return "top10";
        if (r < 65) return "myrank";
        if (r < 85) return "around";
        return "update";
    }

    void Next() {
        if (Clock::now() >= mEnd) {
            beast::error_code ignored;
            mSocket.close(ignored);
            return;
        }
        mKind = PickQuery();
        long long skip = static_cast<long long>(mRng() % static_cast<unsigned long long>(std::max(1LL, mOpt.records - 30)));
        long long score = 1000000000LL + static_cast<long long>(mRng() % 300) * 1000000 + 5;
        if (mOpt.target == "redis") {
            if (mKind == "top10") mOut = Resp({"ZREVRANGE", "rank", "0", "9", "WITHSCORES"});
            else if (mKind == "myrank") mOut = Resp({"ZCOUNT", "rank", std::to_string(score), "+inf"});
            else if (mKind == "around") mOut = Resp({"ZREVRANGE", "rank", std::to_string(skip), std::to_string(skip + 29), "WITHSCORES"});
            else mOut = Resp({"ZCARD", "rank"});
        } else {
            std::string order = "-score,-updateDate";
            if (mKind == "top10") {
                mOut = HttpRequest("GET", CLASS_PATH, CanonicalQuery({{"where", WHERE}, {"order", order}, {"limit", "10"}}), "");
            } else if (mKind == "myrank") {
                json w = json::parse(WHERE);
                w["score"] = {{"$gte", score}};
                mOut = HttpRequest("GET", CLASS_PATH, CanonicalQuery({{"where", w.dump()}, {"count", "1"}, {"limit", "0"}}), "");
            } else if (mKind == "around") {
                mOut = HttpRequest("GET", CLASS_PATH,
                                   CanonicalQuery({{"where", WHERE}, {"order", order}, {"limit", "30"}, {"skip", std::to_string(skip)}}), "");
            } else if (mKind == "count") {
                mOut = HttpRequest("GET", CLASS_PATH, CanonicalQuery({{"where", WHERE}, {"count", "1"}, {"limit", "0"}}), "");
            } else if (mKind == "create") {
                json body = Upload(static_cast<long long>(mRng() % 300), static_cast<long long>(mRng() % 1000));
                body["uuid1"] = mUuid1;
                body["uuid2"] = mUuid2;
                mOut = HttpRequest("POST", CLASS_PATH, "", body.dump());
            } else {
                mOut = HttpRequest("PUT", CLASS_PATH + "/" + mObjectId, "",
                                   Upload(static_cast<long long>(mRng() % 300), static_cast<long long>(mRng() % 1000)).dump());
            }
        }
        mStart = Clock::now();
        mTimedOut = false;
        mTimer.expires_after(std::chrono::seconds(5));
        mTimer.async_wait([self = shared_from_this()](beast::error_code ec) {
            if (ec) return;
            self->mTimedOut = true;
            beast::error_code ignored;
            self->mSocket.close(ignored);
        });
        asio::async_write(mSocket, asio::buffer(mOut), [self = shared_from_this()](beast::error_code ec, size_t) {
            if (ec) return self->Failed();
            if (self->mOpt.target == "redis") return self->ReadRedis();
            self->mResponse.emplace();
            self->mResponse->body_limit(1 << 20);
            http::async_read(self->mSocket, self->mBuffer, *self->mResponse,
                             [self](beast::error_code ec2, size_t) {
                                 if (ec2) return self->Failed();
                                 self->Done(self->mResponse->get().result_int(), self->mResponse->get().body());
                             });
        });
    }

    // A RESP reply: a line, or an array of bulk strings.
    void ReadRedis() {
        asio::async_read_until(mSocket, mRedisBuf, "\r\n", [self = shared_from_this()](beast::error_code ec, size_t) {
            if (ec) return self->Failed();
            std::string all(asio::buffers_begin(self->mRedisBuf.data()), asio::buffers_end(self->mRedisBuf.data()));
            if (self->RespComplete(all)) {
                self->mRedisBuf.consume(self->mRedisBuf.size());
                return self->Done(200, "");
            }
            self->ReadMoreRedis();
        });
    }
    void ReadMoreRedis() {
        mSocket.async_read_some(mRedisBuf.prepare(65536), [self = shared_from_this()](beast::error_code ec, size_t n) {
            if (ec) return self->Failed();
            self->mRedisBuf.commit(n);
            std::string all(asio::buffers_begin(self->mRedisBuf.data()), asio::buffers_end(self->mRedisBuf.data()));
            if (self->RespComplete(all)) {
                self->mRedisBuf.consume(self->mRedisBuf.size());
                return self->Done(200, "");
            }
            self->ReadMoreRedis();
        });
    }
    static bool RespComplete(const std::string& s) {
        size_t at = 0;
        return RespValue(s, at) && at == s.size();
    }
    static bool RespValue(const std::string& s, size_t& at) {
        size_t eol = s.find("\r\n", at);
        if (eol == std::string::npos) return false;
        char type = s[at];
        long long n = std::atoll(s.c_str() + at + 1);
        at = eol + 2;
        if (type == '$') {
            if (n < 0) return true;
            if (s.size() < at + static_cast<size_t>(n) + 2) return false;
            at += static_cast<size_t>(n) + 2;
            return true;
        }
        if (type == '*') {
            for (long long i = 0; i < n; ++i)
                if (!RespValue(s, at)) return false;
        }
        return true;
    }

    void Done(int status, const std::string& body) {
        mTimer.cancel();
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - mStart).count();
        mStats.latenciesMs.push_back(ms);
        if (status == 429) ++mStats.status429;
        bool write = mKind == "create" || mKind == "update";
        if (status >= 400) {
            ++mStats.errors;
            if (write) ++mStats.writesRefused;
        }
        if (mKind == "create" && status == 201) mObjectId = json::parse(body, nullptr, false).value("objectId", "");
        if (mKind == "create" && status == 409) {
            // Seeded or made by an earlier run: this client takes a fresh pair.
            mUuid2 += 100000000;
        }
        Next();
    }

    void Failed() {
        mTimer.cancel();
        if (mTimedOut) {
            ++mStats.timeouts;
        } else {
            ++mStats.errors;
        }
        if (mKind == "create" || mKind == "update") ++mStats.writesRefused;
        mBuffer.consume(mBuffer.size());
        mRedisBuf.consume(mRedisBuf.size());
        if (Clock::now() < mEnd) Connect();
    }

    asio::io_context& mIoc;
    const Options& mOpt;
    Clock::time_point mEnd;
    Stats& mStats;
    tcp::socket mSocket;
    asio::steady_timer mTimer;
    std::mt19937_64 mRng;
    long long mUuid1, mUuid2;
    std::string mObjectId, mKind, mOut;
    beast::flat_buffer mBuffer;
    asio::streambuf mRedisBuf;
    std::optional<http::response_parser<http::string_body>> mResponse;
    Clock::time_point mStart;
    bool mTimedOut = false;
};

// Connections that cost the server a socket and nothing else: idle ones
// that never send, and dripping ones that send a header line every 2 s and
// never finish (reconnecting when the server hangs up).
class Pest : public std::enable_shared_from_this<Pest> {
public:
    Pest(asio::io_context& ioc, int port, bool drip, Clock::time_point end)
        : mIoc(ioc), mPort(port), mDrip(drip), mEnd(end), mSocket(ioc), mTimer(ioc) {}
    void Start() {
        mSocket = tcp::socket(mIoc);
        beast::error_code ec;
        mSocket.connect({asio::ip::make_address("127.0.0.1"), static_cast<unsigned short>(mPort)}, ec);
        if (ec) return;
        if (mDrip) {
            static const std::string first = "GET /1/classes/RankingDataClassVer1 HTTP/1.1\r\n";
            asio::write(mSocket, asio::buffer(first), ec);
        }
        Tick();
    }

private:
    void Tick() {
        mTimer.expires_after(std::chrono::seconds(2));
        mTimer.async_wait([self = shared_from_this()](beast::error_code ec) {
            if (ec || Clock::now() >= self->mEnd) return;
            if (!self->mDrip) return self->Tick();
            static const std::string line = "X-Drip: 1\r\n";
            beast::error_code wec;
            asio::write(self->mSocket, asio::buffer(line), wec);
            if (wec) return self->Start();  // hung up on: come back
            self->Tick();
        });
    }
    asio::io_context& mIoc;
    int mPort;
    bool mDrip;
    Clock::time_point mEnd;
    tcp::socket mSocket;
    asio::steady_timer mTimer;
};

double Percentile(std::vector<double>& v, double p) {
    if (v.empty()) return 0;
    size_t k = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())));
    std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
    return v[k];
}

int Usage() {
    std::cerr << "usage: rank_load http|redis --port P [--connections C] [--seconds S (1..600)] [--query Q]"
                 " [--records N] [--idle N] [--drip N] [--app-key K] [--client-key K]\n"
                 "       rank_load redis-seed N\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    if (args[0] == "redis-seed") {
        long long n = args.size() > 1 ? std::atoll(args[1].c_str()) : 0;
        if (n < 1 || n > 10000000) return Usage();
        std::mt19937_64 rng(17);
        std::string out;
        for (long long i = 0; i < n; ++i) {
            std::string score = std::to_string(1000000000LL + static_cast<long long>(rng() % 300) * 1000000 +
                                               static_cast<long long>(rng() % 100000) * 10);
            std::string member = "m" + std::to_string(i);
            out += "*4\r\n$4\r\nZADD\r\n$4\r\nrank\r\n$" + std::to_string(score.size()) + "\r\n" + score + "\r\n$" +
                   std::to_string(member.size()) + "\r\n" + member + "\r\n";
            if (out.size() > (1 << 20)) {
                std::fwrite(out.data(), 1, out.size(), stdout);
                out.clear();
            }
        }
        std::fwrite(out.data(), 1, out.size(), stdout);
        return 0;
    }
    Options o;
    o.target = args[0];
    if (o.target != "http" && o.target != "redis") return Usage();
    for (size_t i = 1; i + 1 < args.size(); i += 2) {
        const std::string& k = args[i];
        const std::string& v = args[i + 1];
        if (k == "--port") o.port = std::atoi(v.c_str());
        else if (k == "--connections") o.connections = std::atoi(v.c_str());
        else if (k == "--seconds") o.seconds = std::atoi(v.c_str());
        else if (k == "--query") o.query = v;
        else if (k == "--records") o.records = std::atoll(v.c_str());
        else if (k == "--idle") o.idle = std::atoi(v.c_str());
        else if (k == "--drip") o.drip = std::atoi(v.c_str());
        else if (k == "--app-key") o.appKey = v;
        else if (k == "--client-key") o.clientKey = v;
        else return Usage();
    }
    if (o.port < 1 || o.port > 65535 || o.connections < 1 || o.connections > 5000 || o.seconds < 1 || o.seconds > 600 ||
        o.idle < 0 || o.idle > 20000 || o.drip < 0 || o.drip > 1000)
        return Usage();

    // A few threads, each with its own context and share of the clients.
    int threads = std::max(1, std::min(4, o.connections / 25 + 1));
    auto end = Clock::now() + std::chrono::seconds(o.seconds);
    std::vector<std::unique_ptr<asio::io_context>> contexts;
    std::vector<Stats> stats(static_cast<size_t>(threads));
    for (int t = 0; t < threads; ++t) contexts.push_back(std::make_unique<asio::io_context>());
    for (int i = 0; i < o.idle + o.drip; ++i) {
        std::make_shared<Pest>(*contexts[static_cast<size_t>(i % threads)], o.port, i >= o.idle, end)->Start();
    }
    if (o.idle + o.drip > 0) std::this_thread::sleep_for(std::chrono::milliseconds(500));
    for (int i = 0; i < o.connections; ++i) {
        size_t t = static_cast<size_t>(i % threads);
        std::make_shared<Client>(*contexts[t], o, i, end, stats[t])->Start();
    }
    auto started = Clock::now();
    std::vector<std::thread> runners;
    for (int t = 0; t < threads; ++t) runners.emplace_back([&, t] { contexts[static_cast<size_t>(t)]->run(); });
    // The pests' timers end at `end` too; a stuck context is stopped a little later.
    std::thread guard([&] {
        std::this_thread::sleep_until(end + std::chrono::seconds(7));
        for (auto& c : contexts) c->stop();
    });
    for (auto& r : runners) r.join();
    guard.join();
    double elapsed = std::chrono::duration<double>(std::min(Clock::now(), end) - started).count();
    Stats all;
    for (auto& s : stats) {
        all.latenciesMs.insert(all.latenciesMs.end(), s.latenciesMs.begin(), s.latenciesMs.end());
        all.timeouts += s.timeouts;
        all.errors += s.errors;
        all.status429 += s.status429;
        all.writesRefused += s.writesRefused;
    }
    size_t n = all.latenciesMs.size();
    double p50 = Percentile(all.latenciesMs, 0.50), p99 = Percentile(all.latenciesMs, 0.99);
    double mx = all.latenciesMs.empty() ? 0 : *std::max_element(all.latenciesMs.begin(), all.latenciesMs.end());
    std::printf("target=%s query=%s connections=%d idle=%d drip=%d requests=%zu rps=%.0f p50_ms=%.3f p99_ms=%.3f "
                "max_ms=%.3f timeouts=%lld errors=%lld status_429=%lld writes_refused=%lld\n",
                o.target.c_str(), o.query.c_str(), o.connections, o.idle, o.drip, n, n / std::max(elapsed, 0.001), p50,
                p99, mx, all.timeouts, all.errors, all.status429, all.writesRefused);
    return 0;
}
