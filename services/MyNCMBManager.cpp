// SPDX-License-Identifier: MIT
#include "services/MyNCMBManager.h"

#include "engine/DebugLog.h"
#include "equipment/HeroStatusData.h"
#include "ids/GameConst.h"
#include "ids/EquipPartId.h"
#include "ids/ExtensionId.h"
#include "save/ColosseumCheckValue.h"
#include "save/EquipmentSaveData.h"
#include "save/Global.h"
#include "ids/RandomManager.h"
#include "services/RankingTime.h"

#include <climits>

using nlohmann::json;

// Runs the ranking's uploads and downloads as chains of store callbacks on one shared instance. An
// upload looks up the record of the saved identity pair, then updates it, creates it or gives the
// pair up. A download fetches the top list, counts the records at or above the last sent score and
// fetches the rows around that rank. A chain keeps its busy flag set until its last answer or a
// failure, while identity, scores and cached lists live in the save data held by Global.
std::unique_ptr<MyNCMBManager> MyNCMBManager::mInstance;

// Built on first use. After ResetInstance the next call makes a fresh client with no store, whose
// requests fail until SetBackend is called again.
MyNCMBManager& MyNCMBManager::Instance() {
    if (!mInstance) mInstance.reset(new MyNCMBManager());
    return *mInstance;
}

void MyNCMBManager::ResetInstance() { mInstance.reset(); }

void MyNCMBManager::SetBackend(std::unique_ptr<RankingBackend> backend) { mBackend = std::move(backend); }

// Read anew for each request, because an upload may draw a new pair or give one up in between.
// uuid1 is 0 while no identity has been drawn.
RankingInstallation MyNCMBManager::Me() const {
    const SystemSaveData& ssd = Global::Instance().GetSystemSD();
    return {ssd.mNcmbUuid1, ssd.mNcmbUuid2};
}

// The filter shared by the top list, the rank count and the list around the player. All three must
// select the same records, or the counted rank would not fit the skip used later. Hidden records
// and other ranking versions are left out, and a player at penalty level 1 sees levels 0 and 1,
// while one at level 0 sees only level 0.
RankingQuery MyNCMBManager::ListQuery() const {
    RankingQuery q;
    q.className = RANKING_DATA_CLASS;
    q.Equal(COL_BOOL_NG_FLG, false);
    q.Equal(COL_INT_RANKING_VERSION, RANKING_VERSION);
    q.LessOrEqual(COL_INT_PENALTY_LEVEL, Global::Instance().GetSystemSD().mPenaltyLevel);
    return q;
}

void MyNCMBManager::Fail(bool upload, const std::string& why) {
    engine::DebugLog::Write("ranking: " + why);
    (upload ? mUploadingFlg : mDownloadingFlg) = false;
    mAccessFailedFlg = true;
    Global::Instance().GetSystemSD().ResetLastNcmbAccessTime();
}

// Unlike Fail, this leaves mAccessFailedFlg and the last access time alone; a caller that wants an
// immediate retry resets the time itself.
void MyNCMBManager::EndUpload(const std::string& why) {
    engine::DebugLog::Write("ranking: " + why);
    mUploadingFlg = false;
}

void MyNCMBManager::UploadMyRankData(int score) {
    mUploadingFlg = true;
    mAccessFailedFlg = false;
    if (!mBackend) return Fail(true, "no store; the upload failed");
    Global& g = Global::Instance();
    SystemSaveData& ssd = g.GetSystemSD();
    // Zero means that no identity is held, either on a first upload or after UploadMine gave the
    // old pair up.
    if (ssd.mNcmbUuid1 == 0) {
        // A new identity is kept before anything is sent, so that every try
        // until one is answered asks with the same pair: a create whose
        // answer was lost is found and taken up, never made twice.
        ssd.mNcmbUuid1 = RandomManager::Instance().GetIntRand(1000000000, 2000000000);
        ssd.mSentScore = 0;
        // When the save fails the pair is taken back to 0, so the next try draws again instead of
        // sending an identity that would be lost on exit.
        if (!g.SaveSystemSD()) {
            ssd.mNcmbUuid1 = 0;
            return Fail(true, "the new identity could not be kept; nothing sent");
        }
    }
    UploadMine(score);
}

