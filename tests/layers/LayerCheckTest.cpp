// SPDX-License-Identifier: MIT
// The layer check on small trees written for each test, against the game's
// own table, and the table's reading.
#include "tools/layercheck/IncludeCheck.h"
#include "layers/SourceTreeFixture.h"
#include "tools/layercheck/LayerTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {
// A source tree in a temporary folder: files by path from its root.
struct Tree : SourceTree {
    // Runs the check over the tree written so far, so every Write must come before it. It returns
    // one message per finding and an empty list when nothing is wrong. The tests compare the whole
    // list, so the wording and the order of the messages count too.
    std::vector<std::string> Check() { return CheckIncludes(table, root); }
};
} // namespace

// Needs no source tree: LayerOf is asked about bare paths. One layer can hold several folders, as
// tk_world does with battle/, monsters/ and services/, and includes between folders of one layer
// are not upward includes.
TEST(LayerTableOfTheGame, EveryFolderAndExceptionLandsInItsLayer) {
    const LayerTable table = GameTable();
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"engine/Scene.h", "tk_engine"},
        {"engine/sdl/App.cpp", "tk_engine"},
        {"ids/MissionId.cpp", "tk_ids"},
        {"ids/GameConst.h", "tk_ids"},
        {"ids/CatalogMap.h", "tk_ids"},
        {"ids/PackedDigits.h", "tk_ids"},
        {"ids/BuildInfo.cpp", "tk_ids"},
        {"ids/RandomManager.h", "tk_ids"},
        {"save/Global.cpp", "tk_records"},
        {"save/nrbf/NrbfReader.h", "tk_records"},
        {"equipment/HeroStatusData.cpp", "tk_records"},
        {"quests/MissionCondition.cpp", "tk_records"},
        {"bestiary/MonsterParamMaster.h", "tk_records"},
        {"bestiary/MonsterParamData.cpp", "tk_records"},
        {"bestiary/MonsterStatusData.h", "tk_records"},
        {"ui/MyStringUtil.cpp", "tk_kit"},
        {"battle/WorldManager.h", "tk_world"},
        {"monsters/BaseMonster.cpp", "tk_world"},
        {"monsters/MonsterSceneBuilder.cpp", "tk_world"},
        {"services/AdMobManager.h", "tk_world"},
        {"menus/TownMenu.cpp", "tk_menus"},
        {"bots/AutoPilot.cpp", "tk_bots"},
        {"app/MainSceneBuilder.cpp", "tk_app"},
        {"app/GameScenes.h", "tk_app"},
        {"app/main.cpp", "tk_app"},
    };
    for (const auto& [path, layer] : cases) {
        const int rank = table.LayerOf(path);
        // An ASSERT, because a rank of -1 names no layer and must not reach LayerName. It ends the
        // whole test at the first path without a layer, while a wrong layer name below lets the
        // remaining paths run.
        ASSERT_GE(rank, 0) << path;
        EXPECT_EQ(table.LayerName(rank), layer) << path;
    }
    // A path of no layer gets -1. Such files may include what they like, but a layered file that
    // includes one of them is reported, as the tests below show for tests/common/GameRunner.h.
    for (const char* outside : {"tests/frame/IdsTest.cpp", "tools/layercheck/main.cpp", "bench/career.cpp", "framework/X.h"})
        EXPECT_EQ(table.LayerOf(outside), -1) << outside;
}

TEST_F(Tree, IncludesOfTheSameLayerAndBelowPass) {
    Write("ids/SoundId.h", "#pragma once\n");
    Write("ids/RandomManager.h", "#pragma once\n");
    Write("ids/RingId.cpp", "#include \"ids/SoundId.h\"\n#include \"ids/RandomManager.h\"\n");
    Write("save/Global.h", "#pragma once\n#include \"ids/SoundId.h\"\n#include <map>\n");
    // "Local.h" has no folder in its name and stands for ui/Local.h beside the including file.
    // save/Global.h lies one layer down, so both lines pass.
    Write("ui/AudioManager.cpp", "#include \"save/Global.h\"\n#include \"Local.h\"\n");
    Write("ui/Local.h", "#pragma once\n");
    Write("battle/World.cpp", "#include \"ui/AudioManager.cpp\"\n  #  include \"save/Global.h\"\n");
    // Were the commented line read as an include, it would be reported, since tests/ belongs to no
    // layer.
    Write("app/Scene.cpp", "#include \"battle/World.cpp\"\n// #include \"tests/x.h\" is only a comment\n");
    Write("engine/sdl/App.cpp", "#include <SDL.h>\n#include \"engine/sdl/Painter.h\"\n");
    Write("engine/sdl/Painter.h", "#pragma once\n");
    // Outside the layers nothing is checked.
    Write("tests/x/Test.cpp", "#include \"app/Scene.cpp\"\n#include <SDL.h>\n");
    EXPECT_EQ(Check(), std::vector<std::string>{});
}

