// SPDX-License-Identifier: MIT
#include "save/Global.h"

#include "save/DebugStartOption.h"

#include "engine/DataFolder.h"
#include "engine/DebugLog.h"
#include "engine/Device.h"
#include "ids/GameConst.h"
#include "ids/ArmorId.h"
#include "ids/BootsId.h"
#include "ids/ExtensionId.h"
#include "ids/SaveFileId.h"
#include "ids/WeaponId.h"
#include "save/CatalogFacts.h"
#include "ids/CollaboId.h"
#include "save/SaveRepairLog.h"

#include <algorithm>

// Keeps the game's save records in one shared instance and moves them between memory and their
// files. The constructor loads and repairs them in a fixed order, because later steps read earlier
// results: extension levels size the equipment boxes, and the equipment sets are checked last,
// against the filled boxes. Loading and writing share a list of main files that could not be read,
// which decides whether a write may touch the backup. SaveAllSD follows the reserve and edit flags
// in ShareData and sets them again for failed writes. The ranking score and collection ratio are
// computed from the records on request.
std::unique_ptr<Global> Global::mInstance;
// Static, so it outlives ResetInstance and DeleteAllSaveData; the next instance reports its
// volumes to the same hook.
Global::VolumeHook Global::mVolumeHook = nullptr;
const std::string Global::SAVE_PATH_FMT = "/tklark{0}_{1}{2}.bytes";

namespace {
constexpr const char* BACKUP_SUFFIX = "_bk";

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// replaced again without end. The pattern must not be empty, since an empty string is found at
// every position.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
        s.replace(pos, from.size(), to);
}

// Brings a negative remainder into 0 .. m-1: -7 with m 1000 gives 993.
int PositiveMod(int v, int m) {
    return ((v % m) + m) % m;
}
} // namespace

// mInstance stays null until the constructor has returned, so nothing that the constructor calls
// may call Instance(): it would start a second construction inside the first.
Global& Global::Instance() {
    if (!mInstance) mInstance.reset(new Global());
    return *mInstance;
}

void Global::SetVolumeHook(VolumeHook hook) {
    mVolumeHook = hook;
    // Setting a hook does not create the instance. A hook set before the first use is called from
    // the constructor instead, through ApplySystemSettings.
    if (mInstance) mInstance->ApplySavedVolumes();
}

// Nothing is written first, so changes not yet saved are lost, and references taken from the
// getters become invalid.
void Global::ResetInstance() {
    mInstance.reset();
}

// Part "3", base "eq" and the backup flag make a name ending in 3_eq_bk.bytes. With an empty part,
// nothing stands before the first underscore.
std::string Global::BuildPath(const std::string& part, const std::string& base, bool backup) {
    std::string path = SAVE_PATH_FMT;
    ReplaceAll(path, "{0}", part);
    ReplaceAll(path, "{1}", base);
    ReplaceAll(path, "{2}", backup ? BACKUP_SUFFIX : "");
    return path;
}

// On false, out has not been touched, and the caller fills it with a fresh record.
template <class T>
bool Global::LoadWithFallback(const std::string& mainPath, const std::string& backupPath, T& out) {
    if (auto main = LoadSaveData<T>(mainPath)) {
        out = std::move(*main);
        return true;
    }
    // Noted before the backup is tried, so the mark is set whichever way that goes. WriteRecord
    // looks up the same path string.
    mUnusableMainPaths.insert(mainPath);
    if (auto backup = LoadSaveData<T>(backupPath)) {
        engine::DebugLog::Write("save: " + mainPath + " unusable, loaded its backup");
        out = std::move(*backup);
        return true;
    }
    return false;
}

template <class T>
bool Global::WriteRecord(const std::string& mainPath, const std::string& backupPath, const T& record) {
    // With a damaged main file and a good backup, the first save leaves the backup alone; once
    // that save succeeds, the next one may rotate the new main file into the backup again.
    bool keepBackup = mUnusableMainPaths.count(mainPath) > 0;
    if (!SaveFileStore::WriteWithBackup(mainPath, backupPath, SaveDataCodec::Encode(record), keepBackup))
        return false;
    // Reached only after a successful write. A failed one keeps the mark, so the next attempt
    // still spares the backup.
    mUnusableMainPaths.erase(mainPath);
    return true;
}

