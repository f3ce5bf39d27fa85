// SPDX-License-Identifier: MIT
// Field backgrounds: every land, wall, far view and scenery picture that a
// field row names is compiled into the asset folder under the path the
// background loads it from, is drawn at all, and has the shape the ground
// strip and the scenery sprites rely on.
#include <gtest/gtest.h>
#include "common/TestImage.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using testutil::Image;


int OpaqueCount(const Image& img) {
    int n = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) n += img.Alpha(x, y) > 0;
    return n;
}

// The field rows as the field catalog stores them (land, wall, sky colours and
// the tens digit of the view; four scenery indices and the units digit of the
// view), from the empty field to the snowfield.
struct FieldRow {
    const char* name;
    int landWallColor;
    int decoView;
};
const FieldRow FIELD_ROWS[] = {
    {"ZERO", 1000000000, 1000000000},          {"VILLAGE", 1011003040, 1080808081},
    {"PLAIN", 1010003040, 1010203041},         {"PLAIN_EVENING", 1010005060, 1010203041},
    {"PLAIN_NIGHT", 1010907080, 1010203044},   {"FLOWER_GARDEN", 1011103040, 1000000005},
    {"FOREST_NOON", 1010718190, 1010101016},   {"FOREST_NIGHT", 1010718010, 1000000000},
    {"GRAVEYARD", 1010820210, 1050607072},     {"BANANA_NIGHT", 1010007080, 1090909094},
    {"FACTORY", 1020028291, 1000000003},       {"UNDERGROUND", 1071201000, 1000000000},
    {"KING_ROOM", 1050400010, 1000000000},     {"POISON_CAVE", 1080601170, 1000000000},
    {"CLIFF_CAVE", 1090501130, 1000000000},    {"DIAMOND_CAVE", 1100401040, 1000000000},
    {"CONSTRUCTION", 1111300010, 1000000000},  {"DESERT_NOON", 1121422230, 1000000007},
    {"DESERT_NIGHT", 1120907080, 1000000008},  {"BEACH_NOON", 1131003040, 1090909099},
    {"BEACH_EVENING", 1131005060, 1000000009}, {"BEACH_NIGHT", 1130907080, 1000000009},
    {"WATERFRONT", 1141003041, 1000000000},    {"GRASS", 1151003040, 1000000003},
    {"VOLCANO", 1161424251, 1000000001},       {"TEMPLE", 1171500000, 1000000000},
    {"UNDERWATER", 1181426271, 1101111102},    {"WATERWAY", 1191501000, 1000000000},
    {"RUINS", 1201600010, 1000000000},         {"SHIP", 1211701000, 1000000000},
    {"COLOSSEUM", 1221800000, 1000000000},     {"SNOWFIELD", 1231103001, 1000000004},
};

int LandIndex(const FieldRow& r) { return r.landWallColor / 10000000 % 100; }
int WallIndex(const FieldRow& r) { return r.landWallColor / 100000 % 100; }
int ViewIndex(const FieldRow& r) { return r.landWallColor % 10 * 10 + r.decoView % 10; }
std::vector<int> DecoIndices(const FieldRow& r) {
    const int v = r.decoView;
    return {v / 10000000 % 100, v / 100000 % 100, v / 1000 % 100, v / 10 % 100};
}

// Index 0 of the walls and of the scenery is the "nothing here" picture: the
// open fields have no wall and most fields no scenery, yet the background
// still sets a picture for them.
constexpr int NOTHING = 0;

std::string Path(const char* pattern, int index) {
    char buf[96];
    std::snprintf(buf, sizeof buf, pattern, index);
    return buf;
}

// Loads a compiled one-picture sheet: the PNG and a slice list of exactly one
// slice that covers the whole picture.
::testing::AssertionResult LoadPicture(const std::string& rel, Image& img) {
    const fs::path base = fs::path(TOCKLARK_ASSET_DIR) / rel;
    if (!ReadPng(base.string() + ".png", img)) return ::testing::AssertionFailure() << rel << ".png is missing or unreadable";
    std::ifstream in(base.string() + ".txt");
    if (!in) return ::testing::AssertionFailure() << rel << ".txt is missing";
    std::string line;
    std::vector<std::string> lines;
    while (std::getline(in, line))
        if (!line.empty()) lines.push_back(line);
    if (lines.size() != 1) return ::testing::AssertionFailure() << rel << " has " << lines.size() << " slices, not one";
    std::istringstream ls(lines[0]);
    int x, y, w, h;
    if (!(ls >> x >> y >> w >> h) || x != 0 || y != 0 || w != img.width || h != img.height)
        return ::testing::AssertionFailure() << rel << ": the slice '" << lines[0] << "' does not cover the "
                                             << img.width << "x" << img.height << " picture";
    return ::testing::AssertionSuccess();
}

