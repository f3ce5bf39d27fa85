// SPDX-License-Identifier: MIT
// The sockets in front of the service, in process on loopback: slow and idle
// clients starve nobody, deadlines and caps hold, keep-alive has no cap,
// oversized bodies are refused unread, and the operators' checks, CORS and
// the web build's files answer as they should.
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "RawHttp.h"
#include "ServerTestSupport.h"
#include "server/HttpFrontend.h"

namespace {

using namespace tktest;
using namespace std::chrono_literals;

// An ApiRequest as the bytes a client sends.
std::string Wire(const tkserver::ApiRequest& r, const std::string& extraHeaders = "") {
    // The question mark is written only when there is a query, so the request line carries the
    // path and query just as they stand in the request.
    std::string text = r.method + " " + r.path + (r.rawQuery.empty() ? "" : "?" + r.rawQuery) + " HTTP/1.1\r\n";
    text += "Host: 127.0.0.1\r\n";
    for (const auto& [k, v] : r.headers) text += k + ": " + v + "\r\n";
    // These go in before the blank line that ends the head, so a caller must end every extra
    // header with its own CRLF.
    text += extraHeaders;
    // A POST or PUT with an empty body still states "Content-Length: 0", so the server need not
    // guess whether a body follows.
    if (!r.body.empty() || r.method == "POST" || r.method == "PUT")
        text += "Content-Type: application/json\r\nContent-Length: " + std::to_string(r.body.size()) + "\r\n";
    return text + "\r\n" + r.body;
}

// Signed with the current time, because Served puts no fixed clock on its service as the tests
// without sockets do.
std::string SignedTopTen() {
    tkserver::ApiRequest r = Signed("GET", CLASS_PATH,
                                    {{"where", RankWhere(0)}, {"order", "-score,-updateDate"}, {"limit", "10"}}, "",
                                    1500000001, 1100000001, CurrentRequestTimestamp());
    return Wire(r);
}

// The service and its front end on a free port, serving on a thread of its own.
class Served {
public:
    // Built from the store outwards: the service uses the store and the front end uses the
    // service. Port 0 lets the system pick a free port, and binding before the thread starts means
    // Port() is known as soon as the constructor returns.
    explicit Served(tkserver::FrontendOptions options) : mStore("sqlite") {
        mService = std::make_unique<tkserver::RankingService>(*mStore.store, tkserver::ServiceKeys{APP_KEY, CLIENT_KEY},
                                                              1000);
        mFrontend = std::make_unique<tkserver::HttpFrontend>(*mService, std::move(options));
        mPort = mFrontend->Bind("127.0.0.1", 0);
        mThread = std::thread([this] { mFrontend->Run(); });
    }
    // Stop has to come before join, which waits for Run to return. The thread must be joined here,
    // since destroying a joinable std::thread ends the program.
    ~Served() {
        mFrontend->Stop();
        mThread.join();
    }
    int Port() const { return mPort; }

private:
    // Members are destroyed in reverse order, so the front end goes before the service it calls,
    // and the service before its store. Keep the declarations in this order.
    StoreHandle mStore;
    std::unique_ptr<tkserver::RankingService> mService;
    std::unique_ptr<tkserver::HttpFrontend> mFrontend;
    int mPort = -1;
    std::thread mThread;
};

// So few threads that a handful of clients holding on to one each would be enough to block the
// server.
tkserver::FrontendOptions Small() {
    tkserver::FrontendOptions o;
    o.workers = 2;
    o.ioThreads = 1;
    return o;
}

TEST(Frontend, SlowAndIdleClientsStarveNobody) {
    Served server(Small());
    ASSERT_GT(server.Port(), 0);
    // Far more idle connections than threads, and dripping ones that send a
    // header line now and then and never finish their request.
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < 200; ++i) {
        idle.push_back(std::make_unique<RawConnection>(server.Port()));
        ASSERT_TRUE(idle.back()->Connected());
    }
    std::vector<std::unique_ptr<RawConnection>> drip;
    for (int i = 0; i < 16; ++i) {
        drip.push_back(std::make_unique<RawConnection>(server.Port()));
        // Just the request line, with no blank line after it, so the server has to go on waiting
        // for the rest of the head.
        ASSERT_TRUE(drip.back()->Send("GET " + CLASS_PATH + " HTTP/1.1\r\n"));
    }
    std::atomic<bool> done{false};
    std::thread dripper([&] {
        // At most 40 rounds of 50 ms, about 2 s of dripping, cut short once the real clients have
        // been answered.
        for (int round = 0; round < 40 && !done; ++round) {
            for (auto& c : drip) c->Send("X-Slow: " + std::to_string(round) + "\r\n");
            std::this_thread::sleep_for(50ms);
        }
    });
    // Five clients in turn, each on a new connection, must get through while the 216 others stay
    // open.
    for (int i = 0; i < 5; ++i) {
        RawConnection client(server.Port());
        ASSERT_TRUE(client.Send(SignedTopTen()));
        std::string answer = client.ReadAnswer();
        EXPECT_EQ(StatusOf(answer), 200) << answer;
    }
    done = true;
    // The thread uses the dripping connections by reference, so it is joined before they go out of
    // scope.
    dripper.join();
}