Global::Global() {
    // 1. Language from the device; shared and debug state.
    mDebugFlg = false;
    // Only a starting value: a saved language of 1 or 2 replaces it in ApplySystemSettings.
    mEnglishFlg = !engine::Device::IsJapanese();

    // 2. File names.
    mPlayerSavePath = BuildPath("", "player", false);
    mPlayerSaveBkPath = BuildPath("", "player", true);
    mMaterialSavePath = BuildPath("", "material", false);
    mMaterialSaveBkPath = BuildPath("", "material", true);
    mExtensionSavePath = BuildPath("", "extension", false);
    mExtensionSaveBkPath = BuildPath("", "extension", true);
    mStarSavePath = BuildPath("", "star", false);
    mStarSaveBkPath = BuildPath("", "star", true);
    mRecordSavePath = BuildPath("", "record", false);
    mRecordSaveBkPath = BuildPath("", "record", true);
    mSystemSavePath = BuildPath("", "system", false);
    mSystemSaveBkPath = BuildPath("", "system", true);
    mRankingTop10SavePath = BuildPath("", "ranking_top10", false);
    mRankingTop10SaveBkPath = BuildPath("", "ranking_top10", true);
    mRankingAroundSavePath = BuildPath("", "rank_around", false);
    mRankingAroundSaveBkPath = BuildPath("", "rank_around", true);
    // Paths are made from ZERO on, though records are loaded for HELMET .. RING only, so a part
    // number indexes both arrays directly.
    for (int p = EquipPartId::ZERO; p < EquipPartId::NUM; ++p) {
        mEquipmentSavePath[p] = BuildPath(std::to_string(p), "eq", false);
        mEquipmentSaveBkPath[p] = BuildPath(std::to_string(p), "eq", true);
    }

    // 3. Player.
    if (!LoadWithFallback(mPlayerSavePath, mPlayerSaveBkPath, mPlayerSaveData)) mPlayerSaveData.InitPlayerSaveData();
    // 4. Materials.
    if (!LoadWithFallback(mMaterialSavePath, mMaterialSaveBkPath, mMaterialSaveData))
        mMaterialSaveData.InitMaterialSaveData();
    {
        SaveRepairLog log(MaterialSaveData::CLASS_NAME);
        mMaterialSaveData.ClampLoadedValues(log);
    }
    // 5. Extensions, raised to each extension's minimum level - 1.
    if (!LoadWithFallback(mExtensionSavePath, mExtensionSaveBkPath, mExtensionSaveData))
        mExtensionSaveData.InitExtensionSaveData();
    // Must come before the box size and the set limits are read below. It runs for a fresh record
    // too, which has no levels yet.
    RepairExtensionLevels();
    // 6. Stars.
    if (!LoadWithFallback(mStarSavePath, mStarSaveBkPath, mStarSaveData)) mStarSaveData.InitStarSaveData();
    {
        SaveRepairLog log(StarSaveData::CLASS_NAME);
        mStarSaveData.ClampLoadedValues(log);
    }
    // 7. Records; a new game has created its three starting pieces.
    if (!LoadWithFallback(mRecordSavePath, mRecordSaveBkPath, mRecordSaveData)) {
        mRecordSaveData.InitRecordSaveData();
        // Set only when neither record file could be loaded; a loaded record keeps its own flags.
        // The pieces themselves are put into the boxes in step 10.
        mRecordSaveData.SetCreateFlg(WeaponId::WOODSWORD, true);
        mRecordSaveData.SetCreateFlg(ArmorId::CLOTHES, true);
        mRecordSaveData.SetCreateFlg(BootsId::CLOTHSHOES, true);
    }
    {
        SaveRepairLog log(RecordSaveData::CLASS_NAME);
        mRecordSaveData.ClampLoadedValues(log);
    }
    // 8. System: default name, saved language, volumes, collaboration.
    if (!LoadWithFallback(mSystemSavePath, mSystemSaveBkPath, mSystemSaveData)) {
        mSystemSaveData.InitSystemSaveData();
        mSystemSaveData.mPlayerName =
            mEnglishFlg ? GameConst::DEFAULT_PLAYER_NAME_ENG : GameConst::DEFAULT_PLAYER_NAME_JPN;
    }
    {
        SaveRepairLog log(SystemSaveData::CLASS_NAME);
        mSystemSaveData.ClampLoadedValues(log);
        // A pause while the options' name field was empty saved no name: the
        // default one, in the language the game is about to run in (the
        // saved one over the device's).
        if (mSystemSaveData.mPlayerName.empty()) {
            log.Note("mPlayerName", "empty, the default name given");
            const int language = mSystemSaveData.mLanguage;
            // ApplySystemSettings has not run yet, so mEnglishFlg still holds the device's
            // language and the saved number is read directly: 1 is English, 2 Japanese, anything
            // else leaves the choice to the device.
            const bool eng = language == 1 ? true : language == 2 ? false : mEnglishFlg;
            mSystemSaveData.mPlayerName = eng ? GameConst::DEFAULT_PLAYER_NAME_ENG : GameConst::DEFAULT_PLAYER_NAME_JPN;
        }
    }
    // Follows the name repair because the collaboration is worked out from the player name.
    ApplySystemSettings();
    // 9. Ranking caches.
    if (!LoadWithFallback(mRankingTop10SavePath, mRankingTop10SaveBkPath, mRankingTop10SaveData))
        mRankingTop10SaveData.InitRankingCacheSaveData(RankingCacheSaveData::RECORD_NUM);
    RepairRankingCache(mRankingTop10SaveData);
    if (!LoadWithFallback(mRankingAroundSavePath, mRankingAroundSaveBkPath, mRankingAroundSaveData))
        mRankingAroundSaveData.InitRankingCacheSaveData(RankingCacheSaveData::RECORD_NUM);
    RepairRankingCache(mRankingAroundSaveData);

    // 10. Equipment boxes, each of the box size; a new game's starting pieces.
    const int boxSize = mExtensionSaveData.GetLevel(ExtensionId::EQUIPBOXEXTEND);
    for (int p = EquipPartId::HELMET; p <= EquipPartId::RING; ++p) {
        auto part = static_cast<EquipPartId::ID>(p);
        // The [] creates the part's record in the map, which is what later lets GetEquipmentSD
        // find it.
        EquipmentSaveData& eq = mEquipmentSaveDataMap[part];
        if (LoadWithFallback(mEquipmentSavePath[p], mEquipmentSaveBkPath[p], eq)) {
            SaveRepairLog log(EquipmentSaveData::CLASS_NAME + std::string(" of part ") + std::to_string(p));
            eq.ClampLoadedValues(p, log);
        } else {
            eq.InitEquipmentSaveData();
            // Must precede AddDataValue: InitEquipmentSaveData leaves room for the bare entry
            // alone, and the starting piece needs position 1.
            eq.mMaxDataNum = boxSize;
            if (part == EquipPartId::ARMOR) {
                eq.AddDataValue(EquipmentSaveData::CreateArmorDataValue(ArmorId::CLOTHES, 1, 0));
                // Set 0 now points at position 1, where the piece was just added. This also
                // changes a player record that was loaded from its file, when only this box could
                // not be loaded.
                mPlayerSaveData.SetEquipSetIndexes(0, EquipPartId::ARMOR, 1);
            } else if (part == EquipPartId::BOOTS) {
                eq.AddDataValue(EquipmentSaveData::CreateBootsDataValue(BootsId::CLOTHSHOES, 1, 0));
                mPlayerSaveData.SetEquipSetIndexes(0, EquipPartId::BOOTS, 1);
            } else if (part == EquipPartId::WEAPON) {
                eq.AddDataValue(EquipmentSaveData::CreateWeaponDataValue(WeaponId::WOODSWORD, 1, 0));
                mPlayerSaveData.SetEquipSetIndexes(0, EquipPartId::WEAPON, 1);
            }
        }
        // A loaded box takes the size that the extension gives, whatever size its file held.
        // RepairPlayerSets compares the set indexes with this value.
        eq.mMaxDataNum = boxSize;
    }
    // Last, because it looks up each set's pieces in the boxes filled above.
    RepairPlayerSets();
}

