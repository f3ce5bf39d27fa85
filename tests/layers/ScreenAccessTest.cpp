// SPDX-License-Identifier: MIT
// The screens reach the records through the context they are handed, never
// through the loaded save's global accessor: a screen file that calls it or
// includes its header fails here, with its name and line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
// "file:line: text" for each line of a file that reaches the accessor, the
// file named as `shown` (its own name when empty).
std::vector<std::string> AccessorLines(const fs::path& file, const std::string& shown = "") {
    const std::string name = shown.empty() ? file.filename().string() : shown;
    std::vector<std::string> found;
    std::ifstream in(file);
    std::string line;
    for (int no = 1; std::getline(in, line); ++no)
        if (line.find("Global::Instance(") != std::string::npos || line.find("save/Global.h") != std::string::npos)
            found.push_back(name + ":" + std::to_string(no) + ": " + line);
    return found;
}
} // namespace

TEST(ScreenAccess, NoScreenReachesTheGlobalAccessor) {
    const fs::path menus = fs::path(TOCKLARK_SOURCE_DIR) / "menus";
    ASSERT_TRUE(fs::is_directory(menus));
    std::set<std::string> seen;
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(menus)) {
        const std::string name = entry.path().lexically_relative(menus).generic_string();
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        seen.insert(name);
        for (std::string& f : AccessorLines(entry.path(), name)) found.push_back(std::move(f));
    }
    // The files that used to read the save directly are among those looked
    // at, the popup family and the list kinds' folder with them.
    for (const char* name : {"EquipmentDetailBoard.cpp", "PopupOption.cpp", "MenusSceneBuilder.cpp",
                             "PopupManager.cpp", "PopupGeneralButtonList.cpp", "lists/QuestRankList.cpp"})
        EXPECT_TRUE(seen.count(name)) << name;
    EXPECT_TRUE(found.empty()) << [&] {
        std::string all;
        for (const std::string& f : found) all += f + "\n";
        return all;
    }();
}

TEST(ScreenAccess, TheScanFindsTheAccessorWhereItIs) {
    const fs::path dir = fs::temp_directory_path() / ("tocklark_screen_access_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "SomeBoard.cpp";
    std::ofstream(file) << "#include \"save/Global.h\"\nvoid F() {}\nbool E() { return Global::Instance().IsEnglish(); }\n";
    const std::vector<std::string> found = AccessorLines(file);
    fs::remove_all(dir);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].substr(0, 16), "SomeBoard.cpp:1:");
    EXPECT_EQ(found[1].substr(0, 16), "SomeBoard.cpp:3:");
}