class FieldPictures : public ::testing::Test {
protected:
    std::set<int> Collect(int (*get)(const FieldRow&)) {
        std::set<int> s;
        for (const FieldRow& r : FIELD_ROWS) s.insert(get(r));
        return s;
    }
};

TEST_F(FieldPictures, LandTilesFitTheGroundStrip) {
    for (int idx : Collect(LandIndex)) {
        SCOPED_TRACE("land " + std::to_string(idx));
        Image a, b;
        ASSERT_TRUE(LoadPicture(Path("Sprites/Background/Land/land%02da", idx), a));
        ASSERT_TRUE(LoadPicture(Path("Sprites/Background/Land/land%02db", idx), b));
        // One tile per 0.16 units.
        EXPECT_EQ(a.width, 16);
        EXPECT_EQ(b.width, 16);
        // The earth is drawn 192 px high, tiled from its bottom: a height that
        // does not divide 192 would cut the tile that meets the top tile.
        EXPECT_EQ(192 % b.height, 0) << "land B is " << b.height << " px high";
        // The earth must be solid: a see-through pixel would show the sky
        // through the ground.
        EXPECT_EQ(OpaqueCount(b), b.width * b.height);
        // The top tile's lower rows are solid as well, and it has a surface.
        EXPECT_GT(OpaqueCount(a), 0);
        for (int x = 0; x < a.width; ++x) EXPECT_GT(a.Alpha(x, a.height - 1), 0) << "column " << x;
    }
}

TEST_F(FieldPictures, WallTilesFitTheBackWall) {
    for (int idx : Collect(WallIndex)) {
        SCOPED_TRACE("wall " + std::to_string(idx));
        Image w;
        ASSERT_TRUE(LoadPicture(Path("Sprites/Background/Wall/wall%02d", idx), w));
        EXPECT_EQ(w.width, 16);
        EXPECT_EQ(256 % w.height, 0) << "the wall is drawn 256 px high; the tile is " << w.height;
        if (idx == NOTHING)
            EXPECT_EQ(OpaqueCount(w), 0) << "the no-wall picture must stay empty";
        else
            EXPECT_GT(OpaqueCount(w), 0);
    }
}

TEST_F(FieldPictures, FarViewsStandOnTheGround) {
    std::set<int> views = Collect(ViewIndex);
    views.erase(0);  // no far view: the background hides it and loads nothing
    ASSERT_FALSE(views.empty());
    for (int idx : views) {
        SCOPED_TRACE("view " + std::to_string(idx));
        Image v;
        ASSERT_TRUE(LoadPicture(Path("Sprites/Background/View/view%02d", idx), v));
        // At least as wide as the 1.5-unit view, and no taller than it.
        EXPECT_GE(v.width, 150);
        EXPECT_LE(v.height, 267);
        // The bottom row lies on the ground line all along.
        for (int x = 0; x < v.width; ++x) ASSERT_GT(v.Alpha(x, v.height - 1), 0) << "column " << x;
        // The sky shows above it somewhere.
        EXPECT_LT(OpaqueCount(v), v.width * v.height);
    }
}

TEST_F(FieldPictures, SceneryStandsOnItsBottomRow) {
    std::set<int> decos;
    for (const FieldRow& r : FIELD_ROWS)
        for (int d : DecoIndices(r)) decos.insert(d);
    int commonHeight = -1;
    for (int idx : decos) {
        SCOPED_TRACE("deco " + std::to_string(idx));
        Image d;
        ASSERT_TRUE(LoadPicture(Path("Sprites/Background/Deco/deco%02d", idx), d));
        // One scenery sprite per screen takes every picture at the same
        // height, so all pictures share one height.
        if (commonHeight < 0) commonHeight = d.height;
        EXPECT_EQ(d.height, commonHeight);
        EXPECT_LE(d.height, 267);
        if (idx == NOTHING) {
            EXPECT_EQ(OpaqueCount(d), 0) << "the no-scenery picture must stay empty";
            continue;
        }
        int bottom = 0;
        for (int x = 0; x < d.width; ++x) bottom += d.Alpha(x, d.height - 1) > 0;
        EXPECT_GT(bottom, 0) << "floats above the ground";
    }
}

}  // namespace