void MyNCMBManager::UploadMine(int score) {
    RankingInstallation me = Me();
    // No upload has gone through with this pair yet: it is the identity
    // drawn for the record to be made (perhaps made already, its answer lost).
    const bool pending = Global::Instance().GetSystemSD().HasUnconfirmedUuid();
    RankingQuery q;
    q.className = RANKING_DATA_CLASS;
    q.Equal(COL_INT_UUID_1, me.uuid1);
    q.Equal(COL_INT_UUID_2, me.uuid2);
    // The pair and the pending state are captured as they were when the query went out, so the
    // answer is judged against the identity it was asked for.
    mBackend->Find(q, me, [this, score, me, pending](bool ok, const std::vector<json>& objects) {
        if (!ok) return Fail(true, pending ? "checking a new identity failed" : "finding my record failed");
        Global& g = Global::Instance();
        if (objects.empty() && pending) return Create(score, me);
        // Reached with no record for a confirmed pair, or with several for any pair. Neither tells
        // which record to update, so the identity is dropped and saved as 0; with exactly one
        // record the update goes on below.
        if (objects.size() != 1) {
            g.GetSystemSD().mNcmbUuid1 = 0;
            g.GetSystemSD().mSentScore = 0;
            // The next press makes the new record at once.
            g.GetSystemSD().ResetLastNcmbAccessTime();
            g.SaveSystemSD();
            return EndUpload("my record is gone; the next upload makes a new one");
        }
        // My record: kept since an earlier upload, or made by a create whose
        // answer never came.
        if (pending) engine::DebugLog::Write("ranking: my new identity's record is there already; taken up");
        const json& found = objects[0];
        // A hidden record is not written to, and the identity is kept, so later uploads find the
        // same record and stop here again.
        if (GetBoolValue(found, COL_BOOL_NG_FLG, false)) return EndUpload("my record is hidden");
        // The store's penalty level is only read here. It is copied to the save data once the
        // update succeeds, and from then on it widens or narrows what ListQuery returns.
        int penalty = GetIntValue(found, COL_INT_PENALTY_LEVEL, 0);
        json update = json::object();
        // The identifier is what makes Save update this record; without it Save would create a
        // second one.
        if (auto id = found.find(RankingBackend::OBJECT_ID); id != found.end()) update[RankingBackend::OBJECT_ID] = *id;
        SetUpdateData(update, score);
        mBackend->Save(RANKING_DATA_CLASS, update, me, [this, score, penalty](bool saved, const json&) {
            if (!saved) return Fail(true, "saving my record failed");
            mUploadingFlg = false;
            Global& g2 = Global::Instance();
            g2.GetSystemSD().mPenaltyLevel = penalty;
            // Set only after the store confirmed the save, since the download counts the player's
            // rank from this score.
            g2.GetSystemSD().mSentScore = score;
            g2.SaveSystemSD();
        });
    });
}

// The pair, the hidden flag and the penalty level are written only here, because SetUpdateData
// leaves them out and an update therefore cannot change them. The hidden flag must be present as
// false, as ListQuery asks for that exact value.
void MyNCMBManager::Create(int score, const RankingInstallation& me) {
    json object = json::object();
    object[COL_INT_UUID_1] = me.uuid1;
    object[COL_INT_UUID_2] = me.uuid2;
    object[COL_BOOL_NG_FLG] = false;
    object[COL_INT_PENALTY_LEVEL] = 0;
    SetUpdateData(object, score);
    mBackend->Save(RANKING_DATA_CLASS, object, me, [this, score](bool saved, const json&) {
        // The identity stays as it is: the next try looks for the record
        // first, so a create that did go through is not made again.
        if (!saved) return Fail(true, "creating my record failed");
        mUploadingFlg = false;
        Global& g = Global::Instance();
        g.GetSystemSD().mSentScore = score;
        g.SaveSystemSD();
    });
}

