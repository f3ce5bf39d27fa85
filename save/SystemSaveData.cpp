// SPDX-License-Identifier: MIT
#include "save/SystemSaveData.h"

#include "engine/Clock.h"
#include "ids/GameConst.h"
#include "net/PlayerName.h"
#include "save/SaveRepairLog.h"

#include <cstdint>
#include <cstdlib>

namespace {
// Adds in 64 bits so that the sum cannot overflow before it is limited. A negative n is accepted
// and lowers the total, down to INT32_MIN at the least.
int AddCapped(int value, int n) {
    int64_t r = static_cast<int64_t>(value) + n;
    if (r > GameConst::MAX_INT_VALUE) return GameConst::MAX_INT_VALUE;
    if (r < INT32_MIN) return INT32_MIN;
    return static_cast<int>(r);
}
} // namespace

// The defaults are assigned first, as the assignment replaces the whole object and would wipe out
// an identity set before it.
void SystemSaveData::InitSystemSaveData() {
    *this = SystemSaveData();
    engine::DateTime utc = engine::Clock::UtcNow();
    // The decimal digits are a 1, three of the year, and two each of month, day and hour. The
    // leading 1 keeps the result at ten digits, and the modulos keep it below 2000000000, so it
    // fits an int.
    mNcmbUuid2 = 1000000000 + (utc.year % 1000) * 1000000 + (utc.month % 100) * 10000 + (utc.day % 100) * 100 +
                 (utc.hour % 100);
}

bool SystemSaveData::CheckUuid(int uuid1, int uuid2) const {
    return uuid1 == mNcmbUuid1 && uuid2 == mNcmbUuid2;
}

void SystemSaveData::ResetLastNcmbAccessTime() {
    mLastNcmbAccessTime = 0;
}

void SystemSaveData::UpdateLastNcmbAccessTime() {
    mLastNcmbAccessTime = mTotalPlayTime;
}

bool SystemSaveData::IsAbleNcmbAccessByInterval(bool updateScore) const {
    // Zero, which ResetLastNcmbAccessTime stores, lifts the waiting time altogether.
    if (mLastNcmbAccessTime == 0) return true;
    // The distance is taken without its sign, so a last access time above the play time also
    // counts as a gap. The 64-bit subtraction cannot overflow. A gap equal to the interval is
    // still refused.
    int64_t diff = std::llabs(static_cast<int64_t>(mTotalPlayTime) - mLastNcmbAccessTime);
    int interval = updateScore ? GameConst::NCMB_ACCESS_INTERVAL_SHORT : GameConst::NCMB_ACCESS_INTERVAL_LONG;
    return diff > interval;
}

void SystemSaveData::AddTotalQuestNum(int n) {
    mTotalQuestNum = AddCapped(mTotalQuestNum, n);
}

void SystemSaveData::AddTotalKillNum(int n) {
    mTotalKillNum = AddCapped(mTotalKillNum, n);
}

std::string SystemSaveData::ToAllowedPlayerName(const std::string& utf8) {
    // The ranking's own rule, so that every name the game keeps is one the
    // ranking server takes.
    return tknet::ToPlainName(utf8, MAX_PLAYER_NAME_LENGTH);
}

void SystemSaveData::ClampLoadedValues(SaveRepairLog& log) {
    const int MAX = GameConst::MAX_INT_VALUE;
    if (mNcmbUuid2 < 1) {
        // A record without the second half of its ranking identity (an older
        // layout): a new pair, as a new game makes; the first half without it
        // names no record.
        log.Note("mNcmbUuid2", std::to_string(mNcmbUuid2) + " replaced by a new identity");
        // The identity is made in a separate object because InitSystemSaveData resets all fields;
        // the loaded settings and totals must survive.
        SystemSaveData fresh;
        fresh.InitSystemSaveData();
        mNcmbUuid2 = fresh.mNcmbUuid2;
        mNcmbUuid1 = 0;
    }
    log.Clamp("mPenaltyLevel", mPenaltyLevel, 0, MAX);
    // Clamp is not used because it would turn 3 into 2, a real choice of language, instead of 0.
    if (mLanguage < 0 || mLanguage > 2) {
        // No language of ours: follow the device, as a new game does.
        log.Note("mLanguage", std::to_string(mLanguage) + " repaired to 0");
        mLanguage = 0;
    }
    std::string name = ToAllowedPlayerName(mPlayerName);
    if (name != mPlayerName) {
        // Logged before the move below, while both the old name's size and the new name can still
        // be read.
        log.Note("mPlayerName", "of " + std::to_string(mPlayerName.size()) + " bytes cut to the name rules: \"" +
                                    name + "\"");
        mPlayerName = std::move(name);
    }
    log.Clamp("mTotalPlayTime", mTotalPlayTime, 0, MAX);
    log.Clamp("mTotalQuestNum", mTotalQuestNum, 0, MAX);
    log.Clamp("mTotalKillNum", mTotalKillNum, 0, MAX);
    log.Clamp("mTipsIndex", mTipsIndex, 0, MAX);
    // A negative time becomes 0, which IsAbleNcmbAccessByInterval takes as free to access at once.
    log.Clamp("mLastNcmbAccessTime", mLastNcmbAccessTime, 0, MAX);
    log.Clamp("mSentScore", mSentScore, 0, INT32_MAX);
    log.Clamp("mBgmVolume", mBgmVolume, 0, MAX_VOLUME);
    log.Clamp("mSeVolume", mSeVolume, 0, MAX_VOLUME);
    log.Clamp("mPullLength", mPullLength, MIN_PULL_LENGTH, MAX_PULL_LENGTH);
}
