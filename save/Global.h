// SPDX-License-Identifier: MIT
#pragma once
#include "ids/EquipPartId.h"
#include "equipment/EquipSetSource.h"
#include "equipment/EquipmentStatusData.h"
#include "save/DebugData.h"
#include "save/EquipmentSaveData.h"
#include "save/ExtensionSaveData.h"
#include "save/MaterialSaveData.h"
#include "save/PlayerSaveData.h"
#include "save/RankingCacheSaveData.h"
#include "save/RecordSaveData.h"
#include "save/SaveFileStore.h"
#include "save/ShareData.h"
#include "save/StarSaveData.h"
#include "save/SystemSaveData.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

// All of the player's progress in memory, and the save files it comes from.
// Created on first use: construction loads every file (main, else backup,
// else a fresh record), repairs what must not be trusted, and applies the
// saved language and hands the saved volumes to the volume hook. Nothing is
// written during construction.
class Global : public EquipSetSource {
public:
    static Global& Instance();
    // Forgets the instance; the next Instance() loads again from disk.
    static void ResetInstance();

    // Receives the saved volumes (0 .. 1) each time the system record is
    // applied at load; the records play no sound themselves, so the app
    // points this at its audio player. Set after a load, it is called at once
    // with the volumes in memory. Null: the volumes go nowhere.
    using VolumeHook = void (*)(float seVolume, float bgmVolume);
    static void SetVolumeHook(VolumeHook hook);

    static constexpr bool DEBUG_PRINT_FLG = false;
    // The name pattern of every save file in the data folder: {0} the
    // equipment part number (empty otherwise), {1} the base name, {2} "" for
    // the main file and "_bk" for its backup.
    static const std::string SAVE_PATH_FMT;

    bool IsDebug() const { return mDebugFlg; }
    // The debug mode turns on only where the developer board may be opened
    // (a debug build, or --debug); in the shipped game it stays off.
    void SetDebugFlg(bool flg);
    bool IsEnglish() const { return mEnglishFlg; }
    void SetEnglishFlg(bool flg) { mEnglishFlg = flg; }

    ShareData& GetShareData() { return mShareData; }
    DebugData& GetDebugData() { return mDebugData; }
    PlayerSaveData& GetPlayerSD() { return mPlayerSaveData; }
    MaterialSaveData& GetMaterialSD() { return mMaterialSaveData; }
    ExtensionSaveData& GetExtensionSD() { return mExtensionSaveData; }
    StarSaveData& GetStarSD() { return mStarSaveData; }
    RecordSaveData& GetRecordSD() { return mRecordSaveData; }
    SystemSaveData& GetSystemSD() { return mSystemSaveData; }
    RankingCacheSaveData& GetRankingTop10SD() { return mRankingTop10SaveData; }
    RankingCacheSaveData& GetRankingAroundSD() { return mRankingAroundSaveData; }
    // The part's record; nullptr for a part number that has none.
    EquipmentSaveData* GetEquipmentSD(int part);

    // Each writes its file with its backup; false (and a line in the debug
    // log) when the write failed, the record in memory staying as it is.
    bool SavePlayerSD();
    bool SaveMaterialSD();
    bool SaveExtensionSD();
    bool SaveStarSD();
    bool SaveRecordSD();
    bool SaveSystemSD();
    bool SaveRankingTop10SD();
    bool SaveRankingAroundSD();
    bool SaveEquipmentSD(int part);
    // Writes every reserved file, then always the system file. Flags of the
    // files written are cleared; a file whose write failed keeps its flag so
    // that the next call tries it again.
    void SaveAllSD();
    // The application goes to the background: a phone may end a paused game,
    // so every reserved change is written, and the system file.
    void OnApplicationPause();

    template <class T>
    static std::optional<T> LoadSaveData(const std::string& path) {
        return SaveFileStore::Load<T>(path);
    }
    template <class T>
    static bool SaveSaveData(const std::string& path, const T& record) {
        return SaveFileStore::WriteReplacing(path, SaveDataCodec::Encode(record));
    }
    static void DeleteSaveData(const std::string& path);
    // Deletes every save file and backup, then replaces the instance by a new
    // game in memory. References to the old instance are invalid afterwards.
    static void DeleteAllSaveData();

    // The data value of the piece that a set wears in a part (0 when none).
    int GetEquipmentDataValueBySet(int setIndex, EquipPartId::ID part);
    // The same piece unpacked.
    EquipmentStatusData GetEquipmentStatusBySet(int setIndex, EquipPartId::ID part) override;

    int CreateRankingScore();
    // The units digit of the ranking score, from the identifiers of the six
    // pieces of the current set in the order weapon, shield, helmet, armor,
    // boots, ring: the sum of each identifier times its weight 3, 7, 9, 1,
    // 3, 7, modulo 10. The ranking backend recomputes it from the same six.
    static int CalcRankingCheckDigit(const std::array<int, 6>& equipIds);
    float CalcCollectionRatio();

private:
    Global();
    Global(const Global&) = delete;
    Global& operator=(const Global&) = delete;

    static std::string BuildPath(const std::string& part, const std::string& base, bool backup);
    template <class T>
    bool LoadWithFallback(const std::string& mainPath, const std::string& backupPath, T& out);
    template <class T>
    bool WriteRecord(const std::string& mainPath, const std::string& backupPath, const T& record);
    void RepairExtensionLevels();
    void RepairPlayerSets();
    void RepairRankingCache(RankingCacheSaveData& cache);
    void ApplySystemSettings();
    void ApplySavedVolumes() const;

    static std::unique_ptr<Global> mInstance;
    static VolumeHook mVolumeHook;

    bool mDebugFlg = false;
    bool mEnglishFlg = true;
    ShareData mShareData;
    DebugData mDebugData;

    std::string mPlayerSavePath, mPlayerSaveBkPath;
    std::string mMaterialSavePath, mMaterialSaveBkPath;
    std::string mExtensionSavePath, mExtensionSaveBkPath;
    std::string mStarSavePath, mStarSaveBkPath;
    std::string mRecordSavePath, mRecordSaveBkPath;
    std::string mSystemSavePath, mSystemSaveBkPath;
    std::string mRankingTop10SavePath, mRankingTop10SaveBkPath;
    std::string mRankingAroundSavePath, mRankingAroundSaveBkPath;
    std::array<std::string, EquipPartId::NUM> mEquipmentSavePath;
    std::array<std::string, EquipPartId::NUM> mEquipmentSaveBkPath;

    PlayerSaveData mPlayerSaveData;
    MaterialSaveData mMaterialSaveData;
    ExtensionSaveData mExtensionSaveData;
    StarSaveData mStarSaveData;
    RecordSaveData mRecordSaveData;
    SystemSaveData mSystemSaveData;
    RankingCacheSaveData mRankingTop10SaveData;
    RankingCacheSaveData mRankingAroundSaveData;
    std::map<EquipPartId::ID, EquipmentSaveData> mEquipmentSaveDataMap;

    // Main files that were missing or unusable when they were loaded: their
    // next write keeps the backup where it is instead of rotating the damaged
    // file into its place; a good main file written clears the entry.
    std::set<std::string> mUnusableMainPaths;
};