TEST(Frontend, TheWholeRequestMustArriveWithinTheDeadline) {
    tkserver::FrontendOptions o = Small();
    // The two limits are far apart so that the test can tell which one closed a connection.
    o.requestSeconds = 1;
    o.idleSeconds = 30;
    Served server(o);
    RawConnection drip(server.Port(), 6000);
    ASSERT_TRUE(drip.Send("GET /healthz HTTP/1.1\r\n"));
    // Bytes keep coming, but the head is never done: the deadline counts from
    // the request's first byte, not from the last one.
    auto start = std::chrono::steady_clock::now();
    bool closed = false;
    // Up to 40 sends, 100 ms apart, about 4 s in all. A send can still succeed just after the
    // other side has closed, so the close may show one round late.
    for (int i = 0; i < 40 && !closed; ++i) {
        std::this_thread::sleep_for(100ms);
        closed = !drip.Send("X-Drip: 1\r\n");
    }
    if (!closed) closed = drip.ClosedByServer();
    EXPECT_TRUE(closed);
    // A deadline renewed by every byte would not run out during the drip, as the gaps are 100 ms
    // and the limit is 1 s. It would end about 1 s after the last send, near 5 s, and miss this
    // bound.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);

    // An idle connection (no request begun) is kept for the idle time.
    RawConnection idle(server.Port(), 2500);
    // Longer than the 1 s request limit and well short of the 30 s idle limit, so an answer shows
    // that the request deadline had not started on a silent connection.
    std::this_thread::sleep_for(1500ms);
    ASSERT_TRUE(idle.Send("GET /healthz HTTP/1.1\r\nHost: x\r\n\r\n"));
    EXPECT_EQ(StatusOf(idle.ReadAnswer()), 200);
}

TEST(Frontend, KeepAliveServesManyRequestsOnOneConnection) {
    Served server(Small());
    RawConnection c(server.Port());
    for (int i = 0; i < 30; ++i) {
        // Even rounds ask for health and odd ones for the signed list, so the connection must
        // outlive answers from both the front end and the service.
        ASSERT_TRUE(c.Send(i % 2 ? SignedTopTen() : "GET /healthz HTTP/1.1\r\nHost: x\r\n\r\n"));
        std::string answer = c.ReadAnswer();
        ASSERT_EQ(StatusOf(answer), 200) << "request " << i << ": " << answer;
        EXPECT_NE(HeaderOf(answer, "Connection"), "close");
    }
    // Pipelined: three requests in one write, three answers in order.
    ASSERT_TRUE(c.Send("GET /healthz HTTP/1.1\r\nHost: x\r\n\r\nGET /nowhere HTTP/1.1\r\nHost: x\r\n\r\n" +
                       SignedTopTen()));
    EXPECT_EQ(StatusOf(c.ReadAnswer()), 200);
    EXPECT_EQ(StatusOf(c.ReadAnswer()), 401);  // the API's own answer to an unsigned request
    EXPECT_EQ(StatusOf(c.ReadAnswer()), 200);
}

