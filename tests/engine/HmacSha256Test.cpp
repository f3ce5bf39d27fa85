// SPDX-License-Identifier: MIT
// The browser build's own SHA-256 and HMAC, against the published test
// vectors (FIPS 180 examples, RFC 4231) and OpenSSL-free lengths around the
// block edges.
#include "net/HmacSha256.h"
#include "net/RequestSignature.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Writes two lowercase digits a byte, high half first, so 0x0b becomes "0b". The expected digests
// are compared as text, so both the case and the leading zero matter.
std::string Hex(const std::array<uint8_t, 32>& d) {
    static const char* H = "0123456789abcdef";
    std::string out;
    for (uint8_t b : d) {
        out += H[b >> 4];
        out += H[b & 15];
    }
    return out;
}

// Turns each pair of digits into one byte, so "0102" gives the bytes 1 and 2. An odd last digit is
// dropped.
std::string FromHex(const std::string& hex) {
    std::string out;
    // Testing i + 1 against the size, rather than i against size - 1, keeps an empty string from
    // wrapping the unsigned subtraction.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

TEST(Sha256, KnownDigests) {
    struct Case {
        std::string in;
        const char* digest;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        // 56 bytes: the length no longer fits the first block.
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    // Names a failing case by its length, since printing the input would put a million letters in
    // the log.
    for (const Case& c : cases) EXPECT_EQ(Hex(Sha256(c.in)), c.digest) << c.in.size() << " bytes";
}

TEST(HmacSha256, Rfc4231Vectors) {
    struct Case {
        std::string key, data;
        const char* mac;
    };
    const Case cases[] = {
        {std::string(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::string(20, '\xaa'), std::string(50, '\xdd'),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        // A key longer than a block is hashed first.
        {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {FromHex("0102030405060708090a0b0c0d0e0f10111213141516171819"), std::string(50, '\xcd'),
         "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
    };
    for (const Case& c : cases) EXPECT_EQ(Hex(HmacSha256(c.key, c.data)), c.mac) << c.data.substr(0, 20);
}

// The web build signs the ranking's requests with this HMAC; the desktop's
// signature (OpenSSL's) is what the server checks, so both must agree.
TEST(HmacSha256, SignsAsTheDesktopClientDoes) {
    const std::string key = "client-key-0123456789";
    const std::string body = "{\"score\":1200}";
    const std::string bodyHash = BodySha256(body);
    // The hash goes into the signed text below, so a difference here would also spoil the
    // signature; stopping keeps the two causes apart.
    ASSERT_EQ(bodyHash, Hex(Sha256(body)));
    const std::string sig = SignRequest(key, "GET", "/2013-09-01/classes/RankingDataClassVer1", "limit=10&order=-score",
                                        "2027-01-04T20:00:00Z", "inst-42", bodyHash);
    ASSERT_FALSE(sig.empty());
    // The signed text spelled out by hand: method, path, query, time, id and body hash in this
    // order, one newline between them and none at the end.
    const auto mac = HmacSha256(key, "GET\n/2013-09-01/classes/RankingDataClassVer1\nlimit=10&order=-score\n"
                                     "2027-01-04T20:00:00Z\ninst-42\n" + bodyHash);
    static const char* ABC = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string b64;
    // Base64 by hand: 32 bytes make ten full groups of three and a last one of two, so 44
    // characters.
    for (size_t i = 0; i < mac.size(); i += 3) {
        // Bytes past the end count as zero bits. At i = 30 only mac[30] and mac[31] are read.
        const unsigned v = (mac[i] << 16) | (i + 1 < mac.size() ? mac[i + 1] << 8 : 0) | (i + 2 < mac.size() ? mac[i + 2] : 0);
        b64 += ABC[(v >> 18) & 63];
        b64 += ABC[(v >> 12) & 63];
        b64 += i + 1 < mac.size() ? ABC[(v >> 6) & 63] : '=';
        // In that last group i + 2 is 32, so the text ends in a single '='.
        b64 += i + 2 < mac.size() ? ABC[v & 63] : '=';
    }
    EXPECT_EQ(sig, b64);
}

} // namespace
