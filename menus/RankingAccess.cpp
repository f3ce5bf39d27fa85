// SPDX-License-Identifier: MIT
#include "menus/RankingAccess.h"

#include "save/SystemSaveData.h"
#include "services/MyNCMBManager.h"

// Weighs a score against the last sent one and the access interval to fill the two flags; the
// uploader hands a score straight to the ranking client.
RankingAccess RankingAccess::Decide(const SystemSaveData& ssd, int score, bool debug) {
    bool changed = score != ssd.mSentScore;
    bool exempt = HAS_EXEMPT_UUID && ssd.CheckUuid(EXEMPT_UUID1, EXEMPT_UUID2);
    RankingAccess a;
    if (ssd.IsAbleNcmbAccessByInterval(changed) || debug || exempt) {
        a.upload = true;
        a.useCache = false;
    } else {
        // With 100 last sent, a score of 120 gives true and 100 gives false.
        a.useCache = changed;
    }
    return a;
}

void NcmbRankingUploader::UploadMyRankData(int score) { MyNCMBManager::Instance().UploadMyRankData(score); }