void Global::RepairExtensionLevels() {
    // A fresh record has an empty array; growing it first makes the access to entry 0 below valid.
    mExtensionSaveData.CheckLevelArray();
    // Entry 0 and entries past the known extensions hold no level (they
    // would count in the collection ratio).
    {
        SaveRepairLog log(ExtensionSaveData::CLASS_NAME);
        std::vector<int>& levels = mExtensionSaveData.mLevelArray;
        log.Clamp("mLevelArray[0]", levels[0], 0, 0);
        for (size_t i = ExtensionId::NUM; i < levels.size(); ++i)
            log.Clamp("mLevelArray[" + std::to_string(i) + "]", levels[i], 0, 0);
    }
    for (const auto& row : CatalogFacts::ExtensionLevelRanges()) {
        int level = mExtensionSaveData.GetLevel(row.id);
        // With a minimum level of 10, a missing entry reads as 0 and is raised to 9, one step
        // below the first level.
        if (level < row.minLevel - 1) mExtensionSaveData.SetLevel(row.id, row.minLevel - 1);
        // A level beyond the extension's top cannot have been bought; it would
        // size the equipment boxes and the set list.
        if (level > row.maxLevel) {
            engine::DebugLog::Write("save: extension " + std::to_string(row.id) + " level " + std::to_string(level) +
                                    " lowered to " + std::to_string(row.maxLevel));
            mExtensionSaveData.SetLevel(row.id, row.maxLevel);
        }
    }
}

