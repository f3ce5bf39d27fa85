// SPDX-License-Identifier: MIT
#pragma once
// The ranking client against a store of a test's choice: the SQLite store
// of the data folder, or the server protocol answered by an in-memory fake
// behind the real HTTP worker. A fresh save folder for each test.
#include "engine/DataFolder.h"
#include "engine/HttpClient.h"
#include "engine/MainThreadQueue.h"
#include "save/Global.h"
#include "services/HttpRankingBackend.h"
#include "services/LocalRankingBackend.h"
#include "services/MyNCMBManager.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

namespace rankingtest {

using nlohmann::json;

// Answers the ranking protocol from memory; runs on the HTTP worker.
class FakeRankingServer {
public:
    // Handle holds this for its whole run on the worker thread. Code on the test's thread takes it
    // before touching the maps below, as SetKeys and Delete do.
    std::mutex mutex;
    std::map<std::string, json> objects; // by objectId
    // The number of the last POST or PUT on each object, drawn from seq. It does the work of an
    // update date: of two equal scores the higher number was written later.
    std::map<std::string, long> updateSeq;
    long seq = 0;
    // Counts up only, so the id of a deleted object is not handed out again; the first object is
    // "obj1".
    int nextId = 1;
    // Any status but 0 answers every request with it.
    std::atomic<int> failStatus{0};
    // Requests in order of arrival, including those that failStatus turns away.
    std::vector<engine::HttpRequest> seen;

    // Undoes percent encoding: "%24lte" becomes "$lte". A '%' with fewer than two characters after
    // it is copied as it is, and so is a '+', which does not turn into a space.
    static std::string Decode(const std::string& s) {
        std::string out;
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '%' && i + 2 < s.size()) {
                out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
                // Together with the loop's own step this passes the '%' and both digits.
                i += 2;
            } else {
                out += s[i];
            }
        }
        return out;
    }
    // An object matches when it meets all the conditions, so an empty `where` matches everything
    // and a key the object lacks matches nothing. A condition that is itself an object is a range,
    // of which only $lte and $gte are looked at: {"score":{"$gte":500}} turns away a score of 400.
    // Other conditions need equality.
    static bool Matches(const json& o, const json& where) {
        for (const auto& [key, cond] : where.items()) {
            auto it = o.find(key);
            if (it == o.end()) return false;
            if (cond.is_object()) {
                if (cond.contains("$lte") && !(*it <= cond["$lte"])) return false;
                if (cond.contains("$gte") && !(*it >= cond["$gte"])) return false;
            } else if (*it != cond) {
                return false;
            }
        }
        return true;
    }

    // The method picks the action: POST creates, PUT changes, and whatever else comes is handled
    // as a search. The URL must contain "/1/classes/", or substr throws.
    engine::HttpResponse Handle(const engine::HttpRequest& r) {
        std::lock_guard<std::mutex> lock(mutex);
        seen.push_back(r);
        // Comes after the request is noted but before it is read, so a refused request shows up in
        // `seen` and changes no object.
        if (failStatus != 0) return {failStatus, R"({"code":500,"error":"down"})", ""};
        std::string rest = r.url.substr(r.url.find("/1/classes/"));
        std::string path = rest.substr(0, rest.find('?'));
        std::map<std::string, std::string> query;
        if (rest.find('?') != std::string::npos) {
            std::string q = rest.substr(rest.find('?') + 1);
            size_t at = 0;
            // The bound includes q.size() so that a trailing '&' just yields one last empty pair,
            // which has no '=' and is dropped. The loop normally leaves by the break after the
            // last pair.
            while (at <= q.size()) {
                size_t amp = q.find('&', at);
                std::string pair = q.substr(at, amp == std::string::npos ? std::string::npos : amp - at);
                size_t eq = pair.find('=');
                // Splitting comes before decoding: the JSON in `where` may hold an encoded '&' or
                // '=', which would cut the value apart if it were decoded first.
                if (eq != std::string::npos) query[Decode(pair.substr(0, eq))] = Decode(pair.substr(eq + 1));
                if (amp == std::string::npos) break;
                at = amp + 1;
            }
        }
        if (r.method == "POST") {
            json body = json::parse(r.body);
            std::string id = "obj";
            id += std::to_string(nextId++);
            // The body is stored without its id; the id is the map's key and joins the object only
            // in search results.
            objects[id] = body;
            updateSeq[id] = ++seq;
            return {201, json{{"objectId", id}, {"createDate", "2026-12-26T00:00:00Z"}}.dump(), ""};
        }
        if (r.method == "PUT") {
            std::string id = path.substr(path.rfind('/') + 1);
            if (!objects.count(id)) return {404, R"({"code":404,"error":"no object"})", ""};
            const json keys = json::parse(r.body);
            // A merge: keys absent from the body keep their values, while a named key is replaced
            // whole, even if its value is an object.
            for (const auto& [k, v] : keys.items()) objects[id][k] = v;
            updateSeq[id] = ++seq;
            return {200, R"({"updateDate":"2026-12-26T00:00:00Z"})", ""};
        }
        // A search must bring a `where`, if only "{}": a missing one reads as an empty string, on
        // which json::parse throws.
        json where = json::parse(query["where"]);
        std::vector<std::string> ids;
        for (const auto& [id, o] : objects)
            if (Matches(o, where)) ids.push_back(id);
        // Highest score first, then the latest write. Scores 500 (write 3), 500 (write 7) and 900
        // come out as 900, write 7, write 3. The order is fixed here; the query's own order
        // parameter is not read.
        std::sort(ids.begin(), ids.end(), [&](const std::string& a, const std::string& b) {
            int sa = objects[a].value("score", 0), sb = objects[b].value("score", 0);
            return sa != sb ? sa > sb : updateSeq[a] > updateSeq[b];
        });
        json out;
        // Counts the matches before skip and limit: with 25 matches and limit=10 the count is 25
        // beside 10 results.
        out["count"] = ids.size();
        json results = json::array();
        // A skip at or past the number of matches gives an empty list, not an error.
        size_t skip = query.count("skip") ? std::stoul(query["skip"]) : 0;
        size_t limit = query.count("limit") ? std::stoul(query["limit"]) : 100;
        for (size_t i = skip; i < ids.size() && results.size() < limit; ++i) {
            // A copy, so adding the objectId leaves the stored object as it was.
            json o = objects[ids[i]];
            o["objectId"] = ids[i];
            results.push_back(o);
        }
        out["results"] = results;
        return {200, out.dump(), ""};
    }
};

