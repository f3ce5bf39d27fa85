// SPDX-License-Identifier: MIT
// The reader against streams laid out the ways other standard writers lay
// them out, and against damaged and hostile streams.
#include "save/SaveDataCodec.h"
#include "tests/save/SaveTestUtil.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// Builds a stream byte by byte, independently of our writer.
struct Bytes {
    std::vector<uint8_t> v;
    Bytes& u8(int b) { v.push_back(static_cast<uint8_t>(b)); return *this; }
    Bytes& i32(int32_t x) {
        for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(static_cast<uint32_t>(x) >> (8 * i)));
        return *this;
    }
    Bytes& text(const std::string& s) { // length-prefixed (one byte: below 128)
        u8(static_cast<int>(s.size()));
        v.insert(v.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& raw(std::initializer_list<int> bs) {
        for (int b : bs) u8(b);
        return *this;
    }
    Bytes& header(int root = 1) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
    Bytes& library(int id, const std::string& name) { return u8(0x0C).i32(id).text(name); }
    Bytes& classHead(int id, const std::string& name, std::initializer_list<std::string> members) {
        u8(0x05).i32(id).text(name).i32(static_cast<int32_t>(members.size()));
        for (const auto& m : members) text(m);
        return *this;
    }
    Bytes& intArray(int id, std::initializer_list<int32_t> xs) {
        u8(0x0F).i32(id).i32(static_cast<int32_t>(xs.size())).u8(0x08);
        for (int32_t x : xs) i32(x);
        return *this;
    }
    Bytes& end() { return u8(0x0B); }
};

template <class T>
bool DecodeAs(const std::vector<uint8_t>& bytes, T& out, std::string& error) {
    return SaveDataCodec::Decode(bytes, out, error);
}

bool Readable(const std::vector<uint8_t>& bytes, std::string* error = nullptr) {
    nrbf::Document doc;
    std::string e;
    bool ok = nrbf::Reader::Read(bytes.data(), bytes.size(), doc, e);
    if (error) *error = e;
    return ok;
}

} // namespace

TEST(NrbfReader, ParsesMembersOfEveryKindYetARecordTakesOnlyItsOwnFields) {
    // A PlayerSaveData written by some other program, with a double, a
    // string, a nested object of a system class and a jagged array among its
    // members: the stream is well formed, but the class record is not ours.
    Bytes b;
    b.header().library(2, "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    b.classHead(1, "PlayerSaveData",
                {"mFutureRatio", "mEquipSetIndex", "mNote", "mBag", "mMaxEquipSetNum", "mEquipSetWeaponShieldHelmetArray",
                 "mGrid"});
    b.raw({0x00, 0x00, 0x01, 0x03, 0x00, 0x07, 0x05}); // double, int, string, system class, int, int[], object[]
    b.u8(0x06).u8(0x08).text("System.Collections.Generic.List`1").u8(0x08).u8(0x08); // extra infos
    b.i32(2);
    b.raw({0, 0, 0, 0, 0, 0, 0xF8, 0x3F}); // 1.5
    b.i32(2);                              // mEquipSetIndex
    b.u8(0x06).i32(3).text("hello");       // mNote
    // mBag: an inline system class with its own members and types.
    b.u8(0x04).i32(4).text("System.Collections.Generic.List`1").i32(2).text("_size").text("_items");
    b.raw({0x00, 0x07, 0x08, 0x08}).i32(1).u8(0x09).i32(5);
    b.i32(3); // mMaxEquipSetNum
    b.u8(0x09).i32(6);
    // mGrid: a rectangular 2x2 array of objects holding a null run.
    b.u8(0x07).i32(7).u8(0x02).i32(2).i32(2).i32(2).u8(0x02).u8(0x0D).u8(4);
    b.intArray(5, {7});
    b.intArray(6, {1003000000, 1000000000, 1000000000});
    b.end();
    ASSERT_TRUE(Readable(b.v));

    PlayerSaveData p;
    p.mEquipSetIndex = 5;
    std::string error;
    EXPECT_FALSE(DecodeAs(b.v, p, error));
    // Its first member is none of the record's (a missing field alone would
    // load at its default).
    EXPECT_NE(error.find("member mFutureRatio is not a field of PlayerSaveData"), std::string::npos) << error;
    EXPECT_EQ(p.mEquipSetIndex, 5) << "a refused file changes nothing";
}