void MyNCMBManager::DownloadRankData() {
    mDownloadingFlg = true;
    mAccessFailedFlg = false;
    if (!mBackend) return Fail(false, "no store; the download failed");
    RankingQuery q = ListQuery();
    // Highest score first, and among equal scores the latest updated first. The list around the
    // player must use the same order, or its ranks would not continue those of the top list.
    q.order = std::string("-") + COL_INT_SCORE + ",-" + COL_DATE_UPDATE_DATE;
    q.limit = TOP_RECORD_NUM;
    mBackend->Find(q, Me(), [this](bool ok, const std::vector<json>& objects) {
        if (!ok) return Fail(false, "downloading the top list failed");
        std::string why;
        // Checked before the cache is touched, so an unusable answer leaves the old list whole.
        if (!IsUsableList(objects, TOP_RECORD_NUM, why)) return Fail(false, "the top list is unusable: " + why);
        Global& g = Global::Instance();
        RankingCacheSaveData& top = g.GetRankingTop10SD();
        top.CheckRecordDataArray();
        for (int k = 0; k < top.mMaxRecordNum; ++k) {
            // Slots beyond the answer are reset so that old rows do not linger: with 3 records,
            // slots 0 to 2 are filled and the others cleared.
            if (static_cast<size_t>(k) < objects.size()) {
                UpdateTmpRecordData(objects[k], k + 1);
                top.SetRecordData(k, mTmpRecordData);
            } else {
                top.ResetRecordData(k);
            }
        }
        g.SaveRankingTop10SD();
        // The download flag stays set, as the chain goes on with the count. The top list is
        // already saved by now, so a later failure does not undo it.
        CheckMyRank(g.GetSystemSD().mSentScore);
    });
}

void MyNCMBManager::CheckMyRank(int myScore) {
    if (!mBackend) return Fail(false, "no store; counting my rank failed");
    RankingQuery q = ListQuery();
    q.GreaterOrEqual(COL_INT_SCORE, myScore);
    mBackend->Count(q, Me(), [this](bool ok, int count) {
        if (!ok) return Fail(false, "counting my rank failed");
        // With 49 records at or above the score, the base rank passed on is 50.
        DownloadAroundRankingData(count + 1);
    });
}

void MyNCMBManager::DownloadAroundRankingData(int baseRank) {
    if (!mBackend) return Fail(false, "no store; the list around me failed");
    // A negative rank means there is nothing to fetch: the download ends without being marked as
    // failed, and the cached list stays as it is.
    if (baseRank < 0) {
        mDownloadingFlg = false;
        return;
    }
    RankingCacheSaveData& around = Global::Instance().GetRankingAroundSD();
    // A count of records to skip, placing the base rank near the middle. With 10 slots, rank 50
    // gives 50 - 5 - 1 = 44, so ranks 45 to 54 are asked for. Rank 3 would give -3 and is raised
    // to 10, so the list starts at rank 11 and never repeats the top list.
    int start = std::max(TOP_RECORD_NUM, baseRank - around.mMaxRecordNum / 2 - 1);
    RankingQuery q = ListQuery();
    q.order = std::string("-") + COL_INT_SCORE + ",-" + COL_DATE_UPDATE_DATE;
    q.skip = start;
    q.limit = around.mMaxRecordNum;
    mBackend->Find(q, Me(), [this, start](bool ok, const std::vector<json>& objects) {
        if (!ok) return Fail(false, "downloading the list around me failed");
        std::string why;
        if (!IsUsableList(objects, Global::Instance().GetRankingAroundSD().mMaxRecordNum, why))
            return Fail(false, "the list around me is unusable: " + why);
        Global& g = Global::Instance();
        RankingCacheSaveData& cache = g.GetRankingAroundSD();
        cache.CheckRecordDataArray();
        for (int k = 0; k < cache.mMaxRecordNum; ++k) {
            if (static_cast<size_t>(k) < objects.size()) {
                UpdateTmpRecordData(objects[k], start + k + 1);
                cache.SetRecordData(k, mTmpRecordData);
            } else {
                cache.ResetRecordData(k);
            }
        }
        g.SaveRankingAroundSD();
        mDownloadingFlg = false;
    });
}

namespace {

// Packs three ids as three digits each behind a leading 1, which keeps zeros in front: 12, 345 and
// 6 become 1012345006. The largest result, 1999999999, still fits an int.
int PackIds(int a, int b, int c) { return 1000000000 + (a % 1000) * 1000000 + (b % 1000) * 1000 + (c % 1000); }

// C++ gives a negative remainder for a negative value, which would upset the neighbouring digits
// in a packed number; here -1 modulo 1000 becomes 999.
int PositiveMod(int v, int m) {
    int r = v % m;
    return r < 0 ? r + m : r;
}

} // namespace

