// SPDX-License-Identifier: MIT
#include "quests/QuestResultData.h"

#include "equipment/HeroStatusData.h"
#include "ids/MissionId.h"
#include "quests/MissionCondition.h"
#include "quests/StageParamData.h"
#include "ids/RandomManager.h"

#include <cstdio>

// Collects what happens during one quest and turns it into stars at the end. Kills and pickups are
// counted as they come in, each in a total, a map by kind and a list of first appearances that
// must change together. SetFinishState then copies the hero's state and passes this object to
// MissionCondition::IsClear, so damage, combo and kills have to be recorded before it is called.
// The remaining methods read the result for the missions and for display.
QuestResultData::QuestResultData() { InitQuestResultData(); }

void QuestResultData::InitQuestResultData() {
    mAttackPower = 0;
    mWeaponTypeId = WeaponTypeId::ZERO;
    mMaxComboNum = 0;
    mTotalDamage = 0;
    mTotalKillNum = 0;
    mTotalCoinNum = 0;
    mTotalMaterialNum = 0;
    mRank = 1;
    mStageNo = 1;
    mNowHp = mMaxHp = 0;
    mKillMonsterMap.clear();
    mGetMaterialMap.clear();
    mKillMonsterOrder.clear();
    mGetMaterialOrder.clear();
    mResultStarArray.fill(false);
    mNewRecord = false;
    // -1 stands for no bonus; a drawn index is 0 or more.
    mPerfectBonusRewardIndex = -1;
    mStarNum = 0;
    mFinishFlg = false;
    mPlayTime = 0.0f;
}

void QuestResultData::ResetKillMonster() {
    mTotalKillNum = 0;
    mKillMonsterMap.clear();
    // Cleared along with the map, or a kind killed again after the reset would be listed twice.
    mKillMonsterOrder.clear();
}

void QuestResultData::ResetGetMaterial() {
    mTotalCoinNum = 0;
    mTotalMaterialNum = 0;
    mGetMaterialMap.clear();
    mGetMaterialOrder.clear();
}

void QuestResultData::AddKillMonster(MonsterId::ID id) {
    ++mTotalKillNum;
    // Must come before the increment, because operator[] creates the entry and the kind would no
    // longer look new.
    if (!mKillMonsterMap.count(id)) mKillMonsterOrder.push_back(id);
    ++mKillMonsterMap[id];
}

void QuestResultData::AddGetMaterial(MaterialId::ID id, int num) {
    // Coins have their own total but still enter the map below, so a GET_MAT mission can count
    // them too.
    if (id == MaterialId::COIN)
        mTotalCoinNum += num;
    else
        mTotalMaterialNum += num;
    if (!mGetMaterialMap.count(id)) mGetMaterialOrder.push_back(id);
    mGetMaterialMap[id] += num;
}

int QuestResultData::GetKillMonsterNum(MonsterId::ID id) const {
    // Uses find because operator[] would add an entry for a kind never killed, and is not
    // available in a const method.
    auto it = mKillMonsterMap.find(id);
    return it == mKillMonsterMap.end() ? 0 : it->second;
}

int QuestResultData::GetGetMaterialNum(MaterialId::ID id) const {
    auto it = mGetMaterialMap.find(id);
    return it == mGetMaterialMap.end() ? 0 : it->second;
}

int QuestResultData::CalcAllKillNum() const {
    int n = 0;
    for (const auto& [id, count] : mKillMonsterMap) n += count;
    return n;
}

void QuestResultData::SetFinishState(const HeroStatusData* heroSt, int rank, int stageNo, const StageParamData& stageParam) {
    mFinishFlg = true;
    mRank = rank;
    mStageNo = stageNo;
    // Without a hero the earlier values stay; after InitQuestResultData that means 0 HP, which
    // counts as a defeat below.
    if (heroSt) {
        mNowHp = heroSt->mNowHp;
        mMaxHp = heroSt->mMaxHp;
        mAttackPower = heroSt->mAttackPower;
        const WeaponParamData* w = heroSt->GetEquipmentStatus(EquipPartId::WEAPON).GetWeaponParam();
        mWeaponTypeId = w ? w->GetWeaponTypeId() : WeaponTypeId::ZERO;
    }
    mNewRecord = false;
    // A defeat leaves the stars and the bonus index as they were, which is false and -1 after
    // InitQuestResultData.
    if (mNowHp <= 0) return;
    // The hero values must be in place by now, since IsClear reads them through *this.
    for (int i = 0; i < 3; ++i)
        mResultStarArray[i] =
            MissionCondition::IsClear(stageParam.GetMissionId(i), stageParam.GetMissionArg1(i), stageParam.GetMissionArg2(i), *this);
    // The bonus needs all three stars and no damage. The upper bound of the draw is exclusive, so
    // the index is 0, 1 or 2.
    if (CountStarNum() == 3 && mTotalDamage <= 0) mPerfectBonusRewardIndex = RandomManager::Instance().GetIntRand(0, 3);
}

bool QuestResultData::CheckClearStar(int questIdx) const {
    return questIdx >= 0 && questIdx < 3 && mResultStarArray[questIdx];
}

int QuestResultData::CountStarNum() const {
    int n = 0;
    for (bool s : mResultStarArray) n += s ? 1 : 0;
    return n;
}

float QuestResultData::CalcHpRatio() const {
    if (mMaxHp <= 0) return 0.0f;
    return static_cast<float>(mNowHp) / static_cast<float>(mMaxHp);
}

std::string QuestResultData::CreateHeroHpStr() const {
    // The ratio in hundredths of a percent, rounded to the nearest: 1 of 3 HP gives 3333, printed
    // as 33.33%. A maximum of 0 gives 0 instead of a division by zero.
    int a = mMaxHp <= 0 ? 0
                        : static_cast<int>(static_cast<float>(mNowHp) / static_cast<float>(mMaxHp) * 10000.0f + 0.5f);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%d/%d (%d.%02d%%)", mNowHp, mMaxHp, a / 100, a % 100);
    return buf;
}
