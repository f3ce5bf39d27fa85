// SPDX-License-Identifier: MIT
// A system record saved with an empty name (a pause while the options'
// name field was empty) loads with the default name of the language the
// game runs in, and says so in the debug log; any other name is kept.
#include "ids/GameConst.h"
#include "save/Global.h"
#include "tests/save/SaveTestUtil.h"

#include <gtest/gtest.h>

namespace {

class EmptyName : public savetest::SaveFolderTest {};

TEST_F(EmptyName, BecomesTheDefaultNameOfTheLanguageAtLoad) {
    struct Case {
        const char* device;
        int savedLanguage;
        std::string saved;
        std::string loaded;
    };
    const Case cases[] = {
        {"en", 0, "", GameConst::DEFAULT_PLAYER_NAME_ENG},
        {"ja", 0, "", GameConst::DEFAULT_PLAYER_NAME_JPN},
        // The saved language decides, not the device's.
        {"en", 2, "", GameConst::DEFAULT_PLAYER_NAME_JPN},
        {"ja", 1, "", GameConst::DEFAULT_PLAYER_NAME_ENG},
        // Only characters that no name may hold: empty once repaired.
        {"en", 0, "\x01\x02\u200b", GameConst::DEFAULT_PLAYER_NAME_ENG},
        {"en", 0, "Sora", "Sora"},
        {"ja", 0, " ", " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " " + std::to_string(c.savedLanguage) + " '" + c.saved + "'");
        Global::ResetInstance();
        engine::DebugLog::ClearRecent();
        engine::Device::SetLanguageOverride(c.device);
        SystemSaveData s;
        s.InitSystemSaveData();
        s.mLanguage = c.savedLanguage;
        s.mPlayerName = c.saved;
        s.mTotalPlayTime = 321;
        WriteFile("tklark_system.bytes", SaveDataCodec::Encode(s));
        const SystemSaveData& loaded = Global::Instance().GetSystemSD();
        EXPECT_EQ(loaded.mPlayerName, c.loaded);
        EXPECT_EQ(loaded.mTotalPlayTime, 321) << "the record itself was loaded, not a new one";
        const bool repaired = c.loaded != c.saved;
        EXPECT_EQ(engine::DebugLog::RecentText().find("empty, the default name given") != std::string::npos, repaired)
            << engine::DebugLog::RecentText();
    }
}

} // namespace
