#include "save/SystemSaveData.h"

#include "engine/Clock.h"
#include "frame/GameConst.h"

#include <cstdint>
#include <cstdlib>

namespace {
int AddCapped(int value, int n) {
    int64_t r = static_cast<int64_t>(value) + n;
    if (r > GameConst::MAX_INT_VALUE) return GameConst::MAX_INT_VALUE;
    if (r < INT32_MIN) return INT32_MIN;
    return static_cast<int>(r);
}
} // namespace

void SystemSaveData::InitSystemSaveData() {
    *this = SystemSaveData();
    engine::DateTime utc = engine::Clock::UtcNow();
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
    if (mLastNcmbAccessTime == 0) return true;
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
