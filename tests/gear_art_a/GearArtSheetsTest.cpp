// SPDX-License-Identifier: MIT
// Weapon, shield, ring, material and equipment icon sheets against the real
// catalogs: every row names cells that exist, have the sheet's cell size and
// hold a picture; outlines cover their pictures; empty cells stay empty.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "equipment/MaterialParamMaster.h"
#include "equipment/RingParamMaster.h"
#include "equipment/ShieldParamMaster.h"
#include "equipment/WeaponParamMaster.h"
#include "ids/EquipPartId.h"
#include "ids/WeaponTypeId.h"

namespace {

struct Rect {
    int x, y, w, h;
};

// A compiled sheet: the PNG's pixels and its slice list.
class Sheet {
public:
    explicit Sheet(const std::string& path) {
        const std::string base = std::string(TOCKLARK_ASSET_DIR) + "/" + path;
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (png_image_begin_read_from_file(&image, (base + ".png").c_str())) {
            image.format = PNG_FORMAT_RGBA;
            mWidth = static_cast<int>(image.width);
            mHeight = static_cast<int>(image.height);
            mRgba.assign(PNG_IMAGE_SIZE(image), 0);
            mLoaded = png_image_finish_read(&image, nullptr, mRgba.data(), 0, nullptr) != 0;
            png_image_free(&image);
        }
        std::ifstream in(base + ".txt");
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream ls(line);
            Rect r{};
            if (ls >> r.x >> r.y >> r.w >> r.h) mSlices.push_back(r);
        }
    }

    bool Loaded() const { return mLoaded && !mSlices.empty(); }
    int Count() const { return static_cast<int>(mSlices.size()); }
    const Rect& Slice(int i) const { return mSlices[i]; }

    // Alpha of pixel (x, y) of cell i; 0 outside the cell.
    int Alpha(int i, int x, int y) const {
        const Rect& r = mSlices[i];
        if (x < 0 || y < 0 || x >= r.w || y >= r.h) return 0;
        const int px = r.x + x, py = r.y + y;
        if (px >= mWidth || py >= mHeight) return 0;
        return mRgba[(static_cast<size_t>(py) * mWidth + px) * 4 + 3];
    }

    int OpaqueCount(int i) const {
        int n = 0;
        for (int y = 0; y < mSlices[i].h; ++y)
            for (int x = 0; x < mSlices[i].w; ++x) n += Alpha(i, x, y) > 0 ? 1 : 0;
        return n;
    }

    // Pixels of the picture cell whose 3 x 3 neighbourhood is not wholly inside
    // the frame cell: the outline drawn behind would leave them bare.
    int UncoveredByFrame(int pic, int frame) const {
        int n = 0;
        for (int y = 0; y < mSlices[pic].h; ++y)
            for (int x = 0; x < mSlices[pic].w; ++x) {
                if (Alpha(pic, x, y) == 0) continue;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        const bool inside = nx >= 0 && ny >= 0 && nx < mSlices[pic].w && ny < mSlices[pic].h;
                        if (inside && Alpha(frame, nx, ny) == 0) ++n;
                    }
            }
        return n;
    }

private:
    bool mLoaded = false;
    int mWidth = 0, mHeight = 0;
    std::vector<uint8_t> mRgba;
    std::vector<Rect> mSlices;
};

// Checks one named cell: present, of the sheet's size and not fully transparent.
void ExpectDrawnCell(const Sheet& sheet, int cell, int size, const std::string& what) {
    ASSERT_GE(cell, 0) << what;
    ASSERT_LT(cell, sheet.Count()) << what << ": cell " << cell << " is past the end of the sheet";
    EXPECT_EQ(sheet.Slice(cell).w, size) << what;
    EXPECT_EQ(sheet.Slice(cell).h, size) << what;
    EXPECT_GT(sheet.OpaqueCount(cell), 0) << what << ": cell " << cell << " is empty";
}

TEST(GearArtSheetsTest, EveryWeaponRowHasItsPictureWithTheGripOnTheCentrePixel) {
    const Sheet sheet("Sprites/Unit/weapon31x31");
    ASSERT_TRUE(sheet.Loaded());
    EXPECT_EQ(sheet.OpaqueCount(0), 0) << "cell 0 is the empty no-piece picture";
    int rows = 0;
    for (const auto& [id, row] : WeaponParamMaster::GetParamMap()) {
        if (id == WeaponId::ZERO) continue;
        ++rows;
        ExpectDrawnCell(sheet, row.GetPicNo(), 31, row.mNameEng + " picture");
        ExpectDrawnCell(sheet, row.GetFrameNo(), 31, row.mNameEng + " frame");
        if (row.GetPicNo() < sheet.Count()) {
            // The weapon is held at its grip: the centre pixel belongs to it.
            EXPECT_GT(sheet.Alpha(row.GetPicNo(), 15, 15), 0) << row.mNameEng << " has nothing under the grip";
        }
    }
    EXPECT_EQ(rows, WeaponParamMaster::GetParamMap().Count() - 1);
}

