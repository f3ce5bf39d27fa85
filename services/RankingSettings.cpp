// SPDX-License-Identifier: MIT
#include "services/RankingSettings.h"

#include "engine/DataFolder.h"
#include "engine/DebugLog.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace {

// A key that is missing or holds something other than a string leaves out as it was, so defaults
// survive. An empty string in the file does overwrite.
void Take(const nlohmann::json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_string()) out = it->get<std::string>();
}

// An unset or empty variable counts as not given: the environment can replace a value but cannot
// blank one.
void TakeEnv(const char* name, std::string& out) {
    const char* v = std::getenv(name);
    if (v && *v) out = v;
}

std::string TrimSlash(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

} // namespace

RankingSettings RankingSettings::FromFileText(const std::string& text) {
    RankingSettings s;
    // With exceptions turned off, malformed text yields a discarded value, which fails is_object()
    // below just as an array or a number does.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) {
        if (!text.empty()) engine::DebugLog::Write("ranking: the settings file is not a JSON object; ignored");
        return s;
    }
    Take(j, "server", s.serverUrl);
    Take(j, "app_key", s.appKey);
    Take(j, "client_key", s.clientKey);
    s.serverUrl = TrimSlash(s.serverUrl);
    return s;
}

void RankingSettings::ApplyEnvironment() {
    TakeEnv("TOCKLARK_RANKING_SERVER", serverUrl);
    TakeEnv("TOCKLARK_APP_KEY", appKey);
    TakeEnv("TOCKLARK_CLIENT_KEY", clientKey);
    // Trimmed again, since the variable may bring its own trailing slashes.
    serverUrl = TrimSlash(serverUrl);
}

RankingSettings RankingSettings::Load() {
    std::vector<uint8_t> bytes;
    std::string error;
    RankingSettings s;
    // On any other status the defaults stay, and the environment is still applied.
    if (engine::DataFolder::ReadRegular(FILE_NAME, 64 * 1024, bytes, error) == engine::DataFolder::ReadStatus::Ok)
        s = FromFileText(std::string(bytes.begin(), bytes.end()));
    s.ApplyEnvironment();
    return s;
}
