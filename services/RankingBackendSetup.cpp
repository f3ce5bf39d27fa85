// SPDX-License-Identifier: MIT
#include "services/RankingBackendSetup.h"

#include "engine/DataFolder.h"
#include "engine/DebugLog.h"
#include "engine/HttpClient.h"
#include "engine/MainThreadQueue.h"
#include "services/HttpRankingBackend.h"
#include "services/LocalRankingBackend.h"
#include "services/MyNCMBManager.h"

// Chooses the ranking's store at start and hands it to the shared client, which owns it from then
// on. Until this has run the client's requests fail for want of a store. Shutting down destroys
// the client and its store together.
void ConfigureRankingBackend(const RankingSettings& settings) {
    MyNCMBManager& m = MyNCMBManager::Instance();
    if (settings.HasServer()) {
        engine::DebugLog::Write("ranking: using the server " + settings.serverUrl);
        m.SetBackend(std::make_unique<HttpRankingBackend>(settings, engine::MakeHttpClient()));
        return;
    }
    std::string path = engine::DataFolder::FullPath(RankingSettings::LOCAL_STORE_NAME);
    m.SetBackend(std::make_unique<LocalRankingBackend>(path, engine::MainThreadQueue::Main()));
}

void ShutDownRankingBackend() { MyNCMBManager::ResetInstance(); }