TEST(GearArtSheetsTest, EveryShieldRowHasAPictureInsideItsOutline) {
    const Sheet sheet("Sprites/Unit/shield16x16");
    ASSERT_TRUE(sheet.Loaded());
    EXPECT_EQ(sheet.OpaqueCount(0), 0) << "cell 0 is the empty no-piece picture";
    for (const auto& [id, row] : ShieldParamMaster::GetParamMap()) {
        if (id == ShieldId::ZERO) continue;
        ExpectDrawnCell(sheet, row.GetPicNo(), 16, row.mNameEng + " picture");
        ExpectDrawnCell(sheet, row.GetFrameNo(), 16, row.mNameEng + " frame");
        if (row.GetPicNo() < sheet.Count() && row.GetFrameNo() < sheet.Count()) {
            EXPECT_NE(row.GetPicNo(), row.GetFrameNo()) << row.mNameEng;
            EXPECT_EQ(sheet.UncoveredByFrame(row.GetPicNo(), row.GetFrameNo()), 0)
                << row.mNameEng << ": the outline does not surround the picture";
        }
    }
}

TEST(GearArtSheetsTest, EveryRingRowHasAPictureInsideItsOutlineAndNoneShowsNothing) {
    const Sheet sheet("Sprites/Unit/ring15x15");
    ASSERT_TRUE(sheet.Loaded());
    EXPECT_EQ(sheet.OpaqueCount(0), 0) << "cell 0 is the empty no-piece picture";
    for (const auto& [id, row] : RingParamMaster::GetParamMap()) {
        if (id == RingId::ZERO) continue;
        if (id == RingId::NONE) {
            // No ring worn: the row names the empty cell on purpose.
            EXPECT_EQ(row.GetPicNo(), 0);
            EXPECT_EQ(row.GetFrameNo(), 0);
            continue;
        }
        ExpectDrawnCell(sheet, row.GetPicNo(), 15, row.mNameEng + " picture");
        ExpectDrawnCell(sheet, row.GetFrameNo(), 15, row.mNameEng + " frame");
        if (row.GetPicNo() < sheet.Count() && row.GetFrameNo() < sheet.Count()) {
            EXPECT_EQ(sheet.UncoveredByFrame(row.GetPicNo(), row.GetFrameNo()), 0)
                << row.mNameEng << ": the outline does not surround the picture";
        }
    }
}

TEST(GearArtSheetsTest, EveryMaterialHasAPictureAndTheFrameAndFieldCoinAreDrawn) {
    const Sheet sheet("Sprites/Unit/material10x10");
    ASSERT_TRUE(sheet.Loaded());
    ExpectDrawnCell(sheet, 0, 10, "the empty material frame");
    ExpectDrawnCell(sheet, 95, 10, "the coin lying in the field");
    for (const auto& [id, row] : MaterialParamMaster::GetParamMap()) {
        if (id == MaterialId::ZERO) continue;
        EXPECT_NE(row.GetPicNo(), 0) << row.mNameEng << " would show the empty frame";
        ExpectDrawnCell(sheet, row.GetPicNo(), 10, row.mNameEng);
    }
}

TEST(GearArtSheetsTest, PartAndWeaponKindIconsAreDrawn) {
    const Sheet sheet("Sprites/Ui/equip_icon8x8");
    ASSERT_TRUE(sheet.Loaded());
    // Shop icons: 1 .. 6 for the parts in list order, 7 for anything else.
    const char* parts[] = {"weapon", "shield", "helmet", "armor", "boots", "ring", "other"};
    for (int n = 1; n <= 7; ++n) ExpectDrawnCell(sheet, n, 8, std::string(parts[n - 1]) + " icon");
    for (int type = -1; type <= WeaponTypeId::NUM; ++type) {
        ExpectDrawnCell(sheet, WeaponTypeId::GetIconPicNo(type), 8,
                        "icon of weapon kind " + std::to_string(type));
    }
    // The kinds from sword to bow each have an icon of their own.
    for (int a = WeaponTypeId::SWORD; a <= WeaponTypeId::BOW; ++a)
        for (int b = a + 1; b <= WeaponTypeId::BOW; ++b)
            EXPECT_NE(WeaponTypeId::GetIconPicNo(a), WeaponTypeId::GetIconPicNo(b));
}

}  // namespace
