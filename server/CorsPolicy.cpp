// SPDX-License-Identifier: MIT
#include "server/CorsPolicy.h"

#include <algorithm>
#include <cctype>

namespace tkserver {

namespace {

// Decides which cross-origin browser requests get permission headers, from a configured list of
// origins. ParseList turns the setting's text into lower-case entries, from which a policy can be
// built. Allows is the one origin test, and both ForAnswer and ForPreflight rest on it. A policy
// holds no state besides its list, and these methods only read it.
const char* ALLOWED_METHODS = "GET, POST, PUT";
// The headers a signed request sends, in the case browsers send them (lower).
const std::vector<std::string> ALLOWED_HEADERS = {
    "content-type",           "x-tocklark-application-key", "x-tocklark-timestamp",
    "x-tocklark-signature",   "x-tocklark-installation",    "x-tocklark-body-sha256",
};

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t");
    size_t b = s.find_last_not_of(" \t");
    // On an empty or all-blank string both searches give npos, so that case is settled before the
    // length is computed.
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

bool IsOrigin(const std::string& o) {
    size_t scheme = o.find("://");
    if (scheme == std::string::npos) return false;
    std::string s = o.substr(0, scheme);
    if (s != "http" && s != "https") return false;
    std::string host = o.substr(scheme + 3);
    if (host.empty()) return false;
    for (char c : host) {
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' || c == '[' || c == ']'))
            return false;  // no path, no trailing slash, no user
    }
    return true;
}

}  // namespace

bool CorsPolicy::ParseList(const std::string& text, std::vector<std::string>& out, std::string& error) {
    out.clear();
    std::string item;
    auto flush = [&]() -> bool {
        std::string o = Trim(item);
        item.clear();
        // Two separators in a row, as in "a, b", leave an empty item between them, which is
        // skipped and is no error.
        if (o.empty()) return true;
        if (o != "*" && !IsOrigin(o)) {
            error = "cors_origins: " + o + " is not an origin like https://host[:port] (or *)";
            return false;
        }
        // Stored in lower case because Allows lowers the request's origin but compares the entries
        // as they stand.
        out.push_back(Lower(o));
        return true;
    };
    for (char c : text) {
        if (c == ',' || c == ' ' || c == '\t') {
            if (!flush()) return false;
        } else {
            item += c;
        }
    }
    // The last item has no separator after it, so it is still pending here.
    return flush();
}

bool CorsPolicy::Allows(const std::string& origin) const {
    // Browsers send "null" for pages without a real origin, such as sandboxed frames. It is
    // refused even when the list holds "*".
    if (origin.empty() || origin == "null") return false;
    std::string o = Lower(origin);
    return std::any_of(mOrigins.begin(), mOrigins.end(), [&](const std::string& a) { return a == "*" || a == o; });
}

CorsPolicy::Headers CorsPolicy::ForAnswer(const std::string& origin) const {
    // Without a list the answer is the same for every origin, so it needs no Vary header.
    if (mOrigins.empty()) return {};
    // The answer depends on Origin whenever a list is set, allowed or not.
    Headers h = {{"Vary", "Origin"}};
    if (Allows(origin)) h.emplace_back("Access-Control-Allow-Origin", origin);
    return h;
}

CorsPolicy::Preflight CorsPolicy::ForPreflight(const std::string& origin, const std::string& requestMethod,
                                               const std::string& requestHeaders) const {
    Preflight p;
    p.headers = {{"Vary", "Origin, Access-Control-Request-Method, Access-Control-Request-Headers"}};
    // Each early return leaves the initial 403 with nothing but Vary, and without the allow
    // headers the browser does not send the real request.
    if (!Allows(origin)) return p;
    if (requestMethod != "GET" && requestMethod != "POST" && requestMethod != "PUT") return p;
    std::string item;
    // The added comma closes the last name, so the loop needs no extra step after it.
    std::string list = requestHeaders + ",";
    for (char c : list) {
        if (c != ',') {
            item += c;
            continue;
        }
        std::string h = Lower(Trim(item));
        item.clear();
        if (h.empty()) continue;
        // One unknown header refuses the whole preflight; the name was lowered first because the
        // table is in lower case.
        if (std::find(ALLOWED_HEADERS.begin(), ALLOWED_HEADERS.end(), h) == ALLOWED_HEADERS.end()) return p;
    }
    p.status = 204;
    p.headers.emplace_back("Access-Control-Allow-Origin", origin);
    p.headers.emplace_back("Access-Control-Allow-Methods", ALLOWED_METHODS);
    std::string allowed;
    for (const std::string& h : ALLOWED_HEADERS) allowed += (allowed.empty() ? "" : ", ") + h;
    p.headers.emplace_back("Access-Control-Allow-Headers", allowed);
    // In seconds: a browser may reuse this answer for up to ten minutes before it asks again.
    p.headers.emplace_back("Access-Control-Max-Age", "600");
    return p;
}

}  // namespace tkserver