TEST(NrbfReader, AcceptsOtherStandardLayouts) {
    // Arrays written in place, a forward reference, a string member that
    // refers to an earlier string, typed values in an untyped class, null
    // arrays, and a second object of the class given by id.
    static const char* const MEMBERS[] = {
        "mMaxRecordNum",  "mUuid1Array",       "mNameArray",          "mUpdateDateArray",     "mUuid2Array",
        "mRankArray",     "mScoreArray",       "mEquipInfo1Array",    "mEquipInfo2Array",     "mEquipColosseum1Array",
        "mEquipColosseum2Array", "mColosseumTimeComboArray", "mPlayTimeArray", "mCoinNumUpperArray",
        "mCoinNumLowerArray", "mMaterialNumArray", "mQuestNumArray",  "mKillNumArray"};
    const int n = static_cast<int>(std::size(MEMBERS));
    Bytes b;
    b.header().library(5, "lib");
    b.u8(0x03).i32(1).text("RankingCacheSaveData").i32(n); // class with members, no types
    for (const char* m : MEMBERS) b.text(m);
    b.i32(5);
    b.u8(0x08).u8(0x08).i32(2);                 // mMaxRecordNum as a typed value
    b.intArray(2, {11, 22});                    // mUuid1Array in place
    b.u8(0x11).i32(3).i32(3);                   // mNameArray in place: 3 strings
    b.u8(0x06).i32(4).text("Bob").u8(0x0D).u8(1).u8(0x09).i32(4);
    b.u8(0x09).i32(9);                          // mUpdateDateArray: forward reference
    for (int i = 4; i < n; ++i) b.u8(0x0A);     // the other arrays: null
    b.u8(0x01).i32(6).i32(1);                   // another object of this class, by id
    b.u8(0x08).u8(0x08).i32(0);
    for (int i = 1; i < n; ++i) b.u8(0x0A);
    b.u8(0x11).i32(9).i32(1).u8(0x06).i32(10).text("2020/01/02");
    b.end();
    RankingCacheSaveData c;
    std::string error;
    ASSERT_TRUE(DecodeAs(b.v, c, error)) << error;
    EXPECT_EQ(c.mMaxRecordNum, 2);
    EXPECT_EQ(c.mUuid1Array, (std::vector<int>{11, 22}));
    EXPECT_EQ(c.mNameArray, (std::vector<std::string>{"Bob", "", "Bob"}));
    EXPECT_EQ(c.mUpdateDateArray, (std::vector<std::string>{"2020/01/02"}));
    EXPECT_TRUE(c.mScoreArray.empty());
}

TEST(NrbfReader, CharsUseTheirUtf8Encoding) {
    // U+00E9 takes two bytes, U+3042 three, a surrogate pair one four-byte sequence.
    Bytes b;
    b.header().library(2, "L").classHead(1, "StarSaveData",
                                         {"mStarSumArray", "mStarNumRank0Array", "mStarNumRank1Array",
                                          "mStarNumRank2Array", "mStarNumRank3Array"});
    b.raw({0x07, 0x07, 0x07, 0x07, 0x07, 0x08, 0x03, 0x03, 0x03, 0x03}).i32(2);
    b.u8(0x0A).u8(0x09).i32(3).u8(0x0A).u8(0x0A).u8(0x0A);
    b.u8(0x0F).i32(3).i32(5).u8(0x03).raw({0x02, 0xC3, 0xA9, 0xE3, 0x81, 0x82, 0xF0, 0x9F, 0x98, 0x80}).end();
    StarSaveData s;
    std::string error;
    ASSERT_TRUE(DecodeAs(b.v, s, error)) << error;
    EXPECT_EQ(s.mStarNumRank0Array, (std::vector<char16_t>{2, 0xE9, 0x3042, 0xD83D, 0xDE00}));
    std::vector<uint8_t> again = SaveDataCodec::Encode(s);
    const std::vector<uint8_t> tail = {0x03, 0x02, 0xC3, 0xA9, 0xE3, 0x81, 0x82, 0xF0, 0x9F, 0x98, 0x80, 0x0B};
    ASSERT_GE(again.size(), tail.size());
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), again.end() - static_cast<long>(tail.size())));

    // A lone surrogate cannot be encoded; it is written as U+FFFD.
    StarSaveData lone;
    lone.mStarNumRank0Array = {0xD800};
    std::vector<uint8_t> bytes = SaveDataCodec::Encode(lone);
    const std::vector<uint8_t> replacement = {0x03, 0xEF, 0xBF, 0xBD, 0x0B};
    EXPECT_TRUE(std::equal(replacement.begin(), replacement.end(), bytes.end() - 5));
}