void MyNCMBManager::SetUpdateData(json& o, int score) {
    Global& g = Global::Instance();
    SystemSaveData& ssd = g.GetSystemSD();
    RecordSaveData& rsd = g.GetRecordSD();
    // Parts that the order array does not supply stay 0, and PackIds still gets six values.
    int ids[6] = {};
    for (size_t i = 0; i < EquipPartId::EQUIP_PART_ORDER_ARRAY.size() && i < 6; ++i)
        ids[i] = EquipmentSaveData::DataValue2Id(
            g.GetEquipmentDataValueBySet(g.GetPlayerSD().mEquipSetIndex, EquipPartId::EQUIP_PART_ORDER_ARRAY[i]));
    const HeroStatusData* hero = g.GetShareData().mHeroStatusData.get();
    int attack = hero ? hero->mAttackPower : 0;
    // Adding 0.5 rounds to the nearest percent, so a ratio of 0.456 is sent as 46.
    int collection = static_cast<int>(g.CalcCollectionRatio() * 100.0f + 0.5f);
    int check = CreateColosseumCheckValue(rsd.mColosseumTime, rsd.mColosseumScore);
    if (check == rsd.mRandomSeed) check += CHECK_DATA_2_FLAG_OFFSET;

    o[COL_INT_RANKING_VERSION] = RANKING_VERSION;
    o[COL_BOOL_ENG_FLG] = g.IsEnglish();
    o[COL_STR_UPD_DATE] = RankingTime::LocalDate();
    o[COL_INT_VERSION_CODE] = GameConst::VERSION_CODE;
    o[COL_INT_TOTAL_PLAY_TIME] = ssd.mTotalPlayTime;
    o[COL_STR_NAME] = ssd.mPlayerName;
    o[COL_INT_SCORE] = score;
    o[COL_INT_EQUIP_INFO_1] = PackIds(ids[0], ids[1], ids[2]);
    o[COL_INT_EQUIP_INFO_2] = PackIds(ids[3], ids[4], ids[5]);
    // No colosseum record yet: the bare pieces.
    o[COL_INT_EQUIP_COLOSSEUM_1] = rsd.mColosseumEquip1 > 0 ? rsd.mColosseumEquip1 : RankingRecordData::BARE_EQUIP_INFO;
    o[COL_INT_EQUIP_COLOSSEUM_2] = rsd.mColosseumEquip2 > 0 ? rsd.mColosseumEquip2 : RankingRecordData::BARE_EQUIP_INFO;
    // Five digits of time and four of combo behind a leading 1: time 12345 and combo 67 give
    // 1123450067.
    o[COL_INT_COLOSSEUM_TIME_COMBO] =
        1000000000 + PositiveMod(rsd.mColosseumTime, 100000) * 10000 + PositiveMod(rsd.mColosseumComboNum, 10000);
    o[COL_INT_COIN_NUM_UPPER] = g.GetMaterialSD().GetCoinPartNum(true);
    o[COL_INT_COIN_NUM_LOWER] = g.GetMaterialSD().GetCoinPartNum(false);
    o[COL_INT_MATERIAL_NUM] = g.GetMaterialSD().CalcTotalMaterialNum();
    o[COL_INT_QUEST_NUM] = ssd.mTotalQuestNum;
    o[COL_INT_KILL_NUM] = ssd.mTotalKillNum;
    // Attack 2345, extension level 7 and collection 50 give 1234007050; the last digit of the
    // attack is dropped by the division.
    o[COL_INT_CHECK_DATA_1] = 1000000000 + PositiveMod(attack / 10, 1000) * 1000000 +
                              PositiveMod(g.GetExtensionSD().GetLevel(ExtensionId::EQUIPUPGRADEEXTEND), 1000) * 1000 +
                              PositiveMod(collection, 1000);
    o[COL_INT_CHECK_DATA_2] = check;
}

