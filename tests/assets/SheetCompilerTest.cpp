// SPDX-License-Identifier: MIT
// Sheet compiler: runs the real tk_sheetc on small sources and checks the PNG
// pixels and slice lists it writes, its refusal of malformed sources, and the
// sheets compiled into the build's asset folder.
#include <gtest/gtest.h>
#include "common/TestImage.h"
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using testutil::Image;
using testutil::Rect;

bool ReadPng(const fs::path& path, Image& img) { return testutil::ReadPng(path.string(), img); }
bool ReadSlices(const fs::path& path, std::vector<Rect>& out) { return testutil::ReadSlices(path.string(), out); }

// exitCode is -1 when the tool could not be started or did not exit normally; output holds stdout
// and stderr together.
struct RunResult {
    int exitCode;
    std::string output;
};

// Runs the tool through the shell. The quotes keep paths with spaces whole, and 2>&1 brings the
// error messages into the text that the tests search.
RunResult RunSheetc(const fs::path& src, const fs::path& png, const fs::path& txt) {
    const std::string cmd = std::string("\"") + TOCKLARK_SHEETC + "\" \"" + src.string() + "\" \"" +
                            png.string() + "\" \"" + txt.string() + "\" 2>&1";
    RunResult r{-1, ""};
    FILE* p = popen(cmd.c_str(), "r");
    // This covers a failure to start the shell. A tool the shell cannot find still gives a pipe
    // and shows up as the shell's exit code 127.
    if (p == nullptr) return r;
    char buf[512];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.output.append(buf, n);
    // Closed only after reading to the end, so the tool is not cut off while it still writes;
    // pclose then waits for it and returns its status.
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Gives each test a folder of its own under the system's temporary directory. The test name and
// process id in its name keep tests running in parallel apart.
class SheetCompilerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        mDir = fs::temp_directory_path() /
               ("tk_sheetc_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        // Process ids come round again, so a folder left by a run that never reached TearDown
        // could still be here with old outputs.
        fs::remove_all(mDir);
        fs::create_directories(mDir);
    }
    void TearDown() override { fs::remove_all(mDir); }

    fs::path Write(const std::string& name, const std::string& text) {
        const fs::path p = mDir / name;
        // Binary mode passes "\r\n" and control characters on unchanged. The unnamed stream closes
        // at the end of this statement, so the text is on disk before the tool reads it.
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    // Each compile in a test writes to the same two output paths, so a test that compiles several
    // sources has to clear them in between.
    RunResult Compile(const fs::path& src) { return RunSheetc(src, Png(), Txt()); }
    fs::path Png() const { return mDir / "out.png"; }
    fs::path Txt() const { return mDir / "out.txt"; }

    fs::path mDir;
};

// The cells are 2 wide and 3 high, so swapped width and height would move the slices. The source
// also mixes in trailing comments, a blank line and one row ending in "\r\n", none of which may
// change the picture.
TEST_F(SheetCompilerTest, LaysCellsOutRowMajorWithTransparentGaps) {
    // Three columns, six slices: cells 0, 1 and 5 given, 2 to 4 left out.
    const fs::path src = Write("small.sheet",
                               "# a test sheet\n"
                               "size 2 3\n"
                               "columns 3\n"
                               "count 6\n"
                               "color R ff0000\n"
                               "color g 00ff0080   # half-transparent green\n"
                               "\n"
                               "cell 0\n"
                               "R.\n"
                               ".R\n"
                               "RR\n"
                               "cell 1  # empty: no rows\n"
                               "cell 5\n"
                               "gR\r\n"
                               "..\n"
                               ".g\n");
    const RunResult run = Compile(src);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    Image img;
    ASSERT_TRUE(ReadPng(Png(), img));
    ASSERT_EQ(img.width, 6);
    ASSERT_EQ(img.height, 6);
    // At() gives red in the top byte and alpha in the lowest. The six-digit ff0000 becomes opaque,
    // 0xFF0000FF, while the eight-digit 00ff0080 brings its own alpha of 0x80.
    const uint32_t red = 0xFF0000FFu, green = 0x00FF0080u;
    // Cell 0 at (0, 0).
    EXPECT_EQ(img.At(0, 0), red);
    // A '.' in a row is a fully clear pixel, zero in all four channels.
    EXPECT_EQ(img.At(1, 0), 0u);
    EXPECT_EQ(img.At(1, 1), red);
    EXPECT_EQ(img.At(0, 2), red);
    EXPECT_EQ(img.At(1, 2), red);
    // Cell 5 is the last cell of the second row: (4, 3).
    EXPECT_EQ(img.At(4, 3), green);
    EXPECT_EQ(img.At(5, 3), red);
    EXPECT_EQ(img.At(5, 5), green);
    EXPECT_EQ(img.At(4, 5), 0u);
    // Empty cell 1 and the missing cells 2 to 4 are clear.
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            const bool inCell0 = x < 2 && y < 3;
            const bool inCell5 = x >= 4 && y >= 3;
            // The two drawn cells cover 12 of the 36 pixels; the other 24 must be clear.
            if (!inCell0 && !inCell5) {
                EXPECT_EQ(img.At(x, y), 0u) << x << "," << y;
            }
        }
    }

    std::vector<Rect> slices;
    ASSERT_TRUE(ReadSlices(Txt(), slices));
    // Only three cells are given, but left-out cells keep their slices, so a sprite's index does
    // not depend on which others are drawn.
    ASSERT_EQ(slices.size(), 6u);
    // Slice i starts at ((i % 3) * 2, (i / 3) * 3): slice 4 is column 1 of row 1, at (2, 3).
    const Rect expected[] = {{0, 0, 2, 3}, {2, 0, 2, 3}, {4, 0, 2, 3},
                             {0, 3, 2, 3}, {2, 3, 2, 3}, {4, 3, 2, 3}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(slices[i].x, expected[i].x) << i;
        EXPECT_EQ(slices[i].y, expected[i].y) << i;
        EXPECT_EQ(slices[i].w, expected[i].w) << i;
        EXPECT_EQ(slices[i].h, expected[i].h) << i;
    }
}