TEST_F(Tree, APlantedUpwardIncludeIsNamedWithItsLineAndBothLayers) {
    Write("ui/AudioManager.h", "#pragma once\n");
    Write("battle/DebugStartOption.h", "#pragma once\n");
    Write("equipment/Craft.cpp", "#include \"equipment/Craft.h\"\n\n#include \"ui/AudioManager.h\"\n");
    Write("equipment/Craft.h", "#pragma once\n");
    Write("equipment/Hero.cpp", "#include \"battle/DebugStartOption.h\"\n");
    // The monster catalog is a record: it may not reach the monsters at play.
    Write("bestiary/MonsterParamMaster.cpp", "#include \"monsters/BaseMonster.h\"\n");
    // The opposite direction of the include above: tk_world may lean on tk_records, so only the
    // catalog's side of this pair is reported.
    Write("monsters/BaseMonster.h", "#pragma once\n#include \"bestiary/MonsterParamMaster.h\"\n");
    Write("bestiary/MonsterParamMaster.h", "#pragma once\n");
    // The identifiers may use the random source, not the rest of save/.
    Write("ids/MonsterId.cpp", "#include \"ids/RandomManager.h\"\n#include \"save/Global.h\"\n");
    Write("ids/RandomManager.h", "#pragma once\n");
    Write("save/Global.h", "#pragma once\n");
    // Reached through a path beside the file.
    Write("save/SaveAudio.cpp", "#include \"../ui/AudioManager.h\"\n");
    // ids/SoundId.h is never written in this tree, yet the finding is expected: a quoted include
    // is judged by its path even when no such file exists.
    Write("engine/Scene.cpp", "#include \"ids/SoundId.h\"\n");
    EXPECT_EQ(Check(), (std::vector<std::string>{
                           "bestiary/MonsterParamMaster.cpp:1 includes monsters/BaseMonster.h of layer tk_world from "
                           "layer tk_records",
                           "engine/Scene.cpp:1 includes ids/SoundId.h of layer tk_ids from layer tk_engine",
                           "equipment/Craft.cpp:3 includes ui/AudioManager.h of layer tk_kit from layer tk_records",
                           "equipment/Hero.cpp:1 includes battle/DebugStartOption.h of layer tk_world from layer tk_records",
                           "ids/MonsterId.cpp:2 includes save/Global.h of layer tk_records from layer tk_ids",
                           "save/SaveAudio.cpp:1 includes ui/AudioManager.h of layer tk_kit from layer tk_records",
                       }));
}

TEST_F(Tree, AngleBracketIncludesOfOurFilesAreCheckedLikeQuotedOnes) {
    Write("battle/WorldManager.h", "#pragma once\n");
    Write("menus/TownMenu.h", "#pragma once\n");
    Write("save/Global.h", "#pragma once\n");
    Write("tests/common/GameRunner.h", "#pragma once\n");
    // Written so that net/ is a folder of this tree too. net/if.h is not written, so sharing the
    // folder name alone must not make it one of our files.
    Write("net/Signer.h", "#pragma once\n");
    Write("equipment/Craft.cpp", "#include <map>\n#include <battle/WorldManager.h>\n");
    // The first include points down and passes. The third line points up and must be found despite
    // the spaces after the hash sign.
    Write("battle/World.cpp",
          "#include <save/Global.h>\n\n#  include <menus/TownMenu.h>\n");
    Write("ui/Probe.cpp", "#include <tests/common/GameRunner.h>\n");
    // Library headers stay unchecked, even where one of our folders has the same name.
    Write("services/Http.cpp", "#include <net/if.h>\n#include <nlohmann/json.hpp>\n#include <net/Signer.h>\n");
    EXPECT_EQ(Check(), (std::vector<std::string>{
                           "battle/World.cpp:3 includes menus/TownMenu.h of layer tk_menus from layer tk_world",
                           "equipment/Craft.cpp:2 includes battle/WorldManager.h of layer tk_world from layer tk_records",
                           "ui/Probe.cpp:1 includes tests/common/GameRunner.h, which belongs to no layer",
                       }));
}

TEST_F(Tree, SdlTestFilesAndTheSdlBackEndStayOutOfTheGame) {
    Write("engine/sdl/TextureStore.h", "#pragma once\n");
    // Passes because a private path is open to its whole owning layer: engine/Device.cpp lies
    // outside engine/sdl/ but is still tk_engine.
    Write("engine/Device.cpp", "#include \"engine/sdl/TextureStore.h\"\n");
    // By layer order alone the second include would pass, since tk_kit stands above tk_engine; the
    // private rule is what reports it. Both lines are expected, so one finding does not end the
    // reading of a file.
    Write("ui/Font.cpp", "#include <SDL_ttf.h>\n#include \"engine/sdl/TextureStore.h\"\n");
    Write("battle/Probe.cpp", "#include \"tests/common/GameRunner.h\"\n");
    Write("tests/common/GameRunner.h", "#pragma once\n");
    EXPECT_EQ(Check(), (std::vector<std::string>{
                           "battle/Probe.cpp:1 includes tests/common/GameRunner.h, which belongs to no layer",
                           "ui/Font.cpp:1 includes <SDL_ttf.h>: only the SDL back end may include SDL",
                           "ui/Font.cpp:2 includes engine/sdl/TextureStore.h, which only layer tk_engine may include",
                       }));
}

TEST(LayerTableReading, BadTablesNameTheirLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"layer a\nb x/\n", "line 2: no layer b (layers are named before their paths)"},
        {"# c\nlayer a\nlayer a\n", "line 3: layer a is named twice"},
        {"layer a\nprivate x/ z\n", "line 2: no layer z"},
        {"layer a\na x/ y/\n", "line 2: expected 'layer NAME', 'NAME PATH', 'sdl PATH' or 'private PATH NAME'"},
        {"# only words\n\n", "no layers"},
    };
    for (const auto& [text, message] : cases) {
        // A new table for each case keeps layers named by one text from affecting the next, as
        // nearly all of them name a layer "a".
        LayerTable table;
        std::string error;
        EXPECT_FALSE(table.Parse(text, error)) << text;
        EXPECT_EQ(error, message) << text;
    }
}
