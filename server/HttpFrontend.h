#pragma once

#include <memory>
#include <string>

#include "server/RankingService.h"

namespace httplib {
class Server;
}

namespace tkserver {

// The sockets in front of the ranking service.
class HttpFrontend {
public:
    HttpFrontend(RankingService& service, int threads);
    ~HttpFrontend();

    // Binds host:port (port 0: a free one); the bound port, or -1.
    int Bind(const std::string& host, int port);
    // Serves until Stop.
    void Run();
    void Stop();

private:
    std::unique_ptr<httplib::Server> mServer;
};

}  // namespace tkserver
