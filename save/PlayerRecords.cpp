// SPDX-License-Identifier: MIT
#include "save/PlayerRecords.h"

#include "ids/CollaboId.h"
#include "ids/GameConst.h"
#include "ids/RandomManager.h"
#include "quests/QuestResultData.h"
#include "quests/StageParamMaster.h"
#include "save/Global.h"

#include <algorithm>
#include <vector>

namespace {
// Gives a changeable Global even to the const methods below: their const covers PlayerRecords
// itself, not the save behind it.
Global& G() { return Global::Instance(); }

// A random 1 to 3 stars on the stages from..to (numbers from 1) of a rank;
// the star record keeps each rank under its own number.
void RandomStars(int rank, int fromStage, int toStage) {
    StarSaveData& stars = G().GetStarSD();
    // Callers may name more stages than the rank has; the surplus is cut off here.
    toStage = std::min(toStage, StageParamMaster::CountStageNum(rank));
    // Stages count from 1 but are stored from 0: stages 3 to 9 fill indexes 2 to 8.
    for (int i = fromStage - 1; i <= toStage - 1; ++i) {
        const int n = 1 + static_cast<int>(RandomManager::Instance().GetRand() * 3.0f);
        // The cap matters if GetRand gives exactly 1.0: 1 + 3 would be 4 stars. A value of 0.5
        // gives 1 + 1 = 2.
        stars.UpdateStarNum(rank, i, n > 3 ? 3 : n);
    }
    stars.UpdateStarSum(rank);
}

// Builds a data value with the id in the millions: id 16 gives 1016005000, id 107 gives
// 1107005000. An id above 999 would spill into the leading digit.
int Piece(int id) { return 1000000000 + id * 1000000 + 5 * 1000; }

void PutPiece(EquipPartId::ID part, int slot, int id) {
    // A part without a box is passed over silently.
    if (EquipmentSaveData* sd = G().GetEquipmentSD(part)) {
        sd->CheckDataValueArray();
        sd->SetDataValue(slot, Piece(id));
    }
}
} // namespace

bool PlayerRecords::IsEnglish() const { return G().IsEnglish(); }
bool PlayerRecords::IsDebug() const { return G().IsDebug(); }

const ExtensionSaveData& PlayerRecords::Extensions() const { return G().GetExtensionSD(); }
const StarSaveData& PlayerRecords::Stars() const { return G().GetStarSD(); }
const RecordSaveData& PlayerRecords::Record() const { return G().GetRecordSD(); }
const SystemSaveData& PlayerRecords::System() const { return G().GetSystemSD(); }
long long PlayerRecords::Coins() const { return G().GetMaterialSD().GetCoinNum(); }
int PlayerRecords::MaterialNum(int id) const { return G().GetMaterialSD().GetHasNum(id); }
// Copies the records out, so the list stays valid when the cache is filled again later. Though
// const, the call may grow the arrays of the cache through CheckRecordDataArray.
std::vector<RankingRecordData> PlayerRecords::RankingList(bool top10) const {
    RankingCacheSaveData& cache = top10 ? G().GetRankingTop10SD() : G().GetRankingAroundSD();
    cache.CheckRecordDataArray();
    std::vector<RankingRecordData> list;
    RankingRecordData record;
    for (int k = 0; k < cache.mMaxRecordNum; ++k) {
        // The same record is reused in each round; GetRecordData overwrites every field it keeps,
        // so nothing of the entry before is carried over in those.
        cache.GetRecordData(k, record);
        if (record.mUuid1 == 0) break;
        list.push_back(record);
    }
    return list;
}


const PlayerSaveData& PlayerRecords::Player() const { return G().GetPlayerSD(); }
// The result can be passed to BoxValue as the position, for the same part.
int PlayerRecords::WornIndex(EquipPartId::ID part) const { return G().GetPlayerSD().GetIndexAtCurrentEquipSet(part); }

// A negative position is answered with 0 here; the upper end is left to GetDataValue.
int PlayerRecords::BoxValue(int part, int position) const {
    EquipmentSaveData* box = G().GetEquipmentSD(part);
    return box && position >= 0 ? box->GetDataValue(position) : 0;
}

int PlayerRecords::BoxCount(int part) const {
    EquipmentSaveData* box = G().GetEquipmentSD(part);
    return box ? box->CountDataNum() : 0;
}

int PlayerRecords::BoxCapacity(int part) const {
    const EquipmentSaveData* box = G().GetEquipmentSD(part);
    return box ? box->GetMaxDataNum() : 0;
}

int PlayerRecords::ValueOfSet(int set, EquipPartId::ID part) const {
    return G().GetEquipmentDataValueBySet(set, part);
}

// The cast to the part's own id type picks the matching IsCreated overload; the same number means
// a different piece in each part. Parts without a case count as never made.
bool PlayerRecords::IsCreated(EquipPartId::ID part, int id) const {
    const RecordSaveData& r = Record();
    switch (part) {
    case EquipPartId::WEAPON: return r.IsCreated(static_cast<WeaponId::ID>(id));
    case EquipPartId::SHIELD: return r.IsCreated(static_cast<ShieldId::ID>(id));
    case EquipPartId::HELMET: return r.IsCreated(static_cast<HelmetId::ID>(id));
    case EquipPartId::ARMOR: return r.IsCreated(static_cast<ArmorId::ID>(id));
    case EquipPartId::BOOTS: return r.IsCreated(static_cast<BootsId::ID>(id));
    case EquipPartId::RING: return r.IsCreated(static_cast<RingId::ID>(id));
    default: return false;
    }
}

