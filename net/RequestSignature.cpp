#include "net/RequestSignature.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdio>

namespace {

std::string PercentEncode(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        bool keep = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                    c == '_' || c == '.' || c == '~';
        if (keep) {
            out += static_cast<char>(c);
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

} // namespace

std::string SignRequest(const std::string& clientKey, const std::string& method, const std::string& path,
                        const std::string& sortedQuery, const std::string& timestamp) {
    std::string message = method + "\n" + path + "\n" + sortedQuery + "\n" + timestamp;
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int macLen = 0;
    if (!HMAC(EVP_sha256(), clientKey.data(), static_cast<int>(clientKey.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), mac, &macLen))
        return std::string();
    std::string out(4 * ((macLen + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), mac, static_cast<int>(macLen));
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return out;
}

std::string CanonicalQuery(const std::map<std::string, std::string>& params) {
    std::string out;
    for (const auto& [key, value] : params) {
        if (!out.empty()) out += '&';
        out += PercentEncode(key) + "=" + PercentEncode(value);
    }
    return out;
}
