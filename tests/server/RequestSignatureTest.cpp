// SPDX-License-Identifier: MIT
// The signature both the game and the server compute.
#include <gtest/gtest.h>

#include "net/RequestSignature.h"

namespace {

TEST(RequestSignature, MatchesAnHmacSha256ComputedElsewhere) {
    const std::string emptyBody = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
    EXPECT_EQ(BodySha256(""), emptyBody);
    // printf '{"a":1}' | sha256sum
    EXPECT_EQ(BodySha256("{\"a\":1}"), "015abd7f5cc57a2dd94b7590f04ad8084273905ee33ec5cebeae62276a97f862");
    // printf 'GET\n/1/classes/RankingDataClassVer1\ncount=1&limit=0\n2026-12-26T03:04:05Z\n1500000001:1100000001\n'
    //   'e3b0...b855' | openssl dgst -sha256 -hmac test-client-key -binary | base64
    EXPECT_EQ(SignRequest("test-client-key", "GET", "/1/classes/RankingDataClassVer1", "count=1&limit=0",
                          "2026-12-26T03:04:05Z", "1500000001:1100000001", emptyBody),
              "DL0ktffgN4DqqaKfUmD3kY5/TtLAXcRhrr3RqUz1QkU=");
    // Every part of the canonical string counts.
    const std::string t = "2026-12-26T03:04:05Z";
    const std::string base = SignRequest("k", "GET", "/p", "a=1", t, "1:2", "h");
    EXPECT_NE(base, SignRequest("K", "GET", "/p", "a=1", t, "1:2", "h"));
    EXPECT_NE(base, SignRequest("k", "PUT", "/p", "a=1", t, "1:2", "h"));
    EXPECT_NE(base, SignRequest("k", "GET", "/q", "a=1", t, "1:2", "h"));
    EXPECT_NE(base, SignRequest("k", "GET", "/p", "a=2", t, "1:2", "h"));
    EXPECT_NE(base, SignRequest("k", "GET", "/p", "a=1", "2026-12-26T03:04:06Z", "1:2", "h"));
    EXPECT_NE(base, SignRequest("k", "GET", "/p", "a=1", t, "1:3", "h"));
    EXPECT_NE(base, SignRequest("k", "GET", "/p", "a=1", t, "1:2", "i"));
    // The separators keep parts from sliding into each other.
    EXPECT_NE(SignRequest("k", "GET", "/p\na=1", "", "t", "1:2", "h"), SignRequest("k", "GET", "/p", "a=1", "t", "1:2", "h"));
    EXPECT_NE(SignRequest("k", "GET", "/p", "", "t\n1:2", "", "h"), SignRequest("k", "GET", "/p", "", "t", "1:2", "h"));
}

TEST(RequestSignature, SignaturesAreEqualOnlyByteForByte) {
    const std::string sig = "KJhlVUmZEnSGUkCZ3jMz38yJ69NByz+dzNpDQMWI4C0=";
    const struct {
        std::string other;
        bool equal;
    } cases[] = {
        {sig, true},
        {"LJhlVUmZEnSGUkCZ3jMz38yJ69NByz+dzNpDQMWI4C0=", false}, // the first byte
        {"KJhlVUmZEnSGUkCZ3jMz38yJ69NByz+dzNpDQMWI4C0-", false}, // the last byte
        {"KJhlVUmZEnSGUkCZ3jMz38yJ69NByz+dzNpDQMWI4C0", false},  // one short
        {sig + "=", false},                                      // one long
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(SignaturesEqual(sig, c.other), c.equal) << c.other;
    // Nothing on both sides is no signature at all.
    EXPECT_FALSE(SignaturesEqual("", ""));
}

TEST(RequestSignature, CanonicalQuerySortsEncodedPairsByKey) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> params;
        std::string canonical;
    };
    const Case cases[] = {
        {{}, ""},
        {{{"limit", "10"}}, "limit=10"},
        {{{"skip", "10"}, {"limit", "30"}, {"count", "1"}}, "count=1&limit=30&skip=10"},
        {{{"where", R"({"ng_flg":false,"score":{"$gte":1}})"}},
         "where=%7B%22ng_flg%22%3Afalse%2C%22score%22%3A%7B%22%24gte%22%3A1%7D%7D"},
        {{{"order", "-score,-updateDate"}}, "order=-score%2C-updateDate"},
        {{{"name", "a b+c~_."}}, "name=a%20b%2Bc~_."},
        {{{"name", "勇"}}, "name=%E5%8B%87"},
        {{{"b", "2"}, {"a", "1"}, {"b", "1"}}, "a=1&b=2&b=1"},  // equal keys keep their order
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CanonicalQuery(c.params), c.canonical);
        // What the server rebuilds from the query as sent is the same string.
        EXPECT_EQ(CanonicalQueryFromRaw(c.canonical), c.canonical);
    }
    // The server sorts a raw query as sent, without re-encoding it.
    EXPECT_EQ(CanonicalQueryFromRaw("skip=10&limit=30&count"), "count=&limit=30&skip=10");
    EXPECT_EQ(CanonicalQueryFromRaw("b=%2c&a=%2C&&"), "a=%2C&b=%2c");
}

TEST(RequestSignature, TimestampsAreExactlyUtcSeconds) {
    long long s = 0;
    ASSERT_TRUE(ParseRequestTimestamp("2026-12-26T03:04:05Z", s));
    EXPECT_EQ(s, 1798254245LL);
    ASSERT_TRUE(ParseRequestTimestamp("1970-01-01T00:00:00Z", s));
    EXPECT_EQ(s, 0);
    for (const char* bad : {"", "2026-12-26T03:04:05", "2026-12-26 03:04:05Z", "2026-12-26T03:04:05.000Z",
                            "2026-13-26T03:04:05Z", "2026-12-26T24:04:05Z", "2026-12-26T03:04:05+09:00",
                            "２０２6-12-26T03:04:05Z", "20x6-12-26T03:04:05Z"})
        EXPECT_FALSE(ParseRequestTimestamp(bad, s)) << bad;
    std::string now = CurrentRequestTimestamp();
    EXPECT_TRUE(ParseRequestTimestamp(now, s)) << now;
}

}  // namespace
