// SPDX-License-Identifier: MIT
// The codec's storage behind the format: ids kept in a table or a map by
// their size, one document read stream after stream, the per-thread
// document of the record decoder, the writer that keeps references against
// the one that copies, and the layout check that falls back to naming the
// fault.
#include "save/SaveDataCodec.h"
#include "tests/save/SaveTestUtil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// A PlayerSaveData stream with every object id chosen by the caller; the
// first array is defined under `firstDefined` (by default the id its member
// refers to).
std::vector<uint8_t> PlayerWithIds(int32_t root, int32_t library, int32_t first, int32_t second,
                                   int32_t firstDefined = 0) {
    if (firstDefined == 0) firstDefined = first;
    std::vector<uint8_t> v;
    auto u8 = [&](int b) { v.push_back(static_cast<uint8_t>(b)); };
    auto i32 = [&](int32_t x) {
        for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(static_cast<uint32_t>(x) >> (8 * i)));
    };
    auto text = [&](const std::string& s) {
        u8(static_cast<int>(s.size()));
        v.insert(v.end(), s.begin(), s.end());
    };
    u8(0x00), i32(root), i32(-1), i32(1), i32(0);
    u8(0x0C), i32(library), text("Tocklark");
    u8(0x05), i32(root), text("PlayerSaveData"), i32(4);
    for (const char* m : {"mEquipSetIndex", "mMaxEquipSetNum", "mEquipSetWeaponShieldHelmetArray",
                          "mEquipSetArmorBootsRingArray"})
        text(m);
    for (int k : {0x00, 0x00, 0x07, 0x07, 0x08, 0x08, 0x08, 0x08}) u8(k);
    i32(library);
    i32(1), i32(2);
    u8(0x09), i32(first);
    u8(0x09), i32(second);
    u8(0x0F), i32(firstDefined), i32(2), u8(0x08), i32(1001000000), i32(1000000000);
    u8(0x0F), i32(second), i32(1), u8(0x08), i32(1001001000);
    u8(0x0B);
    return v;
}

// prefix + n (built by appending: GCC 12 warns falsely about "x" + to_string).
std::string Numbered(const char* prefix, int n) {
    std::string s(prefix);
    s.append(std::to_string(n));
    return s;
}

size_t StringObjects(const nrbf::Document& doc) {
    size_t n = 0;
    for (const nrbf::Object& o : doc.objects) n += o.kind == nrbf::Object::Kind::String;
    return n;
}

} // namespace

TEST(NrbfStorage, IdsOfEverySizeAndSignReadTheSame) {
    struct Ids {
        int32_t root, library, first, second;
    };
    // Small ids, the table's last id and the first beyond it, negative ids
    // (which other writers give) and the largest.
    for (const Ids& ids : {Ids{1, 2, 3, 4}, Ids{65535, 2, 65536, 3}, Ids{-5, -6, -7, 9},
                           Ids{2147483647, 70000, -2147483647 - 1, 1}}) {
        PlayerSaveData p;
        std::string error;
        ASSERT_TRUE(SaveDataCodec::Decode(PlayerWithIds(ids.root, ids.library, ids.first, ids.second), p, error))
            << ids.root << ": " << error;
        EXPECT_EQ(p.mEquipSetIndex, 1);
        EXPECT_EQ(p.mMaxEquipSetNum, 2);
        EXPECT_EQ(p.mEquipSetWeaponShieldHelmetArray, (std::vector<int>{1001000000, 1000000000})) << ids.root;
        EXPECT_EQ(p.mEquipSetArmorBootsRingArray, (std::vector<int>{1001001000})) << ids.root;
    }
    // An id given twice is refused wherever it is kept.
    for (int32_t id : {3, 65536, -7}) {
        nrbf::Document doc;
        std::string error;
        const std::vector<uint8_t> bytes = PlayerWithIds(1, 2, id, id);
        EXPECT_FALSE(nrbf::Reader::Read(bytes.data(), bytes.size(), doc, error)) << id;
        EXPECT_NE(error.find("defined twice"), std::string::npos) << id << ": " << error;
    }
}