// The order matters: the set count is repaired first, the current index is checked against that
// count, and only then are the sets walked and compared with the boxes.
void Global::RepairPlayerSets() {
    PlayerSaveData& pl = mPlayerSaveData;
    const int setLevel = mExtensionSaveData.GetLevel(ExtensionId::EQUIPSETEXTEND);
    const int maxSets = CatalogFacts::ExtensionRange(ExtensionId::EQUIPSETEXTEND).maxLevel;
    if (pl.mMaxEquipSetNum < 1 || pl.mMaxEquipSetNum > maxSets) {
        // With a top level of 10 and an extension level of 3, a stored count of 50 becomes 3. The
        // lower bound of 1 keeps set 0 in existence, which the index repair below falls back to.
        int repaired = std::clamp(setLevel, 1, maxSets);
        engine::DebugLog::Write("save: equipment set count " + std::to_string(pl.mMaxEquipSetNum) + " repaired to " +
                                std::to_string(repaired));
        pl.mMaxEquipSetNum = repaired;
    }
    if (pl.mEquipSetIndex < 0 || pl.mEquipSetIndex >= pl.mMaxEquipSetNum) {
        engine::DebugLog::Write("save: equipment set index " + std::to_string(pl.mEquipSetIndex) + " repaired to 0");
        pl.mEquipSetIndex = 0;
    }
    pl.CheckEquipSetArray();
    {
        // A word is 0 (all bare) or packed under its guard digit 1000000000.
        SaveRepairLog log(PlayerSaveData::CLASS_NAME);
        for (std::vector<int>* words : {&pl.mEquipSetWeaponShieldHelmetArray, &pl.mEquipSetArmorBootsRingArray}) {
            for (size_t i = 0; i < words->size(); ++i) {
                if ((*words)[i] < 0) log.Clamp("equipment set word " + std::to_string(i), (*words)[i], 0, 0);
            }
        }
    }
    // A set must point at a piece in the box; anything else wears the bare entry.
    for (int set = 0; set < pl.mMaxEquipSetNum; ++set) {
        for (EquipPartId::ID part : EquipPartId::EQUIP_PART_ORDER_ARRAY) {
            int index = pl.GetIndexAtEquipSet(set, part);
            // Index 0 is the bare entry, which every box holds, so there is nothing to check.
            if (index == 0) continue;
            EquipmentSaveData& eq = mEquipmentSaveDataMap[part];
            // The size is tested separately because the array may be longer than the box now is:
            // in a box of 20, index 25 is reset even if a piece is stored there.
            if (index >= eq.GetMaxDataNum() || eq.GetDataValue(index) <= 0) {
                engine::DebugLog::Write("save: set " + std::to_string(set) + " part " + std::to_string(part) +
                                        " pointed at empty position " + std::to_string(index));
                pl.SetEquipSetIndexes(set, part, 0);
            }
        }
    }
}

