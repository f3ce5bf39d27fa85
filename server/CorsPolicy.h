// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tkserver {

// Which web pages may call the API from another origin. Origins are exact
// ("https://play.example.org", scheme, host and port); "*" lets any page in.
// Requests carry no cookies, so no answer ever allows credentials, and an
// allowed origin is echoed back rather than answered with a wildcard.
class CorsPolicy {
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    CorsPolicy() = default;
    explicit CorsPolicy(std::vector<std::string> origins) : mOrigins(std::move(origins)) {}

    // "a, b c" -> {"a", "b", "c"}; false with the reason when an entry is not an origin.
    static bool ParseList(const std::string& text, std::vector<std::string>& out, std::string& error);

    bool Allows(const std::string& origin) const;

    // Headers for an ordinary answer to a request from origin (none when
    // the origin is empty or not allowed).
    Headers ForAnswer(const std::string& origin) const;

    // The answer to a preflight: 204 with the allowed methods and headers, or
    // 403 when the origin, the method or a requested header is not allowed.
    struct Preflight {
        int status = 403;
        Headers headers;
    };
    Preflight ForPreflight(const std::string& origin, const std::string& requestMethod,
                           const std::string& requestHeaders) const;

private:
    std::vector<std::string> mOrigins;
};

}  // namespace tkserver
