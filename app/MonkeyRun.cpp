// SPDX-License-Identifier: MIT
#include "app/MonkeyRun.h"

#include "app/MonkeyScreens.h"
#include "bots/AutoPilot.h"
#include "engine/DataFolder.h"
#include "engine/DebugLog.h"
#include "engine/Monkey.h"
#include "app/SaveLink.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
// The data folder's files (not the monkey's own folder) as they are now.
void KeepStartOfLife(const fs::path& data, const fs::path& into) {
    // With an error_code these calls report failure instead of throwing, and the code is not
    // looked at: a file that cannot be copied is left out and the run goes on. The old copy is
    // removed first, so no file of an earlier start stays among the new ones.
    std::error_code ec;
    fs::remove_all(into, ec);
    fs::create_directories(into, ec);
    for (const auto& e : fs::directory_iterator(data, ec)) {
        // Only plain files at the top of the data folder are copied; subfolders are not entered.
        if (e.path().filename() == "monkey" || !e.is_regular_file(ec)) continue;
        fs::copy_file(e.path(), into / e.path().filename(), fs::copy_options::overwrite_existing, ec);
    }
}

// The screens of the earlier starts of this run, one a line.
std::set<std::string> ReadScreens(const fs::path& file) {
    // A file that cannot be opened gives no lines and so an empty set, as on the first start, when
    // RunMonkey has just removed it.
    std::set<std::string> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.insert(line);
    return out;
}

// Replaces the file with the whole set, in sorted order. Nothing is lost by truncating, because
// the set began with the names read from this same file.
void WriteScreens(const fs::path& file, const std::set<std::string>& screens) {
    std::ofstream out(file, std::ios::trunc);
    for (const std::string& s : screens) out << s << "\n";
}

// This program's arguments with the monkey's own restart count replaced.
std::vector<std::string> RestartArguments(char** argv, long life, long framesDone) {
    std::vector<std::string> args;
    // argv ends with a null pointer, so no count is needed and looking at argv[i + 1] stays within
    // the array.
    for (int i = 0; argv[i]; ++i) {
        // Flag and value are dropped together, so they do not pile up over restarts:
        // "--monkey-life 1:600" is left out and, say, "--monkey-life 2:1500" goes on the end. A
        // last flag with no value behind it is copied like any other argument.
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
    // Taken before the App exists, so the copy holds the saves as this start will find them.
    KeepStartOfLife(data, dir / "start");
    const std::string script = (dir / "input.txt").string();

    // Rounded to whole frames: 60 seconds at a step of 0.02 make 3000. Progress is handed on in
    // frames too, so no rounding adds up over the restarts.
    const long totalFrames = std::lround(static_cast<double>(cl.monkeySeconds) / config.fixedDeltaTime);
    // With 3000 frames in all and 1200 done, 1800 are left. The floor of 0 keeps a count that has
    // run past the total from going negative.
    const long left = std::max(0L, totalFrames - cl.monkeyFramesDone);
    std::cerr << "monkey: start " << cl.monkeyLife << ", " << left << " frames left; replay with --headless"
              << " --data-dir (a copy of) " << (dir / "start").string() << " --input " << script << "\n";

    // The screens seen since the run began (a restart carries them on).
    const fs::path screensFile = dir / "screens.txt";
    // Only the first start clears the list; later ones read it back and add to it.
    if (cl.monkeyLife == 0) fs::remove(screensFile, ec);
    std::set<std::string> screens = ReadScreens(screensFile);

    // Each start gets its own seed, or every new process would begin from the same one: seed 5
    // gives 5, then 7924, then 15843.
    engine::Monkey monkey(cl.monkeySeed + static_cast<uint32_t>(cl.monkeyLife) * 7919u, script);
    // With --bot the pilot plays the quests the monkey starts, and the
    // monkey keeps its hands off them until they are over or paused.
    AutoPilot::SetEnabled(cl.bot);
    if (cl.bot) monkey.SetHoldOff([](engine::App& app) { return IsQuestInPlay(app); });
    config.maxFrames = left;
    // Monkey and set are captured by reference, so both are declared outside the block that holds
    // the App and outlive it.
    config.frameInput = [&monkey, &screens](engine::App& app) {
        monkey.Step(app);
        for (const std::string& s : CurrentScreens(app)) screens.insert(s);
    };
    long played = 0;
    size_t buttons = 0;
    {
        engine::App app(config);
        if (!app.Init()) {
            std::cerr << "tocklark: cannot start the offscreen renderer\n";
            return 1;
        }
        app.LoadScene("PreTitleScene");
        const int status = app.Run();
        played = app.GetFrame();
        buttons = monkey.ButtonsPressed();
        // Written before the status is tested, so the screens seen stay on file even when the run
        // failed.
        WriteScreens(screensFile, screens);
        if (status != 0) return status;
        // Saves while the App still exists, and only when the monkey closed the game; running out
        // of frames does not come here.
        if (monkey.HasQuit()) SaveLink::OnApplicationQuit();
    }
    const long done = cl.monkeyFramesDone + played;
    // A restart needs both a closed game and frames left: closing at 1200 of 3000 starts again,
    // closing on the last frame goes on to the report.
    if (monkey.HasQuit() && done < totalFrames) {
        // Started again as a new process, as a player would.
        engine::DebugLog::Write("monkey: the game was closed at frame " + std::to_string(played) + "; starting again");
        std::vector<std::string> args = RestartArguments(argv, cl.monkeyLife + 1, done);
        // execv takes an array of char pointers ended by a null. They point into the strings of
        // args, which must not change or go away before the call.
        std::vector<char*> raw;
        for (std::string& a : args) raw.push_back(a.data());
        raw.push_back(nullptr);
        // execv replaces the process without flushing the streams, so output still in a buffer
        // would be lost.
        std::cout.flush();
        std::cerr.flush();
        // Comes back only on failure, so what follows is the error path.
        execv("/proc/self/exe", raw.data());
        std::cerr << "monkey: cannot start the game again: " << std::strerror(errno) << "\n";
        return 1;
    }
    std::cout << "monkey: screens visited:";
    for (const std::string& s : screens) std::cout << " " << s;
    std::cout << "\n";
    // Starts are counted from 0, so their number is one more than monkeyLife.
    std::cout << "monkey: " << cl.monkeySeconds << " s of game time in " << (cl.monkeyLife + 1)
              << " starts (" << buttons << " different buttons in the last), no failure\n";
    return 0;
}
