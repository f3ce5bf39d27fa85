// SPDX-License-Identifier: MIT
#include "quests/StageParamData.h"

#include <utility>

#include "equipment/MaterialParamMaster.h"
#include "ids/PackedDigits.h"
#include "bestiary/MonsterParamMaster.h"
#include "quests/MissionCondition.h"
#include "ids/RandomManager.h"

// Holds one stage as texts and packed decimal numbers, and unpacks a field each time a getter is
// called. PackedDigits takes the position of the lowest digit, counted from the right, and the
// number of digits. The private selectors map an index from 0 to 2 to one of three numbers and
// give a neutral value otherwise, which the getters turn into defaults. The text builders combine
// these getters with the monster and material tables and with MissionCondition.
StageParamData::StageParamData(std::string titleEng, std::string titleJpn, std::string serifEng,
                               std::string serifJpn, int fieldPosSizeMinMaxBgm, int bossInfo, int zakoInfo1,
                               int zakoInfo2, int zakoInfo3, int missionCondition1, int missionReward1,
                               int missionCondition2, int missionReward2, int missionCondition3,
                               int missionReward3)
    : mTitleEng(std::move(titleEng)),
      mTitleJpn(std::move(titleJpn)),
      mSerifEng(std::move(serifEng)),
      mSerifJpn(std::move(serifJpn)),
      mFieldPosSizeMinMaxBgm(fieldPosSizeMinMaxBgm),
      mBossInfo(bossInfo),
      mZakoInfo1(zakoInfo1),
      mZakoInfo2(zakoInfo2),
      mZakoInfo3(zakoInfo3),
      mMissionCondition1(missionCondition1),
      mMissionReward1(missionReward1),
      mMissionCondition2(missionCondition2),
      mMissionReward2(missionReward2),
      mMissionCondition3(missionCondition3),
      mMissionReward3(missionReward3) {}

FieldId::ID StageParamData::GetFieldId() const {
    // With 1031520805 the fields are 03 1 5 2 08 05, so this gives field 3. The number is cast
    // unchecked; FieldParamMaster::GetParam answers an unknown one with its ZERO row.
    return static_cast<FieldId::ID>(PackedDigits(mFieldPosSizeMinMaxBgm, 7, 2));
}

float StageParamData::GetStartPosRatio() const {
    const int p = PackedDigits(mFieldPosSizeMinMaxBgm, 6, 1);
    // Drawn anew at each call, so a caller that needs one fixed position must keep the result.
    if (p == 0) return RandomManager::Instance().GetFloatRand(0.1f, 0.9f);
    return p * 0.1f;
}

int StageParamData::GetStageSize() const { return PackedDigits(mFieldPosSizeMinMaxBgm, 5, 1); }
int StageParamData::GetMonsterNumMin() const { return PackedDigits(mFieldPosSizeMinMaxBgm, 4, 1); }
// Two digits allow up to 99 monsters, while the minimum and the stage size have one digit and end
// at 9.
int StageParamData::GetMonsterNumMax() const { return PackedDigits(mFieldPosSizeMinMaxBgm, 2, 2); }
SoundId::ID StageParamData::GetStageBgm() const {
    return static_cast<SoundId::ID>(PackedDigits(mFieldPosSizeMinMaxBgm, 0, 2));
}

float StageParamData::GetBossPosRatio() const {
    const int r = PackedDigits(mBossInfo, 8, 1);
    // The upper bound is exclusive, so the draw is 1 to 9.
    if (r == 0) return RandomManager::Instance().GetIntRand(1, 10) * 0.1f;
    return r * 0.1f;
}
// With 1500012007 the fields are 5 00012 007: position 0.5, level 12, kind 7.
int StageParamData::GetBossLevel() const { return PackedDigits(mBossInfo, 3, 5); }
MonsterId::ID StageParamData::GetBossId() const { return static_cast<MonsterId::ID>(PackedDigits(mBossInfo, 0, 3)); }

int StageParamData::ZakoInfo(int idx) const {
    switch (idx) {
    case 0: return mZakoInfo1;
    case 1: return mZakoInfo2;
    case 2: return mZakoInfo3;
    // Negative, so the getters can tell a bad index from an entry whose packed number is 0.
    default: return -1;
    }
}

