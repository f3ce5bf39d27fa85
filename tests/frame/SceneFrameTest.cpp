// SPDX-License-Identifier: MIT
#include "engine/Input.h"
#include "engine/Scene.h"
#include "app/BaseSceneManager.h"
#include "ids/GameConst.h"
#include "app/MainSceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// A scene controller that writes down which hooks ran, in order.
class RecordingManager : public BaseSceneManager {
    ENGINE_COMPONENT(RecordingManager)
public:
    // Shared log of the hooks. SetUp already fills it, so tests that count from zero clear it
    // first.
    std::vector<std::string> calls;

protected:
    void SubAwake() override { calls.push_back("awake"); }
    void SubStart() override { calls.push_back("start"); }
    void SubUpdate(float dt) override { calls.push_back("update"); }
    void SubUpdateBySec() override { calls.push_back("sec"); }
    void SubOnPauseAction() override { calls.push_back("pause"); }
    void SubOnResumeAction() override { calls.push_back("resume"); }
    void SubBackKeyAction() override { calls.push_back("back"); }
};

struct Frame : ::testing::Test {
    engine::Scene scene{"S"};
    RecordingManager* mgr = nullptr;
    void SetUp() override {
        // Key state is static and outlives a test, so it is reset on both sides of each one.
        engine::Input::Reset();
        mgr = scene.CreateRoot("Manager")->AddComponent<RecordingManager>();
        // Runs awake and start here, before a test has ticked any frame.
        scene.FlushLifecycle();
    }
    void TearDown() override { engine::Input::Reset(); }
    void Tick(float dt) { scene.TickComponents(dt); }
    int Count(const std::string& what) const {
        int n = 0;
        for (const auto& c : mgr->calls) n += c == what;
        return n;
    }
};
} // namespace

TEST_F(Frame, StartRunsTheSecondTickBeforeTheFirstFrame) {
    EXPECT_EQ(mgr->calls, (std::vector<std::string>{"awake", "start", "sec"}));
}

TEST_F(Frame, SecondTickComesBeforeTheFrameUpdateAndDropsTheRemainder) {
    mgr->calls.clear();
    Tick(0.6f);
    Tick(0.6f); // 1.2 s: one tick, the 0.2 s left over is dropped
    EXPECT_EQ(mgr->calls, (std::vector<std::string>{"update", "sec", "update"}));
    EXPECT_FLOAT_EQ(mgr->GetTimeMeter(), 0.0f);
    mgr->calls.clear();
    // A carried 0.2 s would make 1.1 s here and give a tick; from zero, 0.9 s stays short of one.
    Tick(0.9f); // would have ticked had the remainder been carried
    EXPECT_EQ(Count("sec"), 0);
}

TEST_F(Frame, LongFramesGiveOneTickEachAndExactlyOneSecondTicks) {
    mgr->calls.clear();
    // Exactly 1.0 s must already count, so the limit is inclusive.
    Tick(1.0f);
    EXPECT_EQ(Count("sec"), 1);
    // Three seconds in one frame add one tick, not three: the count goes from 1 to 2.
    Tick(3.0f);
    EXPECT_EQ(Count("sec"), 2);
}

TEST_F(Frame, BackKeyActsOnThePressEdgeOnly) {
    mgr->calls.clear();
    engine::Input::SetKey(engine::Key::Escape, true);
    for (int i = 0; i < 10; ++i) Tick(0.016f);
    EXPECT_EQ(Count("back"), 1);
    // The key has to come up before a second press can count; the ten held frames above gave just
    // one.
    engine::Input::SetKey(engine::Key::Escape, false);
    Tick(0.016f);
    engine::Input::SetKey(engine::Key::Escape, true);
    Tick(0.016f);
    EXPECT_EQ(Count("back"), 2);
    // The back action follows the frame's update.
    EXPECT_EQ(mgr->calls[mgr->calls.size() - 2], "update");
    EXPECT_EQ(mgr->calls.back(), "back");
}

TEST_F(Frame, BackPressesBetweenTwoFramesAreEachActedOn) {
    using engine::Input;
    using engine::Key;
    struct Case {
        const char* what;
        std::vector<bool> events; // key down (true) or up, all before one frame
        // Expected back actions, one for each change from up to down: down, up, down, up gives 2,
        // while down three times gives 1.
        int backs;
    };
    const Case cases[] = {
        {"press and release within the frame", {true, false}, 1},
        {"two quick presses", {true, false, true, false}, 2},
        {"a press still held", {true}, 1},
        {"a repeat of the held key", {true, true, true}, 1},
        {"a release alone", {false}, 0},
    };
    for (const Case& c : cases) {
        // Lets go of a key the case before left down. Without it the first press of the "repeat"
        // case would follow the "still held" one and count as no new press.
        Input::Reset();
        Tick(0.016f);
        mgr->calls.clear();
        // The whole list goes in before one frame, so looking at the key's final state is not
        // enough: two quick presses end with the key up and must still give 2.
        for (bool down : c.events) Input::SetKey(Key::Escape, down);
        Tick(0.016f);
        EXPECT_EQ(Count("back"), c.backs) << c.what;
        // Nothing more in the frames after, held or not.
        Tick(0.016f);
        Tick(0.016f);
        EXPECT_EQ(Count("back"), c.backs) << c.what;
    }
}

