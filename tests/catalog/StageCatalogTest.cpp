// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "ids/MissionId.h"
#include "quests/ColosseumMaster.h"
#include "quests/MissionCondition.h"
#include "quests/FieldParamMaster.h"
#include "quests/StageParamMaster.h"
#include "ids/RandomManager.h"

namespace {

// Checks the stage, mission, field and colosseum tables against values written out by hand. Stage
// rows are looked up by rank and number, and their packed integers are read through getters for
// field, boss, small monsters and missions; the text builders turn the same data into what the
// player reads. The random parts are tested by drawing many times and comparing either the set of
// results or their shares with a tolerance. Several of those draws work on state kept between
// calls, such as the weights of the last stage and the shuffled boss list, so the order of calls
// matters in these tests.
TEST(StageCatalogTest, RanksAndCounts) {
    EXPECT_EQ(StageParamMaster::CountRankNum(), 4);
    const int counts[] = {2, 20, 30, 26, 10};
    for (int rank = 0; rank < 5; ++rank) EXPECT_EQ(StageParamMaster::CountStageNum(rank), counts[rank]) << rank;
    EXPECT_EQ(StageParamMaster::CountStageNum(5), 0);
    EXPECT_EQ(StageParamMaster::CountStageNum(-1), 0);
    EXPECT_EQ(StageParamMaster::CountAllStarNum(), 228);
    // Out of range: the town.
    for (auto [rank, no] : {std::pair{9, 1}, {1, 0}, {1, 21}, {-1, 1}, {4, 11}}) {
        EXPECT_EQ(StageParamMaster::GetStageParam(rank, no).GetTitle(true), "VILLAGE") << rank << "-" << no;
    }
    EXPECT_EQ(StageParamMaster::GetStageParam(1, 20).GetTitle(true), "Knight made of bone");
    EXPECT_EQ(StageParamMaster::GetStageParam(2, 30).GetTitle(false), "邪心降臨");
    EXPECT_EQ(StageParamMaster::GetStageParam(4, 10).GetTitle(true), "Developing a new stage…");
    EXPECT_EQ(StageParamMaster::GetStageParam(4, 10).GetSerif(true), "Sorry, that's it for the current version.");
    EXPECT_EQ(StageParamMaster::GetStageParam(0, 1).GetSerif(false), "村で装備を整えるのじゃ");
    EXPECT_EQ(StageParamMaster::GetKingSerifByRank(4, true), "These are experimental stages. No stars are earned.");
    EXPECT_EQ(StageParamMaster::GetKingSerifByRank(2, false), "どのクエストに挑戦するのじゃ？");
}

// One expected row. Entries at the same index of the zako arrays describe one small monster, and
// those at the same index of the mission and reward arrays describe one mission.
struct DecodedStage {
    int rank, no;
    FieldId::ID field;
    float start;  // < 0: drawn at random
    int size, min, max;
    SoundId::ID bgm;
    MonsterId::ID boss;
    int bossLevel;
    float bossPos;  // < 0: drawn at random
    MonsterId::ID zako[3];
    int zakoLevel[3];
    int weight[3];
    MissionId::ID mission[3];
    int arg1[3], arg2[3];
    MaterialId::ID reward[3];
    int rewardNum[3];
};

TEST(StageCatalogTest, DecodesTheTellingRows) {
    using M = MissionId;
    using Mat = MaterialId;
    const DecodedStage cases[] = {
        {1, 1, FieldId::PLAIN, 0.1f, 1, 1, 2, SoundId::BGM_LEISURELY_PLAIN, MonsterId::ZERO, 1, 0.0f,
         {MonsterId::SLIME, MonsterId::ZERO, MonsterId::ZERO}, {1, 1, 1}, {3, 0, 0},
         {M::KILL_NUM, M::KILL_NUM, M::KILL_NUM}, {0, 0, 0}, {2, 4, 6}, {Mat::STONE, Mat::WOOD, Mat::COIN}, {1, 1, 30}},
        {1, 9, FieldId::PLAIN_EVENING, 0.1f, 1, 2, 2, SoundId::BGM_MANY_HEAVEN, MonsterId::SLIMEKING, 5, 0.9f,
         {MonsterId::SLIME, MonsterId::ZERO, MonsterId::ZERO}, {5, 1, 1}, {1, 0, 0},
         {M::KILL_NUM, M::KILL_MNS, M::HIGH_HP_RATIO}, {0, 9, 0}, {2, 1, 50}, {Mat::COIN, Mat::SLIMEGEL, Mat::IRON},
         {30, 1, 1}},
        {1, 10, FieldId::BANANA_NIGHT, 0.5f, 2, 2, 5, SoundId::BGM_DARK_FOREST, MonsterId::ZERO, 1, 0.0f,
         {MonsterId::GOBLIN, MonsterId::BAT, MonsterId::ZERO}, {5, 5, 1}, {3, 1, 0},
         {M::KILL_MNS, M::KILL_MNS, M::KILL_MNS}, {10, 10, 10}, {3, 6, 9}, {Mat::COIN, Mat::BANANA, Mat::COPPER},
         {30, 1, 1}},
        {2, 17, FieldId::CLIFF_CAVE, -1.0f, 3, 6, 9, SoundId::BGM_DARK_FOREST, MonsterId::SKULLKNIGHT, 16, -1.0f,
         {MonsterId::TALLSLIME, MonsterId::BAT, MonsterId::RAT}, {15, 14, 13}, {1, 1, 1},
         {M::KILL_NUM, M::HIGH_HP_RATIO, M::KILL_NUM}, {0, 0, 0}, {8, 60, 16}, {Mat::FANG, Mat::CLAY, Mat::COIN},
         {1, 1, 60}},
        {2, 29, FieldId::TEMPLE, 0.5f, 3, 5, 8, SoundId::BGM_LEISURELY_PLAIN, MonsterId::KINGMUSH, 999, 0.1f,
         {MonsterId::BRONZEKNIGHT, MonsterId::FLAME, MonsterId::TALLSLIME}, {20, 20, 20}, {3, 1, 1},
         {M::KILL_NUM, M::KILL_NUM, M::KILL_NUM}, {0, 0, 0}, {4, 8, 12}, {Mat::COIN, Mat::COIN, Mat::COIN},
         {30, 50, 70}},
        {4, 1, FieldId::UNDERGROUND, 0.5f, 1, 2, 2, SoundId::BGM_MANY_HEAVEN, MonsterId::SKULLKNIGHT, 50, 0.9f,
         {MonsterId::LIZARDMAN, MonsterId::IRONKNIGHT, MonsterId::ZERO}, {50, 50, 1}, {0, 1, 0},
         {M::KILL_MNS, M::KILL_MNS, M::USE_WEAPON}, {18, 19, 2}, {1, 1, 6},
         {Mat::DARKMEDAL, Mat::AQUAMEDAL, Mat::COIN}, {1, 1, 200}},
        {4, 10, FieldId::FACTORY, -1.0f, 1, 2, 6, SoundId::SE_ZERO, MonsterId::ZERO, 1, 0.0f,
         {MonsterId::ZERO, MonsterId::ZERO, MonsterId::ZERO}, {1, 1, 1}, {1, 1, 1},
         {M::ZERO, M::ZERO, M::ZERO}, {0, 0, 0}, {0, 0, 0}, {Mat::ZERO, Mat::ZERO, Mat::ZERO}, {0, 0, 0}},
    };
    for (const DecodedStage& c : cases) {
        // The trace prints rank and number, for example "2-17", because a bare mismatch would not
        // tell which stage failed.
        const StageParamData& s = StageParamMaster::GetStageParam(c.rank, c.no);
        SCOPED_TRACE(std::to_string(c.rank) + "-" + std::to_string(c.no));
        EXPECT_EQ(s.GetFieldId(), c.field);
        // The start is read twenty times because it may be drawn anew on each call: a fixed one
        // has to repeat exactly, a random one has to stay within 0.1 and 0.9.
        for (int i = 0; i < 20; ++i) {
            const float start = s.GetStartPosRatio();
            if (c.start >= 0.0f) {
                EXPECT_FLOAT_EQ(start, c.start);
            } else {
                EXPECT_GE(start, 0.1f);
                EXPECT_LE(start, 0.9f);
            }
        }
        EXPECT_EQ(s.GetStageSize(), c.size);
        EXPECT_EQ(s.GetMonsterNumMin(), c.min);
        EXPECT_EQ(s.GetMonsterNumMax(), c.max);
        EXPECT_EQ(s.GetStageBgm(), c.bgm);
        EXPECT_EQ(s.GetBossId(), c.boss);
        EXPECT_EQ(s.GetBossLevel(), c.bossLevel);
        // The position is compared only where a boss exists and its place is fixed. The 0.0 in
        // rows without a boss is a filler that is never checked, and the random position has a
        // test of its own.
        if (c.bossPos >= 0.0f && c.boss != MonsterId::ZERO) {
            EXPECT_FLOAT_EQ(s.GetBossPosRatio(), c.bossPos);
        }
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(s.GetZakoId(i), c.zako[i]) << i;
            // An unused entry still reads as level 1, not 0, which is why the rows with ZERO
            // monsters state 1 here.
            EXPECT_EQ(s.GetZakoLevel(i), c.zakoLevel[i]) << i;
            EXPECT_EQ(s.GetZakoEncountRatio(i), c.weight[i]) << i;
            EXPECT_EQ(s.GetMissionId(i), c.mission[i]) << i;
            EXPECT_EQ(s.GetMissionArg1(i), c.arg1[i]) << i;
            EXPECT_EQ(s.GetMissionArg2(i), c.arg2[i]) << i;
            EXPECT_EQ(s.GetMissionRewardId(i), c.reward[i]) << i;
            EXPECT_EQ(s.GetMissionRewardNum(i), c.rewardNum[i]) << i;
        }
        // Slots run from 0 to 2. Outside them the getters fall back to harmless values for kind,
        // weight and mission, but the level reads 99999, so a caller should look at the id before
        // using the level.
        EXPECT_EQ(s.GetZakoId(3), MonsterId::ZERO);
        EXPECT_EQ(s.GetZakoLevel(3), 99999);
        EXPECT_EQ(s.GetZakoEncountRatio(-1), 0);
        EXPECT_EQ(s.GetMissionId(3), MissionId::ZERO);
    }
}

