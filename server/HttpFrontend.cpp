// SPDX-License-Identifier: MIT
#include "server/HttpFrontend.h"

#include <atomic>
#include <csignal>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>  // Asio of Boost 1.74 uses std::exchange without it

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <openssl/evp.h>

#include "server/CorsPolicy.h"
#include "server/ServerLog.h"
#include "server/StaticFiles.h"

namespace tkserver {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

namespace {

// Serves HTTP connections: API calls go to the ranking service, other GET and HEAD requests can be
// answered from static files, and two probe paths report health. After Bind, Run starts the accept
// loop and lends its thread to the io context. Each accepted connection takes a slot and becomes a
// Session, which goes through waiting, reading, routing and writing, and starts over while the
// connection is kept alive. Work that may block runs in the worker pool and posts its result back
// to the connection's strand, where the stream is used. Slots and their mutex are shared by all
// sessions.
constexpr size_t MAX_HEADER_BYTES = 16 * 1024;
// The time, and below it the number of bytes, for which a refused client may go on sending before
// the connection is closed.
constexpr auto LINGER = std::chrono::seconds(2);
constexpr size_t LINGER_BYTES = 4 * 1024 * 1024;

// The message is inserted without escaping, so pass plain text free of quotes and backslashes.
// Status 404 gives the code "E404001".
std::string ErrorJson(int status, const std::string& message) {
    return "{\"code\":\"E" + std::to_string(status) + "001\",\"error\":\"" + message + "\"}";
}

// A short tag that tells one installation's requests from another's in the
// log without writing its pair (the pair is what proves ownership).
std::string InstallationTag(const std::string& installation) {
    if (installation.empty()) return "-";
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (EVP_Digest(installation.data(), installation.size(), digest, &n, EVP_sha256(), nullptr) != 1) return "?";
    static const char* HEX = "0123456789abcdef";
    std::string out;
    // Six bytes of the digest make a tag of twelve hex digits.
    for (unsigned i = 0; i < 6 && i < n; ++i) {
        out += HEX[digest[i] >> 4];
        out += HEX[digest[i] & 15];
    }
    return out;
}

// Whether the query asks for a page past the first (skip other than 0):
// those are never kept, so they go to a worker without being tried here.
bool AsksDeeperPage(const std::string& rawQuery) {
    for (size_t at = rawQuery.find("skip="); at != std::string::npos; at = rawQuery.find("skip=", at + 1)) {
        // Counts as a parameter only at the start or right after '&', so "noskip=5" is passed
        // over. In "limit=10&skip=20" the match is at 9 and the value, from 14 on, is "20", so the
        // answer is true.
        if (at != 0 && rawQuery[at - 1] != '&') continue;
        size_t value = at + 5;
        size_t end = rawQuery.find('&', value);
        if (end == std::string::npos) end = rawQuery.size();
        if (rawQuery.compare(value, end - value, "0") != 0) return true;
    }
    return false;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

struct HttpFrontend::Impl {
    // cors and files are built from opt, not from o, which has been moved from by then; this works
    // because opt is declared before them. The pool is made in the body so that it gets the
    // corrected worker count.
    Impl(RankingService& s, FrontendOptions o)
        : service(s), opt(std::move(o)), cors(opt.corsOrigins), files(opt.webRoot), acceptor(ioc) {
        if (opt.workers < 1) opt.workers = 1;
        if (opt.ioThreads < 1) opt.ioThreads = 1;
        workers = std::make_unique<asio::thread_pool>(static_cast<size_t>(opt.workers));
    }

    // Checks the total first, then the address, and counts the connection in both under one lock.
    // A true result must be matched by exactly one ReleaseSlot, which the Session's destructor
    // makes.
    bool TakeSlot(const std::string& addr) {
        std::lock_guard<std::mutex> lock(slotMutex);
        if (open >= opt.maxConnections) return false;
        int& mine = perAddress[addr];
        if (mine >= opt.maxConnectionsPerAddress) {
            // The lookup above made an entry for a new address. With a cap of 0 it would stay
            // behind at zero, so it is removed.
            if (mine == 0) perAddress.erase(addr);
            return false;
        }
        ++mine;
        ++open;
        return true;
    }
    void ReleaseSlot(const std::string& addr) {
        std::lock_guard<std::mutex> lock(slotMutex);
        --open;
        auto it = perAddress.find(addr);
        // The entry goes with the address's last connection, so the map holds no more addresses
        // than there are open connections.
        if (it != perAddress.end() && --it->second <= 0) perAddress.erase(it);
    }

    void Accept();

    RankingService& service;
    FrontendOptions opt;
    CorsPolicy cors;
    StaticFiles files;
    // The counts outlive the context: sessions still queued in it release
    // their slots as it is destroyed.
    std::mutex slotMutex;
    std::unordered_map<std::string, int> perAddress;
    int open = 0;
    std::atomic<long long> refusedConnections{0};
    // Declared after the slot data and before the pool and the acceptor. Members are destroyed in
    // reverse, so the pool and the acceptor go while the context they may still use exists.
    asio::io_context ioc;
    std::unique_ptr<asio::thread_pool> workers;
    tcp::acceptor acceptor;
};

namespace {

// One client connection, from accept to close. Each pending handler holds a shared pointer to it,
// so it lives as long as some step is outstanding; once no handler is left it is destroyed and
// gives its slot back.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket socket, HttpFrontend::Impl& impl, std::string addr)
        : mImpl(impl), mStream(std::move(socket)), mAddr(std::move(addr)) {}
    ~Session() { mImpl.ReleaseSlot(mAddr); }

    void Start() { WaitForRequest(); }

private:
    // An idle connection costs no thread: it waits for its next request's
    // first bytes, and only then does the request's deadline start.
    void WaitForRequest() {
        // A client may send its next request before it has the last answer. Those bytes are
        // already in the buffer, and waiting for new ones could stall until the idle limit.
        if (mBuffer.size() > 0) {
            ReadRequest();
            return;
        }
        mStream.expires_after(std::chrono::seconds(mImpl.opt.idleSeconds));
        mStream.async_read_some(mBuffer.prepare(4096), [self = shared_from_this()](beast::error_code ec, size_t n) {
            if (ec) return self->Close();
            self->mBuffer.commit(n);
            self->ReadRequest();
        });
    }

    void ReadRequest() {
        mStart = Clock::now();
        // A parser reads a single message, so each request on the connection gets a new one. The
        // limits belong to the parser and have to be set again too.
        mParser.emplace();
        mParser->body_limit(mImpl.opt.maxBodyBytes);
        mParser->header_limit(MAX_HEADER_BYTES);
        // One deadline covers the head and the body together, so sending slowly does not extend
        // it.
        mStream.expires_after(std::chrono::seconds(mImpl.opt.requestSeconds));
        http::async_read(mStream, mBuffer, *mParser,
                         [self = shared_from_this()](beast::error_code ec, size_t) { self->OnRead(ec); });
    }

    void OnRead(beast::error_code ec) {
        if (ec == http::error::body_limit) return Refuse(413, "the body is too large");
        if (ec == http::error::header_limit) return Refuse(431, "the request head is too large");
        if (ec == beast::error::timeout) {
            // The stream is already closed: nothing can be answered.
            ServerLog::Write(ServerLog::Level::Info, "request_timeout", {{"addr", mAddr}});
            return;
        }
        // The client has gone or finished with the connection, which is an ordinary end and gets
        // no answer.
        if (ec == http::error::end_of_stream || ec == asio::error::eof || ec == asio::error::connection_reset)
            return Close();
        if (ec) return Refuse(400, "malformed request");
        Route();
    }

    // Copies what the answer and the log need out of the request, then picks the first path that
    // fits: preflight, health, readiness, static file, API. Each branch ends in one answer, at
    // once or through a worker.
    void Route() {
        auto& req = mParser->get();
        std::string target(req.target());
        std::string path = target.substr(0, target.find('?'));
        mMethod = std::string(req.method_string());
        mPath = path;
        mOrigin = std::string(req[http::field::origin]);
        mInstallation = std::string(req["X-Tocklark-Installation"]);
        mKeepAlive = req.keep_alive();
        mVersion = req.version();
        mHead = req.method() == http::verb::head;

        if (req.method() == http::verb::options) {
            CorsPolicy::Preflight p =
                mImpl.cors.ForPreflight(mOrigin, std::string(req[http::field::access_control_request_method]),
                                        std::string(req[http::field::access_control_request_headers]));
            mOrigin.clear();  // the preflight's own headers say all
            // The status decides the body: a 204 must have none, while a 403 carries the reason as
            // JSON.
            return SendJson(p.status, p.status == 204 ? std::string() : ErrorJson(p.status, "origin or request not allowed"),
                            p.headers);
        }
        // Answered without a worker, so it shows that the process is alive even while the whole
        // pool is busy.
        if (path == "/healthz" && (req.method() == http::verb::get || mHead)) {
            return SendJson(200, "{\"status\":\"alive\"}");
        }
        if (path == "/readyz" && (req.method() == http::verb::get || mHead)) {
            // The check may wait for the database, so it runs on a worker. Without a configured
            // check the server counts as ready, and an exception counts as not ready.
            asio::post(*mImpl.workers, [self = shared_from_this()] {
                bool ready = false;
                try {
                    ready = !self->mImpl.opt.ready || self->mImpl.opt.ready();
                } catch (...) {
                    ready = false;
                }
                // Back to the connection's strand, because a stream must not be used from two
                // threads at once.
                asio::post(self->mStream.get_executor(), [self, ready] {
                    if (ready) {
                        self->SendJson(200, "{\"status\":\"ready\"}");
                    } else {
                        self->SendJson(503, "{\"status\":\"unavailable\",\"code\":\"E503001\","
                                            "\"error\":\"the database does not answer\"}");
                    }
                });
            });
            return;
        }
        bool api = path.rfind("/1/", 0) == 0;
        // Paths outside /1/ reach the files on GET and HEAD when a web root is in use; everything
        // else goes on to the service, which answers unknown paths itself.
        if (!api && mImpl.files.Enabled() && (req.method() == http::verb::get || mHead)) return SendFile(target);

        ApiRequest request;
        request.method = mMethod;
        request.path = path;
        size_t q = target.find('?');
        request.rawQuery = q == std::string::npos ? std::string() : target.substr(q + 1);
        for (const auto& field : req) {
            // HTTP header names are case-insensitive, so they are handed on in one fixed case.
            request.headers.emplace(Lower(std::string(field.name_string())), std::string(field.value()));
        }
        request.body = std::move(req.body());
        request.remoteAddr = mAddr;
        if (mMethod == "GET" && !AsksDeeperPage(request.rawQuery)) {
            // A kept list or count, or a refusal, is answered here: handing
            // it to a worker and back cost more than the answer itself.
            ApiResponse out;
            bool answered = false;
            try {
                // While this scope lives, a read that needs the store beneath throws NeedsStore
                // and does not block the io thread. The request is then unanswered but intact, and
                // a worker handles it from the start.
                MemoryOnlyScope memoryOnly;
                out = mImpl.service.Handle(request);
                answered = true;
            } catch (const NeedsStore&) {
            } catch (const std::exception& e) {
                ServerLog::Write(ServerLog::Level::Error, "handler_failed", {{"cause", e.what()}});
                out = {500, ErrorJson(500, "the server failed")};
                answered = true;
            }
            if (answered) return SendJson(out.status, out.body);
        }
        // The request moves into the task, since Route returns before a worker takes it up, and
        // self keeps the session alive meanwhile. No read is started until the answer is written,
        // so a connection has one request in work at a time.
        asio::post(*mImpl.workers, [self = shared_from_this(), request = std::move(request)] {
            ApiResponse out;
            try {
                out = self->mImpl.service.Handle(request);
            } catch (const std::exception& e) {
                ServerLog::Write(ServerLog::Level::Error, "handler_failed", {{"cause", e.what()}});
                out = {500, ErrorJson(500, "the server failed")};
            }
            asio::post(self->mStream.get_executor(),
                       [self, out = std::move(out)] { self->SendJson(out.status, out.body); });
        });
    }

    // Answers a GET or HEAD from the web root. Any result of Resolve other than 200 becomes a
    // plain 404, and an unchanged file is answered with 304 and no body.
    void SendFile(const std::string& target) {
        auto& req = mParser->get();
        StaticFiles::Hit hit = mImpl.files.Resolve(target, std::string(req[http::field::accept_encoding]));
        if (hit.status != 200) return SendJson(404, ErrorJson(404, "no such file"));
        std::string modified = HttpDate(hit.mtime);
        // The text is compared as a whole, not as a date: the client has to send back exactly the
        // Last-Modified value it was given. A different date gets the full file.
        if (req[http::field::if_modified_since] == modified) {
            auto res = std::make_shared<http::response<http::empty_body>>(http::status::not_modified, mVersion);
            res->set(http::field::last_modified, modified);
            for (const auto& [k, v] : hit.headers) res->set(k, v);
            res->keep_alive(mKeepAlive);
            return Write(res, 304);
        }
        if (mHead) {
            auto res = std::make_shared<http::response<http::empty_body>>(http::status::ok, mVersion);
            Describe(*res, hit, modified);
            // Set by hand from the file's size, since a HEAD answer states the length that a GET
            // would have while its own body is empty.
            res->set(http::field::content_length, std::to_string(hit.size));
            return Write(res, 200);
        }
        auto res = std::make_shared<http::response<http::file_body>>(http::status::ok, mVersion);
        beast::error_code ec;
        res->body().open(hit.file.c_str(), beast::file_mode::scan, ec);
        // The file may have vanished or become unreadable since Resolve looked at it.
        if (ec) return SendJson(404, ErrorJson(404, "no such file"));
        Describe(*res, hit, modified);
        // Takes Content-Length from the opened file, so it has to follow the open.
        res->prepare_payload();
        Write(res, 200);
    }

    // Sets the headers that GET and HEAD answers for a file share, so that both describe it alike.
    // The length is left to the caller, because the two get it in different ways.
    template <class Res>
    void Describe(Res& res, const StaticFiles::Hit& hit, const std::string& modified) {
        res.set(http::field::content_type, hit.contentType);
        if (!hit.contentEncoding.empty()) res.set(http::field::content_encoding, hit.contentEncoding);
        res.set(http::field::last_modified, modified);
        for (const auto& [k, v] : hit.headers) res.set(k, v);
        res.keep_alive(mKeepAlive);
    }

    void SendJson(int status, const std::string& body, const CorsPolicy::Headers& extra = {}) {
        auto res = std::make_shared<http::response<http::string_body>>(static_cast<http::status>(status), mVersion);
        if (!body.empty()) res->set(http::field::content_type, "application/json");
        for (const auto& [k, v] : mImpl.cors.ForAnswer(mOrigin)) res->set(k, v);
        // set replaces a field of the same name, so a preflight's longer Vary takes the place of
        // the one ForAnswer may have added.
        for (const auto& [k, v] : extra) res->set(k, v);
        res->body() = body;
        // After a refusal the rest of the request may still be on its way and would be taken for
        // the next one, so the connection is not reused.
        res->keep_alive(mKeepAlive && !mRefusing);
        res->prepare_payload();
        Write(res, status);
    }

    // Answers a request that cannot be read on, then lets the client finish
    // sending so that it reads the answer rather than a reset.
    void Refuse(int status, const std::string& message) {
        // Must be set before SendJson: it turns keep-alive off there and makes Write go on to
        // Linger.
        mRefusing = true;
        // When a body is too large its head has already been read, so the log can name the method
        // and path. For a head that failed to parse there is nothing to take.
        if (mParser && mParser->is_header_done()) {
            mMethod = std::string(mParser->get().method_string());
            mPath = std::string(mParser->get().target());
            mPath = mPath.substr(0, mPath.find('?'));
            mVersion = mParser->get().version();
        }
        SendJson(status, ErrorJson(status, message));
    }

    // Logs and sends an answer of whichever body type, then decides how the connection goes on. It
    // sets a new deadline, since the one for reading may have passed while a worker was busy.
    template <class Res>
    void Write(std::shared_ptr<Res> res, int status) {
        // Logged before sending, so the time covers reading and handling but not delivery to the
        // client.
        LogRequest(status);
        // A large file to a slow phone may take a while; an answer never more.
        mStream.expires_after(std::chrono::seconds(std::max(mImpl.opt.requestSeconds, 120)));
        // The handler holds res because async_write works on the message by reference until it
        // completes.
        http::async_write(mStream, *res, [self = shared_from_this(), res](beast::error_code ec, size_t) {
            if (ec) return self->Close();
            // Tested before keep-alive: a refusal has that turned off, and the next line would
            // close at once without lingering.
            if (self->mRefusing) return self->Linger();
            if (!res->keep_alive()) return self->Close();
            self->WaitForRequest();
        });
    }

    void Linger() {
        beast::error_code ignored;
        // Ends the sending side, so the client sees that the answer is complete while its own
        // bytes are still accepted. Closing with unread input can make TCP send a reset, which may
        // destroy an answer not yet read.
        mStream.socket().shutdown(tcp::socket::shutdown_send, ignored);
        mBuffer.consume(mBuffer.size());
        // Set once for the whole drain; Drain does not renew it, so a client that keeps sending
        // cannot hold the slot longer.
        mStream.expires_after(LINGER);
        Drain();
    }

    // Reads and throws away: the bytes are counted but never committed to the buffer, so memory
    // does not grow. It ends on an error, which includes the deadline and the client's own close,
    // or past the byte limit.
    void Drain() {
        mStream.async_read_some(mBuffer.prepare(16384), [self = shared_from_this()](beast::error_code ec, size_t n) {
            self->mDrained += n;
            if (ec || self->mDrained > LINGER_BYTES) return self->Close();
            self->mBuffer.consume(self->mBuffer.size());
            self->Drain();
        });
    }

    // Errors are ignored, as the peer may already be gone. No new operation is started here, so
    // the session is freed when its last handler lets go.
    void Close() {
        beast::error_code ignored;
        mStream.socket().shutdown(tcp::socket::shutdown_both, ignored);
        mStream.close();
    }

    void LogRequest(int status) {
        // Checked first, so the formatting and the digest of the installation cost nothing when
        // such lines are off.
        if (!ServerLog::Enabled(ServerLog::Level::Info)) return;
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - mStart).count();
        char duration[32];
        std::snprintf(duration, sizeof duration, "%.3f", ms);
        ServerLog::Write(ServerLog::Level::Info, "request",
                         {{"addr", mAddr},
                          {"method", mMethod.empty() ? "-" : mMethod},
                          {"path", mPath.empty() ? "-" : mPath.substr(0, 200)},
                          {"status", std::to_string(status)},
                          {"ms", duration},
                          {"inst", InstallationTag(mInstallation)}});
    }

    HttpFrontend::Impl& mImpl;
    beast::tcp_stream mStream;
    // Outlives the single request: bytes read past its end stay here for WaitForRequest to find.
    beast::flat_buffer mBuffer;
    std::optional<http::request_parser<http::string_body>> mParser;
    std::string mAddr;
    // Set anew when a request's first bytes are in, so idle time between requests is not part of
    // the logged duration.
    Clock::time_point mStart = Clock::now();
    std::string mMethod, mPath, mOrigin, mInstallation;
    bool mKeepAlive = true;
    bool mHead = false;
    bool mRefusing = false;
    // HTTP/1.1 in Beast's notation, used to answer when no request head could be read.
    unsigned mVersion = 11;
    size_t mDrained = 0;
};

}  // namespace

// Takes one connection and, from its handler, calls itself for the next, so a single accept is
// pending at a time. Each socket gets its own strand, which keeps the handlers of one connection
// from running at once on several io threads.
void HttpFrontend::Impl::Accept() {
    acceptor.async_accept(asio::make_strand(ioc), [this](beast::error_code ec, tcp::socket socket) {
        if (ec == asio::error::operation_aborted || !acceptor.is_open()) return;
        if (!ec) {
            beast::error_code e2;
            tcp::endpoint peer = socket.remote_endpoint(e2);
            // The peer may have hung up already, and then its address cannot be read. Such
            // connections share the name "?" and its cap.
            std::string addr = e2 ? std::string("?") : peer.address().to_string();
            if (!TakeSlot(addr)) {
                // Over the caps: hung up at once, so it costs nothing further.
                if (refusedConnections++ % 1000 == 0) {
                    ServerLog::Write(ServerLog::Level::Warn, "connection_refused",
                                     {{"addr", addr}, {"cause", "too many open connections"}});
                }
                socket.close(e2);
            } else {
                // Sends small answers at once and does not hold them back to fill a packet. A
                // failure here is harmless and is ignored.
                socket.set_option(tcp::no_delay(true), e2);
                std::make_shared<Session>(std::move(socket), *this, addr)->Start();
            }
        } else if (ec == asio::error::no_descriptors || ec == asio::error::no_buffer_space) {
            // Out of file descriptors: back off a moment rather than spin.
            ServerLog::Write(ServerLog::Level::Error, "accept_failed", {{"cause", ec.message()}});
            // The handler holds the timer, since destroying it would cancel the wait. The return
            // below leaves the next Accept to the timer, so that two loops do not run.
            auto timer = std::make_shared<asio::steady_timer>(ioc, std::chrono::milliseconds(100));
            timer->async_wait([this, timer](beast::error_code) { Accept(); });
            return;
        }
        Accept();
    });
}

HttpFrontend::HttpFrontend(RankingService& service, FrontendOptions options)
    : mImpl(std::make_unique<Impl>(service, std::move(options))) {}

// Sets the number of workers only; the other options keep their defaults.
HttpFrontend::HttpFrontend(RankingService& service, int threads)
    : HttpFrontend(service, [threads] {
          FrontendOptions o;
          o.workers = threads;
          return o;
      }()) {}

// Stops the context, then waits for the workers, whose tasks use the service and the sessions;
// Impl may be freed only after that.
HttpFrontend::~HttpFrontend() {
    Stop();
    mImpl->workers->join();
}

// Opens the listening socket and returns its port, or -1 on failure. Port 0 lets the system
// choose, which is why the port is read back from the socket at the end. Call it before Run.
int HttpFrontend::Bind(const std::string& host, int port) {
    beast::error_code ec;
    asio::ip::address address = asio::ip::make_address(host, ec);
    if (ec) {
        // A host name: its first address.
        tcp::resolver resolver(mImpl->ioc);
        auto results = resolver.resolve(host, std::to_string(port), ec);
        if (ec || results.empty()) return -1;
        address = results.begin()->endpoint().address();
    }
    tcp::endpoint endpoint(address, static_cast<unsigned short>(port));
    auto& a = mImpl->acceptor;
    a.open(endpoint.protocol(), ec);
    if (ec) return -1;
    // Lets a restarted server bind while old connections on the port are still winding down. An
    // error here is overwritten by the result of bind.
    a.set_option(asio::socket_base::reuse_address(true), ec);
    a.bind(endpoint, ec);
    if (ec) {
        // Closes the acceptor again so that Run sees it is not open and returns.
        a.close(ec);
        return -1;
    }
    // The queue is at least 1024 long: a backlog of 128 is raised to 1024, while 4096 stands.
    a.listen(std::max(1024, mImpl->opt.backlog), ec);
    if (ec) {
        a.close(ec);
        return -1;
    }
    return a.local_endpoint().port();
}

// Blocks until the context is stopped. The calling thread is one of the io threads, so ioThreads 4
// starts three more, and those are joined before the return.
void HttpFrontend::Run() {
    if (!mImpl->acceptor.is_open()) return;
    mImpl->Accept();
    std::vector<std::thread> others;
    for (int i = 1; i < mImpl->opt.ioThreads; ++i) others.emplace_back([this] { mImpl->ioc.run(); });
    mImpl->ioc.run();
    for (std::thread& t : others) t.join();
}

void HttpFrontend::StopOnSignals() {
    // The handler holds the signal set, as destroying it would cancel the wait. It runs on an io
    // thread inside Run, not in a signal handler, so it can log and take locks.
    auto signals = std::make_shared<asio::signal_set>(mImpl->ioc, SIGTERM, SIGINT);
    signals->async_wait([this, signals](beast::error_code ec, int sig) {
        if (ec) return;
        ServerLog::Write(ServerLog::Level::Info, "stopping", {{"signal", sig == SIGTERM ? "TERM" : "INT"}});
        Stop();
    });
}

// May be called from another thread, and again by the destructor after an earlier call: stopping a
// stopped context changes nothing.
void HttpFrontend::Stop() {
    asio::post(mImpl->ioc, [impl = mImpl.get()] {
        beast::error_code ec;
        impl->acceptor.close(ec);
        impl->ioc.stop();
    });
    // Stop before Run has started: Run returns at once.
    mImpl->ioc.stop();
}

}  // namespace tkserver