// Runs on loaded and fresh caches alike. A size outside 1 .. RECORD_NUM goes to RECORD_NUM, not to
// the nearer bound: 0 becomes RECORD_NUM as well.
void Global::RepairRankingCache(RankingCacheSaveData& cache) {
    if (cache.mMaxRecordNum < 1 || cache.mMaxRecordNum > RankingCacheSaveData::RECORD_NUM) {
        engine::DebugLog::Write("save: ranking cache size " + std::to_string(cache.mMaxRecordNum) + " repaired");
        cache.mMaxRecordNum = RankingCacheSaveData::RECORD_NUM;
    }
    // The names of other players follow the same name rules as ours.
    SaveRepairLog log(RankingCacheSaveData::CLASS_NAME);
    for (size_t i = 0; i < cache.mNameArray.size(); ++i) {
        std::string name = SystemSaveData::ToAllowedPlayerName(cache.mNameArray[i]);
        // A name that already meets the rules is skipped, so the log lists changed names only.
        if (name == cache.mNameArray[i]) continue;
        log.Note("mNameArray[" + std::to_string(i) + "]", "cut to the name rules: \"" + name + "\"");
        // The move comes after the log line, which still reads the name.
        cache.mNameArray[i] = std::move(name);
    }
}

void Global::ApplySystemSettings() {
    // Any other number leaves mEnglishFlg as the device set it.
    if (mSystemSaveData.mLanguage == 1) mEnglishFlg = true;
    else if (mSystemSaveData.mLanguage == 2) mEnglishFlg = false;
    ApplySavedVolumes();
    mShareData.mCollaboId = CollaboId::CheckCollaboId(mSystemSaveData.mPlayerName);
}

void Global::ApplySavedVolumes() const {
    if (!mVolumeHook) return;
    // Saved volumes are percentages: 80 reaches the hook as 0.8.
    mVolumeHook(static_cast<float>(mSystemSaveData.mSeVolume) / 100.0f,
                static_cast<float>(mSystemSaveData.mBgmVolume) / 100.0f);
}

// Uses find and not [], which would create an empty record for an unknown part number.
EquipmentSaveData* Global::GetEquipmentSD(int part) {
    auto it = mEquipmentSaveDataMap.find(static_cast<EquipPartId::ID>(part));
    return it == mEquipmentSaveDataMap.end() ? nullptr : &it->second;
}

bool Global::SavePlayerSD() { return WriteRecord(mPlayerSavePath, mPlayerSaveBkPath, mPlayerSaveData); }
bool Global::SaveMaterialSD() { return WriteRecord(mMaterialSavePath, mMaterialSaveBkPath, mMaterialSaveData); }
bool Global::SaveExtensionSD() { return WriteRecord(mExtensionSavePath, mExtensionSaveBkPath, mExtensionSaveData); }
bool Global::SaveStarSD() { return WriteRecord(mStarSavePath, mStarSaveBkPath, mStarSaveData); }
bool Global::SaveRecordSD() { return WriteRecord(mRecordSavePath, mRecordSaveBkPath, mRecordSaveData); }
bool Global::SaveSystemSD() { return WriteRecord(mSystemSavePath, mSystemSaveBkPath, mSystemSaveData); }
bool Global::SaveRankingTop10SD() {
    return WriteRecord(mRankingTop10SavePath, mRankingTop10SaveBkPath, mRankingTop10SaveData);
}
bool Global::SaveRankingAroundSD() {
    return WriteRecord(mRankingAroundSavePath, mRankingAroundSaveBkPath, mRankingAroundSaveData);
}