EquipmentStatusData PlayerRecords::PieceOfSet(int set, EquipPartId::ID part) const {
    return G().GetEquipmentStatusBySet(set, part);
}

int PlayerRecords::RankingScore() const { return G().CreateRankingScore(); }
ShareData& PlayerRecords::Session() const { return G().GetShareData(); }

void PlayerRecords::SetPlayerName(const std::string& typed) {
    G().GetSystemSD().mPlayerName = SystemSaveData::ToAllowedPlayerName(typed);
}
// This setter and the three after it change the loaded record only; FinishOptions writes it to the
// file.
void PlayerRecords::SetPullReverse(bool forward) { G().GetSystemSD().mPullReverseFlg = forward; }
void PlayerRecords::SetPullLength(int percent) { G().GetSystemSD().mPullLength = percent; }
void PlayerRecords::SetBgmVolume(int percent) { G().GetSystemSD().mBgmVolume = percent; }
void PlayerRecords::SetSeVolume(int percent) { G().GetSystemSD().mSeVolume = percent; }

// The order matters: the default name is put in first, so that the collaboration is looked up for
// the name really kept, and the file is written last, so that it holds that name.
void PlayerRecords::FinishOptions() {
    Global& g = G();
    SystemSaveData& sd = g.GetSystemSD();
    if (sd.mPlayerName.empty())
        sd.mPlayerName = g.IsEnglish() ? GameConst::DEFAULT_PLAYER_NAME_ENG : GameConst::DEFAULT_PLAYER_NAME_JPN;
    g.GetShareData().mCollaboId = CollaboId::CheckCollaboId(sd.mPlayerName);
    g.SaveSystemSD();
}

// This method and the next two change the system record without writing the file here.
void PlayerRecords::SetReviewAnswered() { G().GetSystemSD().mReviewRequestFlg = true; }
void PlayerRecords::SetNextTip(int next) { G().GetSystemSD().mTipsIndex = next; }
void PlayerRecords::NoteRankingSent() { G().GetSystemSD().UpdateLastNcmbAccessTime(); }

void PlayerRecords::DoubleQuestMaterials() {
    Global& g = G();
    // Without a quest result nothing is added and nothing is written.
    if (!g.GetShareData().mQuestResultData) return;
    QuestResultData& result = *g.GetShareData().mQuestResultData;
    MaterialSaveData& mat = g.GetMaterialSD();
    // A copy: the loop adds to the map it reads.
    const std::vector<MaterialId::ID> ids = result.mGetMaterialOrder;
    for (MaterialId::ID id : ids) {
        // Read before the result is changed: with 7 found, the result goes to 14 and the player
        // gets 7 more. Read afterwards, the player would get 14. A second call for the same result
        // would start from 14, so call this once per result.
        const int num = result.GetGetMaterialNum(id);
        result.AddGetMaterial(id, num);
        mat.AddHasNum(id, num);
    }
    g.SaveMaterialSD();
}

void PlayerRecords::SaveAll() { G().SaveAllSD(); }

void PlayerRecords::SetDebug(bool on) { G().SetDebugFlg(on); }

bool PlayerRecords::SwitchLanguage() {
    Global& g = G();
    const bool eng = !g.IsEnglish();
    g.SetEnglishFlg(eng);
    // The saved language is 1 for English and 2 for the other one; it is set before the save so
    // that the file holds the new choice.
    g.GetSystemSD().mLanguage = eng ? 1 : 2;
    g.SaveSystemSD();
    return eng;
}

// Changes the loaded save in place, over whatever the player had in these slots, and makes no save
// call itself.
void PlayerRecords::PreparePicture() {
    RandomStars(1, 3, 9);
    PutPiece(EquipPartId::WEAPON, 2, 16);
    PutPiece(EquipPartId::SHIELD, 1, 2);
    PutPiece(EquipPartId::HELMET, 1, 2);
    PutPiece(EquipPartId::ARMOR, 2, 3);
    PutPiece(EquipPartId::BOOTS, 2, 3);
    // Set 0 wears the pieces just placed: each index repeats the slot used above (weapon 2, shield
    // 1, helmet 1, armor 2, boots 2). The ring index is 0, for which no piece was placed.
    G().GetPlayerSD().SetEquipSetIndexes(0, 2, 1, 1, 2, 2, 0);
}

void PlayerRecords::PrepareMovie() {
    // Stage 2 of rank 2, which opens the colosseum.
    G().GetStarSD().UpdateStarNum(2, 1, 2);
    // The sum is renewed after the star count, so that it includes the stars just set.
    G().GetStarSD().UpdateStarSum(2);
    PutPiece(EquipPartId::WEAPON, 2, 107);
    PutPiece(EquipPartId::HELMET, 1, 37);
    PutPiece(EquipPartId::ARMOR, 2, 37);
    PutPiece(EquipPartId::BOOTS, 2, 26);
    // Shield and ring point to place 0, which this method does not fill; the other indexes match
    // the slots above.
    G().GetPlayerSD().SetEquipSetIndexes(0, 2, 0, 1, 2, 2, 0);
}

// The last stage numbers are upper limits; RandomStars cuts them to the stages each rank has.
void PlayerRecords::RandomStarsForTest() {
    RandomStars(1, 1, 20);
    RandomStars(2, 1, 26);
}
