/*
 * Hands each HTTP request to RankingService as an ApiRequest and sends its ApiResponse back as
 * JSON. One handler serves five methods on every path, so routing is left to the service. It holds
 * a reference to the service and runs on the pool's threads, so the service must outlive the
 * server and bear concurrent calls. Bind must succeed before Run, which blocks.
 */
#include "server/HttpFrontend.h"

#include <cctype>

#include <httplib.h>

namespace tkserver {

HttpFrontend::HttpFrontend(RankingService& service, int threads) : mServer(std::make_unique<httplib::Server>()) {
    if (threads < 1) threads = 1;
    mServer->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    // One more byte than the service takes, so that the service itself
    // answers an oversized body with its own error.
    // Answers are small: send them at once rather than waiting on the peer's ACK.
    mServer->set_tcp_nodelay(true);
    mServer->set_payload_max_length(RankingService::MAX_BODY_BYTES + 1);
    auto handler = [&service](const httplib::Request& req, httplib::Response& res) {
        ApiRequest api;
        api.method = req.method;
        // Splits at the first '?' without decoding: "/a?b=1" gives "/a" and "b=1".
        size_t q = req.target.find('?');
        api.path = req.target.substr(0, q);
        api.rawQuery = q == std::string::npos ? std::string() : req.target.substr(q + 1);
        for (const auto& [name, value] : req.headers) {
            std::string lower = name;
            for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            api.headers.emplace(lower, value);
        }
        api.body = req.body;
        api.remoteAddr = req.remote_addr;
        ApiResponse out = service.Handle(api);
        res.status = out.status;
        res.set_content(out.body, "application/json");
    };
    mServer->Get(".*", handler);
    mServer->Post(".*", handler);
    mServer->Put(".*", handler);
    mServer->Delete(".*", handler);
    mServer->Patch(".*", handler);
    mServer->set_error_handler([](const httplib::Request&, httplib::Response& res) {
        // Fills in only errors that have no body, such as 413 with code E413001; the service's own
        // error texts stay.
        if (res.body.empty()) {
            res.set_content("{\"code\":\"E" + std::to_string(res.status) + "001\",\"error\":\"refused\"}",
                            "application/json");
        }
    });
}

// Defined here because the header only declares httplib::Server, and unique_ptr needs the full
// type to delete it.
HttpFrontend::~HttpFrontend() = default;

int HttpFrontend::Bind(const std::string& host, int port) {
    if (port == 0) return mServer->bind_to_any_port(host);
    return mServer->bind_to_port(host, port) ? port : -1;
}

void HttpFrontend::Run() { mServer->listen_after_bind(); }

void HttpFrontend::Stop() { mServer->stop(); }

}  // namespace tkserver
