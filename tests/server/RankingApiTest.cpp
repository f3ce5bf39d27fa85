// SPDX-License-Identifier: MIT
// The ranking's protocol on each store: the client's flows, and every kind
// of bad request refused with a 4xx and nothing changed.
#include "ServerTestSupport.h"

namespace {

using namespace tktest;
using tkserver::ApiResponse;

// The two installations differ in both halves, so a test can mix A1 with B2 to form a pair that
// belongs to neither.
constexpr long long A1 = 1500000001, A2 = 1100000001;  // installation A
constexpr long long B1 = 1600000002, B2 = 1200000002;  // installation B

// Calls the service directly, without sockets, on a store chosen by the parameter. Each test gets
// a new handle and service, and requests go through Send so that they pass the same checks a
// client's would.
class RankingApi : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        mHandle = std::make_unique<StoreHandle>(GetParam());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a store
        // that did not open.
        ASSERT_TRUE(mHandle->Error().empty()) << mHandle->Error();
        mService = std::make_unique<tkserver::RankingService>(*mHandle->store,
                                                              tkserver::ServiceKeys{APP_KEY, CLIENT_KEY}, 30);
        // Reads mNow at each call, so a test moves the service's time by changing the field and
        // never has to wait.
        mService->SetClock([this] { return mNow; });
    }

    ApiResponse Send(const tkserver::ApiRequest& r) { return mService->Handle(r); }

    // Signs with 0 as the first half of the installation, as a client does before it has a record;
    // the second half must match the body's uuid2. A failed create is only recorded, and a reply
    // without an objectId yields an empty string.
    std::string CreateOk(const std::string& name, long long u1, long long u2, long long stars, long long col) {
        ApiResponse res = Send(Signed("POST", CLASS_PATH, {}, CreateBody(name, u1, u2, stars, col).dump(), 0, u2));
        EXPECT_EQ(res.status, 201) << res.body;
        return json::parse(res.body).value("objectId", "");
    }

    // u1 and u2 say who is asking, not what is looked for. The same query can therefore give
    // different answers to A and to B.
    json Find(const std::vector<std::pair<std::string, std::string>>& query, long long u1, long long u2) {
        ApiResponse res = Send(Signed("GET", CLASS_PATH, query, "", u1, u2));
        EXPECT_EQ(res.status, 200) << res.body;
        return json::parse(res.body);
    }

    // Everything the store holds, to show that a refused request changed nothing.
    std::string Snapshot() {
        tkserver::RankingQuery all;
        all.limit = 1000000;
        json out = json::array();
        for (const auto& r : mHandle->store->Find(all)) {
            json row = {r.objectId, r.publicId, r.createMs, r.updateMs};
            for (const auto& v : r.values) {
                // A value is either an integer or a string; std::get throws if it is neither.
                if (const long long* i = std::get_if<long long>(&v)) {
                    row.push_back(*i);
                } else {
                    row.push_back(std::get<std::string>(v));
                }
            }
            out.push_back(row);
        }
        tkserver::RankingQuery visible;
        visible.where = {{tkserver::K_NG_FLG, tkserver::RankingCondition::Op::Eq, 0LL},
                         {tkserver::K_RANKING_VERSION, tkserver::RankingCondition::Op::Eq, 3LL}};
        // Asks for the total separately from the records, so a refused request that disturbed only
        // the counting would be noticed too.
        out.push_back(mHandle->store->Count(visible));
        return out.dump();
    }

    // Declared before mService so that it is destroyed after it: the service is built on this
    // handle's store.
    std::unique_ptr<StoreHandle> mHandle;
    std::unique_ptr<tkserver::RankingService> mService;
    long long mNow = NOW_MS;
};