bool Global::SaveEquipmentSD(int part) {
    EquipmentSaveData* eq = GetEquipmentSD(part);
    if (!eq) {
        engine::DebugLog::Write("save: no equipment record for part " + std::to_string(part));
        return false;
    }
    // The lookup above has already turned away part numbers without a record, so part is a valid
    // index into both path arrays here.
    return WriteRecord(mEquipmentSavePath[part], mEquipmentSaveBkPath[part], *eq);
}

void Global::SaveAllSD() {
    ShareData& sd = mShareData;
    // The files of one save reach the folder together: one flush of it.
    SaveFileStore::Batch batch;
    // Failed writes are collected here and flagged again at the end, because the two resets below
    // clear the flags of successes and failures alike.
    std::map<SaveFileId::ID, bool> keepReserve;
    std::map<EquipPartId::ID, bool> keepEdit;
    auto saveIfReserved = [&](SaveFileId::ID file, bool (Global::*save)()) {
        // The && calls the save method only for a reserved file, so an entry in keepReserve means
        // that a write was tried and failed.
        if (sd.IsReservedSave(file) && !(this->*save)()) keepReserve[file] = true;
    };
    saveIfReserved(SaveFileId::PLAYER, &Global::SavePlayerSD);
    saveIfReserved(SaveFileId::MATERIAL, &Global::SaveMaterialSD);
    saveIfReserved(SaveFileId::EXTENSION, &Global::SaveExtensionSD);
    saveIfReserved(SaveFileId::RECORD, &Global::SaveRecordSD);
    if (sd.IsReservedSave(SaveFileId::EQUIPMENT)) {
        for (int p = EquipPartId::HELMET; p <= EquipPartId::RING; ++p) {
            auto part = static_cast<EquipPartId::ID>(p);
            if (sd.IsEditedEquipment(part) && !SaveEquipmentSD(p)) {
                keepEdit[part] = true;
                // Both flags are needed for a retry: the next call checks the EQUIPMENT
                // reservation before it looks at the parts. If weapon and boots were edited and
                // only boots failed, the reservation and the boots flag remain.
                keepReserve[SaveFileId::EQUIPMENT] = true;
            }
        }
    }
    // Written without a reservation on each call, so a failure needs no flag: the next SaveAllSD
    // writes it again anyway.
    SaveSystemSD();
    sd.ResetSaveReserveFlgs();
    sd.ResetEquipmentEditFlg();
    // Must follow the resets, which would otherwise wipe the flags for the retry.
    for (const auto& [file, flg] : keepReserve) sd.SetSaveReserveFlg(file, flg);
    for (const auto& [part, flg] : keepEdit) sd.SetEquipmentEditFlg(part, flg);
}

void Global::OnApplicationPause() {
    SaveAllSD();
}

void Global::DeleteSaveData(const std::string& path) {
    if (engine::DataFolder::Exists(path)) engine::DataFolder::Delete(path);
}

void Global::DeleteAllSaveData() {
    // These must match the base names given to BuildPath in the constructor; a file added there
    // and not here would survive the deletion and be loaded into the new game.
    static const char* const BASES[] = {"player", "material", "extension", "star",
                                        "record", "system", "ranking_top10", "rank_around"};
    std::vector<std::string> names;
    for (const char* base : BASES) {
        names.push_back(BuildPath("", base, false));
        names.push_back(BuildPath("", base, true));
    }
    for (int p = EquipPartId::ZERO; p < EquipPartId::NUM; ++p) {
        names.push_back(BuildPath(std::to_string(p), "eq", false));
        names.push_back(BuildPath(std::to_string(p), "eq", true));
    }
    for (const std::string& name : names) {
        DeleteSaveData(name);
        DeleteSaveData(SaveFileStore::TempName(name)); // left by a write that was cut off
    }
    // The old instance is destroyed before the new one is built; the next line alone would build
    // first and destroy afterwards. The files are gone by now, so the constructor falls back to
    // fresh records and hands their volumes to the hook.
    mInstance.reset();
    mInstance.reset(new Global());
}