TEST(NrbfReader, RefusesAnotherClassAndWrongKinds) {
    std::vector<uint8_t> ext = savetest::ReadHexFile(savetest::DataDir() + "/golden/ExtensionSaveData.hex");
    PlayerSaveData p;
    std::string error;
    EXPECT_FALSE(DecodeAs(ext, p, error));
    EXPECT_NE(error.find("ExtensionSaveData"), std::string::npos) << error;

    struct Case {
        const char* what;
        Bytes bytes;
        const char* errorPart;
    };
    std::vector<Case> cases;
    // Every member of PlayerSaveData, with the kinds (and primitive kinds)
    // given; the values follow.
    auto player = [](std::initializer_list<int> kinds) {
        Bytes b;
        b.header().library(2, "L").classHead(1, "PlayerSaveData",
                                             {"mEquipSetIndex", "mMaxEquipSetNum", "mEquipSetWeaponShieldHelmetArray",
                                              "mEquipSetArmorBootsRingArray"});
        b.raw(kinds).i32(2);
        return b;
    };
    {
        Bytes b = player({0x01, 0x00, 0x07, 0x07, 0x08, 0x08, 0x08}); // an int declared as a string
        b.u8(0x06).i32(3).text("1").i32(1).u8(0x0A).u8(0x0A).end();
        cases.push_back({"string for an int", b, "mEquipSetIndex is declared as another kind"});
    }
    {
        Bytes b = player({0x00, 0x00, 0x07, 0x07, 0x08, 0x08, 0x08, 0x01}); // an int array of bools
        b.i32(0).i32(1).u8(0x0A).u8(0x09).i32(3).u8(0x0F).i32(3).i32(1).u8(0x01).u8(1).end();
        cases.push_back({"bool array for an int array", b, "mEquipSetArmorBootsRingArray is declared"});
    }
    {
        Bytes b = player({0x00, 0x00, 0x07, 0x07, 0x09, 0x08, 0x08, 0x08}); // an int stored as a 64-bit int
        b.i32(1).i32(0).i32(1).u8(0x0A).u8(0x0A).end();
        cases.push_back({"int64 for an int", b, "mEquipSetIndex is declared"});
    }
    {
        Bytes b = player({0x00, 0x00, 0x07, 0x07, 0x08, 0x08, 0x08, 0x08}); // declared right, refers to bools
        b.i32(0).i32(1).u8(0x0A).u8(0x09).i32(3).u8(0x0F).i32(3).i32(1).u8(0x01).u8(1).end();
        cases.push_back({"int array referring to a bool array", b, "holds a value of another kind"});
    }
    for (auto& c : cases) {
        PlayerSaveData rec;
        std::string e;
        ASSERT_TRUE(Readable(c.bytes.v)) << c.what;
        EXPECT_FALSE(DecodeAs(c.bytes.v, rec, e)) << c.what;
        EXPECT_NE(e.find(c.errorPart), std::string::npos) << c.what << ": " << e;
    }
}

TEST(NrbfReader, EveryTruncationOfEveryGoldenFileIsUnreadable) {
    for (const char* name : {"PlayerSaveData", "MaterialSaveData", "ExtensionSaveData", "SystemSaveData",
                             "StarSaveData", "RecordSaveData", "EquipmentSaveData", "RankingCacheSaveData"}) {
        std::vector<uint8_t> bytes = savetest::ReadHexFile(savetest::DataDir() + "/golden/" + name + ".hex");
        ASSERT_TRUE(Readable(bytes)) << name;
        for (size_t n = 0; n < bytes.size(); ++n) {
            std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<long>(n));
            EXPECT_FALSE(Readable(cut)) << name << " cut to " << n << " bytes";
        }
    }
}