TEST(NrbfStorage, OneDocumentReadsStreamAfterStreamWithNothingLeftOver) {
    nrbf::Document doc;
    std::string error;
    // Objects 3 and 70000 defined here...
    const std::vector<uint8_t> first = PlayerWithIds(1, 2, 3, 70000);
    ASSERT_TRUE(nrbf::Reader::Read(first.data(), first.size(), doc, error)) << error;
    // ...are unknown to the next stream, which refers to them without defining them.
    for (int32_t missing : {3, 70000}) {
        const std::vector<uint8_t> next = PlayerWithIds(1, 2, missing, 6, 5);
        EXPECT_FALSE(nrbf::Reader::Read(next.data(), next.size(), doc, error)) << missing;
        EXPECT_NE(error.find("missing object " + std::to_string(missing)), std::string::npos) << error;
        EXPECT_EQ(doc.Root(), nullptr) << "a refused stream leaves an empty document";
    }
    // After a large stream, a small one reads as if the document were new.
    nrbf::ClassWriter big("MaterialSaveData");
    big.AddInt32Array("mNumArray", std::vector<int32_t>(200000, 7));
    const std::vector<uint8_t> large = big.Finish();
    ASSERT_TRUE(nrbf::Reader::Read(large.data(), large.size(), doc, error)) << error;
    const std::vector<uint8_t> small = PlayerWithIds(1, 2, 3, 4);
    ASSERT_TRUE(nrbf::Reader::Read(small.data(), small.size(), doc, error)) << error;
    EXPECT_EQ(doc.objects.size(), 3u);
    ASSERT_NE(doc.Root(), nullptr);
    nrbf::ClassView view(doc, *doc.Root());
    EXPECT_EQ(view.ClassName(), "PlayerSaveData");
    std::vector<int32_t> arr;
    EXPECT_TRUE(view.ReadInt32Array("mEquipSetArmorBootsRingArray", arr));
    EXPECT_EQ(arr, (std::vector<int32_t>{1001001000}));
}

TEST(NrbfStorage, RecordsDecodeOnManyThreadsAtOnce) {
    const std::vector<uint8_t> player = savetest::ReadHexFile(savetest::DataDir() + "/golden/PlayerSaveData.hex");
    const std::vector<uint8_t> ranking =
        savetest::ReadHexFile(savetest::DataDir() + "/golden/RankingCacheSaveData.hex");
    const std::vector<uint8_t> system = savetest::ReadHexFile(savetest::DataDir() + "/golden/SystemSaveData.hex");
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            std::string error;
            for (int i = 0; i < 300; ++i) {
                switch ((t + i) % 3) {
                case 0: {
                    PlayerSaveData r;
                    if (!SaveDataCodec::Decode(player, r, error) || SaveDataCodec::Encode(r) != player) ++wrong;
                    break;
                }
                case 1: {
                    RankingCacheSaveData r;
                    if (!SaveDataCodec::Decode(ranking, r, error) || SaveDataCodec::Encode(r) != ranking) ++wrong;
                    break;
                }
                default: {
                    SystemSaveData r;
                    if (!SaveDataCodec::Decode(system, r, error) || SaveDataCodec::Encode(r) != system) ++wrong;
                    break;
                }
                }
            }
        });
    }
    for (std::thread& th : threads) th.join();
    EXPECT_EQ(wrong.load(), 0);
}

TEST(NrbfStorage, TheWriterThatCopiesWritesWhatTheRecordCodecWrites) {
    // Equal texts among members and elements, an empty text, empty arrays.
    RankingCacheSaveData r;
    r.mMaxRecordNum = 3;
    r.mUuid1Array = {5, 6, 7};
    r.mNameArray = {"Ann", "", "Ann"};
    r.mUpdateDateArray = {"2020/10/14", "Ann", "2020/10/14"};
    r.mKillNumArray = {1};
    const std::vector<uint8_t> expected = SaveDataCodec::Encode(r);

    // Every name and value a temporary gone before Finish.
    nrbf::ClassWriter w(std::string(RankingCacheSaveData::CLASS_NAME));
    struct CopyingVisitor {
        nrbf::ClassWriter& w;
        void Int(const char* n, const int32_t& v) { w.AddInt32(std::string(n).c_str(), v); }
        void IntArray(const char* n, const std::vector<int32_t>& v) {
            w.AddInt32Array(std::string(n).c_str(), std::vector<int32_t>(v));
        }
        void StringArray(const char* n, const std::vector<std::string>& v) {
            w.AddStringArray(std::string(n).c_str(), std::vector<std::string>(v));
        }
    } visitor{w};
    RankingCacheSaveData::VisitFields(r, visitor);
    EXPECT_EQ(w.Finish(), expected);

    // Each distinct text is written once.
    nrbf::Document doc;
    std::string error;
    ASSERT_TRUE(nrbf::Reader::Read(expected.data(), expected.size(), doc, error)) << error;
    EXPECT_EQ(StringObjects(doc), 3u); // "Ann", "", "2020/10/14"
    RankingCacheSaveData back;
    ASSERT_TRUE(SaveDataCodec::Decode(expected, back, error)) << error;
    EXPECT_EQ(back.mNameArray, r.mNameArray);
    EXPECT_EQ(back.mUpdateDateArray, r.mUpdateDateArray);
}

