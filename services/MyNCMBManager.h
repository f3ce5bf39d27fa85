// SPDX-License-Identifier: MIT
#pragma once
#include "save/RankingRecordData.h"
#include "services/RankingBackend.h"

#include <memory>
#include <string>

// The online ranking's client: uploads this installation's record, and
// downloads the top 10 and the records around its rank into the two cached
// lists. A new installation's identity is drawn and saved before its record
// is asked for, and reused by every try until an upload goes through: a
// record whose create answer was lost is found by its pair and taken up, so
// no try makes a second one. Every answer is handled on the main thread. A request that fails
// clears its busy flag and marks the access failed (the popup then says the
// ranking could not be reached and keeps the cached lists); the last access
// time is cleared, so the next press of the ranking button tries again.
class MyNCMBManager {
public:
    static constexpr const char* RANKING_DATA_CLASS = "RankingDataClassVer1";
    static constexpr int RANKING_VERSION = 3;
    static constexpr int TOP_RECORD_NUM = 10;
    // Added to check_data_2 when the colosseum record's check value matches.
    static constexpr int CHECK_DATA_2_FLAG_OFFSET = 1000000000;
    // Longest shown name and date, in characters.
    static constexpr size_t NAME_MAX_CHARS = 16;
    static constexpr size_t DATE_MAX_CHARS = 10;

    static constexpr const char* COL_INT_UUID_1 = "uuid1";
    static constexpr const char* COL_INT_UUID_2 = "uuid2";
    static constexpr const char* COL_BOOL_NG_FLG = "ng_flg";
    static constexpr const char* COL_INT_PENALTY_LEVEL = "penalty_level";
    static constexpr const char* COL_INT_RANKING_VERSION = "ranking_version";
    static constexpr const char* COL_BOOL_ENG_FLG = "eng_flg";
    static constexpr const char* COL_STR_UPD_DATE = "upd_date";
    static constexpr const char* COL_INT_VERSION_CODE = "version_code";
    static constexpr const char* COL_INT_TOTAL_PLAY_TIME = "total_play_time";
    static constexpr const char* COL_STR_NAME = "name";
    static constexpr const char* COL_INT_SCORE = "score";
    static constexpr const char* COL_INT_EQUIP_INFO_1 = "equip_info_1";
    static constexpr const char* COL_INT_EQUIP_INFO_2 = "equip_info_2";
    static constexpr const char* COL_INT_EQUIP_COLOSSEUM_1 = "equip_colosseum_1";
    static constexpr const char* COL_INT_EQUIP_COLOSSEUM_2 = "equip_colosseum_2";
    static constexpr const char* COL_INT_COLOSSEUM_TIME_COMBO = "colosseum_time_combo";
    static constexpr const char* COL_INT_COIN_NUM_UPPER = "coin_num_upper";
    static constexpr const char* COL_INT_COIN_NUM_LOWER = "coin_num_lower";
    static constexpr const char* COL_INT_MATERIAL_NUM = "material_num";
    static constexpr const char* COL_INT_QUEST_NUM = "quest_num";
    static constexpr const char* COL_INT_KILL_NUM = "kill_num";
    static constexpr const char* COL_INT_CHECK_DATA_1 = "check_data_1";
    static constexpr const char* COL_INT_CHECK_DATA_2 = "check_data_2";
    static constexpr const char* COL_DATE_UPDATE_DATE = "updateDate";

    RankingRecordData mTmpRecordData;
    bool mUploadingFlg = false;
    bool mDownloadingFlg = false;
    // The last upload or download ended in a failure (the store could not be
    // reached or its answer was unusable); cleared when the next one starts.
    bool mAccessFailedFlg = false;

    static MyNCMBManager& Instance();
    // Forgets the instance: answers still due to it are never handled.
    static void ResetInstance();

    // The store the requests go to; none: every request fails at once.
    void SetBackend(std::unique_ptr<RankingBackend> backend);
    RankingBackend* GetBackend() const { return mBackend.get(); }

    bool IsUploading() const { return mUploadingFlg; }
    bool IsDownloading() const { return mDownloadingFlg; }
    bool IsAccessFailed() const { return mAccessFailedFlg; }
    void UploadMyRankData(int score);
    void DownloadRankData();
    void CheckMyRank(int myScore);
    void DownloadAroundRankingData(int baseRank);

    // Writes the keys sent with every upload.
    static void SetUpdateData(nlohmann::json& object, int score);
    // Reads an object into mTmpRecordData with that rank.
    void UpdateTmpRecordData(const nlohmann::json& object, int rank);

    // A key's value, or the default when it is missing, of another type, or
    // (ints) beyond the int range.
    static bool GetBoolValue(const nlohmann::json& object, const std::string& key, bool def);
    static int GetIntValue(const nlohmann::json& object, const std::string& key, int def);
    static std::string GetStrValue(const nlohmann::json& object, const std::string& key, const std::string& def);
    // Whether a downloaded list may replace a cached one: at most `limit`
    // records, each with its identity pair and score as numbers of the int
    // range (other keys of another type read as their defaults).
    static bool IsUsableList(const std::vector<nlohmann::json>& objects, int limit, std::string& why);
    // A downloaded text as it may be kept and shown: valid UTF-8 without
    // control characters, at most maxChars characters.
    static std::string CleanText(const std::string& text, size_t maxChars);

private:
    MyNCMBManager() = default;
    RankingQuery ListQuery() const;
    RankingInstallation Me() const;
    // Finds the record of my pair: updates it, or makes it when the pair is
    // a new identity that has none yet.
    void UploadMine(int score);
    void Create(int score, const RankingInstallation& me);
    // Ends the upload (or the download) under way as a failure: logged, its
    // busy flag cleared, the next ranking press allowed to go out at once.
    void Fail(bool upload, const std::string& why);
    // An upload that ended without a failure of the store (hidden or lost
    // record): the download may follow.
    void EndUpload(const std::string& why);
    // Its answers are dropped once it is destroyed (its own cancel token),
    // so a forgotten manager is never called back.
    std::unique_ptr<RankingBackend> mBackend;
    static std::unique_ptr<MyNCMBManager> mInstance;
};
