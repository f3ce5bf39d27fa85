// SPDX-License-Identifier: MIT
#include "services/HttpRankingBackend.h"

#include "engine/DebugLog.h"
#include "net/RequestSignature.h"
#include "services/RankingTime.h"

#include <algorithm>

using nlohmann::json;

namespace {

// Turns ranking queries and saves into signed HTTP requests and checks the JSON answers before the
// callers see them. Find and Count share Get, while Save builds its own POST or PUT; both ways
// sign through BuildRequest and read the answer through ParseBody. ParseBody gives a null value
// for any failure, so each callback needs only an is_object test before it looks for its own
// fields.
std::string ClassPath(const std::string& className) { return "/1/classes/" + className; }

// Deeper than any answer of the protocol (an object of lists of objects):
// such a body is refused before it is parsed.
constexpr int MAX_ANSWER_DEPTH = 8;

// The deepest nesting of arrays and objects in a JSON text, strings skipped.
int NestingDepth(const std::string& text) {
    // Counts brackets in one pass without building anything. The text {"results":[{"score":5}]}
    // gives 3: the outer object, the list and the object in it.
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so the quote in \" does not end the string and brackets
            // after it are still ignored.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

json ParseBody(const engine::HttpResponse& r) {
    if (!r.IsSuccess()) {
        engine::DebugLog::Write("ranking: the server answered " + std::to_string(r.status) +
                                (r.error.empty() ? "" : " (" + r.error + ")"));
        return json();
    }
    if (NestingDepth(r.body) > MAX_ANSWER_DEPTH) {
        engine::DebugLog::Write("ranking: the server's answer is nested too deep");
        return json();
    }
    // With exceptions switched off, malformed text gives a discarded value, which the is_object
    // test below also turns away.
    json body = json::parse(r.body, nullptr, false);
    if (!body.is_object()) {
        engine::DebugLog::Write("ranking: the server's answer is not a JSON object");
        return json();
    }
    return body;
}

} // namespace

HttpRankingBackend::HttpRankingBackend(RankingSettings settings, std::unique_ptr<engine::HttpClient> http)
    : mSettings(std::move(settings)), mHttp(std::move(http)) {}

// Cancels the token that was handed to every Send of this backend.
HttpRankingBackend::~HttpRankingBackend() { mToken.Cancel(); }

engine::HttpRequest HttpRankingBackend::BuildRequest(const std::string& method, const std::string& path,
                                                     const std::map<std::string, std::string>& query,
                                                     const std::string& body, const RankingInstallation& me,
                                                     const std::string& timestamp) const {
    // One canonical text goes into both the URL and the signature. If the two were built apart, a
    // difference in order or escaping would make the signature fail to match the request.
    std::string canonical = CanonicalQuery(std::vector<std::pair<std::string, std::string>>(query.begin(), query.end()));
    engine::HttpRequest r;
    r.method = method;
    r.url = mSettings.serverUrl + path + (canonical.empty() ? "" : "?" + canonical);
    r.body = body;
    r.timeoutMs = mSettings.requestTimeoutMs;
    // The pair 12 and 34 becomes "12:34". The same string is signed and sent as a header, so both
    // must come from this variable.
    const std::string installation = std::to_string(me.uuid1) + ":" + std::to_string(me.uuid2);
    // Computed for an empty body too, so a GET carries a body hash like the other requests.
    const std::string bodyHash = BodySha256(body);
    r.headers = {
        {"Content-Type", "application/json"},
        {"X-Tocklark-Application-Key", mSettings.appKey},
        {"X-Tocklark-Timestamp", timestamp},
        {"X-Tocklark-Signature",
         SignRequest(mSettings.clientKey, method, path, canonical, timestamp, installation, bodyHash)},
        {"X-Tocklark-Installation", installation},
        {"X-Tocklark-Body-SHA256", bodyHash},
    };
    return r;
}

void HttpRankingBackend::Get(const RankingQuery& q, bool countOnly, const RankingInstallation& me,
                             std::function<void(bool, const json&)> done) {
    std::map<std::string, std::string> query;
    query["where"] = q.where.dump();
    // A count asks for no objects (limit 0) and leaves out skip and order, which would not change
    // the total.
    if (countOnly) {
        query["count"] = "1";
        query["limit"] = "0";
    } else {
        query["limit"] = std::to_string(q.limit);
        if (q.skip > 0) query["skip"] = std::to_string(q.skip);
        if (!q.order.empty()) query["order"] = q.order;
    }
    engine::HttpRequest r = BuildRequest("GET", ClassPath(q.className), query, "", me, RankingTime::NowUtcStamp());
    mHttp->Send(std::move(r), mToken, [done = std::move(done)](const engine::HttpResponse& resp) {
        json body = ParseBody(resp);
        done(body.is_object(), body);
    });
}

void HttpRankingBackend::Find(const RankingQuery& query, const RankingInstallation& me, FindDone done) {
    Get(query, false, me, [done = std::move(done)](bool ok, const json& body) {
        std::vector<json> objects;
        auto results = ok ? body.find("results") : body.end();
        // The order of the tests matters: results may be dereferenced only once it is known not to
        // be the end.
        if (!ok || results == body.end() || !results->is_array()) {
            if (ok) engine::DebugLog::Write("ranking: the server's answer has no list of results");
            return done(false, objects);
        }
        for (const json& o : *results) {
            if (!o.is_object()) {
                engine::DebugLog::Write("ranking: the server's results hold something that is not an object");
                // One wrong entry fails the whole find, and the objects gathered so far are not
                // handed over, so a caller never takes a partial list for a full one.
                return done(false, {});
            }
            objects.push_back(o);
        }
        done(true, objects);
    });
}

void HttpRankingBackend::Count(const RankingQuery& query, const RankingInstallation& me, CountDone done) {
    Get(query, true, me, [done = std::move(done)](bool ok, const json& body) {
        auto count = ok ? body.find("count") : body.end();
        if (!ok || count == body.end() || !count->is_number_integer()) return done(false, 0);
        int64_t n = count->get<int64_t>();
        // Keeps the cast to int below from changing the value: 3000000000 is reported as a
        // failure, not as a negative count.
        if (n < 0 || n > INT32_MAX) return done(false, 0);
        done(true, static_cast<int>(n));
    });
}

void HttpRankingBackend::Save(const std::string& className, const json& object, const RankingInstallation& me,
                              SaveDone done) {
    // Works on a copy, since the id travels in the path and not in the body. An object with a
    // non-empty id is updated by PUT; one without is created by POST.
    json keys = object;
    std::string objectId;
    if (auto id = keys.find(OBJECT_ID); id != keys.end()) {
        // An id that is not a string is written as its JSON text, so the number 42 becomes "42".
        objectId = id->is_string() ? id->get<std::string>() : id->dump();
        keys.erase(OBJECT_ID);
    }
    // The dates are not sent, and so they are also absent from the object given to done.
    keys.erase("createDate");
    keys.erase("updateDate");
    bool create = objectId.empty();
    std::string path = ClassPath(className) + (create ? "" : "/" + objectId);
    // The replace handler puts a substitute character where a string is not valid UTF-8; the
    // default handler would throw.
    engine::HttpRequest r = BuildRequest(create ? "POST" : "PUT", path, {},
                                         keys.dump(-1, ' ', false, json::error_handler_t::replace), me,
                                         RankingTime::NowUtcStamp());
    mHttp->Send(std::move(r), mToken,
                [done = std::move(done), keys = std::move(keys), objectId](const engine::HttpResponse& resp) {
                    json body = ParseBody(resp);
                    if (!body.is_object()) return done(false, json());
                    json saved = keys;
                    std::string id = objectId;
                    // An update already knows its id. A create must get one from the answer,
                    // because without it the caller could not update the object later.
                    if (id.empty()) {
                        auto given = body.find(OBJECT_ID);
                        if (given == body.end() || !given->is_string()) return done(false, json());
                        id = given->get<std::string>();
                    }
                    saved[OBJECT_ID] = id;
                    done(true, saved);
                });
}
