// Feeds arbitrary bytes to the save file reader and to every record class.
// Whatever decodes must encode again and decode to the same bytes.
#include "save/EquipmentSaveData.h"
#include "save/ExtensionSaveData.h"
#include "save/MaterialSaveData.h"
#include "save/PlayerSaveData.h"
#include "save/RankingCacheSaveData.h"
#include "save/RecordSaveData.h"
#include "save/SaveDataCodec.h"
#include "save/StarSaveData.h"
#include "save/SystemSaveData.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {
template <class T>
void TryRecord(const std::vector<uint8_t>& bytes) {
    T record;
    std::string error;
    if (!SaveDataCodec::Decode(bytes, record, error)) return;
    std::vector<uint8_t> once = SaveDataCodec::Encode(record);
    T again;
    if (!SaveDataCodec::Decode(once, again, error)) std::abort();
    if (SaveDataCodec::Encode(again) != once) std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nrbf::Document doc;
    std::string error;
    if (!nrbf::Reader::Read(data, size, doc, error)) return 0;
    std::vector<uint8_t> bytes(data, data + size);
    TryRecord<PlayerSaveData>(bytes);
    TryRecord<MaterialSaveData>(bytes);
    TryRecord<ExtensionSaveData>(bytes);
    TryRecord<SystemSaveData>(bytes);
    TryRecord<StarSaveData>(bytes);
    TryRecord<RecordSaveData>(bytes);
    TryRecord<EquipmentSaveData>(bytes);
    TryRecord<RankingCacheSaveData>(bytes);
    return 0;
}
