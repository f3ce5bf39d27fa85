// SPDX-License-Identifier: MIT
#pragma once
// A ranking server that misbehaves on purpose, on a free loopback port: it
// hangs up as soon as it accepts, hangs up after reading the request, sends
// part of its answer and hangs up, or reads the request and answers late (or
// only once the client has given up). One connection at a time, each one
// treated the same way; counters tell the test what the server saw. Also a
// port that refuses connections (nothing listens on it).
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace testutil {

class FaultyServer {
public:
    enum class Mode {
        // Accepts and closes at once, without reading.
        CloseAfterAccept,
        // Reads the request, then closes without a word.
        CloseAfterRequest,
        // Reads the request, sends the first `cutAt` bytes of the answer and
        // closes.
        CloseMidResponse,
        // Reads the request and sends the whole answer after `answerAfterMs`
        // (< 0: never), unless the client hangs up first.
        Slow,
    };

    // An answer that every ranking request would take for a success: a list
    // (empty), a count (0) and a new object's identifier, with its length.
    static std::string GoodAnswer() {
        const std::string body = R"({"results":[],"count":0,"objectId":"faulty1","createDate":"2026-12-26T00:00:00Z"})";
        return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }

    struct Options {
        Mode mode = Mode::Slow;
        std::string answer = GoodAnswer();
        size_t cutAt = 0;        // CloseMidResponse: bytes of `answer` sent
        int answerAfterMs = -1;  // Slow: the delay of the answer; < 0 never
    };

    explicit FaultyServer(Options options) : mOptions(std::move(options)) {
        mListen = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(mListen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        if (mListen < 0 || ::bind(mListen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(mListen, 8) != 0 || ::pipe(mWake) != 0) {
            Close(mListen);
            return;
        }
        socklen_t len = sizeof addr;
        ::getsockname(mListen, reinterpret_cast<sockaddr*>(&addr), &len);
        mPort = ntohs(addr.sin_port);
        mThread = std::thread([this] { Serve(); });
    }
    ~FaultyServer() {
        if (mThread.joinable()) {
            char c = 'x';
            (void)!::write(mWake[1], &c, 1);
            mThread.join();
        }
        Close(mListen);
        Close(mWake[0]);
        Close(mWake[1]);
    }
    FaultyServer(const FaultyServer&) = delete;
    FaultyServer& operator=(const FaultyServer&) = delete;

    // 0 when the server could not start.
    int Port() const { return mPort; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(mPort); }

    // Connections taken, requests read whole, answers sent (the slow server's,
    // counted as they start to go), and connections the client closed while
    // the server still held its answer.
    int Accepted() const { return mAccepted.load(); }
    int RequestsRead() const { return mRequestsRead.load(); }
    int Answered() const { return mAnswered.load(); }
    int ClientHangUps() const { return mHangUps.load(); }

    // Waits (a bounded while) for a counter to reach a value; true when it did.
    static bool WaitFor(const std::atomic<int>& counter, int value, int limitMs = 10000) {
        for (int waited = 0; counter.load() < value && waited < limitMs; waited += 5)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return counter.load() >= value;
    }
    bool WaitForHangUps(int n, int limitMs = 10000) const { return WaitFor(mHangUps, n, limitMs); }
    bool WaitForRequests(int n, int limitMs = 10000) const { return WaitFor(mRequestsRead, n, limitMs); }

    // A loopback port with nothing listening: connecting to it is refused.
    static int RefusedPort() {
        int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        int port = 0;
        if (s >= 0 && ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
            ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
            port = ntohs(addr.sin_port);
        if (s >= 0) ::close(s);
        return port;
    }

private:
    static void Close(int& fd) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }

    // Waits for `fd` to be readable; false when the fixture is going away or
    // `timeoutMs` (< 0: no limit) passed.
    bool WaitReadable(int fd, int timeoutMs) {
        pollfd p[2] = {{fd, POLLIN, 0}, {mWake[0], POLLIN, 0}};
        int n = ::poll(p, 2, timeoutMs);
        if (n <= 0 || (p[1].revents & POLLIN)) return false;
        return (p[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
    }

    // Reads the headers and the body their length names; false when the
    // client closed first or the fixture is going away.
    bool ReadRequest(int fd) {
        std::string in;
        size_t headerEnd = std::string::npos;
        size_t want = 0;
        bool continued = false;
        char buf[4096];
        for (;;) {
            if (headerEnd != std::string::npos && in.size() >= headerEnd + 4 + want) return true;
            if (!WaitReadable(fd, 10000)) return false;
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return false;
            in.append(buf, static_cast<size_t>(n));
            if (headerEnd == std::string::npos && (headerEnd = in.find("\r\n\r\n")) != std::string::npos) {
                std::string head = in.substr(0, headerEnd);
                std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
                size_t at = head.find("\r\ncontent-length:");
                if (at != std::string::npos) want = std::strtoul(head.c_str() + at + 17, nullptr, 10);
                if (!continued && head.find("expect: 100-continue") != std::string::npos) {
                    continued = true;
                    const char cont[] = "HTTP/1.1 100 Continue\r\n\r\n";
                    ::send(fd, cont, sizeof cont - 1, MSG_NOSIGNAL);
                }
            }
        }
    }

    void SendAll(int fd, const std::string& bytes) {
        size_t at = 0;
        while (at < bytes.size()) {
            ssize_t n = ::send(fd, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
            if (n <= 0) return;
            at += static_cast<size_t>(n);
        }
    }

    // Holds the answer until it is due; true when it is due, false when the
    // client hung up (or the fixture is going away) first.
    bool HoldAnswer(int fd) {
        const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(mOptions.answerAfterMs);
        for (;;) {
            int left = -1;
            if (mOptions.answerAfterMs >= 0) {
                auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(due - std::chrono::steady_clock::now());
                if (ms.count() <= 0) return true;
                left = static_cast<int>(ms.count());
            }
            pollfd p[2] = {{fd, POLLIN, 0}, {mWake[0], POLLIN, 0}};
            int n = ::poll(p, 2, left);
            if (n < 0 || (p[1].revents & POLLIN)) return false;
            if (n == 0) continue;
            char c;
            if (::recv(fd, &c, 1, MSG_PEEK) <= 0) {
                ++mHangUps;
                return false;
            }
            // Bytes past the request (none are expected): drop them.
            (void)!::recv(fd, &c, 1, 0);
        }
    }

    void Handle(int fd) {
        if (mOptions.mode == Mode::CloseAfterAccept) return;
        if (!ReadRequest(fd)) return;
        ++mRequestsRead;
        switch (mOptions.mode) {
        case Mode::CloseAfterAccept:
        case Mode::CloseAfterRequest: return;
        case Mode::CloseMidResponse: SendAll(fd, mOptions.answer.substr(0, mOptions.cutAt)); return;
        case Mode::Slow:
            if (!HoldAnswer(fd)) return;
            // Counted before it goes, so a client that has it finds it counted.
            ++mAnswered;
            SendAll(fd, mOptions.answer);
            // Let the client read it all before the connection goes.
            ::shutdown(fd, SHUT_WR);
            WaitReadable(fd, 2000);
            return;
        }
    }

    void Serve() {
        for (;;) {
            if (!WaitReadable(mListen, -1)) return;
            int fd = ::accept(mListen, nullptr, nullptr);
            if (fd < 0) continue;
            ++mAccepted;
            Handle(fd);
            ::close(fd);
        }
    }

    Options mOptions;
    int mListen = -1;
    int mWake[2] = {-1, -1};
    int mPort = 0;
    std::atomic<int> mAccepted{0};
    std::atomic<int> mRequestsRead{0};
    std::atomic<int> mAnswered{0};
    std::atomic<int> mHangUps{0};
    std::thread mThread;
};

} // namespace testutil
