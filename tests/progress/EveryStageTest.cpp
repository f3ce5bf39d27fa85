// SPDX-License-Identifier: MIT
// Every stage of every rank, and the colosseum, set up and played for a
// while in the main scene: the field drawn is the stage's own, the first
// monster is its boss at the boss level, and every monster that appears is
// one of the stage's kinds at one of its levels.
#include "battle/Background.h"
#include "battle/TestWorld.h"
#include "ids/GameConst.h"
#include "battle/BaseMonster.h"
#include "battle/MonsterManager.h"
#include "quests/FieldParamMaster.h"
#include "quests/StageParamMaster.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {
struct Seen {
    MonsterId::ID id;
    int level;
    bool boss;
    bool operator<(const Seen& o) const {
        return std::tie(id, level, boss) < std::tie(o.id, o.level, o.boss);
    }
};

struct EveryStage : testworld::World {
    // Plays the stage for `frames` frames with the hero standing still and
    // notes every monster that was in the field, in the order first seen.
    std::vector<Seen> Play(int rank, int stageNo, int frames) {
        Start(rank, stageNo);
        std::vector<Seen> order;
        std::set<Seen> known;
        for (int f = 0; f < frames; ++f) {
            Step(1.0f / 60.0f);
            for (const BaseMonster* m : world->MONSTER_MANAGER->GetMonsterList()) {
                if (!m->IsObjEnable()) continue;
                Seen s{m->GetMonsterId(), m->GetStatus().mLevel, m->GetStatus().mBossFlg};
                if (known.insert(s).second) order.push_back(s);
            }
        }
        return order;
    }
};
} // namespace

TEST_F(EveryStage, EachStagePlaysOnItsFieldWithItsOwnBossAndMonsters) {
    int stagesPlayed = 0;
    for (int rank = 1; rank <= StageParamMaster::CountRankNum(); ++rank) {
        for (int no = 1; no <= StageParamMaster::CountStageNum(rank); ++no) {
            SCOPED_TRACE(std::to_string(rank) + "-" + std::to_string(no));
            const StageParamData& p = StageParamMaster::GetStageParam(rank, no);
            const std::vector<Seen> seen = Play(rank, no, 600);
            ++stagesPlayed;
            EXPECT_EQ(world->BACKGROUND->GetFieldId(), p.GetFieldId());
            bool anyKind = p.GetBossId() != MonsterId::ZERO;
            for (int z = 0; z < StageParamMaster::MAX_ZAKO_ARRAY_NUM; ++z) anyKind = anyKind || p.GetZakoId(z) != MonsterId::ZERO;
            if (!anyKind) {
                // The placeholder stage at the end of the last rank has no monsters at all.
                EXPECT_TRUE(seen.empty());
                continue;
            }
            ASSERT_FALSE(seen.empty()) << "no monster in 10 s";
            if (p.GetBossId() != MonsterId::ZERO) {
                EXPECT_EQ(seen.front().id, p.GetBossId());
                EXPECT_EQ(seen.front().level, p.GetBossLevel());
                EXPECT_TRUE(seen.front().boss);
            }
            for (const Seen& s : seen) {
                // A boss is the stage's boss or one of its fixed entries (weight
                // 0, placed as bosses); any other monster is drawn from the
                // entries with a weight.
                bool listed = s.boss && s.id == p.GetBossId() && s.level == p.GetBossLevel();
                for (int z = 0; z < StageParamMaster::MAX_ZAKO_ARRAY_NUM; ++z)
                    listed = listed || (p.GetZakoId(z) == s.id && p.GetZakoLevel(z) == s.level &&
                                        (p.GetZakoEncountRatio(z) > 0) != s.boss);
                EXPECT_TRUE(listed) << "monster " << s.id << " Lv" << s.level << (s.boss ? " boss" : "")
                                    << " is not one of the stage's";
            }
        }
    }
    EXPECT_GT(stagesPlayed, 80);
}

TEST_F(EveryStage, TheColosseumDrawsAnIndoorFieldAndRaisesItsMonstersLevels) {
    std::set<int> fields;
    for (int round = 0; round < 6; ++round) {
        const std::vector<Seen> seen = Play(GameConst::COLOSSEUM_RANK, GameConst::COLOSSEUM_STAGE_NO, 900);
        ASSERT_EQ(world->mStageType, WorldManager::COLOSSEUM);
        fields.insert(world->BACKGROUND->GetFieldId());
        ASSERT_GE(seen.size(), 2u);
        EXPECT_EQ(seen.front().level, GameConst::COLOSSEUM_FIRST_MONSTER_LEVEL);
        for (const Seen& s : seen) {
            EXPECT_NE(s.id, MonsterId::ZERO);
            EXPECT_FALSE(s.boss);
            EXPECT_GE(s.level, GameConst::COLOSSEUM_FIRST_MONSTER_LEVEL);
        }
    }
    // Each round's field is a real field row, drawn anew.
    for (int f : fields) {
        EXPECT_NE(f, FieldId::ZERO);
        EXPECT_TRUE(FieldParamMaster::GetParamMap().ContainsKey(f)) << f;
    }
    EXPECT_GE(fields.size(), 2u);
}