// Cell 1 is the last one named, so there are two slices, and at one pixel each the image is 2 by
// 1. Cell 0 is not in the source but still takes up its place.
TEST_F(SheetCompilerTest, SliceCountDefaultsToLastCellAndNarrowSheetsShrink) {
    // No count: slices run to the last cell; fewer slices than columns make
    // a one-row sheet only as wide as needed.
    const fs::path src = Write("two.sheet", "size 1 1\ncolor A 010203\ncell 1\nA\n");
    const RunResult run = Compile(src);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Image img;
    ASSERT_TRUE(ReadPng(Png(), img));
    EXPECT_EQ(img.width, 2);
    EXPECT_EQ(img.height, 1);
    EXPECT_EQ(img.At(0, 0), 0u);
    // Three different channel values make a swapped byte order show.
    EXPECT_EQ(img.At(1, 0), 0x010203FFu);
    std::vector<Rect> slices;
    ASSERT_TRUE(ReadSlices(Txt(), slices));
    ASSERT_EQ(slices.size(), 2u);
    EXPECT_EQ(slices[1].x, 1);
}

// The cell is one row high, so a "\v" line counted as a row would fill it and leave the real row
// "A" as one too many.
TEST_F(SheetCompilerTest, LinesOfOtherWhiteSpaceAreBlank) {
    // A form feed or vertical tab alone on a line (or before a comment) is a
    // blank line, before and inside a cell.
    const fs::path src = Write("ws.sheet", "\v# note\nsize 1 1\n\f\ncolor A 010203\ncell 0\n\v\nA\n");
    const RunResult run = Compile(src);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    Image img;
    ASSERT_TRUE(ReadPng(Png(), img));
    EXPECT_EQ(img.At(0, 0), 0x010203FFu);
}

