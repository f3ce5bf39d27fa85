// SPDX-License-Identifier: MIT
// A child process saves in a loop and is killed with SIGKILL at random
// moments, many times over. After every kill the files must load to the
// last state the child finished saving or the one it was saving: never a
// fresh game, never a record holding parts of two states.
#include "ids/MaterialId.h"
#include "save/Global.h"
#include "tests/save/SaveTestUtil.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Every record the loop writes holds the state number k in two fields, so
// a record mixing two states shows as two different numbers.
void SetState(Global& g, int k) {
    g.GetSystemSD().mTotalKillNum = k;
    g.GetSystemSD().mTotalQuestNum = k;
    g.GetMaterialSD().SetHasNum(MaterialId::STONE, k);
    g.GetMaterialSD().SetHasNum(MaterialId::WOOD, k);
    g.GetRecordSD().mMaxComboNum = k;
    g.GetRecordSD().mColosseumScore = k;
    g.GetShareData().SetSaveReserveFlg(SaveFileId::MATERIAL, true);
    g.GetShareData().SetSaveReserveFlg(SaveFileId::RECORD, true);
}

[[noreturn]] void SaveForever(int ackFd) {
    Global::ResetInstance();
    Global& g = Global::Instance();
    for (int k = g.GetSystemSD().mTotalKillNum + 1;; ++k) {
        SetState(g, k);
        g.SaveAllSD();
        if (write(ackFd, &k, sizeof k) != sizeof k) _exit(3);
    }
}

struct Loaded {
    int system, system2, material, material2, record, record2;
};

Loaded LoadState() {
    Global::ResetInstance();
    Global& g = Global::Instance();
    Loaded l{g.GetSystemSD().mTotalKillNum,           g.GetSystemSD().mTotalQuestNum,
             g.GetMaterialSD().GetHasNum(MaterialId::STONE), g.GetMaterialSD().GetHasNum(MaterialId::WOOD),
             g.GetRecordSD().mMaxComboNum,             g.GetRecordSD().mColosseumScore};
    Global::ResetInstance();
    return l;
}

} // namespace

using SaveCrashSafety = savetest::SaveFolderTest;

TEST_F(SaveCrashSafety, KilledWhileSavingLoadsTheLatestOrPreviousState) {
    SaveFileStore::SetDurable(true);
    SetState(Global::Instance(), 1);
    Global::Instance().SaveAllSD();
    Global::ResetInstance();

    const unsigned seed = std::random_device{}();
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> delayUs(0, 4000);
    int base = 1; // the system record's state after the last round
    int roundsWithAck = 0, inFlightCompleted = 0;
    // A whole career's worth of kills: the state number only grows, round
    // after round, from one child to the next.
    const int ROUNDS = 1000;
    for (int round = 0; round < ROUNDS; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            SaveForever(fds[1]);
        }
        close(fds[1]);
        // Wait until the child is in its saving loop (its first save is done),
        // however busy the machine, then kill it at a random moment.
        int first = -1;
        ASSERT_EQ(read(fds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
        usleep(static_cast<useconds_t>(delayUs(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child ended by itself, status " << status;
        int ack = first, k;
        fcntl(fds[0], F_SETFL, O_NONBLOCK);
        while (read(fds[0], &k, sizeof k) == sizeof k) ack = k;
        close(fds[0]);

        // Finished state A: each file holds A, or A + 1 when its write of the
        // next state was done before the kill.
        int a = ack;
        if (ack > base + 1) ++roundsWithAck; // killed after more than one save
        Loaded l = LoadState();
        SCOPED_TRACE("seed " + std::to_string(seed) + " round " + std::to_string(round) + " ack " + std::to_string(ack));
        EXPECT_EQ(l.system, l.system2) << "system record mixes two states";
        EXPECT_EQ(l.material, l.material2) << "material record mixes two states";
        EXPECT_EQ(l.record, l.record2) << "record file mixes two states";
        for (int v : {l.system, l.material, l.record}) {
            EXPECT_TRUE(v == a || v == a + 1) << "loaded " << v << ", expected " << a << " or " << a + 1;
            if (v == a + 1) ++inFlightCompleted;
        }
        base = l.system;
        if (::testing::Test::HasFailure()) break;
    }
    RecordProperty("rounds_killed_after_several_saves", roundsWithAck);
    RecordProperty("writes_done_after_last_ack", inFlightCompleted);
}
