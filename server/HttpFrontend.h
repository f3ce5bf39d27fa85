// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/RankingService.h"

namespace tkserver {

struct FrontendOptions {
    int workers = 8;                     // threads answering from the store
    int ioThreads = 2;                   // threads moving bytes (never blocked by a client)
    int maxConnections = 20000;          // open connections in all
    int maxConnectionsPerAddress = 512;  // open connections from one address
    int requestSeconds = 10;             // the whole request head and body must arrive within this
    int idleSeconds = 60;                // a kept-alive connection waits this long for its next request
    int backlog = 4096;
    size_t maxBodyBytes = 64 * 1024;     // larger bodies are refused before they are read
    std::string webRoot;                 // static files beside the API (empty: none)
    std::vector<std::string> corsOrigins;
    std::function<bool()> ready;         // whether the store answers (GET /readyz)
};

// The sockets in front of the ranking service: event-driven, so a slow or
// idle client costs a socket and a little memory but never a thread. Bytes
// move on a few I/O threads; each complete request is answered on a pool of
// workers and its answer written back on the I/O threads.
class HttpFrontend {
public:
    HttpFrontend(RankingService& service, FrontendOptions options);
    HttpFrontend(RankingService& service, int threads);
    ~HttpFrontend();

    // Binds host:port (port 0: a free one); the bound port, or -1.
    int Bind(const std::string& host, int port);
    // Serves until Stop.
    void Run();
    // Safe from any thread.
    void Stop();
    // Stops on SIGTERM or SIGINT (caught while Run serves).
    void StopOnSignals();

    struct Impl;

private:
    std::unique_ptr<Impl> mImpl;
};

}  // namespace tkserver