int StageParamData::GetZakoEncountRatio(int idx) const {
    const int v = ZakoInfo(idx);
    return v < 0 ? 0 : PackedDigits(v, 8, 1);
}
int StageParamData::GetZakoLevel(int idx) const {
    const int v = ZakoInfo(idx);
    // 99999 is the highest level that five digits can hold.
    return v < 0 ? 99999 : PackedDigits(v, 3, 5);
}
MonsterId::ID StageParamData::GetZakoId(int idx) const {
    const int v = ZakoInfo(idx);
    return v < 0 ? MonsterId::ZERO : static_cast<MonsterId::ID>(PackedDigits(v, 0, 3));
}

int StageParamData::MissionCondition(int idx) const {
    switch (idx) {
    case 0: return mMissionCondition1;
    case 1: return mMissionCondition2;
    case 2: return mMissionCondition3;
    // 0 unpacks to zeros, so a bad index ends as mission ZERO with both arguments 0.
    default: return 0;
    }
}

int StageParamData::MissionReward(int idx) const {
    switch (idx) {
    case 0: return mMissionReward1;
    case 1: return mMissionReward2;
    case 2: return mMissionReward3;
    default: return 0;
    }
}

MissionId::ID StageParamData::GetMissionId(int idx) const {
    const int id = PackedDigits(MissionCondition(idx), 7, 2);
    // Two digits can hold numbers beyond the known kinds; those become ZERO, which IsClear never
    // counts as met.
    if (id >= MissionId::NUM) return MissionId::ZERO;
    return static_cast<MissionId::ID>(id);
}
// At most 999, and at most 9999 for the second argument. 1030010020 unpacks to kind 3 with
// arguments 1 and 20.
int StageParamData::GetMissionArg1(int idx) const { return PackedDigits(MissionCondition(idx), 4, 3); }
int StageParamData::GetMissionArg2(int idx) const { return PackedDigits(MissionCondition(idx), 0, 4); }

MaterialId::ID StageParamData::GetMissionRewardId(int idx) const {
    const int id = PackedDigits(MissionReward(idx), 6, 3);
    // Three digits can exceed the known materials, so such a number becomes ZERO before it is used
    // as an identifier.
    if (id >= MaterialId::NUM) return MaterialId::ZERO;
    return static_cast<MaterialId::ID>(id);
}
int StageParamData::GetMissionRewardNum(int idx) const { return PackedDigits(MissionReward(idx), 0, 6); }

std::string StageParamData::CreateMonstersStr(bool eng) const {
    std::string text;
    // Kind 0 means the stage has no boss.
    const bool boss = GetBossId() > MonsterId::ZERO;
    if (boss) {
        text += "Lv" + std::to_string(GetBossLevel()) + " " + MonsterParamMaster::GetParam(GetBossId()).GetName(eng) +
                "\r\n";
    }
    // With a boss the first two entries follow it; without, all three.
    const int last = boss ? 1 : 2;
    for (int i = 0; i <= last; ++i) {
        // An entry without a monster kind gets no line, even if it has an encounter weight.
        if (GetZakoId(i) <= MonsterId::ZERO) continue;
        text += "Lv" + std::to_string(GetZakoLevel(i)) + " " + MonsterParamMaster::GetParam(GetZakoId(i)).GetName(eng);
        if (i != last) text += "\r\n";
    }
    // Beside a boss the third entry is not named, only hinted at on the end of the text.
    if (boss && GetZakoId(2) > MonsterId::ZERO) text += eng ? "　　etc." : "　　他";
    return text;
}

std::string StageParamData::CreateMissionConditionStr(int idx, bool eng) const {
    // The name before :: is looked up among types and namespaces only, so this reaches the struct
    // and not the private method of the same name.
    if (idx < 0 || idx > 2) return MissionCondition::CreateConditionStr(MissionId::ZERO, 0, 0, eng);
    return MissionCondition::CreateConditionStr(GetMissionId(idx), GetMissionArg1(idx), GetMissionArg2(idx), eng);
}

std::string StageParamData::CreateMissionRewardStr(int idx, bool eng) const {
    const MaterialId::ID id = GetMissionRewardId(idx);
    const int num = GetMissionRewardNum(idx);
    // Coins show as an amount, such as 300G; other materials show as a name and a count.
    if (id == MaterialId::COIN) return std::to_string(num) + (eng ? "G" : "Ｇ");
    const std::string& name = MaterialParamMaster::GetParam(id).GetName(eng);
    if (eng) return name + " x" + std::to_string(num);
    return name + " " + std::to_string(num) + "個";
}
