// SPDX-License-Identifier: MIT
#pragma once
#include <string>

class SaveRepairLog;

// Settings, totals and the ranking identity (file "system").
class SystemSaveData {
public:
    static constexpr const char* CLASS_NAME = "SystemSaveData";

    // The first half of the ranking identity: 0 until one is drawn for the
    // first upload, kept from then on (with mSentScore 0 until an upload
    // has gone through with it).
    int mNcmbUuid1 = 0;
    int mNcmbUuid2 = 0;
    int mPenaltyLevel = 0;
    int mLanguage = 0; // 0: follow the device; 1: English; 2: Japanese
    std::string mPlayerName;
    int mTotalPlayTime = 0;
    int mTotalQuestNum = 0;
    int mTotalKillNum = 0;
    int mTipsIndex = 0;
    int mLastNcmbAccessTime = 0;
    int mSentScore = 0;
    int mBgmVolume = 50;
    int mSeVolume = 50;
    bool mPullReverseFlg = false;
    int mPullLength = 100;
    bool mReviewRequestFlg = false;

    template <class Self, class V>
    static void VisitFields(Self& s, V& v) {
        v.Int("mNcmbUuid1", s.mNcmbUuid1);
        v.Int("mNcmbUuid2", s.mNcmbUuid2);
        v.Int("mPenaltyLevel", s.mPenaltyLevel);
        v.Int("mLanguage", s.mLanguage);
        v.String("mPlayerName", s.mPlayerName);
        v.Int("mTotalPlayTime", s.mTotalPlayTime);
        v.Int("mTotalQuestNum", s.mTotalQuestNum);
        v.Int("mTotalKillNum", s.mTotalKillNum);
        v.Int("mTipsIndex", s.mTipsIndex);
        v.Int("mLastNcmbAccessTime", s.mLastNcmbAccessTime);
        v.Int("mSentScore", s.mSentScore);
        v.Int("mBgmVolume", s.mBgmVolume);
        v.Int("mSeVolume", s.mSeVolume);
        v.Bool("mPullReverseFlg", s.mPullReverseFlg);
        v.Int("mPullLength", s.mPullLength);
        v.Bool("mReviewRequestFlg", s.mReviewRequestFlg);
    }

    // Every default of a new game; mNcmbUuid2 from the current UTC date and hour.
    void InitSystemSaveData();
    bool CheckUuid(int uuid1, int uuid2) const;
    // The first half is drawn but no upload has gone through with it yet
    // (no score sent): the ranking's record of the pair may not exist, or
    // exist without the game knowing (its create's answer lost).
    bool HasUnconfirmedUuid() const { return mNcmbUuid1 != 0 && mSentScore == 0; }
    void ResetLastNcmbAccessTime();
    void UpdateLastNcmbAccessTime();
    bool IsAbleNcmbAccessByInterval(bool updateScore) const;
    void AddTotalQuestNum(int n);
    void AddTotalKillNum(int n);

    // The name rules: at most this many characters, none of them a control
    // character, a line or paragraph separator, or an invisible format
    // character (zero-width and direction marks).
    static constexpr int MAX_PLAYER_NAME_LENGTH = 16;
    // The name cut to the rules, the characters they refuse left out.
    static std::string ToAllowedPlayerName(const std::string& utf8);
    // The range of the sling's pull length, in percent (0 is the smallest ring).
    static constexpr int MIN_PULL_LENGTH = 0;
    static constexpr int MAX_PULL_LENGTH = 200;
    static constexpr int MAX_VOLUME = 100;
    // Every value read from a file brought into its range; each repair logged.
    void ClampLoadedValues(SaveRepairLog& log);
};