int Global::GetEquipmentDataValueBySet(int setIndex, EquipPartId::ID part) {
    EquipmentSaveData* eq = GetEquipmentSD(part);
    if (!eq) return 0;
    // A set index of 0 reads the bare entry, so an unequipped part normally gives BARE_DATA_VALUE
    // and not 0.
    return eq->GetDataValue(mPlayerSaveData.GetIndexAtEquipSet(setIndex, part));
}

EquipmentStatusData Global::GetEquipmentStatusBySet(int setIndex, EquipPartId::ID part) {
    EquipmentStatusData status;
    status.InitEquipmentStatusData(part, GetEquipmentDataValueBySet(setIndex, part));
    return status;
}

// Identifiers 12, 5, 0, 30, 2, 1 give 36 + 35 + 0 + 30 + 6 + 7 = 114, so the digit is 4.
// PositiveMod keeps each term from going negative, and with it the result within 0 .. 9.
int Global::CalcRankingCheckDigit(const std::array<int, 6>& equipIds) {
    static const int WEIGHTS[6] = {3, 7, 9, 1, 3, 7};
    int sum = 0;
    for (int i = 0; i < 6; ++i) sum += PositiveMod(equipIds[i], 1000) * WEIGHTS[i];
    return sum % 10;
}

int Global::CreateRankingScore() {
    std::array<int, 6> ids{};
    for (size_t i = 0; i < EquipPartId::EQUIP_PART_ORDER_ARRAY.size(); ++i) {
        // The order of this array decides which weight each identifier meets, so changing it
        // changes the check digit.
        int value = GetEquipmentDataValueBySet(mPlayerSaveData.mEquipSetIndex, EquipPartId::EQUIP_PART_ORDER_ARRAY[i]);
        ids[i] = EquipmentSaveData::DataValue2Id(value);
    }
    int stars = PositiveMod(mStarSaveData.CountTotalStarNum(), 1000);
    int colosseum = PositiveMod(mRecordSaveData.mColosseumScore, 100000);
    // The digits are a leading 1, three for stars, five for the colosseum score and one check
    // digit: 45 stars, score 1234 and digit 4 give 1045012344. The remainders above keep each
    // field in its place, by wrapping: 1000 stars count as 0. The largest value, 1999999999, fits
    // an int.
    return 1000000000 + stars * 1000000 + colosseum * 10 + CalcRankingCheckDigit(ids);
}

// Adds up all counts before dividing, so a group with more entries weighs more: 10 of 100 pieces,
// 40 of 50 monsters and 50 of 50 levels give 100 / 200 = 0.5, not the mean of the three ratios.
float Global::CalcCollectionRatio() {
    int64_t numerator = 0;
    int64_t denominator = 0;
    for (EquipPartId::ID part : EquipPartId::EQUIP_PART_ORDER_ARRAY) {
        numerator += mRecordSaveData.CountCreatedEquipment(part);
        denominator += CatalogFacts::ProducibleItemNum(part);
    }
    numerator += mRecordSaveData.CountCollectMonsterNum();
    denominator += CatalogFacts::VisibleMonsterNum();
    numerator += mExtensionSaveData.CalcTotalLevel();
    denominator += CatalogFacts::ExtensionTotalMaxLevel();
    // Empty catalogs would otherwise cause a division by zero.
    if (denominator <= 0) return 0.0f;
    return static_cast<float>(numerator) / static_cast<float>(denominator);
}

// Turning the mode off always works. Permission is checked only at this call, so a later
// SetDeveloperMenu does not change a flag already set.
void Global::SetDebugFlg(bool flg) { mDebugFlg = flg && DebugStartOption::IsDeveloperMenuAllowed(); }