TEST_P(RankingApi, CreateFindAndUpdateOwnRecordWhileOthersSeeOnlyItsPublicId) {
    std::string objectA = CreateOk("Alice", A1, A2, 120, 300);
    CreateOk("Bob", B1, B2, 90, 50);

    // A new installation's collision check: a count on the candidate pair.
    json none = Find({{"where", json{{"uuid1", 1700000000}, {"uuid2", A2}}.dump()}, {"count", "1"}, {"limit", "0"}},
                     0, A2);
    // With a limit of 0 the reply carries the count and no records.
    EXPECT_EQ(none["count"], 0);
    EXPECT_TRUE(none["results"].empty());

    // A known installation finds its record by its pair, with its real pair.
    json own = Find({{"where", json{{"uuid1", A1}, {"uuid2", A2}}.dump()}}, A1, A2);
    // Asserted because the next lines index the first result.
    ASSERT_EQ(own["results"].size(), 1u);
    EXPECT_EQ(own["results"][0]["objectId"], objectA);
    EXPECT_EQ(own["results"][0]["uuid1"], A1);
    EXPECT_EQ(own["results"][0]["penalty_level"], 0);
    EXPECT_EQ(own["results"][0]["ng_flg"], false);
    EXPECT_EQ(own["results"][0]["createDate"], "2026-12-26T03:04:05.000Z");

    // 60,000 ms is one minute, so the update stamp reads 03:05:05 where the creation stamp read
    // 03:04:05.
    mNow += 60000;
    json newer = UploadBody("Alice", 150, 400);
    ApiResponse put = Send(Signed("PUT", CLASS_PATH + "/" + objectA, {}, newer.dump(), A1, A2));
    ASSERT_EQ(put.status, 200) << put.body;
    EXPECT_EQ(json::parse(put.body)["updateDate"], "2026-12-26T03:05:05.000Z");

    json list = Find({{"where", RankWhere(0)}, {"order", "-score,-updateDate"}, {"limit", "10"}}, A1, A2);
    ASSERT_EQ(list["results"].size(), 2u);
    const json& first = list["results"][0];
    const json& second = list["results"][1];
    EXPECT_EQ(first["name"], "Alice");
    // The score comes from the body that was uploaded, which shows that the update replaced the
    // first one.
    EXPECT_EQ(first["score"], newer["score"]);
    EXPECT_EQ(first["uuid1"], A1);  // the requester's own record keeps its pair
    EXPECT_EQ(first["uuid2"], A2);
    EXPECT_EQ(second["name"], "Bob");
    EXPECT_NE(second["uuid1"], B1);  // another's never leaves the server
    EXPECT_GT(second["uuid1"].get<long long>(), 0);
    EXPECT_LT(second["uuid1"].get<long long>(), 1000000000LL);
    EXPECT_EQ(second["uuid2"], 0);
    // An update addresses a record by its objectId, so a list does not give out the id of
    // another's record.
    EXPECT_FALSE(second.contains("objectId"));

    // Seen by B, the roles swap.
    json seenByB = Find({{"where", RankWhere(0)}, {"order", "-score,-updateDate"}, {"limit", "10"}}, B1, B2);
    // Alice still leads by score, so index 0 is now the stranger to B and index 1 is B's own
    // record.
    EXPECT_NE(seenByB["results"][0]["uuid1"], A1);
    EXPECT_EQ(seenByB["results"][1]["uuid1"], B1);
}

// Stars fall as k rises, so the scores vector is already in ranking order and the position in it
// is the rank minus one.
TEST_P(RankingApi, TopTenMyRankAndTheThirtyAroundFollowTheRankingOrder) {
    // 45 players with distinct scores: player k has stars 100 - k.
    std::vector<long long> scores;
    for (int k = 0; k < 45; ++k) {
        // Player k has the pair 1000000100 + k and 1000000500 + k, so the requester 1000000104 and
        // 1000000504 used below is player 4.
        CreateOk(std::string(1, 'p').append(std::to_string(k)), 1000000100LL + k, 1000000500LL + k, 100 - k, 7);
        // Takes the score from UploadBody with the same stars and second figure as the create. The
        // name differs, so this relies on the score not depending on the name.
        scores.push_back(UploadBody("x", 100 - k, 7)["score"].get<long long>());
    }
    json top = Find({{"where", RankWhere(0)}, {"order", "-score,-updateDate"}, {"limit", "10"}}, 1000000104, 1000000504);
    ASSERT_EQ(top["results"].size(), 10u);
    for (int k = 0; k < 10; ++k) EXPECT_EQ(top["results"][k]["score"], scores[k]) << k;

    // My rank: player 4 (rank 5) counts the scores at least its own.
    json rank = Find({{"where", RankWhere(0, scores[4])}, {"count", "1"}, {"limit", "0"}}, 1000000104, 1000000504);
    EXPECT_EQ(rank["count"], 5);

    // Rank 5 lists ranks 11 to 40: skip 10, 30 records.
    json around = Find({{"where", RankWhere(0)}, {"order", "-score,-updateDate"}, {"skip", "10"}, {"limit", "30"}},
                       1000000104, 1000000504);
    // Skipping 10 of 45 leaves 35, enough to fill the page; it covers scores[10] to scores[39].
    ASSERT_EQ(around["results"].size(), 30u);
    for (int k = 0; k < 30; ++k) EXPECT_EQ(around["results"][k]["score"], scores[10 + k]) << k;

    // Past the end: an empty list, not an error.
    json past = Find({{"where", RankWhere(0)}, {"order", "-score,-updateDate"}, {"skip", "45"}, {"limit", "30"}},
                     1000000104, 1000000504);
    EXPECT_TRUE(past["results"].empty());
}

