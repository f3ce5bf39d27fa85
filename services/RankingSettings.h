// SPDX-License-Identifier: MIT
#pragma once
#include <string>

// Where the online ranking lives and the keys it is reached with. The keys
// never live in the sources: they come from the settings file
// "ranking_settings.json" in the data folder ({"server": URL, "app_key":
// .., "client_key": ..}) and from the environment (TOCKLARK_APP_KEY,
// TOCKLARK_CLIENT_KEY, TOCKLARK_RANKING_SERVER), the environment winning;
// the command line's --ranking-server wins over both. No server: the game
// keeps its ranking in the data folder.
struct RankingSettings {
    static constexpr const char* FILE_NAME = "ranking_settings.json";
    static constexpr const char* LOCAL_STORE_NAME = "ranking_store.sqlite";

    std::string serverUrl; // e.g. "http://127.0.0.1:8080", no trailing '/'
    std::string appKey;
    std::string clientKey;
    // How long one request may take, connecting included, before it counts
    // as failed.
    long requestTimeoutMs = 10000;

    bool HasServer() const { return !serverUrl.empty(); }

    // The settings file's text (may be empty or malformed: no values from it).
    static RankingSettings FromFileText(const std::string& text);
    // Fills what the environment gives over what is already set.
    void ApplyEnvironment();
    // The data folder's file, then the environment.
    static RankingSettings Load();
};
