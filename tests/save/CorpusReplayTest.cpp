// SPDX-License-Identifier: MIT
// Replays the fuzz target's seed corpus and every golden file through the
// reader and each record class: whatever decodes must write back and decode
// to the same bytes. Runs without the fuzzing toolchain.
#include "save/SaveDataCodec.h"
#include "tests/save/SaveTestUtil.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
template <class T>
int TryRecord(const std::vector<uint8_t>& bytes, const std::string& name) {
    T record;
    std::string error;
    if (!SaveDataCodec::Decode(bytes, record, error)) return 0;
    std::vector<uint8_t> once = SaveDataCodec::Encode(record);
    T again;
    EXPECT_TRUE(SaveDataCodec::Decode(once, again, error)) << name << " as " << T::CLASS_NAME << ": " << error;
    EXPECT_EQ(SaveDataCodec::Encode(again), once) << name << " as " << T::CLASS_NAME;
    return 1;
}

int ReplayOne(const std::vector<uint8_t>& bytes, const std::string& name) {
    nrbf::Document doc;
    std::string error;
    if (!nrbf::Reader::Read(bytes.data(), bytes.size(), doc, error)) return 0;
    return TryRecord<PlayerSaveData>(bytes, name) + TryRecord<MaterialSaveData>(bytes, name) +
           TryRecord<ExtensionSaveData>(bytes, name) + TryRecord<SystemSaveData>(bytes, name) +
           TryRecord<StarSaveData>(bytes, name) + TryRecord<RecordSaveData>(bytes, name) +
           TryRecord<EquipmentSaveData>(bytes, name) + TryRecord<RankingCacheSaveData>(bytes, name);
}
} // namespace

TEST(NrbfCorpus, ReplaysEverySeedAndGoldenFile) {
    int files = 0, decodedRecords = 0;
    for (const auto& e : std::filesystem::directory_iterator(savetest::DataDir() + "/corpus")) {
        ++files;
        decodedRecords += ReplayOne(savetest::ReadBinary(e.path().string()), e.path().filename().string());
    }
    for (const auto& e : std::filesystem::directory_iterator(savetest::DataDir() + "/golden")) {
        if (e.path().extension() != ".hex") continue;
        ++files;
        decodedRecords += ReplayOne(savetest::ReadHexFile(e.path().string()), e.path().filename().string());
    }
    ASSERT_GT(files, 0) << "no corpus found in " << savetest::DataDir();
    // The corpus holds only files of our own: each is a record of exactly one class.
    EXPECT_EQ(decodedRecords, files);
}
