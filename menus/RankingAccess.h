// SPDX-License-Identifier: MIT
#pragma once

class SystemSaveData;

// Sends the player's score to the online ranking (MyNCMBManager in the
// game; tests give their own).
class RankingUploader {
public:
    virtual ~RankingUploader() = default;
    virtual void UploadMyRankData(int score) = 0;
};

class NoRankingUploader : public RankingUploader {
public:
    void UploadMyRankData(int) override {}
};

// Uploads through the ranking client.
class NcmbRankingUploader : public RankingUploader {
public:
    void UploadMyRankData(int score) override;
};

// What the ranking button does with a score: send it (and then show fresh
// lists), or show the lists without sending.
struct RankingAccess {
    // An installation whose identifier pair is exempt from the interval (for
    // testing the service); none in this build.
    static constexpr bool HAS_EXEMPT_UUID = false;
    static constexpr int EXEMPT_UUID1 = 0;
    static constexpr int EXEMPT_UUID2 = 0;

    bool upload = false;
    bool useCache = false;

    // Upload when the access interval has passed (shorter when the score has
    // changed since it was last sent), in the debug build, or for the exempt
    // installation; then the lists are fetched anew. Otherwise the cached
    // lists are used while the score differs from the sent one.
    static RankingAccess Decide(const SystemSaveData& ssd, int score, bool debug);
};