TEST(Frontend, OversizedBodiesAndHeadsAreRefusedBeforeTheyAreRead) {
    Served server(Small());
    {
        // Only the head is sent: the answer comes without the body.
        RawConnection c(server.Port());
        // The head promises ten million bytes and none follow. A server that waited for the body
        // before judging its size would not answer here.
        ASSERT_TRUE(c.Send("POST " + CLASS_PATH + " HTTP/1.1\r\nHost: x\r\nContent-Length: 10000000\r\n\r\n"));
        std::string answer = c.ReadAnswer();
        EXPECT_EQ(StatusOf(answer), 413) << answer;
        EXPECT_TRUE(json::parse(BodyOf(answer)).contains("code"));
    }
    {
        RawConnection c(server.Port());
        ASSERT_TRUE(c.Send("POST " + CLASS_PATH + " HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n"));
        // A chunked body states no total length, so the limit has to be applied while the data
        // comes in. 70 * 1024 is 71680 bytes, which the size line gives in hex as 11800.
        std::string chunk(70 * 1024, 'x');
        char size[32];
        std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
        // The result is not checked, because the server may refuse and close while the chunk is
        // still being sent. The closing zero-length chunk is left out, so the answer must come
        // before the body's end.
        c.Send(size + chunk + "\r\n");
        EXPECT_EQ(StatusOf(c.ReadAnswer()), 413);
    }
    {
        RawConnection c(server.Port());
        // One header of 20000 characters, refused with 431, the status for header fields that are
        // too large, and not with the 413 used for bodies.
        ASSERT_TRUE(c.Send("GET /healthz HTTP/1.1\r\nX-Big: " + std::string(20000, 'y') + "\r\n\r\n"));
        EXPECT_EQ(StatusOf(c.ReadAnswer()), 431);
    }
    {
        RawConnection c(server.Port());
        ASSERT_TRUE(c.Send("NOT HTTP AT ALL\r\n\r\n"));
        EXPECT_EQ(StatusOf(c.ReadAnswer()), 400);
    }
}

TEST(Frontend, ConnectionsPerAddressAreCapped) {
    tkserver::FrontendOptions o = Small();
    o.maxConnectionsPerAddress = 3;
    Served server(o);
    std::vector<std::unique_ptr<RawConnection>> held;
    for (int i = 0; i < 3; ++i) {
        held.push_back(std::make_unique<RawConnection>(server.Port()));
        ASSERT_TRUE(held.back()->Send("GET /healthz HTTP/1.1\r\nHost: x\r\n\r\n"));
        // Reading the answer proves that the server has accepted and counted this connection
        // before the next one is opened.
        ASSERT_EQ(StatusOf(held.back()->ReadAnswer()), 200);
    }
    RawConnection fourth(server.Port(), 3000);
    // Nothing is sent on the fourth connection, so it is the connection itself that is turned away
    // and not a request on it.
    EXPECT_TRUE(fourth.ClosedByServer());
    held.pop_back();
    // The slot comes free once the server has seen the close.
    bool served = false;
    for (int i = 0; i < 50 && !served; ++i) {
        RawConnection again(server.Port(), 2000);
        // A send may succeed on a connection that the server is about to drop, so only a 200 read
        // back counts as served.
        served = again.Send("GET /healthz HTTP/1.1\r\nHost: x\r\n\r\n") && StatusOf(again.ReadAnswer()) == 200;
        if (!served) std::this_thread::sleep_for(20ms);
    }
    EXPECT_TRUE(served);
}