TEST_F(SheetCompilerTest, MalformedSourcesFailNamingFileAndLine) {
    const std::string head = "size 3 2\ncolor A ffffff\n";  // lines 1-2
    struct Case {
        const char* name;
        std::string text;
        // Counted from 1; a case built on head must include its two lines.
        int line;
        // A fragment that the output must contain, so the wording around it may change freely.
        const char* says;
    } cases[] = {
        {"unknown_key", head + "cell 0\nAAA\nAZA\n", 5, "unknown palette key 'Z'"},
        {"row_too_wide", head + "cell 0\nAAAA\n", 4, "wide"},
        {"row_too_narrow", head + "cell 0\nAAA\nA.\n", 5, "wide"},
        {"too_many_rows", head + "cell 0\nAAA\nAAA\nAAA\n", 6, "too many rows"},
        {"too_few_rows", head + "cell 0\nAAA\ncell 1\nAAA\nAAA\n", 3, "expected 2"},
        {"cells_out_of_order", head + "cell 2\ncell 1\n", 4, "increasing"},
        {"cell_past_count", "size 1 1\ncount 2\ncell 2\n", 3, "past the slice count"},
        {"bad_colour", "size 1 1\ncolor A fffff\n", 2, "bad colour"},
        {"dot_is_reserved", "size 1 1\ncolor . ffffff\n", 2, "palette key"},
        {"row_before_cell", head + "AAA\n", 3, "outside a cell"},
        {"no_size", "color A ffffff\n", 1, "'size' must come before"},
        {"no_cells", "size 2 2\n", 1, "no cells"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path src = Write(std::string(c.name) + ".sheet", c.text);
        // All cases share the output paths; without this, a file from an earlier case would make
        // the checks at the end of the loop speak about the wrong run.
        fs::remove(Png());
        fs::remove(Txt());
        const RunResult run = Compile(src);
        EXPECT_NE(run.exitCode, 0);
        const std::string where = src.string() + ":" + std::to_string(c.line) + ":";
        EXPECT_NE(run.output.find(where), std::string::npos) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        // A refused source may leave neither output behind, not even one without the other.
        EXPECT_FALSE(fs::exists(Png()));
        EXPECT_FALSE(fs::exists(Txt()));
    }
}

TEST_F(SheetCompilerTest, MissingSourceAndWrongArgumentsFail) {
    RunResult run = Compile(mDir / "nothing.sheet");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("nothing.sheet"), std::string::npos) << run.output;

    // Started directly, because RunSheetc passes three paths every time and this call needs none.
    FILE* p = popen((std::string("\"") + TOCKLARK_SHEETC + "\" 2>&1").c_str(), "r");
    ASSERT_NE(p, nullptr);
    char buf[256] = {};
    // One byte less than the buffer is read, so "usage" has to appear within the first 255 bytes
    // of output.
    const size_t n = fread(buf, 1, sizeof buf - 1, p);
    const int status = pclose(p);
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_NE(std::string(buf, n).find("usage"), std::string::npos);
}

// ---- The compiled sheets of the game ----

const fs::path SPRITES = fs::path(TOCKLARK_ASSET_DIR) / "Sprites";


// Walks the whole sprite folder, so a newly added sheet is checked without being listed here. An
// unreadable sheet or an empty slice list ends the test, while a bad slice is reported and the
// walk goes on.
TEST(CompiledSheets, EverySliceLiesInsideItsPng) {
    int sheets = 0;
    for (const auto& entry : fs::recursive_directory_iterator(SPRITES)) {
        if (entry.path().extension() != ".png") continue;
        SCOPED_TRACE(entry.path().string());
        ++sheets;
        Image img;
        ASSERT_TRUE(ReadPng(entry.path(), img));
        fs::path txt = entry.path();
        // The slice list is expected beside its PNG under the same base name.
        txt.replace_extension(".txt");
        std::vector<Rect> slices;
        ASSERT_TRUE(ReadSlices(txt, slices)) << "no readable slice list";
        ASSERT_FALSE(slices.empty());
        for (size_t i = 0; i < slices.size(); ++i) {
            const Rect& r = slices[i];
            // Right and bottom edges are exclusive: a slice at x 4 with width 2 just fits an image
            // 6 wide. Slices without area are refused.
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= img.width &&
                        r.y + r.h <= img.height)
                << "slice " << i << " " << r.x << " " << r.y << " " << r.w << " " << r.h;
        }
    }
    // The fonts and the six hero sheets at least.
    EXPECT_GE(sheets, 8);
}