TEST(NrbfReader, HostileStreamsFailQuicklyAndCleanly) {
    auto base = [] {
        Bytes b;
        b.header().library(2, "L");
        return b;
    };
    struct Case {
        const char* what;
        Bytes bytes;
        const char* errorPart;
    };
    std::vector<Case> cases;
    {
        Bytes b = base();
        b.classHead(1, "X", {"a"}).raw({0x07, 0x08}).i32(2).u8(0x09).i32(3);
        b.u8(0x0F).i32(3).i32(0x7FFFFFFF).u8(0x08).end();
        cases.push_back({"array length beyond the data", b, "longer than the data"});
    }
    {
        Bytes b = base();
        b.classHead(1, "X", {"a"}).raw({0x07, 0x08}).i32(2).u8(0x09).i32(3);
        b.u8(0x0F).i32(3).i32(-1).u8(0x08).end();
        cases.push_back({"negative array length", b, "negative"});
    }
    {
        Bytes b = base();
        b.classHead(1, "X", {"a"}).raw({0x07, 0x08}).i32(2).u8(0x09).i32(99).end();
        cases.push_back({"reference to nothing", b, "missing object"});
    }
    {
        Bytes b = base();
        b.classHead(1, "X", {"a"}).raw({0x01}).i32(2).u8(0x06).i32(1).text("dup").end();
        cases.push_back({"object id used twice", b, "defined twice"});
    }
    {
        Bytes b = base();
        b.classHead(1, "X", {"a"}).raw({0x05}).i32(2);
        b.u8(0x10).i32(3).i32(1 << 30).u8(0x0E).i32(1 << 30).end();
        cases.push_back({"object array of a billion nulls", b, "too many values"});
    }
    {
        Bytes b = base();
        b.classHead(1, "X", {"a"}).raw({0x05}).i32(2);
        b.u8(0x10).i32(3).i32(2).u8(0x0D).u8(3).end();
        cases.push_back({"null run past the array's end", b, "overruns"});
    }
    {
        Bytes b = base();
        b.classHead(1, "X", {"a"}).raw({0x05}).i32(2);
        b.u8(0x07).i32(3).u8(0x02).i32(3).i32(65536).i32(65536).i32(65536).u8(0x02).end();
        cases.push_back({"rectangular array of 2^48 entries", b, "too large"});
    }
    {
        Bytes b = base(); // 100 classes nested in place
        for (int i = 0; i < 100; ++i) b.classHead(1 + i, "N", {"n"}).u8(0x02).i32(2);
        b.u8(0x0A).end();
        cases.push_back({"classes nested too deeply", b, "nested too deeply"});
    }
    {
        Bytes b;
        b.u8(0).i32(1).i32(-1).i32(2).i32(0).end();
        cases.push_back({"unknown version", b, "version"});
    }
    {
        Bytes b = base();
        b.u8(0x05).i32(1).raw({0xFF, 0xFF, 0xFF, 0xFF, 0x7F}).end();
        cases.push_back({"string length over 2^31", b, "string length"});
    }
    {
        Bytes b = base();
        b.u8(0x05).i32(1).raw({0x02, 0xC3, 0x28}).i32(0).i32(2).end();
        cases.push_back({"class name that is not UTF-8", b, "UTF-8"});
    }
    {
        Bytes b = base();
        b.u8(0x01).i32(1).i32(7).end();
        cases.push_back({"class by id with no earlier class", b, "no earlier class"});
    }
    {
        Bytes b = base();
        b.classHead(1, "X", {}).i32(9).end();
        cases.push_back({"class of an unknown library", b, "unknown library"});
    }
    {
        Bytes b = base();
        b.classHead(1, "X", {"a"}).raw({0x00, 0x04}).i32(2).i32(0).end();
        cases.push_back({"primitive kind 4 (unused)", b, "primitive type"});
    }
    {
        Bytes b = base();
        b.intArray(1, {1}).end();
        cases.push_back({"root that is an array", b, "root"});
    }
    {
        Bytes b = base();
        b.u8(0x0A).end();
        cases.push_back({"null at the top level", b, "outside an object"});
    }
    {
        Bytes b = base();
        b.classHead(1, "X", {"a"}).raw({0x07, 0x03}).i32(2).u8(0x09).i32(3);
        b.u8(0x0F).i32(3).i32(1).u8(0x03).raw({0xF0, 0x9F, 0x98, 0x80}).end();
        cases.push_back({"surrogate pair in a one-char array", b, "overruns"});
    }
    for (auto& c : cases) {
        auto start = std::chrono::steady_clock::now();
        std::string error;
        EXPECT_FALSE(Readable(c.bytes.v, &error)) << c.what;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.what << ": " << error;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << c.what;
    }
}

TEST(NrbfReader, SelfReferenceIsNoLoop) {
    // A member that refers to its own object: allowed by the format, and
    // harmless because references are resolved only on use.
    Bytes b;
    b.header().library(2, "L").classHead(1, "PlayerSaveData", {"mEquipSetWeaponShieldHelmetArray"});
    b.raw({0x07, 0x08}).i32(2).u8(0x09).i32(1).end();
    ASSERT_TRUE(Readable(b.v));
    PlayerSaveData p;
    std::string error;
    EXPECT_FALSE(DecodeAs(b.v, p, error)); // the class instance is no int array
}
