// SPDX-License-Identifier: MIT
// The compiled monster, icon, bullet and effect sheets hold a drawn picture at
// every sprite index the game shows: each monster's picture number plus every
// pose its behaviour switches to, each bullet kind's base picture plus its
// animation frames, the list icons of the large monsters, the summoning
// circle's frames and the small life bar's three parts.
#include <gtest/gtest.h>
#include "common/TestImage.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testutil::Rect;

struct Sheet {
    testutil::Image image;
    std::vector<Rect> slices;

    bool Opaque(const Rect& r) const { return testutil::HasInk(image, r); }
};

// Loads build/assets/Sprites/Unit/<name>.png with its slice list; false when
// either is missing or malformed.
bool LoadSheet(const std::string& name, Sheet& out) {
    const std::string base = std::string(TOCKLARK_ASSET_DIR) + "/Sprites/Unit/" + name;
    if (!testutil::ReadPng(base + ".png", out.image) || !testutil::ReadSlices(base + ".txt", out.slices)) return false;
    for (const Rect& r : out.slices)
        if (r.x < 0 || r.y < 0 || r.x + r.w > out.image.width || r.y + r.h > out.image.height) return false;
    return true;
}

const Sheet& GetSheet(const std::string& name) {
    static std::map<std::string, Sheet> cache;
    auto it = cache.find(name);
    if (it == cache.end()) {
        Sheet s;
        EXPECT_TRUE(LoadSheet(name, s)) << name;
        it = cache.emplace(name, std::move(s)).first;
    }
    return it->second;
}

// Checks that indices first .. first + count - 1 exist in the sheet with the
// given cell size and are drawn.
void ExpectDrawn(const std::string& sheetName, int cellW, int cellH, int first, int count, const std::string& what) {
    const Sheet& sheet = GetSheet(sheetName);
    for (int i = first; i < first + count; ++i) {
        SCOPED_TRACE(what + " sprite " + std::to_string(i) + " of " + sheetName);
        ASSERT_LT(i, static_cast<int>(sheet.slices.size()));
        const Rect& r = sheet.slices[i];
        EXPECT_EQ(r.w, cellW);
        EXPECT_EQ(r.h, cellH);
        EXPECT_TRUE(sheet.Opaque(r)) << "empty cell";
    }
}

struct MonsterArt {
    const char* name;
    int size;  // size class: 1, 2, 3 -> 16, 20, 32 px
    int pic;   // picture number of the catalog row
    int poses;
};

// Pose counts by behaviour, from the pose numbers the behaviours switch to:
//   slime type    3: 0 / 1 the walk (and landing) pair, 2 hurt; 4 with a tackle (pose 3, rows whose
//                    third option is above 0: goblin, goblin mage, poison slime, iron knight)
//   rabby type    4: 0 / 1 the landing pair, 2 jump, 3 hurt
//   bat type      3: 0 / 1 the wing beat, 2 hurt
//   bee type      3: 0 / 1 the wing beat, 2 hurt; 4 for the killer bee and the eye catcher (dash,
//                    pose 3) and the gas cloud (shot, pose 3)
//   eyeball type  3: 0 look, 1 shot, 2 hurt
//   ahriman type  3: 0 / 1 alternating, 2 hurt; 4 for the ahriman and the plague (aimed shot), the
//                    harpy (slash) and the jellyfish (leap), 5 for the tentacles (leap 3, ice shot 4)
//   bluegill type 3: 0 / 1 swimming, 2 hurt
//   golem type    8: 0 stand, 1 landed, 2 hurt, 3 hop, 4..7 the four roll frames
//   volganus type 4: 0 / 1 walking, 2 hurt, 3 charge
//   ostrich type  4: 0, 1, 2 the run cycle (2 also the jump), 3 hurt
//   skull knight  6: 0 stand, 1 landing, 2 hit, 3 tackle, 4 leap, 5 vertical jump
//   lizardman     5: the skull knight's poses but the vertical jump
const MonsterArt MONSTERS[] = {
    {"SLIME", 1, 1, 3},         {"FLUFFY", 1, 22, 3},       {"STUMPY", 2, 21, 4},
    {"SPIDER", 1, 12, 3},       {"BAT", 1, 16, 3},          {"EARSLIME", 1, 4, 4},
    {"SLIMEKING", 2, 9, 4},     {"GOBLIN", 2, 13, 4},       {"GOBLINMAGE", 2, 17, 4},
    {"FLAME", 1, 19, 3},        {"RABBY", 1, 8, 4},         {"BALLOONBUG", 2, 38, 3},
    {"KILLERBEE", 2, 5, 4},     {"BUTTERFLY", 2, 31, 3},    {"KINGMUSH", 3, 12, 4},
    {"GHOST", 1, 38, 3},        {"ZOMBIE", 2, 28, 3},       {"SKELETON", 1, 28, 4},
    {"SKULLKNIGHT", 3, 1, 6},   {"RAT", 1, 47, 3},          {"ELECEYE", 1, 25, 3},
    {"TALLSLIME", 2, 25, 3},    {"BALLOONBOY", 2, 45, 3},   {"LIZARDMAN", 3, 7, 5},
    {"SHELLMET", 1, 50, 4},     {"BLUEGILL", 2, 63, 3},     {"JELLYFISH", 2, 55, 4},
    {"TENTACLES", 3, 48, 5},    {"CACTUS", 2, 1, 4},        {"TORNADO", 2, 52, 3},
    {"CACTUSKING", 3, 28, 8},   {"COLDEYE", 1, 35, 3},      {"GOLEM", 3, 20, 8},
    {"HARPY", 2, 48, 4},        {"HEATEYE", 1, 32, 3},      {"PHOENIX", 1, 41, 3},
    {"BEHEMOTH", 3, 36, 8},     {"COPTER", 1, 44, 3},       {"EYECATCHER", 2, 34, 4},
    {"GASCLOUD", 2, 41, 4},     {"VOLGANUS", 3, 44, 4},     {"AHRIMAN", 3, 16, 4},
    {"SAHUAGIN", 2, 59, 4},     {"HUNGRYSHARK", 2, 66, 3},  {"BRONZEKNIGHT", 2, 106, 4},
    {"ACORNY", 1, 54, 4},       {"LEAFY", 2, 73, 4},        {"MANDRAGORA", 2, 94, 4},
    {"POISONSLIME", 2, 102, 4}, {"CHICKEN", 2, 87, 3},      {"SANDWORM", 3, 61, 4},
    {"VOLTER", 2, 90, 4},       {"DROPEYE", 2, 69, 4},      {"PLAGUE", 3, 73, 4},
    {"OCTOPOT", 2, 98, 4},      {"BATTLECRAB", 3, 65, 4},   {"ICEDRAKE", 2, 114, 4},
    {"YETI", 3, 69, 4},         {"IRONKNIGHT", 2, 110, 4},  {"CYCLOPS", 2, 121, 4},
    {"BEELZEBUB", 2, 118, 3},   {"SASABY", 2, 84, 3},       {"MANEATER", 3, 57, 4},
    {"OSTRICH", 3, 53, 4},      {"ROOTEYE", 2, 77, 4},      {"EVILEYE", 2, 81, 3},
};

