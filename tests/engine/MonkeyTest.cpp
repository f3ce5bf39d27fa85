// SPDX-License-Identifier: MIT
// The monkey's hold-off: while the game says so (a quest its pilot plays),
// the monkey starts nothing; what it had begun still ends, and it carries
// on afterwards.
#include "engine/App.h"
#include "engine/Monkey.h"
#include "engine/Ui.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

void BuildMonkeyScene(engine::Scene& scene) {
    engine::SceneObject* canvas = scene.CreateRoot("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::SceneObject* button = canvas->CreateChild("BtnPress");
    button->AddComponent<engine::UiImage>()->SetSize(60, 20);
    button->AddComponent<engine::UiButton>();
}

// The frames of the script's events, with their words.
std::vector<std::pair<long, std::string>> ReadScript(const std::string& path) {
    std::vector<std::pair<long, std::string>> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ss(line);
        long frame;
        std::string word;
        ss >> frame >> word;
        out.emplace_back(frame, word);
    }
    return out;
}

TEST(Monkey, StartsNothingWhileHeldOffAndGoesOnAfterwards) {
    const std::string script = (std::filesystem::temp_directory_path() /
                                ("tocklark_monkey_" + std::to_string(::getpid()) + ".txt"))
                                   .string();
    // No quitting: the run stays in one app.
    engine::Monkey::Weights weights;
    weights.quit = 0;
    engine::Monkey monkey(3, script, weights);
    constexpr long HOLD_FROM = 300, HOLD_TO = 900, FRAMES = 1500;
    monkey.SetHoldOff([](engine::App& app) { return app.GetFrame() >= HOLD_FROM && app.GetFrame() < HOLD_TO; });
    engine::SceneRegistry::Register("MonkeyTestScene", BuildMonkeyScene);
    engine::AppConfig c;
    c.headless = true;
    c.maxFrames = FRAMES;
    c.frameInput = [&monkey](engine::App& app) { monkey.Step(app); };
    {
        engine::App app(c);
        ASSERT_TRUE(app.Init());
        app.LoadScene("MonkeyTestScene");
        ASSERT_EQ(app.Run(), 0);
    }
    const auto events = ReadScript(script);
    std::filesystem::remove(script);
    int before = 0, during = 0, after = 0;
    bool down = false;
    for (const auto& [frame, word] : events) {
        if (frame < HOLD_FROM) ++before;
        else if (frame < HOLD_TO) {
            // Only the end of what was begun before the hold: a finger lifted
            // or moved, a resume; never a new press, key or pause.
            EXPECT_TRUE((word == "up" || word == "move") ? down : word == "resume") << frame << " " << word;
            ++during;
        } else {
            ++after;
        }
        if (word == "down") down = true;
        if (word == "up") down = false;
    }
    EXPECT_GT(before, 10);
    EXPECT_GT(after, 10);
    // Whatever was left over ends within a few seconds of the hold's start.
    for (const auto& [frame, word] : events)
        if (frame >= HOLD_FROM && frame < HOLD_TO) EXPECT_LT(frame, HOLD_FROM + 250) << word;
}

} // namespace
