/*
 * Plays the game with random input for a set amount of game time, spread over as many processes as
 * the monkey's own quits call for. Each start copies the save files aside, runs an App with the
 * monkey feeding its frames, and adds the frames played to those done before. If the monkey quit
 * early, the program replaces itself with a new run that receives the count through --monkey-life.
 */
#include "app/MonkeyRun.h"

#include "engine/DataFolder.h"
#include "engine/DebugLog.h"
#include "engine/Monkey.h"
#include "frame/SaveLink.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
// The data folder's files (not the monkey's own folder) as they are now.
void KeepStartOfLife(const fs::path& data, const fs::path& into) {
    // With an error_code these filesystem calls report a failure instead of throwing; it is not
    // acted on, so a file that cannot be copied is passed over.
    std::error_code ec;
    // The old copy goes first, so files that have since left the data folder do not linger in the
    // new one.
    fs::remove_all(into, ec);
    fs::create_directories(into, ec);
    for (const auto& e : fs::directory_iterator(data, ec)) {
        // Just the files directly in the folder are copied. Skipping "monkey" also keeps the copy,
        // which lies inside it, from taking in itself.
        if (e.path().filename() == "monkey" || !e.is_regular_file(ec)) continue;
        fs::copy_file(e.path(), into / e.path().filename(), fs::copy_options::overwrite_existing, ec);
    }
}

// This program's arguments with the monkey's own restart count replaced.
std::vector<std::string> RestartArguments(char** argv, long life, long framesDone) {
    // Dropping the old pair before adding the new one keeps the argument list from growing with
    // each restart: "1:5400" is replaced by "2:9000", not followed by it.
    std::vector<std::string> args;
    for (int i = 0; argv[i]; ++i) {
        if (std::strcmp(argv[i], "--monkey-life") == 0 && argv[i + 1]) {
            ++i;
            continue;
        }
        args.push_back(argv[i]);
    }
    args.push_back("--monkey-life");
    args.push_back(std::to_string(life) + ":" + std::to_string(framesDone));
    return args;
}
} // namespace

int RunMonkey(const CommandLine& cl, engine::AppConfig config, char** argv) {
    const fs::path data = engine::DataFolder::GetPath();
    const fs::path dir = data / "monkey";
    std::error_code ec;
    fs::create_directories(dir, ec);
    KeepStartOfLife(data, dir / "start");
    const std::string script = (dir / "input.txt").string();

    // Rounded, because 60 s divided by a frame time stored slightly above 1/60 comes out just
    // under 3600, and cutting it off would lose a frame.
    const long totalFrames = std::lround(static_cast<double>(cl.monkeySeconds) / config.fixedDeltaTime);
    const long left = std::max(0L, totalFrames - cl.monkeyFramesDone);
    std::cerr << "monkey: start " << cl.monkeyLife << ", " << left << " frames left; replay with --headless"
              << " --data-dir (a copy of) " << (dir / "start").string() << " --input " << script << "\n";

    // Each start gets its own sequence, yet one that repeats for the same seed: seed 1 in life 2
    // gives 1 + 2 * 7919 = 15839.
    engine::Monkey monkey(cl.monkeySeed + static_cast<uint32_t>(cl.monkeyLife) * 7919u, script);
    config.maxFrames = left;
    // The callback holds a reference, so the monkey is declared outside the block below and
    // outlives the App that calls it.
    config.frameInput = [&monkey](engine::App& app) { monkey.Step(app); };
    long played = 0;
    size_t buttons = 0;
    {
        // The block ends the App before a restart: execv runs no destructors, so whatever the App
        // releases must be released by then. The results are copied out for the same reason.
        engine::App app(config);
        if (!app.Init()) {
            std::cerr << "tocklark: cannot start the offscreen renderer\n";
            return 1;
        }
        app.LoadScene("PreTitleScene");
        const int status = app.Run();
        played = app.GetFrame();
        buttons = monkey.ButtonsPressed();
        if (status != 0) return status;
        if (monkey.HasQuit()) SaveLink::OnApplicationQuit();
    }
    const long done = cl.monkeyFramesDone + played;
    if (monkey.HasQuit() && done < totalFrames) {
        // Started again as a new process, as a player would.
        engine::DebugLog::Write("monkey: the game was closed at frame " + std::to_string(played) + "; starting again");
        // The raw pointers below point into these strings, so the vector must stay unchanged until
        // execv, which also needs the closing null pointer.
        std::vector<std::string> args = RestartArguments(argv, cl.monkeyLife + 1, done);
        std::vector<char*> raw;
        for (std::string& a : args) raw.push_back(a.data());
        raw.push_back(nullptr);
        // execv discards text still waiting in this process's buffers, so it is written out first.
        std::cout.flush();
        std::cerr.flush();
        // On Linux this path names the running executable, whatever argv[0] says. The call returns
        // only on failure, so the lines after it are the error path.
        execv("/proc/self/exe", raw.data());
        std::cerr << "monkey: cannot start the game again: " << std::strerror(errno) << "\n";
        return 1;
    }
    std::cout << "monkey: " << cl.monkeySeconds << " s of game time in " << (cl.monkeyLife + 1)
              << " starts (" << buttons << " different buttons in the last), no failure\n";
    return 0;
}
