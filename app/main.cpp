// SPDX-License-Identifier: MIT
// The tocklark command: the game in a window, or headless for tests and tools.
#include "bots/AutoCareer.h"
#include "app/CommandLine.h"
#include "app/MonkeyRun.h"
#include "app/PageStateJson.h"
#include "bots/AutoPilot.h"
#include "app/StateJson.h"
#include "engine/Browser.h"
#include "engine/App.h"
#include "engine/DataFolder.h"
#include "engine/DebugLog.h"
#include "engine/Device.h"
#include "engine/References.h"
#include "engine/Resources.h"
#include "ids/BuildInfo.h"
#include "app/GameScenes.h"
#include "save/DebugStartOption.h"
#include "services/DesktopAdSetting.h"
#include "ui/AudioManager.h"
#include "ui/ScreenBinder.h"
#include "app/SaveLink.h"
#include "services/RankingBackendSetup.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {
// The compiled resources: beside the binary, then where a package puts them
// (games/tocklark with share/games/tocklark), then an older install's
// share/tocklark/assets, else the build's.
std::string FindAssetDir(const char* argv0) {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (!ec) {
        const auto prefix = exe.parent_path().parent_path();
        for (const auto& dir : {exe.parent_path() / "assets", prefix / "share" / "games" / "tocklark",
                                prefix / "share" / "tocklark" / "assets"}) {
            if (std::filesystem::is_directory(dir / "Sprites", ec)) return dir.string();
        }
    }
    return BuildInfo::AssetDir();
}
} // namespace

namespace {
int Run(int argc, char** argv) {
    CommandLine cl;
    std::string error;
    if (!cl.Parse(argc, argv, error)) {
        std::cerr << "tocklark: " << error << "; try 'tocklark --help'\n";
        return 2;
    }
    if (cl.help) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    if (cl.version) {
        std::cout << "tocklark " << BuildInfo::Version() << "\n";
        return 0;
    }
    engine::DebugLog::SetVerbose(cl.verbose);
    engine::DataFolder::SetPath(cl.dataDir.empty() ? engine::DataFolder::DefaultPath() : cl.dataDir);
    engine::DebugLog::OpenFile(engine::DataFolder::GetPath() + "/debug.log");
    if (!cl.lang.empty()) engine::Device::SetLanguageOverride(cl.lang);
    const std::string assetDir = FindAssetDir(argv[0]);
    engine::DebugLog::Write("assets: " + assetDir);
    engine::Resources::SetAssetDir(assetDir);
    RegisterGameScenes();
    RankingSettings ranking = RankingSettings::Load();
    if (!cl.rankingServer.empty()) ranking.serverUrl = cl.rankingServer;
    ConfigureRankingBackend(ranking);
    // However the run ends, a ranking request still out is given up then,
    // so that quitting never waits on the server (and no answer outlives
    // the queue and the log it would reach).
    struct RankingShutDown {
        ~RankingShutDown() { ShutDownRankingBackend(); }
    } rankingShutDown;
    // The saved volumes reach the audio player as soon as the records load.
    AudioManager::FollowSavedVolumes();

    // Only a run with a window and a player opens web pages.
    engine::Browser::SetOpenEnabled(!cl.headless);
    engine::AppConfig config;
    config.headless = cl.headless;
    config.fixedDeltaTime = cl.dt;
    config.realTime = !cl.headless && !cl.dtGiven;
    config.maxFrames = cl.frames;
    config.script = cl.script;
    config.drawsNothing = cl.autoplay > 0; // the career draws nothing
    // A headless script without a frame budget ends 10 s of game time after
    // its last event (a replayed monkey run, for one).
    if (cl.headless && cl.frames < 0 && !cl.script.empty()) config.scriptEndGrace = 10.0f;
    config.iconPath = assetDir + "/Sprites/Icon/AppIcon.png";
    if (cl.monkeySeconds > 0) return RunMonkey(cl, config, argv);
    engine::App app(config);
    if (!app.Init()) {
        if (cl.headless)
            std::cerr << "tocklark: cannot start the offscreen renderer (see " << engine::DataFolder::GetPath()
                      << "/debug.log)\n";
        else
            std::cerr << "tocklark: " << app.StartError() << " (runs without one take --headless)\n";
        return 1;
    }
    AutoPilot::Pilot pilot = AutoPilot::Pilot::EXPERT;
    AutoPilot::ParsePilot(cl.pilot, pilot);
    AutoPilot::SetPilot(pilot);
    if (cl.autoplay > 0) {
        int careerStatus = RunAutoCareer(app, cl.autoplay, std::cout);
        if (!cl.stateJson.empty()) {
            std::ofstream out(cl.stateJson);
            out << BuildStateJson(app).Dump() << "\n";
            if (!out) {
                std::cerr << "tocklark: cannot write " << cl.stateJson << "\n";
                return 1;
            }
        }
        return careerStatus;
    }
    AutoPilot::SetEnabled(cl.bot);
    DebugStartOption::SetDeveloperMenu(cl.debug);
    DesktopAdSetting::SetOffByCommandLine(cl.noAds);
    // The browser's page reads the game's state through this.
    ProvidePageState(app);
    app.LoadScene("PreTitleScene");
    int status = app.Run();
    // The window was closed: save as on going to the background.
    if (app.IsQuitting()) SaveLink::OnApplicationQuit();

    if (!cl.screenshot.empty() && !app.SaveScreenshot(cl.screenshot)) {
        std::cerr << "tocklark: cannot write screenshot " << cl.screenshot << "\n";
        status = 1;
    }
    if (!cl.stateJson.empty()) {
        std::ofstream out(cl.stateJson);
        out << BuildStateJson(app).Dump() << "\n";
        if (!out) {
            std::cerr << "tocklark: cannot write " << cl.stateJson << "\n";
            status = 1;
        }
    }
    return status;
}
} // namespace

int main(int argc, char** argv) {
    // A scene whose wiring is incomplete (a part missing from its element
    // tree, a declared reference nobody set) stops before its first frame.
    try {
        return Run(argc, argv);
    } catch (const engine::UnwiredReferenceError& e) {
        std::cerr << "tocklark: a scene is not wired:\n" << e.what() << "\n";
    } catch (const ScreenBindingError& e) {
        std::cerr << "tocklark: a screen is not bound: " << e.what() << "\n";
    }
    return 1;
}