std::string SheetOfSize(int size) {
    switch (size) {
    case 1: return "monster16x16";
    case 2: return "monster20x20";
    case 3: return "monster32x32";
    default: return "";
    }
}

int CellOfSize(int size) { return size == 1 ? 16 : size == 2 ? 20 : size == 3 ? 32 : 0; }

TEST(SpriteArtTest, EveryMonsterPoseIsDrawnInTheSheetOfItsSize) {
    EXPECT_EQ(std::size(MONSTERS), 66u);
    for (const MonsterArt& m : MONSTERS) {
        SCOPED_TRACE(m.name);
        ASSERT_FALSE(SheetOfSize(m.size).empty());
        ExpectDrawn(SheetOfSize(m.size), CellOfSize(m.size), CellOfSize(m.size), m.pic, m.poses, m.name);
    }
}

// Two monsters sharing a cell would show one monster's picture for the
// other's pose.
TEST(SpriteArtTest, NoTwoMonstersShareACell) {
    std::map<std::pair<int, int>, std::string> owner;
    for (const MonsterArt& m : MONSTERS) {
        for (int i = m.pic; i < m.pic + m.poses; ++i) {
            auto [it, fresh] = owner.emplace(std::make_pair(m.size, i), m.name);
            EXPECT_TRUE(fresh) << m.name << " and " << it->second << " both use cell " << i << " of "
                               << SheetOfSize(m.size);
        }
    }
}

// Monster pictures face right and the walkers stand on the cell's bottom edge:
// a ground monster whose lowest row is empty would float above the field.
TEST(SpriteArtTest, GroundMonstersStandOnTheBottomRow) {
    const char* fliers[] = {"FLUFFY", "BAT", "FLAME", "BALLOONBUG", "KILLERBEE", "BUTTERFLY", "GHOST",
                            "ELECEYE", "BALLOONBOY", "BLUEGILL", "JELLYFISH", "TENTACLES", "TORNADO",
                            "COLDEYE", "HARPY", "HEATEYE", "PHOENIX", "COPTER", "EYECATCHER", "GASCLOUD",
                            "AHRIMAN", "HUNGRYSHARK", "CHICKEN", "PLAGUE", "BEELZEBUB", "SASABY", "EVILEYE"};
    for (const MonsterArt& m : MONSTERS) {
        bool flier = false;
        for (const char* f : fliers) flier = flier || std::string(f) == m.name;
        if (flier) continue;
        const Sheet& sheet = GetSheet(SheetOfSize(m.size));
        ASSERT_LT(m.pic, static_cast<int>(sheet.slices.size()));
        const Rect& r = sheet.slices[m.pic];  // pose 0, the standing picture
        const Rect bottom{r.x, r.y + r.h - 1, r.w, 1};
        EXPECT_TRUE(sheet.Opaque(bottom)) << m.name << " does not reach the ground";
    }
}