TEST(StageCatalogTest, RandomBossPositionIsATenthFromOneToNine) {
    const StageParamData& s = StageParamMaster::GetStageParam(2, 17);
    std::set<int> tenths;
    // Adding 0.5 before the cast rounds to the nearest tenth; a plain cast could turn a product
    // just under 3 into 2. With nine equally likely places, 500 draws miss a given one with a
    // chance of about e^-59.
    for (int i = 0; i < 500; ++i) tenths.insert(static_cast<int>(s.GetBossPosRatio() * 10.0f + 0.5f));
    EXPECT_EQ(tenths, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(StageCatalogTest, OutOfRangeMissionAndRewardDigitsReadAsNone) {
    // A row built by hand to reach digits the catalog need not contain. Mission numbers hold two
    // digits of kind, three of the first argument and four of the second after the leading 1:
    // 1120000002 is kind 12, and 1110010000 is kind 11 with first argument 1. The reward
    // 1096000001 asks for material 096.
    const StageParamData s("t", "t", "s", "s", 1021110228, 1000001000, 1300001001, 1000001000, 1000001000,
                           1120000002, 1096000001, 1110010000, 1000000000, 1000000000, 1000000000);
    EXPECT_EQ(s.GetMissionId(0), MissionId::ZERO);       // kind 12
    EXPECT_EQ(s.GetMissionRewardId(0), MaterialId::ZERO);  // material 96
    EXPECT_EQ(s.GetMissionId(1), MissionId::NO_KILL);
    EXPECT_EQ(s.GetMissionArg1(1), 1);
}

TEST(StageCatalogTest, TextBuilders) {
    const StageParamData& kingStage = StageParamMaster::GetStageParam(1, 9);
    // The empty second entry is the last one considered, so the first keeps its line break.
    EXPECT_EQ(kingStage.CreateMonstersStr(true), "Lv5 Slime king\r\nLv5 Slime\r\n");
    // Missions 0 and 1 show the two forms of a kill condition: a first argument of 0 counts any
    // monster, while 9 names the slime king.
    EXPECT_EQ(kingStage.CreateMissionConditionStr(0, true), "Kill num ≧ 2");
    EXPECT_EQ(kingStage.CreateMissionConditionStr(1, true), "Kill Slime king num ≧ 1");
    EXPECT_EQ(kingStage.CreateMissionConditionStr(1, false), "スライムキングを1体倒す");
    EXPECT_EQ(kingStage.CreateMissionConditionStr(2, false), "ＨＰを50%以上残す");
    // There are three missions, so index 3 has none and gives the same dash as a mission of kind
    // ZERO.
    EXPECT_EQ(kingStage.CreateMissionConditionStr(3, true), "－");
    // Coins are written as an amount with G, full width in Japanese, while other materials get
    // their name and a count.
    EXPECT_EQ(kingStage.CreateMissionRewardStr(0, true), "30G");
    EXPECT_EQ(kingStage.CreateMissionRewardStr(0, false), "30Ｇ");
    EXPECT_EQ(kingStage.CreateMissionRewardStr(1, true), "Slime gel x1");
    EXPECT_EQ(kingStage.CreateMissionRewardStr(1, false), "スライムジェル 1個");

    // The boss comes first and takes one of the three lines. That leaves room for two of the three
    // small monsters, so the rat at level 13 is replaced by the closing "etc.".
    EXPECT_EQ(StageParamMaster::GetStageParam(2, 17).CreateMonstersStr(true),
              "Lv16 Skull knight\r\nLv15 Tall slime\r\nLv14 Bat　　etc.");
    EXPECT_EQ(StageParamMaster::GetStageParam(2, 17).CreateMonstersStr(false),
              "Lv16 スカルナイト\r\nLv15 トールスライム\r\nLv14 バット　　他");
    // Without a boss all three entries are considered; the empty third adds nothing.
    EXPECT_EQ(StageParamMaster::GetStageParam(1, 10).CreateMonstersStr(true), "Lv5 Goblin\r\nLv5 Bat\r\n");
    // The first argument, 2, selects the weapon named in the text, and the second, 6, is the
    // number of kills.
    EXPECT_EQ(StageParamMaster::GetStageParam(4, 1).CreateMissionConditionStr(2, true), "Use SWORD, Kill num ≧ 6");
}

TEST(MissionIdTest, ConditionTexts) {
    EXPECT_EQ(MissionCondition::CreateConditionStr(MissionId::KILL_MNS, 9, 1, true), "Kill Slime king num ≧ 1");
    EXPECT_EQ(MissionCondition::CreateConditionStr(MissionId::KILL_MNS, 9, 1, false), "スライムキングを1体倒す");
    // Some first arguments are stored in steps to save digits: 3 stands for 300 HP here, and 4 for
    // an attack of 40 in the next case. The second argument is used as it is.
    EXPECT_EQ(MissionCondition::CreateConditionStr(MissionId::LOW_HP, 3, 10, true), "Equip HP ≦ 300, Kill num ≧ 10");
    EXPECT_EQ(MissionCondition::CreateConditionStr(MissionId::LOW_ATK, 4, 5, false), "攻撃力40以下の装備で5体倒す");
    EXPECT_EQ(MissionCondition::CreateConditionStr(MissionId::GET_MAT, MaterialId::IRON, 2, true), "Get Iron num ≧ 2");
    EXPECT_EQ(MissionCondition::CreateConditionStr(MissionId::NO_KILL, MonsterId::BUTTERFLY, 0, true), "Don't kill Butterfly");
    EXPECT_EQ(MissionCondition::CreateConditionStr(MissionId::LOW_DMG, 0, 120, true), "Total damage ≦ 120");
    EXPECT_EQ(MissionCondition::CreateConditionStr(MissionId::ZERO, 5, 5, true), "－");
    // A kind outside the list is told apart from no mission at all: 12 gives question marks, ZERO
    // gives a dash. A stage row never passes 12 on, since its getter already reads it as ZERO.
    EXPECT_EQ(MissionCondition::CreateConditionStr(12, 5, 5, true), "???");
    // The argument type tells how the first argument is to be read, for instance as a weapon or as
    // a count of hundreds. Unknown kinds have none.
    EXPECT_EQ(MissionId::GetMissionArgTypeId(MissionId::USE_WEAPON), MissionArgTypeId::WEAPON_TYPE_ID);
    EXPECT_EQ(MissionId::GetMissionArgTypeId(MissionId::LOW_HP), MissionArgTypeId::VALUE_100);
    EXPECT_EQ(MissionId::GetMissionArgTypeId(0), MissionArgTypeId::ZERO);
    EXPECT_EQ(MissionId::GetMissionArgTypeId(12), MissionArgTypeId::ZERO);
}

TEST(StageCatalogTest, RandomZakoFollowsTheWeights) {
    int level = 0;
    int goblins = 0;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        // The level comes back through the last parameter, together with the id, and belongs to
        // the entry that was drawn.
        const MonsterId::ID id = StageParamMaster::GetEncountZako(1, 10, level);
        // Fatal, so that a wrong monster ends the test at once instead of repeating the message up
        // to 4000 times.
        ASSERT_TRUE(id == MonsterId::GOBLIN || id == MonsterId::BAT);
        EXPECT_EQ(level, 5);
        if (id == MonsterId::GOBLIN) ++goblins;
    }
    // Weights 3 and 1: three quarters goblins.
    EXPECT_NEAR(static_cast<double>(goblins) / draws, 0.75, 0.04);

    // An entry of weight 0 is placed at the start, never drawn.
    for (int i = 0; i < 200; ++i) {
        // The weights of this stage are 0, 1 and 0, so the lizard man in the first entry must not
        // appear although he is a real monster.
        EXPECT_EQ(StageParamMaster::GetEncountZako(4, 1, level), MonsterId::IRONKNIGHT);
        EXPECT_EQ(level, 50);
    }
    // Switching stages back and forth rebuilds the cache each time.
    EXPECT_EQ(StageParamMaster::GetEncountZako(1, 1, level), MonsterId::SLIME);
    EXPECT_EQ(level, 1);
    // The slime was the only possible result of the stage drawn just before, so getting it here
    // would mean the old weights were still in use.
    EXPECT_NE(StageParamMaster::GetEncountZako(4, 1, level), MonsterId::SLIME);
}

TEST(StageCatalogTest, WeightedEntriesOfKindZeroAreDrawnAndGiveNoMonster) {
    // The last experimental stage, the town and the colosseum weigh entries of
    // kind 0 (weight 1 each): they take part in the draw like any other entry,
    // and whichever is drawn gives no monster at level 1.
    RandomManager& random = RandomManager::Instance();
    // Starts at a value no entry has, so the first level of 1 must have been written by the call.
    int level = -1;
    for (auto [rank, no] : {std::pair{4, 10}, {0, 1}, {0, 2}}) {
        SCOPED_TRACE(std::to_string(rank) + "-" + std::to_string(no));
        for (int i = 0; i < 50; ++i) {
            // A seeded draw leaves the source to be reseeded from the clock at
            // its next draw; a seed below 0 is one the clock never gives, so a
            // changed seed shows that the stage's weights were drawn from.
            random.GetIntRandBySeed(0, 2, -7);
            // Checks the premise: unless the seed is really -7 at this point, finding another one
            // later would prove nothing.
            ASSERT_EQ(random.GetLastSeed(), -7);
            EXPECT_EQ(StageParamMaster::GetEncountZako(rank, no, level), MonsterId::ZERO);
            EXPECT_EQ(level, 1);
            // The ZERO monster at level 1 would look the same if the function returned early
            // without drawing. Only the changed seed tells the two apart.
            EXPECT_NE(random.GetLastSeed(), -7);
        }
    }
}

TEST(FieldCatalogTest, RowsAndDecoding) {
    const auto& map = FieldParamMaster::GetParamMap();
    ASSERT_EQ(map.Count(), 32);
    // Field ids equal their positions here, unlike those of the monsters, so the rows must stay
    // sorted by id without gaps.
    for (int i = 0; i < 32; ++i) EXPECT_EQ(map.At(i).first, i);
    const FieldParamData& village = FieldParamMaster::GetParam(FieldId::VILLAGE);  // 1011003040, 1080808081
    // The first number splits after its leading 1 into land, wall, upper colour and lower colour
    // of two digits each, then one more digit: 1 01 10 03 04 0 gives land 1 and wall 10.
    EXPECT_EQ(village.GetLandIndex(), 1);
    EXPECT_EQ(village.GetWallIndex(), 10);
    EXPECT_EQ(village.GetBackUpColorId(), ColorId::SKY_NOON_UP);
    EXPECT_EQ(village.GetBackLowColorId(), ColorId::SKY_NOON_LOW);
    EXPECT_EQ(village.GetViewIndex(), 1);
    const FieldParamData& forest = FieldParamMaster::GetParam(FieldId::FOREST_NOON);  // 1010718190, 1010101016
    EXPECT_EQ(forest.GetBackUpColorId(), ColorId::FOREST_GREEN_UP);
    EXPECT_EQ(forest.GetViewIndex(), 6);
    const FieldParamData& volcano = FieldParamMaster::GetParam(FieldId::VOLCANO);  // 1161424251, 1000000001
    EXPECT_EQ(volcano.GetLandIndex(), 16);
    // The view index is split over both numbers: the last digit of the first is the tens and the
    // last digit of the second the ones. The volcano has 1 and 1, hence 11; the forest has 0 and
    // 6, hence 6.
    EXPECT_EQ(volcano.GetViewIndex(), 11);
    // An unknown field id gives a row whose digits after the leading 1 are all zero.
    EXPECT_EQ(FieldParamMaster::GetParam(40).mLandWallColoruplowViewup, 1000000000);

    // 1050607072: decorations 5 (0.4), 6 (0.3), 7 (0.2), 7 (0.1).
    const FieldParamData& graveyard = FieldParamMaster::GetParam(FieldId::GRAVEYARD);
    std::map<int, int> seen;
    const int draws = 5000;
    for (int i = 0; i < draws; ++i) ++seen[graveyard.GetLotteryDecoIndex()];
    // Decoration 7 fills two slots, so its chances add up to 0.2 + 0.1 = 0.3 and only three
    // different results exist. The size is checked before the shares because reading a missing key
    // with [] would insert it.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[5] / static_cast<double>(draws), 0.4, 0.04);
    EXPECT_NEAR(seen[6] / static_cast<double>(draws), 0.3, 0.04);
    EXPECT_NEAR(seen[7] / static_cast<double>(draws), 0.3, 0.04);
}

TEST(ColosseumTest, ZakoSlotsInOrder) {
    const MonsterId::ID expected[] = {
        MonsterId::ZERO,      MonsterId::STUMPY,       MonsterId::SPIDER,     MonsterId::BAT,
        MonsterId::EARSLIME,  MonsterId::GOBLIN,       MonsterId::GOBLINMAGE, MonsterId::FLAME,
        MonsterId::RABBY,     MonsterId::BALLOONBUG,   MonsterId::KILLERBEE,  MonsterId::BUTTERFLY,
        MonsterId::GHOST,     MonsterId::ZOMBIE,       MonsterId::SKELETON,   MonsterId::RAT,
        MonsterId::ELECEYE,   MonsterId::TALLSLIME,    MonsterId::BALLOONBOY, MonsterId::SHELLMET,
        MonsterId::BLUEGILL,  MonsterId::JELLYFISH,    MonsterId::CACTUS,     MonsterId::TORNADO,
        MonsterId::COLDEYE,   MonsterId::HARPY,        MonsterId::HEATEYE,    MonsterId::PHOENIX,
        MonsterId::COPTER,    MonsterId::EYECATCHER,   MonsterId::GASCLOUD,   MonsterId::SAHUAGIN,
        MonsterId::HUNGRYSHARK, MonsterId::BRONZEKNIGHT, MonsterId::ACORNY,   MonsterId::LEAFY,
        MonsterId::MANDRAGORA, MonsterId::POISONSLIME, MonsterId::CHICKEN,    MonsterId::VOLTER,
        MonsterId::DROPEYE,   MonsterId::OCTOPOT,      MonsterId::ICEDRAKE,   MonsterId::IRONKNIGHT,
        MonsterId::BEELZEBUB, MonsterId::SASABY,       MonsterId::ROOTEYE,    MonsterId::EVILEYE,
    };
    // Slot 0 is deliberately empty and gives ZERO, and so does 48, the first index past the end.
    // The order matters because slots open one after another as the fight goes on.
    for (int slot = 0; slot < 48; ++slot) EXPECT_EQ(ColosseumMaster::GetZakoSlot(slot), expected[slot]) << slot;
    EXPECT_EQ(ColosseumMaster::GetZakoSlot(48), MonsterId::ZERO);
}

TEST(ColosseumTest, ZakoDrawOpensASlotEveryThirdMonster) {
    // The first three come from the empty slot 0: ear slime 1/5, fluffy 2/5, slime 2/5.
    std::map<int, int> first;
    const int draws = 5000;
    // The argument is the number of monsters that came before. Values 0, 1 and 2 leave only slot 0
    // open, and because it is empty the draw falls back to the three common slimes and fluffies.
    for (int i = 0; i < draws; ++i) ++first[ColosseumMaster::LotteryEncountZako(i % 3)];
    EXPECT_EQ(first.size(), 3u);
    EXPECT_NEAR(first[MonsterId::EARSLIME] / static_cast<double>(draws), 0.2, 0.03);
    EXPECT_NEAR(first[MonsterId::FLUFFY] / static_cast<double>(draws), 0.4, 0.03);
    EXPECT_NEAR(first[MonsterId::SLIME] / static_cast<double>(draws), 0.4, 0.03);

    // Monsters 3 .. 5 may also be slot 1 (stumpy), never slot 2 (spider).
    std::set<int> second;
    // The highest open slot is the argument divided by 3, rounded down: 3, 4 and 5 all give 1, so
    // the spider in slot 2 has to wait for the seventh monster.
    for (int i = 0; i < 600; ++i) second.insert(ColosseumMaster::LotteryEncountZako(3 + i % 3));
    EXPECT_EQ(second.count(MonsterId::STUMPY), 1u);
    EXPECT_EQ(second.count(MonsterId::SPIDER), 0u);

    // Far along, every slot is open and the draw stays within the 48 slots.
    std::set<int> late;
    for (int i = 0; i < 6000; ++i) late.insert(ColosseumMaster::LotteryEncountZako(100000));
    // The evil eye sits in slot 47, the last one, so meeting it shows that the draw reaches the
    // end of the list. The loop below shows that the empty slot 0 never comes out as ZERO.
    EXPECT_EQ(late.count(MonsterId::EVILEYE), 1u);
    for (int id : late) EXPECT_TRUE(id > MonsterId::ZERO && id < MonsterId::NUM) << id;
}

TEST(ColosseumTest, BossShuffleKeepsTheGroupsAndTheListRepeats) {
    const std::set<int> groups[] = {
        {MonsterId::SLIMEKING, MonsterId::SKULLKNIGHT, MonsterId::LIZARDMAN, MonsterId::KINGMUSH},
        {MonsterId::TENTACLES, MonsterId::CACTUSKING, MonsterId::GOLEM, MonsterId::BEHEMOTH},
        {MonsterId::VOLGANUS, MonsterId::AHRIMAN, MonsterId::SANDWORM, MonsterId::PLAGUE, MonsterId::BATTLECRAB},
        {MonsterId::YETI, MonsterId::CYCLOPS, MonsterId::MANEATER, MonsterId::OSTRICH},
    };
    // Group g covers the positions from bounds[g] up to but not including bounds[g + 1]; the third
    // group is 8 to 12 and has five bosses, the others four.
    const int bounds[] = {0, 4, 8, 13, 17};
    std::set<int> firstBosses;
    for (int round = 0; round < 100; ++round) {
        // The shuffle changes the list that later boss draws read, so the positions are only
        // comparable until the next shuffle.
        ColosseumMaster::ShuffleBossList();
        for (int g = 0; g < 4; ++g) {
            std::set<int> got;
            // Collecting a group into a set ignores the order inside it but still catches a boss
            // that is doubled, lost or moved to a neighbouring group.
            for (int i = bounds[g]; i < bounds[g + 1]; ++i) got.insert(ColosseumMaster::LotteryEncountBoss(i));
            EXPECT_EQ(got, groups[g]) << "group " << g;
        }
        firstBosses.insert(ColosseumMaster::LotteryEncountBoss(0));
        // The list has 17 bosses and starts again after the last: 17 leads back to 0, and 35 = 2 x
        // 17 + 1 leads to 1.
        EXPECT_EQ(ColosseumMaster::LotteryEncountBoss(17), ColosseumMaster::LotteryEncountBoss(0));
        EXPECT_EQ(ColosseumMaster::LotteryEncountBoss(35), ColosseumMaster::LotteryEncountBoss(1));
    }
    EXPECT_GT(firstBosses.size(), 1u);  // the order really changes
}

TEST(ColosseumTest, RandomFieldIsAnIndoorFieldOrTheColosseum) {
    std::map<int, int> seen;
    const int draws = 5000;
    for (int i = 0; i < draws; ++i) ++seen[ColosseumMaster::LotteryColosseumField()];
    const std::set<int> allowed = {FieldId::FACTORY,      FieldId::UNDERGROUND, FieldId::KING_ROOM,
                                   FieldId::POISON_CAVE,  FieldId::CLIFF_CAVE,  FieldId::DIAMOND_CAVE,
                                   FieldId::TEMPLE,       FieldId::RUINS,       FieldId::COLOSSEUM};
    for (const auto& [field, count] : seen) EXPECT_EQ(allowed.count(field), 1u) << field;
    // Together with the loop above, nine different results mean that the eight indoor fields and
    // the colosseum all occur and nothing else does.
    EXPECT_EQ(seen.size(), 9u);
    // The colosseum takes a fifth of the draws, more than an even ninth (about 0.11), and the
    // tolerance of 0.03 keeps the two apart.
    EXPECT_NEAR(seen[FieldId::COLOSSEUM] / static_cast<double>(draws), 0.2, 0.03);
}

}  // namespace
