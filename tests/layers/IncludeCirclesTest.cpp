// SPDX-License-Identifier: MIT
// The include circles across folders, on small trees written for each test
// and on the game itself.
#include "tools/layercheck/IncludeCircles.h"
#include "layers/SourceTreeFixture.h"
#include "tools/layercheck/LayerTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {
std::string Describe(const std::vector<IncludeCircle>& circles) {
    std::string out;
    for (const IncludeCircle& c : circles)
        for (const std::string& line : DescribeCircle(c)) out += line + "\n";
    return out;
}

struct CircleTree : SourceTree {
    std::vector<IncludeCircle> Find() { return FindFolderCircles(table, root); }
};
} // namespace

// The shape the world and the monsters had: each header stands alone, but
// the world's source drives the monster and the monster's source reaches
// back into the world, so the two units (and folders) need each other.
TEST_F(CircleTree, ACircleThroughTwoFoldersIsNamedWithItsUnitsAndCrossings) {
    Write("battle/World.h", "#pragma once\nclass Pool;\n");
    Write("battle/World.cpp", "#include \"battle/World.h\"\n#include \"battle/Hud.h\"\n\n#include \"monsters/Pool.h\"\n");
    Write("battle/Hud.h", "#pragma once\n");
    Write("monsters/Pool.h", "#pragma once\n#include \"monsters/Base.h\"\n");
    Write("monsters/Pool.cpp", "#include \"monsters/Pool.h\"\n");
    Write("monsters/Base.h", "#pragma once\n");
    Write("monsters/Base.cpp", "#include \"monsters/Base.h\"\n#include <battle/World.h>\n");
    // A monster kind only leans on the base: it is outside the circle.
    Write("monsters/Slime.cpp", "#include \"monsters/Base.h\"\n#include \"battle/World.h\"\n");
    const std::vector<IncludeCircle> found = Find();
    ASSERT_EQ(found.size(), 1u) << Describe(found);
    EXPECT_EQ(found[0].folders, (std::vector<std::string>{"battle/", "monsters/"}));
    EXPECT_EQ(found[0].units, (std::vector<std::string>{"battle/World", "monsters/Base", "monsters/Pool"}));
    EXPECT_EQ(found[0].crossings, (std::vector<std::string>{
                                      "battle/World.cpp:4 includes monsters/Pool.h",
                                      "monsters/Base.cpp:2 includes battle/World.h",
                                  }));
    EXPECT_EQ(DescribeCircle(found[0]).front(),
              "include circle across battle/ monsters/ (3 units): battle/World monsters/Base monsters/Pool");
}

TEST_F(CircleTree, CirclesInsideOneFolderAndOneWayChainsPass) {
    // A circle of the screens among themselves, and one through a subfolder.
    Write("menus/Popup.cpp", "#include \"menus/Popup.h\"\n#include \"menus/Board.h\"\n");
    Write("menus/Popup.h", "#pragma once\n");
    Write("menus/Board.cpp", "#include \"Popup.h\"\n");
    Write("battle/Bullet.cpp", "#include \"battle/bullets/Step.h\"\n");
    Write("battle/bullets/Step.h", "#pragma once\n#include \"battle/Bullet.h\"\n");
    Write("battle/Bullet.h", "#pragma once\n");
    // Folders that lean on each other one way only, both ways between
    // different units: save/ -> equipment/ -> save/ without a return.
    Write("save/Store.cpp", "#include \"equipment/Rule.h\"\n");
    Write("equipment/Rule.h", "#pragma once\n#include \"save/Piece.h\"\n");
    Write("save/Piece.h", "#pragma once\n");
    // Includes of files that are not there, and of no layer, make no edge.
    Write("ui/Text.cpp", "#include \"ui/Missing.h\"\n#include \"tests/common/Probe.h\"\n#include <vector>\n");
    Write("tests/common/Probe.h", "#pragma once\n#include \"ui/Text.h\"\n");
    EXPECT_EQ(Describe(Find()), "");
}

// A circle closed by a header alone, written beside the including file.
TEST_F(CircleTree, ACircleOfHeadersAndRelativeIncludesIsFoundToo) {
    Write("quests/Result.h", "#pragma once\n#include \"../save/Share.h\"\n");
    Write("save/Share.h", "#pragma once\n#include \"Global.h\"\n");
    Write("save/Global.h", "#pragma once\n#include <quests/Result.h>\n");
    const std::vector<IncludeCircle> found = Find();
    ASSERT_EQ(found.size(), 1u) << Describe(found);
    EXPECT_EQ(found[0].units, (std::vector<std::string>{"quests/Result", "save/Global", "save/Share"}));
    EXPECT_EQ(found[0].crossings, (std::vector<std::string>{
                                      "quests/Result.h:2 includes save/Share.h",
                                      "save/Global.h:2 includes quests/Result.h",
                                  }));
}

TEST(IncludeCirclesOfTheGame, NoCircleSpansMoreThanOneFolder) {
    const std::vector<IncludeCircle> found = FindFolderCircles(GameTable(), TOCKLARK_SOURCE_DIR);
    EXPECT_TRUE(found.empty()) << Describe(found);
}