TEST_P(RankingApi, OperatorsHidePenalizeAndDelete) {
    std::string objectA = CreateOk("Alice", A1, A2, 200, 0);
    std::string objectB = CreateOk("Bob", B1, B2, 100, 0);
    auto& store = *mHandle->store;

    // Operator actions go straight to the store, since the protocol refuses a client that tries to
    // set these fields.
    ASSERT_TRUE(store.SetPenaltyLevel(objectA, 2));
    // A penalty-0 player no longer sees A; A (level 2) still sees everyone.
    json seenByB = Find({{"where", RankWhere(0)}, {"order", "-score"}, {"count", "1"}}, B1, B2);
    EXPECT_EQ(seenByB["count"], 1);
    ASSERT_EQ(seenByB["results"].size(), 1u);
    EXPECT_EQ(seenByB["results"][0]["name"], "Bob");
    json own = Find({{"where", json{{"uuid1", A1}, {"uuid2", A2}}.dump()}}, A1, A2);
    EXPECT_EQ(own["results"][0]["penalty_level"], 2);  // the client copies it back
    // The limit of 2 admits A at level 2 and Bob at level 0.
    EXPECT_EQ(Find({{"where", RankWhere(2)}, {"count", "1"}, {"limit", "0"}}, A1, A2)["count"], 2);

    // A hidden record leaves the lists and takes no more updates.
    ASSERT_TRUE(store.SetHidden(objectB, true));
    // A limit of 5 would admit both penalties, so Bob is missing because he is hidden and the 1
    // left is A.
    EXPECT_EQ(Find({{"where", RankWhere(5)}, {"count", "1"}, {"limit", "0"}}, A1, A2)["count"], 1);
    std::string before = Snapshot();
    // Signed with Bob's own pair, so the 403 comes from the record being hidden and not from
    // ownership.
    ApiResponse put = Send(Signed("PUT", CLASS_PATH + "/" + objectB, {}, UploadBody("Bob", 300, 0).dump(), B1, B2));
    EXPECT_EQ(put.status, 403);
    EXPECT_EQ(Snapshot(), before);

    // A deleted record is gone for its owner, who may then create afresh.
    ASSERT_TRUE(store.Delete(objectA));
    EXPECT_TRUE(Find({{"where", json{{"uuid1", A1}, {"uuid2", A2}}.dump()}}, A1, A2)["results"].empty());
    // Deleting twice is harmless, and the second call reports that nothing was there.
    EXPECT_FALSE(store.Delete(objectA));
    std::string again = CreateOk("Alice", 1500000099, A2, 200, 0);
    EXPECT_NE(again, objectA);
    // The first Alice is deleted and Bob is still hidden, so only the new record counts.
    EXPECT_EQ(Find({{"where", RankWhere(5)}, {"count", "1"}, {"limit", "0"}}, 1500000099, A2)["count"], 1);
}

TEST_P(RankingApi, AHiddenRecordLeavesEveryListAndCountWhateverTheQueryAsks) {
    std::string objectA = CreateOk("Alice", A1, A2, 200, 0);
    CreateOk("Bob", B1, B2, 100, 0);
    ASSERT_TRUE(mHandle->store->SetHidden(objectA, true));
    // Queries that do not ask for visible records, or ask for hidden ones.
    const std::vector<std::vector<std::pair<std::string, std::string>>> queries = {
        {{"count", "1"}},
        {{"where", "{}"}, {"order", "-score"}, {"count", "1"}},
        {{"where", json{{"ranking_version", 3}}.dump()}, {"order", "-score,-updateDate"}, {"count", "1"}},
        {{"where", json{{"ng_flg", true}}.dump()}, {"count", "1"}},
        {{"where", json{{"ng_flg", true}, {"ranking_version", 3}}.dump()}, {"count", "1"}},
        {{"where", json{{"score", {{"$gte", 0}}}}.dump()}, {"count", "1"}},
        {{"where", json{{"name", "Alice"}}.dump()}, {"count", "1"}},
        {{"where", RankWhere(5)}, {"order", "-score"}, {"skip", "0"}, {"count", "1"}},
    };
    for (const auto& q : queries) {
        json seen = Find(q, B1, B2);
        for (const json& r : seen["results"]) EXPECT_NE(r.value("name", ""), "Alice") << q[0].second;
        EXPECT_LE(seen["count"].get<long long>(), 1) << q[0].second;
        EXPECT_EQ(seen["results"].size(), seen["count"].get<size_t>() == 0 ? 0u : seen["results"].size());
    }
    // Others asking after the hidden record's pair: nothing, and it counts as a guess.
    EXPECT_TRUE(Find({{"where", json{{"uuid1", A1}, {"uuid2", A2}}.dump()}}, B1, B2)["results"].empty());
    // Its own installation still finds it, so it never makes a second one.
    json own = Find({{"where", json{{"uuid1", A1}, {"uuid2", A2}}.dump()}}, A1, A2);
    ASSERT_EQ(own["results"].size(), 1u);
    EXPECT_EQ(own["results"][0]["ng_flg"], true);
    // The operators still see it.
    tkserver::RankingQuery all;
    EXPECT_EQ(mHandle->store->Find(all).size(), 2u);
}

