// SPDX-License-Identifier: MIT
// Saving onto a disk that is full, or into a data folder that cannot be
// written: the saves fail without stopping anything, the files already on the
// disk keep what they held, the failure is in the debug log, and once writing
// works again the next save writes what was kept back.
#include "ids/MaterialId.h"
#include "save/Global.h"
#include "tests/save/SaveTestUtil.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void SetState(Global& g, int k) {
    g.GetSystemSD().mTotalQuestNum = k;
    g.GetMaterialSD().SetHasNum(MaterialId::STONE, k);
    g.GetRecordSD().mMaxComboNum = k;
    g.GetShareData().SetSaveReserveFlg(SaveFileId::MATERIAL, true);
    g.GetShareData().SetSaveReserveFlg(SaveFileId::RECORD, true);
}

struct State {
    int system, material, record;
    bool operator==(const State&) const = default;
};

State LoadState() {
    Global::ResetInstance();
    Global& g = Global::Instance();
    State s{g.GetSystemSD().mTotalQuestNum, g.GetMaterialSD().GetHasNum(MaterialId::STONE),
            g.GetRecordSD().mMaxComboNum};
    Global::ResetInstance();
    return s;
}

std::ostream& operator<<(std::ostream& o, const State& s) {
    return o << "{system " << s.system << ", material " << s.material << ", record " << s.record << "}";
}

// Every write fails with "file too large", as on a full disk, while alive.
class DiskFull {
public:
    DiskFull() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &mOld);
        rlimit none = mOld;
        none.rlim_cur = 0;
        mOk = setrlimit(RLIMIT_FSIZE, &none) == 0;
    }
    ~DiskFull() {
        setrlimit(RLIMIT_FSIZE, &mOld);
        std::signal(SIGXFSZ, SIG_DFL);
    }
    bool Ok() const { return mOk; }

private:
    rlimit mOld{};
    bool mOk = false;
};

} // namespace

using SaveFaults = savetest::SaveFolderTest;

TEST_F(SaveFaults, ADiskFullLosesNothingSavedAndTheKeptSaveGoesInLater) {
    SetState(Global::Instance(), 5);
    Global::Instance().SaveAllSD();
    Global::ResetInstance();
    ASSERT_EQ(LoadState(), (State{5, 5, 5}));

    Global& g = Global::Instance();
    SetState(g, 6);
    engine::DebugLog::ClearRecent();
    {
        DiskFull full;
        ASSERT_TRUE(full.Ok());
        g.SaveAllSD(); // fails, and returns
    }
    EXPECT_NE(engine::DebugLog::RecentText().find("save:"), std::string::npos) << engine::DebugLog::RecentText();
    // The records that could not be written are still waiting to be saved.
    EXPECT_TRUE(g.GetShareData().IsReservedSave(SaveFileId::MATERIAL));
    EXPECT_TRUE(g.GetShareData().IsReservedSave(SaveFileId::RECORD));

    // Play goes on with the new state in memory...
    EXPECT_EQ(g.GetMaterialSD().GetHasNum(MaterialId::STONE), 6);
    // ...and a new start loads what was on the disk before the failure.
    EXPECT_EQ(LoadState(), (State{5, 5, 5})) << "a failed save damaged what was saved";
}

TEST_F(SaveFaults, AfterTheDiskFullTheNextSaveWritesEverything) {
    Global& g = Global::Instance();
    SetState(g, 5);
    g.SaveAllSD();
    SetState(g, 6);
    {
        DiskFull full;
        ASSERT_TRUE(full.Ok());
        g.SaveAllSD();
    }
    // Space again: the next save (nothing new was changed) writes the records
    // that waited.
    g.SaveAllSD();
    EXPECT_FALSE(g.GetShareData().IsReservedSave(SaveFileId::MATERIAL));
    EXPECT_EQ(LoadState(), (State{6, 6, 6}));
    // No temporary file is left behind.
    for (const std::string& n : FileNames()) EXPECT_EQ(n.find(".tmp"), std::string::npos) << n;
}

// Root writes into any folder, so the part that must not write runs as
// another user in a child process.
TEST_F(SaveFaults, AReadOnlyDataFolderLosesNothingAndTheGameGoesOn) {
    SetState(Global::Instance(), 5);
    Global::Instance().SaveAllSD();
    Global::ResetInstance();
    ASSERT_EQ(chmod(mDir.c_str(), 0555), 0);
    for (const std::string& n : FileNames()) chmod(PathOf(n).c_str(), 0444);

    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (geteuid() == 0) {
            const passwd* nobody = getpwnam("nobody");
            if (!nobody || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) _exit(10);
        }
        engine::DebugLog::ClearRecent();
        Global::ResetInstance();
        Global& g = Global::Instance();
        if (g.GetSystemSD().mTotalQuestNum != 5) _exit(11); // the saved state loads
        SetState(g, 6);
        g.SaveAllSD();
        if (engine::DebugLog::RecentText().find("save:") == std::string::npos) _exit(12); // logged
        if (!g.GetShareData().IsReservedSave(SaveFileId::MATERIAL)) _exit(13);           // kept for later
        if (g.GetMaterialSD().GetHasNum(MaterialId::STONE) != 6) _exit(14);              // play goes on
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    chmod(mDir.c_str(), 0700);
    for (const std::string& n : FileNames()) chmod(PathOf(n).c_str(), 0644);
    ASSERT_TRUE(WIFEXITED(status)) << "the saving child died, status " << status;
    ASSERT_NE(WEXITSTATUS(status), 10) << "cannot run as another user";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "11 not loaded, 12 not logged, 13 not kept, 14 state lost";
    EXPECT_EQ(LoadState(), (State{5, 5, 5}));
}
