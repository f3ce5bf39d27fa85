// SPDX-License-Identifier: MIT
// The lists' JSON as written by hand: every key of a record, names escaped
// as JSON needs, bytes that are not UTF-8 replaced, and the owner's own
// record showing its objectId and pair where others see the public id.
#include "ServerTestSupport.h"
#include "server/RankingSeeder.h"

namespace {

using namespace tktest;

const size_t ENG_FLG = static_cast<size_t>(tkserver::FindRankingKey("eng_flg"));

class ListJson : public ::testing::TestWithParam<std::string> {};

TEST_P(ListJson, RecordsReadBackWithEveryKeyAndTheirNamesIntact) {
    StoreHandle handle(GetParam());
    ASSERT_TRUE(handle.Error().empty()) << handle.Error();
    auto records = tkserver::MakeSeedRecords(3, 9, NOW_MS);
    const std::string odd = std::string("a\"b\\c\x01\n\t/\xC3\xBC\xF0\x9F\x98\x80");
    records[0].values[tkserver::K_NAME] = odd;
    // PostgreSQL holds UTF-8 only; an SQLite file may hold any bytes.
    const bool anyBytes = GetParam() == "sqlite";
    if (anyBytes) records[1].values[tkserver::K_NAME] = std::string("x\xFFy\xC3");
    for (size_t i = 0; i < records.size(); ++i) {
        records[i].values[tkserver::K_SCORE] = 1000000000LL + static_cast<long long>(30 - i) * 1000000;
        records[i].values[tkserver::K_RANKING_VERSION] = 3LL;
        records[i].values[tkserver::K_NG_FLG] = 0LL;
        records[i].values[tkserver::K_PENALTY_LEVEL] = 0LL;
    }
    records[2].values[ENG_FLG] = 0LL;
    handle.store->Seed(records, NOW_MS);
    tkserver::RankingService service(*handle.store, {APP_KEY, CLIENT_KEY}, 30);
    service.SetClock([] { return NOW_MS; });

    // Asked by the owner of records[2].
    long long own1 = records[2].Int(tkserver::K_UUID1), own2 = records[2].Int(tkserver::K_UUID2);
    auto r = service.Handle(Signed("GET", CLASS_PATH,
                                   {{"where", RankWhere(0)}, {"order", "-score,-updateDate"}, {"limit", "10"},
                                    {"count", "1"}},
                                   "", own1, own2));
    ASSERT_EQ(r.status, 200) << r.body;
    json body = json::parse(r.body);  // throws on malformed JSON
    EXPECT_EQ(body["count"], 3);
    ASSERT_EQ(body["results"].size(), 3u);
    const json& first = body["results"][0];
    EXPECT_EQ(first["name"], odd);
    if (anyBytes) EXPECT_EQ(body["results"][1]["name"], std::string("x\xEF\xBF\xBDy\xEF\xBF\xBD"));
    for (int i = 0; i < 3; ++i) {
        const json& rec = body["results"][i];
        const tkserver::RankingRecord& seeded = records[static_cast<size_t>(i)];
        for (const tkserver::RankingKey& k : tkserver::RANKING_KEYS) {
            EXPECT_TRUE(rec.contains(k.name)) << k.name;
        }
        EXPECT_EQ(rec["score"], seeded.Int(tkserver::K_SCORE));
        EXPECT_EQ(rec["eng_flg"], seeded.Int(ENG_FLG) != 0);
        EXPECT_EQ(rec["ng_flg"], false);
        EXPECT_EQ(rec["createDate"], tkserver::FormatStampMs(seeded.createMs));
        EXPECT_EQ(rec["updateDate"], tkserver::FormatStampMs(seeded.updateMs));
        if (i < 2) {
            EXPECT_EQ(rec.size(), tkserver::RANKING_KEYS.size() + 2);
            EXPECT_FALSE(rec.contains("objectId"));
            EXPECT_EQ(rec["uuid1"], seeded.publicId);
            EXPECT_EQ(rec["uuid2"], 0);
        } else {
            EXPECT_EQ(rec.size(), tkserver::RANKING_KEYS.size() + 3);
            EXPECT_EQ(rec["objectId"], seeded.objectId);
            EXPECT_EQ(rec["uuid1"], own1);
            EXPECT_EQ(rec["uuid2"], own2);
        }
    }
    // The same answer as the library writes it, byte for byte, once parsed and dumped again.
    EXPECT_EQ(body.dump(-1, ' ', false, json::error_handler_t::replace), r.body);
}

INSTANTIATE_TEST_SUITE_P(Stores, ListJson, ::testing::Values("sqlite", "postgresql"));

}  // namespace