TEST_P(RankingApi, PlainNamesAreStoredExactlyAsSent) {
    // Characters that mean something to SQL but are plain text here are bound, never spliced.
    const std::vector<std::string> names = {"50% _off", "a OR 1=1", "勇者ああああ", "ＡＢＣ１２３", "", "x=1 -y",
                                            "Tom's", "\"Q\" <b>;", "{a}\\[b]`c`", "x'); DROP--", "/*hi*/", "1234567890123456"};
    long long u1 = 1800000000;
    for (const std::string& name : names) CreateOk(name, ++u1, A2, 10, 1);
    json list = Find({{"where", RankWhere(0)}, {"limit", "100"}}, A1, A2);
    ASSERT_EQ(list["results"].size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(list["results"][i]["name"], names[i]);
    json byName = Find({{"where", json{{"name", "50% _off"}}.dump()}, {"count", "1"}}, A1, A2);
    EXPECT_EQ(byName["count"], 1);
    json quoted = Find({{"where", json{{"name", "Tom's"}}.dump()}, {"count", "1"}}, A1, A2);
    EXPECT_EQ(quoted["count"], 1);
}

TEST_P(RankingApi, NamesWithControlOrInvisibleCharactersOrOverSixteenAreRefused) {
    const std::vector<std::string> names = {"12345678901234567", "tab\there", "bell\x07", "zero\u200bwidth",
                                            "rtl\u202eoverride", "bom\ufeff", "line\u2028sep"};
    long long u1 = 1810000000;
    const std::string before = Snapshot();
    for (const std::string& name : names) {
        json body = CreateBody("x", ++u1, A2, 10, 1);
        body["name"] = name;
        ApiResponse r = Send(Signed("POST", CLASS_PATH, {}, body.dump(-1, ' ', false, json::error_handler_t::replace), 0, A2));
        EXPECT_EQ(r.status, 400) << name;
    }
    EXPECT_EQ(Snapshot(), before);
}

// One bad request and the status it must get; what names the case in failure messages.
struct Refusal {
    const char* what;
    int status;
    // A function and not a ready request, because objectId is known only once the test has created
    // Alice, and it differs from store to store.
    std::function<tkserver::ApiRequest(const std::string& objectA)> request;
};

// Signed as A unless told otherwise. Passing another pair keeps the signature good and changes
// only who is asking.
tkserver::ApiRequest PutA(const std::string& objectA, const json& body, long long u1 = A1, long long u2 = A2) {
    return Signed("PUT", CLASS_PATH + "/" + objectA, {}, body.dump(), u1, u2);
}
// The default u2 is the uuid2 in NewC, so a body made from it is refused for its own fault and not
// for a mismatch with the installation.
tkserver::ApiRequest PostBody(const std::string& body, long long u2 = 1300000003) {
    return Signed("POST", CLASS_PATH, {}, body, 0, u2);
}
// A valid create for a pair that neither Alice nor Bob uses; cases spoil one part of it.
json NewC() { return CreateBody("Carol", 1700000003, 1300000003, 50, 50); }
// Takes the body by value, so the change touches a copy and can be written inline.
template <typename F>
json With(json j, F change) {
    change(j);
    return j;
}
// Goes through Signed, so even a bad query has a matching signature and gets as far as the query
// checks.
tkserver::ApiRequest GetQ(const std::vector<std::pair<std::string, std::string>>& q) {
    return Signed("GET", CLASS_PATH, q, "", A1, A2);
}

const std::vector<Refusal>& Refusals() {
    static const std::vector<Refusal> cases = {
        // Bodies that are not an upload.
        {"malformed JSON", 400, [](auto&) { return PostBody("{\"name\": \"x\","); }},
        {"not an object", 400, [](auto&) { return PostBody("[1, 2, 3]"); }},
        {"empty body", 400, [](auto&) { return PostBody(""); }},
        {"deep nesting", 400, [](auto&) { return PostBody(std::string(5000, '[') + std::string(5000, ']')); }},
        {"score as text", 400, [](auto&) { return PostBody(With(NewC(), [](json& j) { j["score"] = "1050000005"; }).dump()); }},
        {"flag as number", 400, [](auto&) { return PostBody(With(NewC(), [](json& j) { j["eng_flg"] = 1; }).dump()); }},
        {"name as number", 400, [](auto&) { return PostBody(With(NewC(), [](json& j) { j["name"] = 7; }).dump()); }},
        {"fractional int", 400, [](auto&) { return PostBody(With(NewC(), [](json& j) { j["kill_num"] = 1.5; }).dump()); }},
        {"int beyond 32 bits", 400, [](auto&) { return PostBody(With(NewC(), [](json& j) { j["kill_num"] = 3000000000LL; }).dump()); }},
        {"negative counter", 400, [](auto&) { return PostBody(With(NewC(), [](json& j) { j["quest_num"] = -1; }).dump()); }},
        {"unknown key", 400, [](auto&) { return PostBody(With(NewC(), [](json& j) { j["admin"] = true; }).dump()); }},
        {"server stamp sent", 400, [](auto&) { return PostBody(With(NewC(), [](json& j) { j["updateDate"] = "2030-01-01T00:00:00.000Z"; }).dump()); }},
        {"missing key", 400, [](auto&) { return PostBody(With(NewC(), [](json& j) { j.erase("score"); }).dump()); }},
        {"bad date text", 400, [](auto&) { return PostBody(With(NewC(), [](json& j) { j["upd_date"] = "yesterday"; }).dump()); }},
        {"huge body", 413, [](auto&) { return PostBody(With(NewC(), [](json& j) { j["upd_date"] = std::string(20000, '1'); }).dump()); }},
        // The score must carry the check digit of the uploaded equipment.
        {"wrong check digit", 400, [](auto&) { return PostBody(With(NewC(), [](json& j) { j["score"] = j["score"].get<long long>() ^ 1; }).dump()); }},
        {"score out of form", 400, [](auto&) { return PostBody(With(NewC(), [](json& j) { j["score"] = 5; }).dump()); }},
        // Names: plain text, at most 16 characters.
        {"statement past sixteen characters in name", 400, [](auto&) { return PostBody(With(NewC(), [](json& j) { j["name"] = "x'); DROP TABLE ranking_records;--"; }).dump()); }},
        // Quotes, comments and markup are plain text (see PlainNamesAreStoredExactlyAsSent);
        // what no name may hold is refused.
        {"invisible in name", 400, [](auto&) { return PostBody(With(NewC(), [](json& j) { j["name"] = "a\u200bb"; }).dump()); }},
        {"line separator in name", 400, [](auto&) { return PostBody(With(NewC(), [](json& j) { j["name"] = "a\u2028b"; }).dump()); }},
        {"control in name", 400, [](auto&) { return PostBody(With(NewC(), [](json& j) { j["name"] = "a\x01" "b"; }).dump()); }},
        {"direction override", 400, [](auto&) { return PostBody(With(NewC(), [](json& j) { j["name"] = "ab\u202Ecd"; }).dump()); }},
        {"17 characters", 400, [](auto&) { return PostBody(With(NewC(), [](json& j) { j["name"] = "あいうえおかきくけこさしすせそたち"; }).dump()); }},
        // Operator fields and the pair.
        {"create hidden=false only", 403, [](auto&) { return PostBody(With(NewC(), [](json& j) { j["ng_flg"] = true; }).dump()); }},
        {"create with a penalty", 403, [](auto&) { return PostBody(With(NewC(), [](json& j) { j["penalty_level"] = -5; }).dump()); }},
        {"update the penalty", 403, [](auto& a) { return PutA(a, With(UploadBody("Alice", 1, 1), [](json& j) { j["penalty_level"] = 0 - 1; })); }},
        {"unhide by update", 403, [](auto& a) { return PutA(a, With(UploadBody("Alice", 1, 1), [](json& j) { j["ng_flg"] = true; })); }},
        {"change the pair", 403, [](auto& a) { return PutA(a, With(UploadBody("Alice", 1, 1), [](json& j) { j["uuid1"] = B1; })); }},
        {"create for another uuid2", 403, [](auto&) { return PostBody(NewC().dump(), B2); }},
        {"taken pair", 409, [](auto&) { return PostBody(CreateBody("Copy", A1, A2, 999, 99999).dump(), A2); }},
        // Another installation's record.
        {"update with another's pair", 403, [](auto& a) { return PutA(a, UploadBody("Mallory", 999, 99999), B1, B2); }},
        {"update with a half pair", 403, [](auto& a) { return PutA(a, UploadBody("Mallory", 999, 99999), A1, B2); }},
        {"update unknown object", 404, [](auto&) { return PutA("NoSuchObject0000", UploadBody("Alice", 1, 1)); }},
        {"delete method", 405, [](auto& a) { return Signed("DELETE", CLASS_PATH + "/" + a, {}, "", A1, A2); }},
        {"other class", 404, [](auto&) { return Signed("POST", "/1/classes/Other", {}, NewC().dump(), 0, 1300000003); }},
        // Queries.
        {"where not JSON", 400, [](auto&) { return GetQ({{"where", "{ng_flg: false"}}); }},
        {"where wrong type", 400, [](auto&) { return GetQ({{"where", R"({"score": "high"})"}}); }},
        {"where unknown key", 400, [](auto&) { return GetQ({{"where", R"({"password": 1})"}}); }},
        {"where unknown operator", 400, [](auto&) { return GetQ({{"where", R"({"score": {"$ne": 1}})"}}); }},
        {"where list", 400, [](auto&) { return GetQ({{"where", R"({"score": {"$in": [1, 2, 3]}})"}}); }},
        {"where range on a pair", 400, [](auto&) { return GetQ({{"where", R"({"uuid1": {"$gte": 0}, "uuid2": 1})"}}); }},
        {"where half a pair", 400, [](auto&) { return GetQ({{"where", R"({"uuid1": 1500000001})"}}); }},
        {"too many conditions", 400, [](auto&) {
             json w;
             for (const char* k : {"score", "quest_num", "kill_num", "material_num", "coin_num_lower", "coin_num_upper",
                                   "version_code", "check_data_1", "check_data_2"})
                 w[k] = 1;
             return GetQ({{"where", w.dump()}});
         }},
        {"limit too large", 400, [](auto&) { return GetQ({{"limit", "1000"}}); }},
        {"negative skip", 400, [](auto&) { return GetQ({{"skip", "-1"}}); }},
        {"skip too large", 400, [](auto&) { return GetQ({{"skip", "99999999999"}}); }},
        {"unknown order", 400, [](auto&) { return GetQ({{"order", "name; DROP TABLE ranking_records"}}); }},
        {"unknown parameter", 400, [](auto&) { return GetQ({{"include", "uuid1"}}); }},
        {"repeated parameter", 400, [](auto&) { return GetQ({{"limit", "1"}, {"limit", "2"}}); }},
        // Keys, signatures and clocks.
        {"wrong application key", 401, [](auto&) {
             auto r = PostBody(NewC().dump());
             r.headers["x-tocklark-application-key"] = "guess";
             return r;
         }},
        {"wrong signature", 401, [](auto&) {
             auto r = PostBody(NewC().dump());
             r.headers["x-tocklark-signature"] = SignRequest("not-the-key", "POST", CLASS_PATH, "", "2026-12-26T03:04:05Z",
                                                                    r.headers["x-tocklark-installation"], BodySha256(r.body));
             return r;
         }},
        {"signature of another path", 401, [](auto& a) {
             auto r = PutA(a, UploadBody("Alice", 1, 1));
             r.path = CLASS_PATH + "/OtherObject";
             return r;
         }},
        {"query changed after signing", 401, [](auto&) {
             auto r = GetQ({{"limit", "1"}});
             r.rawQuery = "limit=2";
             return r;
         }},
        {"stale timestamp", 401, [](auto&) { return Signed("POST", CLASS_PATH, {}, NewC().dump(), 0, 1300000003, "2026-12-26T02:49:04Z"); }},
        {"future timestamp", 401, [](auto&) { return Signed("POST", CLASS_PATH, {}, NewC().dump(), 0, 1300000003, "2026-12-26T03:19:06Z"); }},
        {"local timestamp", 401, [](auto&) { return Signed("POST", CLASS_PATH, {}, NewC().dump(), 0, 1300000003, "2026-12-26 12:04:05"); }},
        {"no installation", 400, [](auto&) {
             auto r = PostBody(NewC().dump());
             r.headers.erase("x-tocklark-installation");
             r.headers["x-tocklark-signature"] = SignRequest(CLIENT_KEY, "POST", CLASS_PATH, "", "2026-12-26T03:04:05Z",
                                                             "", BodySha256(r.body));
             return r;
         }},
        // A captured request sent again with another body or for another pair.
        {"body changed after signing", 401, [](auto& a) {
             auto r = PutA(a, UploadBody("Alice", 1, 1));
             r.body = UploadBody("Alice", 999, 999).dump();
             r.headers.erase("x-tocklark-body-sha256");
             return r;
         }},
        {"body changed with its hash header", 401, [](auto& a) {
             auto r = PutA(a, UploadBody("Alice", 1, 1));
             r.body = UploadBody("Alice", 999, 999).dump();
             r.headers["x-tocklark-body-sha256"] = BodySha256(r.body);
             return r;
         }},
        {"body that does not match its hash header", 400, [](auto& a) {
             auto r = PutA(a, UploadBody("Alice", 1, 1));
             r.headers["x-tocklark-body-sha256"] = BodySha256("something else");
             return r;
         }},
        {"installation changed after signing", 401, [](auto&) {
             auto r = GetQ({{"where", json{{"uuid1", B1}, {"uuid2", B2}}.dump()}});
             r.headers["x-tocklark-installation"] = std::to_string(B1) + ":" + std::to_string(B2);
             return r;
         }},
    };
    return cases;
}

// Runs the whole table against one store holding two records. The clock stands still, so any
// difference between snapshots comes from a request.
TEST_P(RankingApi, EveryRefusedRequestLeavesTheStoreAsItWas) {
    std::string objectA = CreateOk("Alice", A1, A2, 120, 300);
    CreateOk("Bob", B1, B2, 90, 50);
    const std::string before = Snapshot();
    for (const Refusal& c : Refusals()) {
        ApiResponse res = Send(c.request(objectA));
        EXPECT_EQ(res.status, c.status) << c.what << ": " << res.body;
        // With exceptions off, a reply that is not JSON becomes a discarded value. It then fails
        // the check below under the case's name, and the loop goes on.
        json body = json::parse(res.body, nullptr, false);
        EXPECT_TRUE(body.is_object() && body.contains("code") && body.contains("error")) << c.what << ": " << res.body;
        // Compared after each case against the one first snapshot. Once a case changes the store
        // the later ones fail as well, so the first failure names the culprit.
        EXPECT_EQ(Snapshot(), before) << c.what;
    }
    // The same store still takes a good request afterwards.
    EXPECT_EQ(Send(PutA(objectA, UploadBody("Alice", 121, 300))).status, 200);
}

TEST_P(RankingApi, GuessingOthersPairsAndObjectsIsRationedPerAddressAndPair) {
    std::string objectA = CreateOk("Alice", A1, A2, 120, 300);
    int refused = 0, limited = 0;
    for (int i = 0; i < 40; ++i) {
        auto r = PutA(objectA, UploadBody("Mallory", 999, 99999), B1, B2);
        r.remoteAddr = "10.0.0.9";
        int status = Send(r).status;
        refused += status == 403;
        limited += status == 429;
    }
    EXPECT_EQ(refused, 30);
    EXPECT_EQ(limited, 10);
    // Pair lookups for others' pairs draw on the same allowance.
    auto probe = Signed("GET", CLASS_PATH, {{"where", json{{"uuid1", A1}, {"uuid2", A2}}.dump()}, {"count", "1"}}, "", B1, B2);
    probe.remoteAddr = "10.0.0.9";
    EXPECT_EQ(Send(probe).status, 429);
    // The same pair from another address is held back too; another pair from
    // another address is not.
    probe.remoteAddr = "10.0.0.10";
    EXPECT_EQ(Send(probe).status, 429);
    auto other = Signed("GET", CLASS_PATH, {{"where", json{{"uuid1", A1}, {"uuid2", A2}}.dump()}, {"count", "1"}}, "",
                        1800000008, 1400000008);
    other.remoteAddr = "10.0.0.10";
    EXPECT_EQ(Send(other).status, 200);
    // A valid create and an owner's own update are never refused, not even
    // from the address that spent its tries.
    auto ownUpdate = PutA(objectA, UploadBody("Alice", 130, 300));
    ownUpdate.remoteAddr = "10.0.0.9";
    EXPECT_EQ(Send(ownUpdate).status, 200);
    auto create = Signed("POST", CLASS_PATH, {}, CreateBody("Dave", 1900000009, 1500000009, 10, 10).dump(), 0, 1500000009);
    create.remoteAddr = "10.0.0.9";
    EXPECT_EQ(Send(create).status, 201);
    // A minute later the allowance is back.
    mNow += 61000;
    auto later = PutA(objectA, UploadBody("Mallory", 999, 99999), B1, B2);
    later.remoteAddr = "10.0.0.9";
    EXPECT_EQ(Send(later).status, 403);
}

TEST_P(RankingApi, AnOlderUploadNeverOverwritesANewerOneAndAReplayChangesNothing) {
    std::string objectA = CreateOk("Alice", A1, A2, 100, 0);
    auto upload = [&](long long stars, const std::string& stamp) {
        return Signed("PUT", CLASS_PATH + "/" + objectA, {}, UploadBody("Alice", stars, 0).dump(), A1, A2, stamp);
    };
    auto storedStars = [&] {
        json own = Find({{"where", json{{"uuid1", A1}, {"uuid2", A2}}.dump()}}, A1, A2);
        return (own["results"][0]["score"].get<long long>() - 1000000000LL) / 1000000;
    };
    // The newer upload lands first (a retry overtook the first try); the
    // older one, answered later, is refused and changes nothing.
    mNow += 20000;
    ASSERT_EQ(Send(upload(130, "2026-12-26T03:04:20Z")).status, 200);
    std::string before = Snapshot();
    ApiResponse old = Send(upload(120, "2026-12-26T03:04:10Z"));
    EXPECT_EQ(old.status, 409) << old.body;
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(storedStars(), 130);
    // The same request again, whole: it is answered as done and changes nothing,
    // not even the update date.
    mNow += 5000;
    ApiResponse again = Send(upload(130, "2026-12-26T03:04:20Z"));
    EXPECT_EQ(again.status, 200) << again.body;
    EXPECT_EQ(Snapshot(), before);
    // A later upload goes through.
    ASSERT_EQ(Send(upload(140, "2026-12-26T03:04:30Z")).status, 200);
    EXPECT_EQ(storedStars(), 140);
}

TEST(GuessLimiter, StaysBoundedAndCannotBeFlushedQuickly) {
    tkserver::GuessLimiter limiter(3, 1000);
    long long now = 1000000;
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(limiter.TryTake("10.0.0.1", "1:1", now));
    EXPECT_FALSE(limiter.TryTake("10.0.0.1", "1:2", now));
    // Far more addresses and pairs than the table holds, within the minute.
    for (int i = 0; i < 5000; ++i) limiter.TryTake("172.16." + std::to_string(i / 250) + "." + std::to_string(i % 250),
                                                   "9:" + std::to_string(i), now + 1);
    EXPECT_LE(limiter.Size(), 1000u);
    // The flood pushed the empty bucket out (least recently used) ...
    EXPECT_TRUE(limiter.HasTries("10.0.0.1", "1:3", now + 2));
    // ... but buckets used within the minute go only after the full ones:
    // a lone empty bucket among refilled ones stays.
    tkserver::GuessLimiter small(2, 4);
    small.TryTake("10.0.0.6", "6:6", now - 120000);  // refilled by now
    for (int i = 0; i < 2; ++i) small.TryTake("10.0.0.5", "5:5", now);
    small.TryTake("10.0.0.8", "8:8", now);  // needs room: the refilled buckets go, not the empty one
    EXPECT_FALSE(small.HasTries("10.0.0.5", "5:9", now + 1));
    // IPv6: one /64 counts as one address.
    tkserver::GuessLimiter v6(2, 100);
    EXPECT_TRUE(v6.TryTake("2001:db8:1:2::1", "1:1", now));
    EXPECT_TRUE(v6.TryTake("2001:db8:1:2:ffff::9", "1:2", now));
    EXPECT_FALSE(v6.TryTake("2001:0db8:0001:0002:1234:5678:9abc:def0", "1:3", now));
    EXPECT_TRUE(v6.TryTake("2001:db8:1:3::1", "1:4", now));
    EXPECT_EQ(tkserver::GuessLimiter::AddressKey("::ffff:10.1.2.3"), tkserver::GuessLimiter::AddressKey("10.1.2.3"));
}

// Both stores run the same tests, so any difference in their behaviour shows as a failure under
// one suffix only.
INSTANTIATE_TEST_SUITE_P(Stores, RankingApi, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

}  // namespace