// Tells whether the fonts must draw an ASCII code: the printable characters after the space,
// without backslash and backquote, and of the small letters just those in the string. 'a' is
// required, 'b' is not.
bool InFontTable(int code) {
    if (code <= 0x20 || code > 0x7E || code == '\\' || code == '`') return false;
    if (code >= 'a' && code <= 'z') return std::string("adhkmnoprstvy").find(char(code)) != std::string::npos;
    return true;
}

TEST(CompiledSheets, FontsDrawEveryAsciiGlyphOfTheTableAndTheIcons) {
    for (const char* name : {"Ui/font_8x9", "Ui/font_10x12"}) {
        SCOPED_TRACE(name);
        Image img;
        ASSERT_TRUE(ReadPng(SPRITES / (std::string(name) + ".png"), img));
        std::vector<Rect> slices;
        ASSERT_TRUE(ReadSlices(SPRITES / (std::string(name) + ".txt"), slices));
        // Every position up to the last half-width katakana sign (U+FF9F).
        ASSERT_EQ(slices.size(), 0xA0u);
        // ASCII starts at slice 0, so 'A' (0x41) is slice 0x21, or 33. A code outside the table is
        // not checked, whether it has ink or not.
        for (int code = 0x20; code <= 0x7E; ++code) {
            const bool ink = testutil::HasInk(img, slices[code - 0x20]);
            if (InFontTable(code)) {
                EXPECT_TRUE(ink) << "no glyph for '" << char(code) << "'";
            }
        }
        EXPECT_FALSE(testutil::HasInk(img, slices[0])) << "space must be blank";
        // Kill, coin and material icons, each over two katakana cells.
        for (int code : {0xFF71, 0xFF72, 0xFF73, 0xFF74, 0xFF75, 0xFF76}) {
            // Half-width katakana are placed by their offset from U+FF00: U+FF71 is slice 0x71,
            // and U+FF9F is slice 0x9F, the last of the 0xA0. ASCII ends at slice 0x5E, so the two
            // ranges do not meet.
            EXPECT_TRUE(testutil::HasInk(img, slices[code - 0xFF00])) << std::hex << code;
        }
    }
}

TEST(CompiledSheets, HeroSheetsHoldTheBareBodyAndStartingSet) {
    // Outline (frame) and picture numbers of the bare pieces and of the
    // starting wood sword, clothes and cloth shoes.
    struct Need {
        const char* sheet;
        int cellSize;
        // Keep these in ascending order: the size check below takes the last entry as the highest
        // index.
        std::vector<int> cells;
    } needs[] = {
        {"Unit/helmet16x16", 16, {1, 2}},   {"Unit/armor16x16", 16, {1, 2, 3}},
        {"Unit/shield16x16", 16, {1, 2}},   {"Unit/boots16x16", 16, {1, 2, 3}},
        {"Unit/weapon31x31", 31, {1, 2, 3}}, {"Unit/ring15x15", 15, {1}},
    };
    for (const Need& n : needs) {
        SCOPED_TRACE(n.sheet);
        Image img;
        ASSERT_TRUE(ReadPng(SPRITES / (std::string(n.sheet) + ".png"), img));
        std::vector<Rect> slices;
        ASSERT_TRUE(ReadSlices(SPRITES / (std::string(n.sheet) + ".txt"), slices));
        // Strictly greater, since indices start at 0: a highest cell of 3 needs at least four
        // slices. It also guards the indexing that follows.
        ASSERT_GT(slices.size(), static_cast<size_t>(n.cells.back()));
        // Covers the whole sheet, not just the listed cells, so one slice of a different size
        // fails it.
        for (const Rect& r : slices) {
            EXPECT_EQ(r.w, n.cellSize);
            EXPECT_EQ(r.h, n.cellSize);
        }
        // Index 0 is the "no piece" entry and stays empty.
        EXPECT_FALSE(testutil::HasInk(img, slices[0]));
        for (int c : n.cells) EXPECT_TRUE(testutil::HasInk(img, slices[c])) << "cell " << c;
    }
}

}  // namespace