TEST_F(Frame, AKeyHeldAsTheSceneStartsActsOnceInTheFirstFrame) {
    engine::Scene other{"T"};
    // Pressed before the controller exists, so it has to pick up a press made earlier. A second
    // scene is needed because the fixture's own controller has already started.
    engine::Input::SetKey(engine::Key::Escape, true);
    auto* m = other.CreateRoot("Manager")->AddComponent<RecordingManager>();
    other.FlushLifecycle();
    for (int i = 0; i < 3; ++i) other.TickComponents(0.016f);
    int backs = 0;
    for (const auto& c : m->calls) backs += c == "back";
    EXPECT_EQ(backs, 1);
}

TEST_F(Frame, ResumeWithoutPauseIsIgnoredAndPausePairsWithResume) {
    mgr->calls.clear();
    mgr->OnApplicationPause(false);
    EXPECT_TRUE(mgr->calls.empty());
    mgr->OnApplicationPause(true);
    EXPECT_TRUE(mgr->IsPauseFlg());
    mgr->OnApplicationPause(false);
    EXPECT_FALSE(mgr->IsPauseFlg());
    // A second resume in a row has no pause to pair with, so the log keeps a single pair.
    mgr->OnApplicationPause(false);
    EXPECT_EQ(mgr->calls, (std::vector<std::string>{"pause", "resume"}));
}

TEST(CheckAspect, LongPhonesMoveTheTopAndBottomGroups) {
    // The limit is height divided by width, 2.0 included: 2160 / 1080 moves the groups, 2159 /
    // 1080 is just under and leaves them at 0. The last row, about 2.22, spells the offsets out as
    // numbers, so changed constants show up here.
    struct Case {
        int w, h;
        float top, bottom;
    } cases[] = {
        {1080, 2160, GameConst::LONG_PHONE_TOP, GameConst::LONG_PHONE_BOTTOM}, // exactly 2.0
        {1080, 2159, 0.0f, 0.0f},
        {540, 960, 0.0f, 0.0f},
        {1080, 2400, -8.0f, 14.0f},
    };
    engine::Scene scene("S");
    engine::SceneObject* top = scene.CreateRoot("Top");
    engine::SceneObject* bottom = scene.CreateRoot("Bottom");
    for (const Case& c : cases) {
        // 99 is a height no case expects, so a group left untouched fails even where 0 is right.
        top->SetLocalPosition(3, 99);
        bottom->SetLocalPosition(4, 99);
        engine::Screen::SetSize(c.w, c.h);
        ApplyLongPhoneAspect(top, bottom);
        EXPECT_FLOAT_EQ(top->GetLocalPosition().y, c.top) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(bottom->GetLocalPosition().y, c.bottom) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(top->GetLocalPosition().x, 3.0f); // only the height changes
    }
    // The screen size is static and would carry over into later tests.
    engine::Screen::SetSize(540, 960);
}

// In a phone's browser the game's screen keeps its shape inside the page;
// the page's shape decides.
TEST(CheckAspect, TheWholeDisplayDecidesNotTheLetterBoxedScreen) {
    struct Case {
        int deviceW, deviceH;
        float top;
    } cases[] = {
        {412, 915, GameConst::LONG_PHONE_TOP}, // 2.22
        {1080, 2160, GameConst::LONG_PHONE_TOP},
        {1080, 2159, 0.0f},
        {768, 1024, 0.0f}, // a tablet: bars at the sides
    };
    engine::Scene scene("S");
    engine::SceneObject* top = scene.CreateRoot("Top");
    engine::SceneObject* bottom = scene.CreateRoot("Bottom");
    // This shape, about 1.78, is below the limit and stays the same for all cases, so an offset
    // can come only from the device size.
    engine::Screen::SetSize(405, 720); // the 9:16 screen inside
    for (const Case& c : cases) {
        engine::Screen::SetDeviceSize(c.deviceW, c.deviceH);
        // Heights are not reset between cases: 1080 x 2159 must bring both groups back to 0 from
        // the offsets the case before gave them.
        ApplyLongPhoneAspect(top, bottom);
        EXPECT_FLOAT_EQ(top->GetLocalPosition().y, c.top) << c.deviceW << "x" << c.deviceH;
        EXPECT_FLOAT_EQ(bottom->GetLocalPosition().y, c.top == 0.0f ? 0.0f : GameConst::LONG_PHONE_BOTTOM);
    }
    engine::Screen::SetDeviceSize(0, 0);
    engine::Screen::SetSize(540, 960);
}

#include "engine/DataFolder.h"
#include "save/Global.h"

#include <filesystem>

TEST_F(Frame, EveryTickAddsOneSecondOfPlayTimeWithoutWriting) {
    auto dir = std::filesystem::temp_directory_path() / "tocklark_frame_playtime";
    std::filesystem::remove_all(dir);
    engine::DataFolder::SetPath(dir.string());
    // Comes after the folder is set, so that the records read next belong to the empty folder and
    // not to an earlier test.
    Global::ResetInstance();
    int before = Global::Instance().GetSystemSD().mTotalPlayTime;
    // The 2 s beyond the first are dropped, so the two half seconds that follow make exactly one
    // more tick: before + 2 in all.
    Tick(3.0f); // one tick, however long the frame
    Tick(0.5f);
    Tick(0.5f);
    EXPECT_EQ(Global::Instance().GetSystemSD().mTotalPlayTime, before + 2);
    // The count is kept in memory; the system file is not written here.
    EXPECT_FALSE(engine::DataFolder::Exists("tklark_system.bytes"));
    // Drops the play time counted here, so later tests don't see it.
    Global::ResetInstance();
    std::filesystem::remove_all(dir);
}
