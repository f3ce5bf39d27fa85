// SPDX-License-Identifier: MIT
// A request to the ranking server with any content, handled against a real
// SQLite store: the answer is one of the protocol's statuses with a JSON
// object for its body, never a store failure (which is what a query or a
// value that reached the SQL unchecked would give); a record created or
// updated holds only what the reader lets through; a list never hands out
// another installation's pair or handle.
//
// The input: a byte of flags, then the method, the path, the query and the
// installation header, each ended by a line break, then the body. Flag bit 0
// signs the request with the store's keys (else it carries the bytes of the
// following field as its signature), bit 1 puts the ranking class's path in
// front of the path, bit 2 gives the right application key.
#include "fuzz/entries/FuzzEntries.h"

#include "net/RequestSignature.h"
#include "server/RankingService.h"
#include "server/SqlRankingStore.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using nlohmann::json;

constexpr const char* APP_KEY = "fuzz-app-key";
constexpr const char* CLIENT_KEY = "fuzz-client-key";
constexpr const char* STAMP = "2026-12-26T03:04:05Z";
constexpr long long STAMP_MS = 1798254245000LL; // the same moment

struct Server {
    std::string file;
    std::unique_ptr<tkserver::SqlRankingStore> store;
    std::unique_ptr<tkserver::RankingService> service;

    Server() {
        file = (std::filesystem::temp_directory_path() / ("tk_fuzz_rank_" + std::to_string(::getpid()) + ".db")).string();
        std::remove(file.c_str());
        store = tkserver::SqlRankingStore::Open("sqlite:" + file, 1);
        if (!store) std::abort();
        // Guesses are not rationed here: the fuzzer is one address asking fast.
        service = std::make_unique<tkserver::RankingService>(*store, tkserver::ServiceKeys{APP_KEY, CLIENT_KEY},
                                                             1000000000);
        service->SetClock([] { return STAMP_MS; });
    }
    ~Server() {
        service.reset();
        store.reset();
        for (const char* suffix : {"", "-wal", "-shm"}) std::remove((file + suffix).c_str());
    }
};

Server& TheServer() {
    static Server server;
    return server;
}

std::string NextField(const std::string& text, size_t& pos) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    std::string field = text.substr(pos, end - pos);
    pos = end < text.size() ? end + 1 : end;
    return field;
}

bool ProtocolStatus(int status) {
    switch (status) {
    case 200: case 201: case 400: case 401: case 403: case 404: case 405: case 409: case 413: case 429:
        return true;
    default:
        return false;
    }
}

// What the reader lets into a record: a plain name and no negative number.
void CheckStored(const tkserver::RankingRecord& r) {
    if (!tkserver::IsPlainName(std::get<std::string>(r.values[tkserver::K_NAME]))) std::abort();
    for (size_t i = 0; i < r.values.size(); ++i)
        if (const long long* v = std::get_if<long long>(&r.values[i]); v && *v < 0) std::abort();
}

} // namespace

int fuzzentry::ServerRequest(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const unsigned flags = data[0];
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    size_t pos = 0;
    tkserver::ApiRequest request;
    request.method = NextField(text, pos);
    request.path = NextField(text, pos);
    if (flags & 2) request.path = "/1/classes/" + std::string(tkserver::RANKING_DATA_CLASS) + request.path;
    request.rawQuery = NextField(text, pos);
    const std::string installation = NextField(text, pos);
    request.body = text.substr(pos);
    request.remoteAddr = "127.0.0.1";
    request.headers["x-tocklark-application-key"] = (flags & 4) ? APP_KEY : installation;
    request.headers["x-tocklark-timestamp"] = STAMP;
    request.headers["x-tocklark-installation"] = installation;
    request.headers["x-tocklark-signature"] =
        (flags & 1) ? SignRequest(CLIENT_KEY, request.method, request.path, CanonicalQueryFromRaw(request.rawQuery), STAMP,
                                  installation, BodySha256(request.body))
                    : installation;

    Server& server = TheServer();
    const tkserver::ApiResponse res = server.service->Handle(request);
    if (!ProtocolStatus(res.status)) std::abort();
    const json body = json::parse(res.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) std::abort();
    // Nothing gets past the keys without both of them.
    if (res.status < 300 && (!(flags & 1) || !(flags & 4))) std::abort();

    if (res.status == 201) {
        const auto stored = server.store->Get(body.value("objectId", std::string()));
        if (!stored) std::abort();
        CheckStored(*stored);
    } else if (res.status == 200 && request.method == "PUT") {
        const std::string objectId = request.path.substr(request.path.rfind('/') + 1);
        const auto stored = server.store->Get(objectId);
        if (!stored) std::abort();
        CheckStored(*stored);
    } else if (res.status == 200) {
        const json* results = body.contains("results") ? &body["results"] : nullptr;
        if (!results || !results->is_array() || results->size() > tkserver::RankingService::MAX_LIMIT) std::abort();
        const long long mine1 = std::strtoll(installation.c_str(), nullptr, 10);
        for (const json& r : *results) {
            // Another installation's record comes with its public id in place
            // of the pair, and without the handle that updates it.
            const bool own = r.contains("objectId");
            if (!own && r.value("uuid2", -1LL) != 0) std::abort();
            if (own && r.value("uuid1", -1LL) != mine1) std::abort();
        }
    }
    return 0;
}
