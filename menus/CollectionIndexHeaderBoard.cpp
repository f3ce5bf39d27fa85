// SPDX-License-Identifier: MIT
#include "menus/CollectionIndexHeaderBoard.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "equipment/EquipmentCraftUtil.h"
#include "equipment/ExtensionParamMaster.h"
#include "menus/HeroDoll.h"
#include "bestiary/MonsterParamMaster.h"
#include "save/PlayerRecords.h"
#include "ui/MyStringUtil.h"
#include "ui/ScreenBinder.h"

// Works out how much of the book is filled and shows it as a percentage and a bar. The counting
// adds up equipment, monsters and extension levels into one pair of totals. The text is made from
// that pair in integers and the bar from a float ratio, so both follow the same counts.
void CollectionIndexHeaderBoard::BindScreen(const ScreenBinder& b) {
    b.BindReferences(*this);
}

void CollectionIndexHeaderBoard::CountCollection(const PlayerRecords& records, int64_t& numerator,
                                                 int64_t& denominator) {
    const RecordSaveData& record = records.Record();
    // Both results are cleared here, so the caller's starting values do not matter.
    numerator = 0;
    denominator = 0;
    for (EquipPartId::ID part : EquipPartId::EQUIP_PART_ORDER_ARRAY) {
        numerator += record.CountCreatedEquipment(part);
        denominator += static_cast<int64_t>(EquipmentCraftUtil::GetProducibleRows(part).size());
    }
    // A piece, a monster and an extension level weigh the same, one each.
    numerator += record.CountCollectMonsterNum();
    denominator += MonsterParamMaster::GetVisibleMonsterNum();
    numerator += records.Extensions().CalcTotalLevel();
    denominator += ExtensionParamMaster::CalcTotalLevel();
}

std::string CollectionIndexHeaderBoard::CreateRateStr(int64_t numerator, int64_t denominator) {
    // Multiplying comes first, as the integer quotient alone would be 0 below completion. The rest
    // is cut off, not rounded: 1 of 3 gives 3333 and reads "33.33%".
    int64_t a = denominator > 0 ? numerator * 10000 / denominator : 0;
    if (a < 0) a = 0;
    return std::to_string(a / 100) + "." + MyStringUtil::D2(a % 100) + "%";
}

void CollectionIndexHeaderBoard::InitCollectionIndexHeaderBoard() {
    int64_t numerator = 0;
    int64_t denominator = 0;
    CountCollection(CONTEXT->Records(), numerator, denominator);
    const bool eng = CONTEXT->Eng();
    TXT_RATE->SetText(std::string(eng ? "Rate" : "収集率") + "\r\n" + CreateRateStr(numerator, denominator));
    // An empty book (denominator 0) leaves the bar empty instead of dividing by zero.
    IMG_RATE_BAR->SetFillAmount(denominator > 0 ? static_cast<float>(numerator) / static_cast<float>(denominator) : 0.0f);
    // The index shows the figures of the book, not the hero.
    HERO_DOLL->GetObject()->SetLocalScale(0.0f, 1.0f);
}
