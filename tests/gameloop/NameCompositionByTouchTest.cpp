// SPDX-License-Identifier: MIT
// An input method's composition in the name field, through the game's binary:
// what is composed shows in the field but becomes the name only once the
// input method types it; a composition cut off by the end of the edit is
// dropped.
#include "common/GameRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

std::string SavedName(const std::string& compose, const std::string& lang) {
    const fs::path dir = fs::temp_directory_path() / ("tocklark_compose_" + std::to_string(getpid()) + "_" + lang);
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string script = "150 down 270 600\n+2 move 270 700\n+40 up 270 700\n"
                         "+20 tap BtnOption\n+1 tap InputName\n";
    for (int i = 0; i < 10; ++i) script += "+1 key backspace\n";
    script += "+2 type Sora\n" + compose + "+2 key enter\n+5 tap BtnBack\n+40 quit\n";
    std::ofstream(dir / "in.txt") << script;
    testutil::GameRun r = testutil::RunGame("--headless --lang " + lang + " --frames 3000 --input " +
                                                (dir / "in.txt").string() + " --data-dir " + (dir / "data").string(),
                                            (dir / "s.json").string());
    EXPECT_EQ(r.status, 0) << r.output;
    const engine::Json* save = r.state.Find("save");
    const engine::Json* name = save ? save->Find("mPlayerName") : nullptr;
    fs::remove_all(dir);
    return name ? name->AsString() : "(no name in the snapshot)";
}
} // namespace

TEST(NameComposition, OnlyWhatTheInputMethodTypesBecomesTheName) {
    for (const char* lang : {"en", "ja"}) {
        // Composed, then typed as the composition's result.
        EXPECT_EQ(SavedName("+2 compose そらの\n+2 compose そらのたび\n+2 type 空の旅\n", lang), "Sora空の旅") << lang;
        // Composed and never typed: Enter ends the edit without it.
        EXPECT_EQ(SavedName("+2 compose そらの\n", lang), "Sora") << lang;
        // Given up (an empty composition), then typed on.
        EXPECT_EQ(SavedName("+2 compose たび\n+2 compose \"\"\n+2 type !\n", lang), "Sora!") << lang;
    }
}
