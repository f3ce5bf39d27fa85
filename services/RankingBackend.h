// SPDX-License-Identifier: MIT
#pragma once
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

// The object store that the online ranking keeps its records in: queries
// with equality and range conditions, descending orderings, a limit and a
// skip; find, count and save. Every result arrives later, on the main thread
// at the frame's delivery point, never inside the call that asked for it.
struct RankingQuery {
    std::string className;
    // {"key": value} for equality, {"key": {"$lte": v}} / {"key": {"$gte": v}}
    // for ranges.
    nlohmann::json where = nlohmann::json::object();
    // Keys, each with '-' for descending, joined by ','.
    std::string order;
    int limit = 100;
    int skip = 0;

    void Equal(const std::string& key, nlohmann::json value) { where[key] = std::move(value); }
    void LessOrEqual(const std::string& key, nlohmann::json value) { where[key]["$lte"] = std::move(value); }
    void GreaterOrEqual(const std::string& key, nlohmann::json value) { where[key]["$gte"] = std::move(value); }
};

// The requester's own identity pair, sent with every request.
struct RankingInstallation {
    int uuid1 = 0;
    int uuid2 = 0;
};

class RankingBackend {
public:
    // The key of a stored object's identifier within its keys.
    static constexpr const char* OBJECT_ID = "objectId";

    using FindDone = std::function<void(bool ok, const std::vector<nlohmann::json>& objects)>;
    using CountDone = std::function<void(bool ok, int count)>;
    // On success, the saved object (with its objectId).
    using SaveDone = std::function<void(bool ok, const nlohmann::json& object)>;

    virtual ~RankingBackend() = default;
    virtual void Find(const RankingQuery& query, const RankingInstallation& me, FindDone done) = 0;
    virtual void Count(const RankingQuery& query, const RankingInstallation& me, CountDone done) = 0;
    // Creates the object when it has no objectId, else updates its keys.
    virtual void Save(const std::string& className, const nlohmann::json& object, const RankingInstallation& me,
                      SaveDone done) = 0;
};
