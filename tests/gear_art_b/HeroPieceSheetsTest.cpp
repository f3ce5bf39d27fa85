// SPDX-License-Identifier: MIT
// Head, body and foot sheets and the collaboration headgear, checked against
// the real catalogs: every catalog row must find a drawn picture and a drawn
// outline at its numbers, the outline must be the one that belongs to the
// picture, and no piece may reuse another piece's picture.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "equipment/ArmorParamMaster.h"
#include "equipment/BootsParamMaster.h"
#include "equipment/HelmetParamMaster.h"
#include "ids/CollaboId.h"

namespace fs = std::filesystem;

namespace {

const fs::path UNIT_DIR = fs::path(TOCKLARK_ASSET_DIR) / "Sprites" / "Unit";
constexpr int CELL = 16;
constexpr uint32_t OUTLINE_RGBA = 0x1c1626ffu;

struct Rect {
    int x, y, w, h;
};

// One compiled sheet: its RGBA pixels and slice list.
struct Sheet {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    std::vector<Rect> slices;

    uint32_t At(int x, int y) const {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    }
    // Pixel (x, y) of slice `cell`, x and y inside the cell.
    uint32_t CellAt(int cell, int x, int y) const {
        const Rect& r = slices[cell];
        return At(r.x + x, r.y + y);
    }
    bool Ink(int cell, int x, int y) const {
        if (x < 0 || y < 0 || x >= slices[cell].w || y >= slices[cell].h) return false;
        return (CellAt(cell, x, y) & 0xffu) != 0;
    }
    bool HasInk(int cell) const {
        for (int y = 0; y < slices[cell].h; ++y)
            for (int x = 0; x < slices[cell].w; ++x)
                if (Ink(cell, x, y)) return true;
        return false;
    }
    std::vector<uint32_t> Pixels(int cell) const {
        std::vector<uint32_t> out;
        for (int y = 0; y < slices[cell].h; ++y)
            for (int x = 0; x < slices[cell].w; ++x) out.push_back(CellAt(cell, x, y));
        return out;
    }
};

bool LoadSheet(const std::string& name, Sheet& sheet) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const fs::path png = UNIT_DIR / (name + ".png");
    if (!png_image_begin_read_from_file(&image, png.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    sheet.width = static_cast<int>(image.width);
    sheet.height = static_cast<int>(image.height);
    sheet.rgba.assign(PNG_IMAGE_SIZE(image), 0);
    const bool ok = png_image_finish_read(&image, nullptr, sheet.rgba.data(), 0, nullptr) != 0;
    png_image_free(&image);
    if (!ok) return false;
    std::ifstream in(UNIT_DIR / (name + ".txt"));
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ls(line);
        Rect r{};
        if (!(ls >> r.x >> r.y >> r.w >> r.h)) return false;
        if (r.x < 0 || r.y < 0 || r.x + r.w > sheet.width || r.y + r.h > sheet.height) return false;
        sheet.slices.push_back(r);
    }
    return true;
}

// A picture and the outline drawn behind it on the hero.
struct Piece {
    std::string name;
    int picture;
    int frame;
};

template <typename Master>
std::vector<Piece> CatalogPieces() {
    std::vector<Piece> out;
    for (const auto& entry : Master::GetParamMap()) {
        if (static_cast<int>(entry.first) == 0) continue;  // the ZERO row has no picture
        out.push_back({entry.second.mNameEng, entry.second.GetPicNo(), entry.second.GetFrameNo()});
    }
    return out;
}

std::vector<Piece> CollaboPieces() {
    std::vector<Piece> out;
    for (int id = 1; id < CollaboId::NUM; ++id) {
        out.push_back({"collaboration " + std::to_string(id), id * 2 + 1, id * 2});
    }
    return out;
}

// Checks one part's sheet against its pieces.
void CheckPieces(const std::string& sheetName, const std::vector<Piece>& pieces) {
    SCOPED_TRACE(sheetName);
    Sheet sheet;
    ASSERT_TRUE(LoadSheet(sheetName, sheet)) << "cannot read " << sheetName;
    ASSERT_FALSE(sheet.slices.empty());
    for (const Rect& r : sheet.slices) {
        ASSERT_EQ(r.w, CELL);
        ASSERT_EQ(r.h, CELL);
    }
    // Index 0 is what a missing number falls back to: the empty "no piece".
    EXPECT_FALSE(sheet.HasInk(0));

    std::map<std::vector<uint32_t>, std::string> seenPictures;
    for (const Piece& p : pieces) {
        SCOPED_TRACE(p.name);
        ASSERT_GT(p.picture, 0);
        ASSERT_GT(p.frame, 0);
        ASSERT_LT(p.picture, static_cast<int>(sheet.slices.size())) << "picture cell past the sheet";
        ASSERT_LT(p.frame, static_cast<int>(sheet.slices.size())) << "outline cell past the sheet";
        ASSERT_TRUE(sheet.HasInk(p.picture)) << "picture cell " << p.picture << " is empty";
        ASSERT_TRUE(sheet.HasInk(p.frame)) << "outline cell " << p.frame << " is empty";
        ASSERT_NE(p.picture, p.frame);

        int badEdge = 0, uncovered = 0, notOutline = 0, ring = 0;
        for (int y = 0; y < CELL; ++y) {
            for (int x = 0; x < CELL; ++x) {
                const bool pic = sheet.Ink(p.picture, x, y);
                const bool frm = sheet.Ink(p.frame, x, y);
                if (frm && sheet.CellAt(p.frame, x, y) != OUTLINE_RGBA) ++notOutline;
                if (!pic) {
                    if (frm) ++ring;
                    continue;
                }
                // The outline must stay whole: no picture pixel on the cell border.
                if (x == 0 || y == 0 || x == CELL - 1 || y == CELL - 1) ++badEdge;
                // ... and the outline must surround every picture pixel by one pixel.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (!sheet.Ink(p.frame, x + dx, y + dy)) ++uncovered;
            }
        }
        EXPECT_EQ(badEdge, 0) << "picture " << p.picture << " touches the cell border";
        EXPECT_EQ(uncovered, 0) << "outline " << p.frame << " does not surround picture " << p.picture;
        EXPECT_EQ(notOutline, 0) << "outline " << p.frame << " has pixels that are not the outline colour";
        EXPECT_GT(ring, 0) << "outline " << p.frame << " shows nothing around picture " << p.picture;

        // Each piece has a drawing of its own (a copied placeholder would pass the checks above).
        auto [it, fresh] = seenPictures.emplace(sheet.Pixels(p.picture), p.name);
        EXPECT_TRUE(fresh) << "picture " << p.picture << " is the same drawing as " << it->second;
    }
}

TEST(HeroPieceSheets, EveryHelmetRowHasItsPictureAndOutline) {
    CheckPieces("helmet16x16", CatalogPieces<HelmetParamMaster>());
}

TEST(HeroPieceSheets, EveryArmorRowHasItsPictureAndOutline) {
    CheckPieces("armor16x16", CatalogPieces<ArmorParamMaster>());
}

TEST(HeroPieceSheets, EveryBootsRowHasItsPictureAndOutline) {
    CheckPieces("boots16x16", CatalogPieces<BootsParamMaster>());
}

TEST(HeroPieceSheets, EveryCollaborationHasItsHeadgear) {
    CheckPieces("collabo16x16", CollaboPieces());
}

// Pieces of a part share the bare piece's place on the body, so that they sit
// on the hero: each piece overlaps the bare piece it replaces.
TEST(HeroPieceSheets, PiecesSitWhereTheBarePieceSits) {
    struct PartCase {
        const char* sheet;
        std::vector<Piece> pieces;
        int bare;  // picture cell of the bare piece
    } cases[] = {
        {"helmet16x16", CatalogPieces<HelmetParamMaster>(), 2},
        {"armor16x16", CatalogPieces<ArmorParamMaster>(), 2},
        {"boots16x16", CatalogPieces<BootsParamMaster>(), 2},
        {"collabo16x16", CollaboPieces(), -1},
    };
    Sheet helmets;
    ASSERT_TRUE(LoadSheet("helmet16x16", helmets));
    for (const PartCase& c : cases) {
        SCOPED_TRACE(c.sheet);
        Sheet sheet;
        ASSERT_TRUE(LoadSheet(c.sheet, sheet));
        // Collaboration headgear replaces the helmet, so it sits on the bare head.
        const Sheet& bareSheet = c.bare < 0 ? helmets : sheet;
        const int bare = c.bare < 0 ? 2 : c.bare;
        ASSERT_LT(bare, static_cast<int>(bareSheet.slices.size()));
        int bareInk = 0;
        for (int y = 0; y < CELL; ++y)
            for (int x = 0; x < CELL; ++x) bareInk += bareSheet.Ink(bare, x, y);
        ASSERT_GT(bareInk, 0);
        for (const Piece& p : c.pieces) {
            if (p.picture >= static_cast<int>(sheet.slices.size())) continue;  // reported above
            int shared = 0;
            for (int y = 0; y < CELL; ++y)
                for (int x = 0; x < CELL; ++x) shared += sheet.Ink(p.picture, x, y) && bareSheet.Ink(bare, x, y);
            // At least half of the bare piece's place is covered by the piece.
            EXPECT_GE(shared * 2, bareInk) << p.name << " (picture " << p.picture << ") is off the body";
        }
    }
}

}  // namespace