enum class Store { Local, Http };

// The HTTP transport set up in UseStore keeps a pointer to this fixture and calls its server from
// the worker thread, so the backend must not outlive the fixture.
struct RankingClient : ::testing::TestWithParam<Store> {
    std::filesystem::path dataDir;
    FakeRankingServer server;
    // Null under the local store; Settle tests it to know whether there is a worker to wait for.
    engine::WorkerHttpClient* worker = nullptr; // owned by the HTTP backend
    // Null under the HTTP store; SetKeys and Delete choose their way into the store by it.
    LocalRankingBackend* local = nullptr;       // owned by the client

    // The folder must be set before UseStore, which builds the SQLite path from it. The process id
    // in the name keeps test processes running side by side out of each other's saves.
    void SetUp() override {
        dataDir = std::filesystem::temp_directory_path() / ("tocklark_ranking_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataDir);
        engine::DataFolder::SetPath(dataDir.string());
        Global::ResetInstance();
        MyNCMBManager::ResetInstance();
        engine::MainThreadQueue::Main().Clear();
        UseStore(GetParam());
    }
    void TearDown() override {
        MyNCMBManager::ResetInstance();
        engine::MainThreadQueue::Main().Clear();
        Global::ResetInstance();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
    void UseStore(Store store) {
        if (store == Store::Local) {
            auto b = std::make_unique<LocalRankingBackend>(engine::DataFolder::FullPath("ranking_store.sqlite"),
                                                           engine::MainThreadQueue::Main());
            // Taken before the move, which leaves `b` null.
            local = b.get();
            Client().SetBackend(std::move(b));
        } else {
            auto http = std::make_unique<engine::WorkerHttpClient>(
                [this](const engine::HttpRequest& r, const engine::HttpGiveUp&) { return server.Handle(r); }, engine::MainThreadQueue::Main());
            worker = http.get();
            RankingSettings settings;
            // Nothing connects here: the transport above answers from memory and the address is
            // only the front of each request's URL.
            settings.serverUrl = "http://127.0.0.1:1";
            settings.appKey = "app-key";
            settings.clientKey = "client-key";
            Client().SetBackend(std::make_unique<HttpRankingBackend>(settings, std::move(http)));
        }
    }
    static MyNCMBManager& Client() { return MyNCMBManager::Instance(); }
    static SystemSaveData& System() { return Global::Instance().GetSystemSD(); }

    // Lets every answer arrive and be handled, as frames would.
    void Settle() {
        // One round is often not enough, since handling an answer may send the next request, as an
        // upload does after its identity check. The rounds end once nothing was delivered and,
        // with a worker, nothing is pending; the bound keeps an endless chain of requests from
        // hanging the test.
        for (int i = 0; i < 50; ++i) {
            if (worker) worker->WaitIdle();
            if (engine::MainThreadQueue::Main().Deliver() == 0 && (!worker || engine::MainThreadQueue::Main().Pending() == 0))
                return;
        }
    }
    // Another installation's record, saved straight into the store.
    void Seed(int uuid1, int score, json extra = json::object()) {
        // `extra` is applied last, so it can replace any of these defaults as well as add keys.
        // Seed(5, 100) stores the name "P5". The identity given to Save stays {uuid1, 7} whatever
        // `extra` says.
        json o = {{"uuid1", uuid1},        {"uuid2", 7},   {"ng_flg", false}, {"penalty_level", 0},
                  {"ranking_version", 3}, {"score", score}};
        std::string name = "P";
        name += std::to_string(uuid1);
        o["name"] = name;
        for (const auto& [k, v] : extra.items()) o[k] = v;
        bool saved = false;
        // The callback writes to a local variable, so Settle has to run it before Seed returns.
        // `saved` also stays false if no answer comes at all.
        Client().GetBackend()->Save(MyNCMBManager::RANKING_DATA_CLASS, o, {uuid1, 7},
                                    [&](bool ok, const json&) { saved = ok; });
        Settle();
        ASSERT_TRUE(saved);
    }
    // Every stored object (through the store itself).
    std::vector<json> All() {
        RankingQuery q;
        q.className = MyNCMBManager::RANKING_DATA_CLASS;
        q.order = "-score,-updateDate";
        // Set well above the fake server's default of 100, so that larger stores are not cut.
        q.limit = 1000;
        std::vector<json> out;
        Client().GetBackend()->Find(q, {}, [&](bool, const std::vector<json>& objects) { out = objects; });
        Settle();
        return out;
    }
    // Both halves of the identity must agree with the save as it is now. The result is a list so
    // that a test can tell no record, one record and duplicates apart.
    std::vector<json> Mine() {
        std::vector<json> out;
        for (const json& o : All())
            if (o.value("uuid1", 0) == System().mNcmbUuid1 && o.value("uuid2", 0) == System().mNcmbUuid2)
                out.push_back(o);
        return out;
    }
    // Operator actions on the store.
    void SetKeys(const std::string& id, const json& keys) {
        if (local) {
            ASSERT_TRUE(local->SetKeys(id, keys));
        } else {
            // Goes past Handle, so updateSeq stays put and the object keeps its place among equal
            // scores.
            std::lock_guard<std::mutex> lock(server.mutex);
            for (const auto& [k, v] : keys.items()) server.objects[id][k] = v;
        }
    }
    void Delete(const std::string& id) {
        if (local) {
            ASSERT_TRUE(local->DeleteObject(id));
        } else {
            std::lock_guard<std::mutex> lock(server.mutex);
            server.objects.erase(id);
        }
    }
    // Returns after the answers, and the requests they led to, have been handled, so a test can
    // check the outcome on the next line.
    void Upload(int score) {
        Client().UploadMyRankData(score);
        Settle();
    }
    void Download() {
        Client().DownloadRankData();
        Settle();
    }
};

} // namespace rankingtest
