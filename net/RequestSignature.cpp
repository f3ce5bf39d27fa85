// SPDX-License-Identifier: MIT
#include "net/RequestSignature.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <mutex>

#ifdef TOCKLARK_WEB
#include "net/HmacSha256.h"
#else
#include <dlfcn.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#endif

namespace {

#ifndef TOCKLARK_WEB

// OpenSSL's HMAC, loaded on the first signature rather than with the program:
// the game signs only its ranking requests, and a run without them need not
// load and hold the library.
struct HmacLibrary {
    // The three pointers are either all set or all null, so a caller need test just one of them.
    const EVP_MD* (*sha256)() = nullptr;
    unsigned char* (*hmac)(const EVP_MD*, const void*, int, const unsigned char*, size_t, unsigned char*,
                           unsigned int*) = nullptr;
    int (*digest)(const void*, size_t, unsigned char*, unsigned int*, const EVP_MD*, ENGINE*) = nullptr;
};

// Concurrent first callers wait in call_once until the load is done. A failed load is not tried
// again: the pointers stay null for the rest of the run. The library is never closed, which keeps
// the pointers valid.
const HmacLibrary& Hmac() {
    static HmacLibrary library;
    static std::once_flag once;
    std::call_once(once, [] {
        void* lib = nullptr;
        for (const char* name : {"libcrypto.so.3", "libcrypto.so"})
            if ((lib = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
        if (!lib) return;
        library.sha256 = reinterpret_cast<const EVP_MD* (*)()>(dlsym(lib, "EVP_sha256"));
        library.hmac = reinterpret_cast<decltype(library.hmac)>(dlsym(lib, "HMAC"));
        library.digest = reinterpret_cast<decltype(library.digest)>(dlsym(lib, "EVP_Digest"));
        // One missing symbol clears all three, since BodySha256 and SignRequest call sha256 after
        // testing only their own function.
        if (!library.sha256 || !library.hmac || !library.digest) library = {};
    });
    return library;
}
#endif

// Turns each 3 bytes into 4 characters and pads the last group with '='. A 32-byte MAC gives 4 *
// ((32 + 2) / 3) = 44 characters, the last of them '='.
std::string Base64(const unsigned char* data, size_t n) {
    static const char* ABC = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve(4 * ((n + 2) / 3));
    for (size_t i = 0; i < n; i += 3) {
        // Bytes past the end count as 0. The two bytes 4D 61 make v = 0x4D6100, whose 6-bit groups
        // 19, 22 and 4 give "TWE", then '=' for the absent third byte.
        const unsigned v = (data[i] << 16) | (i + 1 < n ? data[i + 1] << 8 : 0) | (i + 2 < n ? data[i + 2] : 0);
        out += ABC[(v >> 18) & 63];
        out += ABC[(v >> 12) & 63];
        out += i + 1 < n ? ABC[(v >> 6) & 63] : '=';
        out += i + 2 < n ? ABC[v & 63] : '=';
    }
    return out;
}

// The key is kept apart because sorting whole texts would give another order: '-' sorts before
// '=', so "a-b=1" would come before "a=1", while the key "a" comes before "a-b".
struct RawPair {
    std::string key;
    std::string text;  // "key=value" as sent
};

std::string JoinSorted(std::vector<RawPair> pairs) {
    // The sort must be stable: pairs with equal keys keep the order they were sent in, so client
    // and server build the same string.
    std::stable_sort(pairs.begin(), pairs.end(), [](const RawPair& a, const RawPair& b) { return a.key < b.key; });
    std::string out;
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (i) out += '&';
        out += pairs[i].text;
    }
    return out;
}

// Reads exactly n digits from position at and fails on a non-digit or the end of the text. After a
// failure out may hold part of the number, so it must not be used.
bool ReadDigits(const std::string& s, size_t at, size_t n, int& out) {
    out = 0;
    for (size_t i = at; i < at + n; ++i) {
        if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return false;
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

}  // namespace

std::string PercentEncode(const std::string& text) {
    static const char* HEX = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // The bytes are taken as unsigned so that those from 0x80 up give a valid HEX index: C3 A9
    // becomes "%C3%A9". A space becomes "%20", not '+'.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 15];
        }
    }
    return out;
}

std::string CanonicalQuery(const std::vector<std::pair<std::string, std::string>>& params) {
    std::vector<RawPair> pairs;
    pairs.reserve(params.size());
    for (const auto& [key, value] : params) {
        // Keys are encoded before the sort, because CanonicalQueryFromRaw sorts keys in their
        // encoded form and both orders have to agree.
        std::string k = PercentEncode(key);
        pairs.push_back({k, k + "=" + PercentEncode(value)});
    }
    return JoinSorted(std::move(pairs));
}

// Nothing is decoded or encoded again here. Empty parts are dropped and a key without '=' gains
// one, so "b&&a=1" becomes "a=1&b=". An empty query gives an empty string.
std::string CanonicalQueryFromRaw(const std::string& rawQuery) {
    std::vector<RawPair> pairs;
    size_t start = 0;
    while (start <= rawQuery.size()) {
        size_t end = rawQuery.find('&', start);
        if (end == std::string::npos) end = rawQuery.size();
        std::string part = rawQuery.substr(start, end - start);
        if (!part.empty()) {
            size_t eq = part.find('=');
            std::string key = part.substr(0, eq);
            pairs.push_back({key, eq == std::string::npos ? part + "=" : part});
        }
        start = end + 1;
    }
    return JoinSorted(std::move(pairs));
}

std::string BodySha256(const std::string& body) {
    static const char* HEX = "0123456789abcdef";
    std::string out;
#ifdef TOCKLARK_WEB
    // The browser build hashes with its own SHA-256.
    const auto md = Sha256(body);
    out.reserve(2 * md.size());
    for (uint8_t b : md) {
        out += HEX[b >> 4];
        out += HEX[b & 15];
    }
#else
    const HmacLibrary& lib = Hmac();
    if (!lib.digest) return "";
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    // EVP_Digest returns 1 on success; any other result gives an empty string in place of a hash.
    // The 32 bytes of a good one become 64 hex digits.
    if (lib.digest(body.data(), body.size(), md, &n, lib.sha256(), nullptr) != 1) return "";
    out.reserve(2 * n);
    for (unsigned int i = 0; i < n; ++i) {
        out += HEX[md[i] >> 4];
        out += HEX[md[i] & 15];
    }
#endif
    return out;
}

std::string SignRequest(const std::string& clientKey, const std::string& method, const std::string& path,
                        const std::string& sortedQuery, const std::string& timestamp, const std::string& installation,
                        const std::string& bodySha256) {
    // Both sides must join the fields in this order, with no newline after the last. An empty
    // query still keeps its own empty line.
    std::string message =
        method + "\n" + path + "\n" + sortedQuery + "\n" + timestamp + "\n" + installation + "\n" + bodySha256;
#ifdef TOCKLARK_WEB
    // The browser build signs with its own HMAC.
    const auto mac = HmacSha256(clientKey, message);
    return Base64(mac.data(), mac.size());
#else
    const HmacLibrary& lib = Hmac();
    if (!lib.hmac) return ""; // no OpenSSL: unsigned, and the server turns the request away
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int macLen = 0;
    // HMAC returns null on failure; the empty result is one that SignaturesEqual refuses to match.
    if (!lib.hmac(lib.sha256(), clientKey.data(), static_cast<int>(clientKey.size()),
                  reinterpret_cast<const unsigned char*>(message.data()), message.size(), mac, &macLen))
        return "";
    return Base64(mac, macLen);
#endif
}

std::string CurrentRequestTimestamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    // gmtime_r fills the local struct, so threads do not share a buffer as they would with gmtime.
    gmtime_r(&now, &utc);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return buf;
}

