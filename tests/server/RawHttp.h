// SPDX-License-Identifier: MIT
#pragma once
// Plain sockets on loopback, for what an HTTP client library would hide:
// requests sent byte by byte, connections held idle, answers read as sent.
#include <arpa/inet.h>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <string>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace tktest {

class RawConnection {
public:
    explicit RawConnection(int port, int timeoutMs = 5000) {
        mFd = socket(AF_INET, SOCK_STREAM, 0);
        timeval tv{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
        setsockopt(mFd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        setsockopt(mFd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        mConnected = connect(mFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    ~RawConnection() { Close(); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Connected() const { return mConnected; }
    bool Send(const std::string& bytes) {
        size_t at = 0;
        while (at < bytes.size()) {
            ssize_t n = ::send(mFd, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
            if (n <= 0) return false;
            at += static_cast<size_t>(n);
        }
        return true;
    }
    // One whole answer (its head and a Content-Length body); empty when the
    // connection closed or nothing came within the timeout.
    // headOnly: the answer to a HEAD request, which has no body whatever its length.
    std::string ReadAnswer(bool headOnly = false) {
        for (;;) {
            size_t head = mPending.find("\r\n\r\n");
            if (head != std::string::npos) {
                size_t length = 0;
                std::string lower = mPending.substr(0, head);
                for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                size_t cl = lower.find("content-length:");
                if (cl != std::string::npos && !headOnly) length = std::stoul(lower.substr(cl + 15));
                if (mPending.size() >= head + 4 + length) {
                    std::string answer = mPending.substr(0, head + 4 + length);
                    mPending.erase(0, head + 4 + length);
                    return answer;
                }
            }
            char buf[8192];
            ssize_t n = ::recv(mFd, buf, sizeof buf, 0);
            if (n <= 0) return std::string();
            mPending.append(buf, static_cast<size_t>(n));
        }
    }
    // True when the server closed the connection (reading gives end of file
    // or a reset) within the timeout; false when it stays open.
    bool ClosedByServer() {
        char buf[4096];
        for (;;) {
            ssize_t n = ::recv(mFd, buf, sizeof buf, 0);
            if (n == 0) return true;
            if (n < 0) return errno == ECONNRESET;
        }
    }
    void Close() {
        if (mFd >= 0) ::close(mFd);
        mFd = -1;
    }

private:
    int mFd = -1;
    bool mConnected = false;
    std::string mPending;
};

inline int StatusOf(const std::string& answer) {
    if (answer.size() < 12 || answer.rfind("HTTP/1.", 0) != 0) return 0;
    return std::atoi(answer.c_str() + 9);
}

inline std::string HeaderOf(const std::string& answer, const std::string& name) {
    std::string lowerAnswer = answer.substr(0, answer.find("\r\n\r\n"));
    for (char& c : lowerAnswer) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string key = "\r\n" + name + ":";
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    size_t at = lowerAnswer.find(key);
    if (at == std::string::npos) return std::string();
    size_t start = at + key.size();
    size_t end = answer.find("\r\n", start);
    std::string value = answer.substr(start, end - start);
    size_t a = value.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : value.substr(a);
}

inline std::string BodyOf(const std::string& answer) {
    size_t head = answer.find("\r\n\r\n");
    return head == std::string::npos ? std::string() : answer.substr(head + 4);
}

}  // namespace tktest
