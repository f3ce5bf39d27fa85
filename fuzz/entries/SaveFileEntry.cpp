// SPDX-License-Identifier: MIT
// Arbitrary bytes as a save file: through the format reader and every record
// class. Whatever decodes must encode again and decode to the same bytes, and
// the repairs made at load must leave a record that needs no further repair.
#include "fuzz/entries/FuzzEntries.h"

#include "engine/DebugLog.h"
#include "save/EquipmentSaveData.h"
#include "save/ExtensionSaveData.h"
#include "save/MaterialSaveData.h"
#include "save/PlayerSaveData.h"
#include "save/RankingCacheSaveData.h"
#include "save/RecordSaveData.h"
#include "save/SaveDataCodec.h"
#include "save/SaveRepairLog.h"
#include "save/StarSaveData.h"
#include "save/SystemSaveData.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {
template <class T>
bool TryRecord(const std::vector<uint8_t>& bytes, T& record) {
    std::string error;
    if (!SaveDataCodec::Decode(bytes, record, error)) return false;
    std::vector<uint8_t> once = SaveDataCodec::Encode(record);
    T again;
    if (!SaveDataCodec::Decode(once, again, error)) std::abort();
    if (SaveDataCodec::Encode(again) != once) std::abort();
    return true;
}

// Repairs once, then a second repair must find nothing to do.
template <class T, class F>
void RepairTwice(T& record, F repair) {
    {
        SaveRepairLog log(T::CLASS_NAME);
        repair(record, log);
    }
    SaveRepairLog again(T::CLASS_NAME);
    repair(record, again);
    if (again.Count() != 0) std::abort();
}
} // namespace

int fuzzentry::SaveFile(const uint8_t* data, size_t size) {
    nrbf::Document doc;
    std::string error;
    if (!nrbf::Reader::Read(data, size, doc, error)) return 0;
    std::vector<uint8_t> bytes(data, data + size);
    auto clamp = [](auto& r, SaveRepairLog& log) { r.ClampLoadedValues(log); };
    PlayerSaveData player;
    TryRecord(bytes, player);
    MaterialSaveData material;
    if (TryRecord(bytes, material)) RepairTwice(material, clamp);
    ExtensionSaveData extension;
    TryRecord(bytes, extension);
    SystemSaveData system;
    if (TryRecord(bytes, system)) {
        RepairTwice(system, clamp);
        if (system.mPlayerName != SystemSaveData::ToAllowedPlayerName(system.mPlayerName)) std::abort();
    }
    StarSaveData star;
    if (TryRecord(bytes, star)) {
        RepairTwice(star, clamp);
        if (star.CountTotalStarNum() < 0) std::abort();
    }
    RecordSaveData record;
    if (TryRecord(bytes, record)) RepairTwice(record, clamp);
    EquipmentSaveData equipment;
    if (TryRecord(bytes, equipment)) {
        for (int part = 1; part <= 6; ++part) {
            EquipmentSaveData copy = equipment;
            RepairTwice(copy, [part](EquipmentSaveData& r, SaveRepairLog& log) { r.ClampLoadedValues(part, log); });
        }
    }
    RankingCacheSaveData ranking;
    TryRecord(bytes, ranking);
    engine::DebugLog::ClearRecent();
    return 0;
}