bool ParseRequestTimestamp(const std::string& s, long long& secondsOut) {
    // Exactly YYYY-MM-DDTHH:MM:SSZ.
    if (s.size() != 20 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':' || s[19] != 'Z')
        return false;
    int y, mo, d, h, mi, se;
    if (!ReadDigits(s, 0, 4, y) || !ReadDigits(s, 5, 2, mo) || !ReadDigits(s, 8, 2, d) || !ReadDigits(s, 11, 2, h) ||
        !ReadDigits(s, 14, 2, mi) || !ReadDigits(s, 17, 2, se))
        return false;
    // Second 60 is let through for a leap second; timegm carries it into the next minute.
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || se > 60) return false;
    std::tm t{};
    // struct tm counts years from 1900 and months from 0, so 2026-12 is stored as 126 and 11.
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = se;
    // timegm reads the fields as UTC, where mktime would apply the local time zone. secondsOut is
    // written only on success.
    secondsOut = static_cast<long long>(timegm(&t));
    return true;
}

bool SignaturesEqual(const std::string& a, const std::string& b) {
    // An empty side is never a match: an unsigned request, or a signature that
    // could not be made (no HMAC library), must not pass for a signed one.
    if (a.empty() || b.empty() || a.size() != b.size()) return false;
    // Every byte is looked at, whatever the first difference: the time taken
    // tells nothing of where it is.
    volatile unsigned char diff = 0;
    // The XOR is non-zero for differing bytes and the OR keeps it so to the end. volatile stops
    // the compiler from leaving the loop early.
    for (size_t i = 0; i < a.size(); ++i) diff = diff | static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}