// The rank comes from the row's place in the list, not from the object. Every call refills the one
// shared mTmpRecordData, so a row has to be stored before the next is read.
void MyNCMBManager::UpdateTmpRecordData(const json& o, int rank) {
    constexpr int BARE = RankingRecordData::BARE_EQUIP_INFO;
    mTmpRecordData.InitRankingRecordData(
        GetIntValue(o, COL_INT_UUID_1, 0), GetIntValue(o, COL_INT_UUID_2, 0), GetIntValue(o, COL_INT_PENALTY_LEVEL, 0),
        CleanText(GetStrValue(o, COL_STR_UPD_DATE, ""), DATE_MAX_CHARS), rank,
        CleanText(GetStrValue(o, COL_STR_NAME, "???"), NAME_MAX_CHARS), GetIntValue(o, COL_INT_SCORE, 0),
        GetIntValue(o, COL_INT_EQUIP_INFO_1, BARE), GetIntValue(o, COL_INT_EQUIP_INFO_2, BARE),
        GetIntValue(o, COL_INT_EQUIP_COLOSSEUM_1, BARE), GetIntValue(o, COL_INT_EQUIP_COLOSSEUM_2, BARE),
        GetIntValue(o, COL_INT_COLOSSEUM_TIME_COMBO, 0), GetIntValue(o, COL_INT_TOTAL_PLAY_TIME, 0),
        GetIntValue(o, COL_INT_COIN_NUM_UPPER, 0), GetIntValue(o, COL_INT_COIN_NUM_LOWER, 0),
        GetIntValue(o, COL_INT_MATERIAL_NUM, 0), GetIntValue(o, COL_INT_QUEST_NUM, 0),
        GetIntValue(o, COL_INT_KILL_NUM, 0));
}

bool MyNCMBManager::IsUsableList(const std::vector<json>& objects, int limit, std::string& why) {
    // Raising a negative limit to 0 keeps the cast from turning it into a huge size that would let
    // any list pass.
    if (objects.size() > static_cast<size_t>(std::max(0, limit))) {
        why = std::to_string(objects.size()) + " records where at most " + std::to_string(limit) + " were asked for";
        return false;
    }
    // Stands for a missing key, a wrong type or a value out of range alike. Zero could not serve,
    // being a possible score; a real INT_MIN is refused too.
    constexpr int MISSING = INT_MIN;
    for (size_t i = 0; i < objects.size(); ++i) {
        for (const char* key : {COL_INT_UUID_1, COL_INT_UUID_2, COL_INT_SCORE}) {
            if (GetIntValue(objects[i], key, MISSING) == MISSING) {
                why = "record " + std::to_string(i) + " has no number " + key;
                return false;
            }
        }
    }
    return true;
}

bool MyNCMBManager::GetBoolValue(const json& o, const std::string& key, bool def) {
    if (!o.is_object()) return def;
    auto it = o.find(key);
    return it != o.end() && it->is_boolean() ? it->get<bool>() : def;
}

int MyNCMBManager::GetIntValue(const json& o, const std::string& key, int def) {
    if (!o.is_object()) return def;
    auto it = o.find(key);
    if (it == o.end()) return def;
    // The JSON library also counts unsigned values as integers, so they are kept out here and
    // compared as uint64_t below, where a very large one cannot wrap to a negative number.
    // Fractions fall through to the default.
    if (it->is_number_integer() && !it->is_number_unsigned()) {
        int64_t v = it->get<int64_t>();
        return v >= INT_MIN && v <= INT_MAX ? static_cast<int>(v) : def;
    }
    if (it->is_number_unsigned()) {
        uint64_t v = it->get<uint64_t>();
        return v <= static_cast<uint64_t>(INT_MAX) ? static_cast<int>(v) : def;
    }
    return def;
}

std::string MyNCMBManager::GetStrValue(const json& o, const std::string& key, const std::string& def) {
    if (!o.is_object()) return def;
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : def;
}

std::string MyNCMBManager::CleanText(const std::string& text, size_t maxChars) {
    std::string out;
    size_t chars = 0;
    size_t i = 0;
    while (i < text.size() && chars < maxChars) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the sequence length; 0 marks a byte that cannot start a character.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // The length is tested before the loop reads the following bytes, so a sequence cut off at
        // the end is never read past the text.
        bool valid = len > 0 && i + len <= text.size();
        uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        for (size_t k = 1; valid && k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(text[i + k]);
            if ((cc >> 6) != 0x2) valid = false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past Unicode are not text.
        if (valid && ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
                      (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF))
            valid = false;
        // Only one byte is skipped, so good text after a broken sequence survives: of the bytes E3
        // 41, E3 goes and the letter A stays.
        if (!valid) {
            ++i; // a stray byte is dropped
            continue;
        }
        // Besides control codes this covers line and paragraph separators and the marks that
        // change text direction, which could disturb the row the name is shown in. They are
        // dropped without counting towards maxChars.
        bool control = cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029 ||
                       (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
        if (!control) {
            out.append(text, i, len);
            ++chars;
        }
        i += len;
    }
    return out;
}