TEST(NrbfStorage, ManyMembersAndManyTextsRoundTrip) {
    // More members than the writer keeps on its stack, and enough texts to
    // fill its string table several times over, with repeats.
    nrbf::ClassWriter w("Wide");
    std::vector<std::vector<std::string>> texts(40);
    for (int m = 0; m < 40; ++m) {
        for (int i = 0; i < 25; ++i) texts[m].push_back(Numbered("t", (m * 25 + i) % 300));
        w.AddStringArray(Numbered("s", m).c_str(), texts[m]);
        w.AddInt32Array(Numbered("a", m).c_str(), {m, -m});
    }
    const std::vector<uint8_t> bytes = w.Finish();
    nrbf::Document doc;
    std::string error;
    ASSERT_TRUE(nrbf::Reader::Read(bytes.data(), bytes.size(), doc, error)) << error;
    EXPECT_EQ(StringObjects(doc), 300u);
    nrbf::ClassView view(doc, *doc.Root());
    ASSERT_EQ(view.MemberCount(), 80u);
    for (int m = 0; m < 40; ++m) {
        std::vector<std::string> s;
        std::vector<int32_t> a;
        EXPECT_TRUE(view.ReadStringArray(Numbered("s", m).c_str(), s));
        EXPECT_EQ(s, texts[m]) << m;
        EXPECT_TRUE(view.ReadInt32ArrayAt(2 * m + 1, a));
        EXPECT_EQ(a, (std::vector<int32_t>{m, -m})) << m;
    }
}

TEST(NrbfStorage, AFileOutOfFieldOrderIsStillNamedForItsFault) {
    // The fields of PlayerSaveData, and then one again or one more: the
    // layout check fails at the end and the reason is the exhaustive one.
    struct Case {
        const char* extra;
        const char* errorPart;
    };
    for (const Case& c : {Case{"mEquipSetIndex", "mEquipSetIndex appears 2 times"},
                          Case{"mAddedLater", "member mAddedLater is not a field of PlayerSaveData"}}) {
        nrbf::ClassWriter w(PlayerSaveData::CLASS_NAME);
        w.AddInt32("mEquipSetIndex", 1);
        w.AddInt32("mMaxEquipSetNum", 2);
        w.AddInt32Array("mEquipSetWeaponShieldHelmetArray", {1});
        w.AddInt32Array("mEquipSetArmorBootsRingArray", {2});
        w.AddInt32(c.extra, 3);
        PlayerSaveData p;
        p.mEquipSetIndex = 9;
        std::string error;
        EXPECT_FALSE(SaveDataCodec::Decode(w.Finish(), p, error)) << c.extra;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
        EXPECT_EQ(p.mEquipSetIndex, 9) << "a refused file changes nothing";
    }
    // The same fields in another order read as they are.
    nrbf::ClassWriter w(PlayerSaveData::CLASS_NAME);
    w.AddInt32Array("mEquipSetArmorBootsRingArray", {2});
    w.AddInt32("mMaxEquipSetNum", 2);
    w.AddInt32Array("mEquipSetWeaponShieldHelmetArray", {1});
    w.AddInt32("mEquipSetIndex", 1);
    PlayerSaveData p;
    std::string error;
    ASSERT_TRUE(SaveDataCodec::Decode(w.Finish(), p, error)) << error;
    EXPECT_EQ(p.mEquipSetIndex, 1);
    EXPECT_EQ(p.mMaxEquipSetNum, 2);
    EXPECT_EQ(p.mEquipSetWeaponShieldHelmetArray, (std::vector<int>{1}));
    EXPECT_EQ(p.mEquipSetArmorBootsRingArray, (std::vector<int>{2}));
}
