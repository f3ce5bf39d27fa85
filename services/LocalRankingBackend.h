// SPDX-License-Identifier: MIT
#pragma once
#include "engine/CancelToken.h"
#include "services/RankingBackend.h"

#include <string>

struct sqlite3;
namespace engine {
class MainThreadQueue;
}

// The ranking store kept in one SQLite file of the data folder, for a game
// that has no shared server: the same operations, answered from the file,
// delivered through the main-thread queue like a server's answers. The file
// is opened (and made) by the first request, not when the game starts, so a
// player who never opens the ranking never spends disk space on it. A file
// that cannot be opened answers every request with an error (and is tried
// again at the next request).
class LocalRankingBackend : public RankingBackend {
public:
    LocalRankingBackend(const std::string& path, engine::MainThreadQueue& queue);
    ~LocalRankingBackend() override;
    LocalRankingBackend(const LocalRankingBackend&) = delete;
    LocalRankingBackend& operator=(const LocalRankingBackend&) = delete;

    // Whether the file is open: after a request, and only if it could be.
    bool IsOpen() const { return mDb != nullptr; }

    void Find(const RankingQuery& query, const RankingInstallation& me, FindDone done) override;
    void Count(const RankingQuery& query, const RankingInstallation& me, CountDone done) override;
    void Save(const std::string& className, const nlohmann::json& object, const RankingInstallation& me,
              SaveDone done) override;

    // Operator actions on the store (tests and tools): removes an object;
    // sets keys of an object as they are, operator fields included.
    bool DeleteObject(const std::string& objectId);
    bool SetKeys(const std::string& objectId, const nlohmann::json& keys);

private:
    // Opens the file and prepares its table unless that is done; false when
    // it cannot be.
    bool Open();
    bool RunFind(const RankingQuery& query, std::vector<nlohmann::json>& out);
    bool RunCount(const RankingQuery& query, int& out);
    bool RunSave(const std::string& className, const nlohmann::json& object, nlohmann::json& saved);
    bool LoadObject(const std::string& objectId, nlohmann::json& out);
    bool StoreObject(const std::string& className, const std::string& objectId, const nlohmann::json& body,
                     bool create);

    std::string mPath;
    sqlite3* mDb = nullptr;
    engine::MainThreadQueue& mQueue;
    // Cancelled when the store goes, so no answer reaches a gone store's
    // callers.
    engine::CancelToken mToken;
};