TEST(Frontend, HealthNeedsNoKeyAndReadinessAsksTheStore) {
    // Atomic because the server's threads read it while the test changes it. It is declared before
    // the server, so it outlives the callback that refers to it.
    std::atomic<bool> ready{true};
    tkserver::FrontendOptions o = Small();
    o.ready = [&] { return ready.load(); };
    Served server(o);
    RawConnection c(server.Port());
    c.Send("GET /healthz HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_EQ(StatusOf(c.ReadAnswer()), 200);
    c.Send("GET /readyz HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_EQ(StatusOf(c.ReadAnswer()), 200);
    // The check is made anew on each request: the same connection that was told 200 must now be
    // told 503.
    ready = false;
    c.Send("GET /readyz HTTP/1.1\r\nHost: x\r\n\r\n");
    std::string answer = c.ReadAnswer();
    EXPECT_EQ(StatusOf(answer), 503);
    EXPECT_EQ(json::parse(BodyOf(answer))["status"], "unavailable");
    c.Send("GET /healthz HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_EQ(StatusOf(c.ReadAnswer()), 200);  // alive all the same
}

TEST(Frontend, CrossOriginCallsFromTheAllowedPagesOnly) {
    tkserver::FrontendOptions o = Small();
    o.corsOrigins = {"https://play.tocklark.test"};
    Served server(o);
    RawConnection c(server.Port());
    const std::string preflight =
        "OPTIONS " + CLASS_PATH + " HTTP/1.1\r\nHost: x\r\nOrigin: %s\r\nAccess-Control-Request-Method: %m\r\n"
        "Access-Control-Request-Headers: x-tocklark-application-key, x-tocklark-timestamp, x-tocklark-signature, "
        "x-tocklark-installation, content-type%h\r\n\r\n";
    // Fills the three placeholders and sends the preflight. The extra header is appended to the
    // list of permitted ones, so ", cookie" tests a single unlisted name among listed ones.
    auto ask = [&](const std::string& origin, const std::string& method, const std::string& extraHeader) {
        std::string text = preflight;
        text.replace(text.find("%s"), 2, origin);
        text.replace(text.find("%m"), 2, method);
        text.replace(text.find("%h"), 2, extraHeader);
        c.Send(text);
        return c.ReadAnswer();
    };
    std::string ok = ask("https://play.tocklark.test", "PUT", "");
    EXPECT_EQ(StatusOf(ok), 204) << ok;
    EXPECT_EQ(HeaderOf(ok, "Access-Control-Allow-Origin"), "https://play.tocklark.test");
    EXPECT_NE(HeaderOf(ok, "Access-Control-Allow-Methods").find("PUT"), std::string::npos);
    EXPECT_NE(HeaderOf(ok, "Access-Control-Allow-Headers").find("x-tocklark-signature"), std::string::npos);
    EXPECT_EQ(HeaderOf(ok, "Access-Control-Allow-Credentials"), "");
    // One thing is wrong in each case: a foreign origin, one that merely begins with the allowed
    // origin, the "null" that browsers send for pages without a usable origin, a method not
    // allowed, and a header not allowed. The second would pass a check by prefix.
    for (const auto& [origin, method, header] :
         std::vector<std::tuple<std::string, std::string, std::string>>{
             {"https://evil.test", "GET", ""},
             {"https://play.tocklark.test.evil.test", "GET", ""},
             {"null", "GET", ""},
             {"https://play.tocklark.test", "DELETE", ""},
             {"https://play.tocklark.test", "GET", ", cookie"}}) {
        std::string no = ask(origin, method, header);
        EXPECT_EQ(StatusOf(no), 403) << origin << " " << method << header;
        EXPECT_EQ(HeaderOf(no, "Access-Control-Allow-Origin"), "") << origin;
    }
    // The signed request itself: the allowed origin is echoed, never "*".
    tkserver::ApiRequest r = Signed("GET", CLASS_PATH, {{"where", RankWhere(0)}, {"limit", "10"}}, "", 1500000001,
                                    1100000001, CurrentRequestTimestamp());
    c.Send(Wire(r, "Origin: https://play.tocklark.test\r\n"));
    std::string answer = c.ReadAnswer();
    EXPECT_EQ(StatusOf(answer), 200);
    EXPECT_EQ(HeaderOf(answer, "Access-Control-Allow-Origin"), "https://play.tocklark.test");
    // The answer differs by origin, so shared caches must be told not to hand one origin's copy to
    // another.
    EXPECT_NE(HeaderOf(answer, "Vary").find("Origin"), std::string::npos);
    // The signature does not cover Origin, so the same signed request can be sent again. Without
    // the allow header the browser keeps the answer from the page.
    c.Send(Wire(r, "Origin: https://evil.test\r\n"));
    EXPECT_EQ(HeaderOf(c.ReadAnswer(), "Access-Control-Allow-Origin"), "");
}

TEST(Frontend, TheWebBuildsFilesAreServedBesideTheApiAndNothingElse) {
    namespace fs = std::filesystem;
    fs::path base = fs::path(::testing::TempDir()) / ("tk_web_" + std::to_string(getpid()));
    // Clears what an earlier run with the same process id may have left behind.
    fs::remove_all(base);
    fs::create_directories(base / "web" / "assets");
    auto write = [](const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; };
    write(base / "web" / "index.html", "<!doctype html><title>t</title>");
    // The length is given because the text holds zero bytes; built from a plain C string it would
    // end at the first one and be empty.
    write(base / "web" / "tocklark.wasm", std::string("\0asm\1\0\0\0", 8));
    write(base / "web" / "tocklark.js", "console.log('plain');");
    // The compressed variants hold plain marker text, so the body shows which file was sent. They
    // are not real Brotli or gzip data.
    write(base / "web" / "tocklark.js.br", "BROTLI-BYTES");
    write(base / "web" / "tocklark.js.gz", "GZIP-BYTES");
    write(base / "web" / "manifest.webmanifest", "{}");
    write(base / "web" / "sw.js", "self.addEventListener('fetch', () => {});");
    write(base / "web" / ".secret", "hidden");
    write(base / "web" / "assets" / "a.png", "PNG");
    write(base / "outside.txt", "outside");
    // Two ways out of the web root by symbolic link: one straight to the outside file, one to the
    // directory that holds it.
    fs::create_symlink(base / "outside.txt", base / "web" / "link.txt");
    fs::create_directory_symlink(base, base / "web" / "up");

    tkserver::FrontendOptions o = Small();
    o.webRoot = (base / "web").string();
    Served server(o);
    RawConnection c(server.Port());
    auto get = [&](const std::string& path, const std::string& headers = "") {
        c.Send("GET " + path + " HTTP/1.1\r\nHost: x\r\n" + headers + "\r\n");
        return c.ReadAnswer();
    };
    struct Case {
        std::string path, type, body;
    };
    // "/" must give index.html, and "%61" is an encoded "a", so the last two rows name the same
    // file.
    for (const Case& k : std::vector<Case>{{"/", "text/html; charset=utf-8", "<!doctype html><title>t</title>"},
                                           {"/tocklark.wasm", "application/wasm", std::string("\0asm\1\0\0\0", 8)},
                                           {"/tocklark.js", "text/javascript; charset=utf-8", "console.log('plain');"},
                                           {"/manifest.webmanifest", "application/manifest+json", "{}"},
                                           {"/assets/a.png", "image/png", "PNG"},
                                           {"/assets/%61.png", "image/png", "PNG"}}) {
        std::string answer = get(k.path);
        EXPECT_EQ(StatusOf(answer), 200) << k.path;
        EXPECT_EQ(HeaderOf(answer, "Content-Type"), k.type) << k.path;
        EXPECT_EQ(BodyOf(answer), k.body) << k.path;
        // Browsers ask for this pair of headers before they give a page shared memory, which
        // threaded WebAssembly needs.
        EXPECT_EQ(HeaderOf(answer, "Cross-Origin-Opener-Policy"), "same-origin") << k.path;
        EXPECT_EQ(HeaderOf(answer, "Cross-Origin-Embedder-Policy"), "require-corp") << k.path;
    }
    // Brotli is named last and still chosen, so the order in the header does not decide. The type
    // must stay that of the script and not follow the .br ending.
    std::string br = get("/tocklark.js", "Accept-Encoding: gzip, deflate, br\r\n");
    EXPECT_EQ(HeaderOf(br, "Content-Encoding"), "br");
    EXPECT_EQ(BodyOf(br), "BROTLI-BYTES");
    EXPECT_EQ(HeaderOf(br, "Content-Type"), "text/javascript; charset=utf-8");
    EXPECT_EQ(HeaderOf(br, "Vary"), "Accept-Encoding");
    // A weight of q=0 means "not acceptable", so finding "br" in the header is not enough to
    // choose it.
    std::string gz = get("/tocklark.js", "Accept-Encoding: br;q=0, gzip\r\n");
    EXPECT_EQ(HeaderOf(gz, "Content-Encoding"), "gzip");
    EXPECT_EQ(BodyOf(gz), "GZIP-BYTES");
    std::string sw = get("/sw.js");
    EXPECT_EQ(HeaderOf(sw, "Content-Type"), "text/javascript; charset=utf-8");
    EXPECT_EQ(HeaderOf(sw, "Service-Worker-Allowed"), "/");
    EXPECT_EQ(HeaderOf(sw, "Cache-Control"), "no-cache");
    // The inner request fetches the file's date and the outer one sends it back, so the server can
    // say that nothing has changed.
    std::string again = get("/tocklark.wasm", "If-Modified-Since: " + HeaderOf(get("/tocklark.wasm"), "Last-Modified") + "\r\n");
    EXPECT_EQ(StatusOf(again), 304);

    // Parent steps plain and encoded, a dot file, both symbolic links, a bare directory, a missing
    // file, encoded backslashes and an encoded zero byte. All must look alike: 404, not 403 or a
    // redirect.
    for (const char* escape : {"/../outside.txt", "/%2e%2e/outside.txt", "/assets/..%2f..%2foutside.txt", "/.secret",
                               "/link.txt", "/up/outside.txt", "/assets", "/nothing.js", "/assets%5c..%5c..%5coutside.txt",
                               "/index.html%00.png"}) {
        std::string answer = get(escape);
        EXPECT_EQ(StatusOf(answer), 404) << escape;
        // The word is both the content of the outside file and part of several of these paths, so
        // the error page must not repeat the path either.
        EXPECT_EQ(BodyOf(answer).find("outside"), std::string::npos) << escape;
    }
    // HEAD: the head alone, with the length of the file.
    c.Send("HEAD /tocklark.js HTTP/1.1\r\nHost: x\r\n\r\n");
    std::string head = c.ReadAnswer(true);
    EXPECT_EQ(StatusOf(head), 200);
    // The length of the plain script, console.log('plain'); which is 21 characters.
    EXPECT_EQ(HeaderOf(head, "Content-Length"), "21");
    // The API still answers beside the files.
    c.Send(SignedTopTen());
    EXPECT_EQ(StatusOf(c.ReadAnswer()), 200);
    fs::remove_all(base);
}

}  // namespace
