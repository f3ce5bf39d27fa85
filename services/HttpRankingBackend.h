// SPDX-License-Identifier: MIT
#pragma once
#include "engine/CancelToken.h"
#include "engine/HttpClient.h"
#include "services/RankingBackend.h"
#include "services/RankingSettings.h"

#include <map>
#include <memory>

// The ranking store on a shared server, over HTTP and JSON:
//   POST /1/classes/{class}             -> 201 {"objectId", "createDate"}
//   PUT  /1/classes/{class}/{objectId}  -> 200 {"updateDate"}
//   GET  /1/classes/{class}?count=1&limit=N&order=..&skip=M&where=JSON
//                                       -> 200 {"results": [...], "count": N}
// Every request carries the application key, a UTC time stamp, the
// signature of method, path, sorted query and stamp, and the requester's
// identity pair. Any failure (no answer, a status other than 2xx, a body
// that is not the expected JSON) is reported to the callback as not ok.
class HttpRankingBackend : public RankingBackend {
public:
    HttpRankingBackend(RankingSettings settings, std::unique_ptr<engine::HttpClient> http);
    ~HttpRankingBackend() override;

    void Find(const RankingQuery& query, const RankingInstallation& me, FindDone done) override;
    void Count(const RankingQuery& query, const RankingInstallation& me, CountDone done) override;
    void Save(const std::string& className, const nlohmann::json& object, const RankingInstallation& me,
              SaveDone done) override;

    // The signed request for a method, path and query (exposed for tests).
    engine::HttpRequest BuildRequest(const std::string& method, const std::string& path,
                                     const std::map<std::string, std::string>& query, const std::string& body,
                                     const RankingInstallation& me, const std::string& timestamp) const;

private:
    void Get(const RankingQuery& query, bool countOnly, const RankingInstallation& me,
             std::function<void(bool, const nlohmann::json&)> done);

    RankingSettings mSettings;
    std::unique_ptr<engine::HttpClient> mHttp;
    engine::CancelToken mToken;
};