TEST(SpriteArtTest, LargeMonsterIconsAreDrawn) {
    // Icon numbers 1 .. 8: king mush, cactus king, lizardman, behemoth,
    // tentacles, ostrich, sand worm, yeti.
    ExpectDrawn("monster_icon20x20", 20, 20, 1, 8, "monster icon");
}

struct BulletArt {
    const char* name;
    int pic;
    int poses;
};

// Base picture of each kind that shows one, and the frames it steps through:
// 2 for the kinds that toggle pose 0/1, 3 for the blasts (0 -> 1 -> 2), the
// growing kinds (sprout, stone needle, black hole) and the lightning (0, 1, 2
// round), 1 for the rest. The dropped items take their pictures from the
// material sheet, and the kinds that only fire other bullets show none.
const BulletArt BULLETS[] = {
    {"ARROW", 2, 1},        {"FIREBIT", 3, 2},       {"EXPLOSION", 5, 3},    {"FIRESHOT/FIREBALL", 8, 2},
    {"SHURIKEN", 10, 2},    {"BANANA", 12, 1},       {"BLAST_L", 13, 3},     {"WATERBALL_L/WATERBOM", 16, 1},
    {"WATERBALL_M", 17, 1}, {"WATERBALL_S", 18, 1},  {"ICESHOT", 19, 1},     {"ICEBOM", 20, 1},
    {"BLAST_S", 21, 3},     {"SEED", 24, 1},         {"SPROUT", 25, 3},      {"LEAFCUTTER", 28, 1},
    {"STONEBOM", 29, 1},    {"STONE", 30, 1},        {"STONENEEDLE", 31, 3}, {"TORNADO", 34, 2},
    {"WINDCUTTER", 36, 1},  {"ELECBEAM/THUNDER", 37, 3}, {"ELECBALL", 40, 2}, {"LASER", 42, 2},
    {"RAY", 44, 2},         {"DARKBALL", 46, 1},     {"DARKSHOT", 48, 2},    {"BLACKHOLE", 50, 3},
    {"BLASTSHOT/BLASTBOM", 53, 1}, {"SLASH_S", 54, 1}, {"SLASH_L", 55, 1},   {"GUN", 56, 1},
    {"SINGLE_SMOKE", 57, 1}, {"BEAM", 58, 2},        {"NEEDLE_SHOT", 60, 1}, {"BRIGHT_BLAST", 61, 3},
    {"ELEC_BLAST", 64, 3},
};

TEST(SpriteArtTest, EveryBulletFrameIsDrawn) {
    for (const BulletArt& b : BULLETS) ExpectDrawn("bullet21x21", 21, 21, b.pic, b.poses, b.name);
}

// Picture 0 belongs to the kinds that are never seen (the spawners and the
// hidden seed); it must stay empty so that they draw nothing.
TEST(SpriteArtTest, BulletPictureZeroIsEmpty) {
    const Sheet& sheet = GetSheet("bullet21x21");
    ASSERT_FALSE(sheet.slices.empty());
    EXPECT_FALSE(sheet.Opaque(sheet.slices[0]));
}

// Kinds tinted with the shooter's element colour are drawn in white and greys,
// so that the tint gives the element's colour and the neutral kind stays white.
TEST(SpriteArtTest, TintedBulletsAreGrey) {
    const int tinted[] = {13, 14, 15, 21, 22, 23, 53, 54, 55, 57, 58, 59, 60};
    const Sheet& sheet = GetSheet("bullet21x21");
    for (int pic : tinted) {
        ASSERT_LT(pic, static_cast<int>(sheet.slices.size()));
        const Rect& r = sheet.slices[pic];
        for (int y = r.y; y < r.y + r.h; ++y) {
            for (int x = r.x; x < r.x + r.w; ++x) {
                const uint8_t* p = &sheet.image.rgba[(static_cast<size_t>(y) * sheet.image.width + x) * 4];
                if (p[3] == 0) continue;
                const int lo = std::min({p[0], p[1], p[2]});
                const int hi = std::max({p[0], p[1], p[2]});
                EXPECT_LE(hi - lo, 24) << "coloured pixel in bullet picture " << pic << " at " << x - r.x << ","
                                       << y - r.y;
            }
        }
    }
}

TEST(SpriteArtTest, SummoningCircleAndLifeBarAreDrawn) {
    ExpectDrawn("effect_circle32x16", 32, 16, 0, 4, "summoning circle");
    const Sheet& bar = GetSheet("effect_lifebar16x4");
    ASSERT_EQ(bar.slices.size(), 3u);
    for (const Rect& r : bar.slices) {
        EXPECT_EQ(r.w, 16);
        EXPECT_EQ(r.h, 4);
        EXPECT_TRUE(bar.Opaque(r));
    }
}

}  // namespace
