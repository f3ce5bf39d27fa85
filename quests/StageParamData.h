// SPDX-License-Identifier: MIT
#pragma once
#include <string>

#include "ids/FieldId.h"
#include "ids/MaterialId.h"
#include "ids/MissionId.h"
#include "ids/MonsterId.h"
#include "ids/SoundId.h"

// One stage. Packed numbers are a guard digit 1 and nine digits:
//   mFieldPosSizeMinMaxBgm    FF P S N MM BB   field, hero start (x0.1, 0 = random),
//                                              length (screens), fewest and most monsters, music
//   mBossInfo                 R LLLLL III      boss position (x0.1, 0 = random), level, kind
//   mZakoInfo1 .. 3           E LLLLL III      encounter weight, level, kind of an ordinary monster
//   mMissionCondition1 .. 3   MM AAA BBBB      mission kind and its two arguments
//   mMissionReward1 .. 3      III NNNNNN       reward material and count
class StageParamData {
public:
    // An empty stage (the row of no stage): every packed field 0.
    StageParamData() : StageParamData("", "", "", "", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0) {}
    StageParamData(std::string titleEng, std::string titleJpn, std::string serifEng, std::string serifJpn,
                   int fieldPosSizeMinMaxBgm, int bossInfo, int zakoInfo1, int zakoInfo2, int zakoInfo3,
                   int missionCondition1, int missionReward1, int missionCondition2, int missionReward2,
                   int missionCondition3, int missionReward3);

    const std::string& GetTitle(bool eng) const { return eng ? mTitleEng : mTitleJpn; }
    const std::string& GetSerif(bool eng) const { return eng ? mSerifEng : mSerifJpn; }

    FieldId::ID GetFieldId() const;
    // P x 0.1, or a random ratio in [0.1, 0.9] when P is 0.
    float GetStartPosRatio() const;
    int GetStageSize() const;
    int GetMonsterNumMin() const;
    int GetMonsterNumMax() const;
    SoundId::ID GetStageBgm() const;

    // R x 0.1, or a random tenth from 0.1 to 0.9 at each call when R is 0.
    float GetBossPosRatio() const;
    int GetBossLevel() const;
    MonsterId::ID GetBossId() const;

    // idx 0 .. 2; any other idx gives weight 0, level 99999 and no monster.
    int GetZakoEncountRatio(int idx) const;
    int GetZakoLevel(int idx) const;
    MonsterId::ID GetZakoId(int idx) const;

    // idx 0 .. 2; ZERO / 0 for any other idx.
    MissionId::ID GetMissionId(int idx) const;
    int GetMissionArg1(int idx) const;
    int GetMissionArg2(int idx) const;
    MaterialId::ID GetMissionRewardId(int idx) const;
    int GetMissionRewardNum(int idx) const;

    static float GetMonsterRespawnInterval() { return 0.5f; }
    static float GetMonsterAddInterval() { return 4.0f; }

    // The stage's monsters one per line, "Lv{level} {name}".
    std::string CreateMonstersStr(bool eng) const;
    std::string CreateMissionConditionStr(int idx, bool eng) const;
    std::string CreateMissionRewardStr(int idx, bool eng) const;

    std::string mTitleEng;
    std::string mTitleJpn;
    std::string mSerifEng;
    std::string mSerifJpn;
    int mFieldPosSizeMinMaxBgm;
    int mBossInfo;
    int mZakoInfo1;
    int mZakoInfo2;
    int mZakoInfo3;
    int mMissionCondition1;
    int mMissionReward1;
    int mMissionCondition2;
    int mMissionReward2;
    int mMissionCondition3;
    int mMissionReward3;

private:
    int ZakoInfo(int idx) const;
    int MissionCondition(int idx) const;
    int MissionReward(int idx) const;
};
