// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <utility>
#include <vector>

// The request signature shared by the game's ranking client and the ranking
// server. A request is signed with the client key over
//   METHOD \n PATH \n QUERY \n TIMESTAMP \n INSTALLATION \n BODY_SHA256
// where QUERY is the query's key=value pairs, percent-encoded as sent, sorted
// by key and joined by '&' (empty when there is none), TIMESTAMP is the UTC
// time of the X-Tocklark-Timestamp header ("2026-12-26T03:04:05Z"),
// INSTALLATION the X-Tocklark-Installation header as sent ("UUID1:UUID2") and
// BODY_SHA256 the lower-case hex SHA-256 of the body as sent (of the empty
// body for a GET), also sent as X-Tocklark-Body-SHA256. So a captured request
// cannot be sent again with another body or for another pair. The signature
// is the base64 of the HMAC-SHA256. This library depends on OpenSSL
// alone (its HMAC, loaded on the first signature), nothing of the game.

// The base64 HMAC-SHA256 of the canonical string. sortedQuery is taken as it
// is: build it with CanonicalQuery or CanonicalQueryFromRaw.
std::string SignRequest(const std::string& clientKey, const std::string& method, const std::string& path,
                        const std::string& sortedQuery, const std::string& timestamp, const std::string& installation,
                        const std::string& bodySha256);

// The lower-case hex SHA-256 of a body (empty without OpenSSL).
std::string BodySha256(const std::string& body);

// Percent-encodes every pair (RFC 3986: letters, digits and "-._~" stay, every
// other byte becomes %XX in upper case), sorts the pairs by encoded key (pairs
// with equal keys keep their order) and joins them. A client sends exactly
// this string as its query, so the query as sent is the canonical one.
std::string CanonicalQuery(const std::vector<std::pair<std::string, std::string>>& params);

// The canonical query of a raw query string as it arrived (without the '?'):
// its pairs as sent, sorted by key the same way.
std::string CanonicalQueryFromRaw(const std::string& rawQuery);

std::string PercentEncode(const std::string& text);

// The current UTC time in the timestamp header's format.
std::string CurrentRequestTimestamp();

// Seconds since 1970 of a timestamp in the header's format, or false when the
// text is not exactly of that form.
bool ParseRequestTimestamp(const std::string& text, long long& secondsOut);

// Equal signatures, compared in constant time.
bool SignaturesEqual(const std::string& a, const std::string& b);
