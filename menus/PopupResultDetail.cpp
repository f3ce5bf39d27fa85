// SPDX-License-Identifier: MIT
#include "menus/PopupResultDetail.h"

#include "battle/FlashScreen.h"
#include "engine/Browser.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "equipment/MaterialParamMaster.h"
#include "ids/GameConst.h"
#include "menus/PopupRoutes.h"
#include "menus/QuestResultBoard.h"
#include "bestiary/MonsterParamMaster.h"
#include "quests/QuestResultData.h"
#include "quests/StageParamMaster.h"
#include "save/PlayerRecords.h"
#include "ids/RandomManager.h"
#include "services/AdMobManager.h"
#include "ui/AudioManager.h"
#include "ui/MyStringUtil.h"
#include "ui/OtherSpriteMaster.h"

#include <string>

using engine::UiImage;
using engine::UiText;

namespace {
// Draws the text pages of one popup: player information, quest result or credits. SubInitProcess
// picks the page, and each page runs the same cycle: BeginLines resets the counters, the page
// places texts and icons while y moves down from zero in steps of the line height, and EndLines
// hides the pooled objects the page did not use. The last y then gives the scroll height. Texts
// and icons are reused between pages and copied from the first of their kind when a page needs
// more. After a rewarded video the result page is drawn again through the same cycle.
constexpr float L = PopupResultDetail::LINE_DIFF_Y;
const char* const IDEO_SPACE = "　";
const char* const IDEO_SPACE3 = "　　　";

std::string Pick(bool eng, const char* e, const char* j) { return eng ? e : j; }
// The unit is added in Japanese only: 3 becomes "3" in English and "3回" with that unit.
std::string Num(long long n, bool eng, const char* jpnUnit) { return std::to_string(n) + (eng ? "" : jpnUnit); }
} // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<PopupResultDetail::CreditEntry>& PopupResultDetail::CREDIT_ENTRIES() {
    static const std::vector<CreditEntry> entries = {
        {"Game, art, sound & music", "ゲーム・絵・音・音楽", "Tocklark team", "tocklark.example/"},
        {"DEVELOPER", "開発者", "Tocklark team", "tocklark.example/"},
    };
    return entries;
}

const std::vector<PopupResultDetail::LibraryGroup>& PopupResultDetail::LIBRARY_CREDITS() {
    static const std::vector<LibraryGroup> groups = {
        {"[Made with]",
         "[使用ライブラリ]",
         {
             {"SDL2", "zlib License"},
             {"SDL2_mixer", "zlib License"},
             {"SDL2_ttf", "zlib License"},
             {"FreeType", "FreeType License"},
             {"HarfBuzz", "MIT License"},
             {"libogg, libvorbis", "BSD-3-Clause"},
             {"libpng", "libpng License"},
             {"zlib", "zlib License"},
             {"libcurl", "curl License"},
             {"OpenSSL", "Apache-2.0"},
             {"SQLite", "Public domain"},
             {"JSON for Modern C++", "MIT License"},
         }},
        {"[Ranking server]",
         "[ランキングサーバー]",
         {
             {"cpp-httplib", "MIT License"},
             {"libpq (PostgreSQL)", "PostgreSQL License"},
             {"OpenSSL", "Apache-2.0"},
             {"SQLite", "Public domain"},
             {"JSON for Modern C++", "MIT License"},
         }},
        {"[Font]",
         "[フォント]",
         {
             {"IPA P Gothic", "IPA Font License 1.0"},
         }},
        {"[Tests]",
         "[テスト]",
         {
             {"GoogleTest", "BSD-3-Clause"},
             {"Google Benchmark", "Apache-2.0"},
         }},
    };
    return groups;
}

// Coins carry a unit in both languages, other materials only in Japanese: 50 coins give "50G" or
// "50Ｇ", 3 pieces give "3" or "3個".
std::string PopupResultDetail::CreateValueStr(int num, bool coinFlg, bool eng) {
    if (coinFlg) return std::to_string(num) + (eng ? "G" : "Ｇ");
    return std::to_string(num) + (eng ? "" : "個");
}

// ---- lines ----

UiText* PopupResultDetail::GetOrCreateText(bool left, int index) {
    // The two columns are separate pools with their own indices. The first entry is the template
    // for copies, so an empty list yields null, as does a negative index.
    std::vector<UiText*>& list = left ? LIST_TXT_LEFT : LIST_TXT_RIGHT;
    if (index < 0 || list.empty()) return nullptr;
    while (static_cast<int>(list.size()) <= index) {
        engine::SceneObject* copy = list.front()->GetObject()->Copy();
        copy->SetLocalScale(list.front()->GetObject()->GetLocalScale());
        copy->SetName(std::string(left ? "TxtLeft" : "TxtRight") + std::to_string(list.size()));
        list.push_back(copy->GetComponent<UiText>());
    }
    return list[index];
}

void PopupResultDetail::SetResultText(bool left, int index, float posY, const std::string& str) {
    UiText* text = GetOrCreateText(left, index);
    if (!text) return;
    engine::SceneObject* o = text->GetObject();
    // Only the height changes; x stays as it is, which keeps the text in its column.
    o->SetLocalPosition(o->GetLocalPosition().x, posY);
    text->SetText(str);
    o->SetActive(true);
}

UiImage* PopupResultDetail::GetOrCreateMaterialIcon(int index) {
    if (index < 0 || LIST_IMG_MATERIAL_ICON.empty()) return nullptr;
    while (static_cast<int>(LIST_IMG_MATERIAL_ICON.size()) <= index) {
        engine::SceneObject* copy = LIST_IMG_MATERIAL_ICON.front()->GetObject()->Copy();
        copy->SetLocalScale(1, 1);
        copy->SetName("ImgMaterial" + std::to_string(LIST_IMG_MATERIAL_ICON.size()));
        LIST_IMG_MATERIAL_ICON.push_back(copy->GetComponent<UiImage>());
    }
    return LIST_IMG_MATERIAL_ICON[index];
}

void PopupResultDetail::SetMaterialIcon(int index, float posX, float posY, int picNo) {
    UiImage* icon = GetOrCreateMaterialIcon(index);
    if (!icon) return;
    // posX is an offset from the template's starting place, not a position: with an origin of 20,
    // an offset of 10 puts the icon at 30.
    icon->GetObject()->SetLocalPosition(mIconOriginX + posX, posY);
    icon->SetSprite(OtherSpriteMaster::GetMaterialSprite(picNo));
    icon->GetObject()->SetActive(true);
}

// Each argument is the first index to hide. With 12 left texts and 9 used, entries 9 to 11 are
// switched off, so no line of a longer earlier page remains.
void PopupResultDetail::HideFrom(int leftIndex, int rightIndex, int iconIndex) {
    for (size_t i = leftIndex; i < LIST_TXT_LEFT.size(); ++i) LIST_TXT_LEFT[i]->GetObject()->SetActive(false);
    for (size_t i = rightIndex; i < LIST_TXT_RIGHT.size(); ++i) LIST_TXT_RIGHT[i]->GetObject()->SetActive(false);
    for (size_t i = iconIndex; i < LIST_IMG_MATERIAL_ICON.size(); ++i)
        LIST_IMG_MATERIAL_ICON[i]->GetObject()->SetActive(false);
}

void PopupResultDetail::BeginLines() {
    mLeftNum = mRightNum = mIconNum = 0;
    // The origin is read only once because the template is itself used as the first icon and gets
    // moved. Read again after an icon at offset 10, an origin of 20 would become 30, then 40, and
    // the icons would drift to the right.
    if (!LIST_IMG_MATERIAL_ICON.empty() && !mIconOriginSet) {
        mIconOriginX = LIST_IMG_MATERIAL_ICON.front()->GetObject()->GetLocalPosition().x;
        mIconOriginSet = true;
    }
}
void PopupResultDetail::EndLines() { HideFrom(mLeftNum, mRightNum, mIconNum); }

// Fills one row and leaves y alone, so the caller steps to the next line. The indent pushes the
// name to the right to leave room for the icon.
void PopupResultDetail::MaterialLine(float iconX, float y, int materialId, int num, const std::string& indent) {
    const bool eng = CONTEXT->Eng();
    const MaterialParamData& param = MaterialParamMaster::GetParam(materialId);
    Icon(iconX, y, param.GetPicNo());
    Left(y, indent + param.GetName(eng));
    Right(y, CreateValueStr(num, materialId == MaterialId::COIN, eng));
}

// ---- pages ----

void PopupResultDetail::SubInitProcess() {
    // TMP_TYPE has to be set before the popup opens. The copy also decides later what the back and
    // video buttons do, so changing TMP_TYPE while a page is shown does not affect it.
    mCurrentType = TMP_TYPE;
    // Both buttons start hidden; the result page may show the first again, and the credit page
    // shows the second.
    BTN_AD->SetActive(false);
    BTN_FOLLOW->SetActive(false);
    switch (mCurrentType) {
    case INFORMATION: InitInformation(); break;
    case QUEST_RESULT: InitResultDetail(true); break;
    case CREDIT: InitCredit(); break;
    // An unknown type still runs the empty cycle, which hides the lines of the page shown before.
    default: BeginLines(); EndLines(); SetContentHeight(0.0f); break;
    }
}

// The result page leaves through the result board rather than by closing the popup directly.
void PopupResultDetail::SubBtnBackAction() {
    if (mCurrentType == QUEST_RESULT) QUEST_RESULT_BOARD->BtnGoTown();
    else POPUP_MANAGER->ClosePopup();
}

void PopupResultDetail::InitInformation() {
    PlayerRecords& g = CONTEXT->Records();
    const bool eng = g.IsEnglish();
    const SystemSaveData& sys = g.System();
    BeginLines();
    float y = 0.0f;
    Left(y, Pick(eng, "[System]", "[システム]"));
    y -= L;
    Left(y, Pick(eng, "Version", "バージョン"));
    Right(y, GameConst::VERSION_NAME);
    y -= L;
    Left(y, Pick(eng, "UserId", "ユーザーID"));
    Right(y, std::to_string(sys.mNcmbUuid1));
    // Two steps leave one empty line between sections.
    y -= 2 * L;
    Left(y, Pick(eng, "[Play data]", "[記録]"));
    y -= L;
    Left(y, Pick(eng, "Play time", "プレイ時間"));
    Right(y, MyStringUtil::CreateTimeStr(sys.mTotalPlayTime, eng));
    y -= L;
    Left(y, Pick(eng, "Quest num", "クエスト出撃数"));
    Right(y, Num(sys.mTotalQuestNum, eng, "回"));
    y -= L;
    Left(y, Pick(eng, "Max combo num", "最大コンボ数"));
    Right(y, Num(g.Record().mMaxComboNum, eng, "回"));
    y -= L;
    Left(y, Pick(eng, "Kill num", "キル数"));
    Right(y, Num(sys.mTotalKillNum, eng, "体"));
    y -= 2 * L;
    Left(y, Pick(eng, "[All materials]", "[所持素材]"));
    y -= L;
    Icon(0, y, MaterialParamMaster::GetParam(MaterialId::COIN).GetPicNo());
    Left(y, std::string(IDEO_SPACE) + Pick(eng, "Coin", "コイン"));
    // Coins are listed even at zero, unlike the materials in the loop below, which need at least
    // one piece.
    Right(y, std::to_string(g.Coins()) + (eng ? "G" : "Ｇ"));
    for (const auto& [id, param] : MaterialParamMaster::GetParamMap()) {
        // Ids below 4 get no row from this loop, whatever the player holds.
        if (static_cast<int>(id) < 4) continue;
        const int has = g.MaterialNum(id);
        if (has <= 0) continue;
        // The step comes before the row because y still stands on the last line drawn. After the
        // loop it again marks a drawn line, which is why the height adds two lines: with no
        // materials y is -11 lines and the height is 13.
        y -= L;
        MaterialLine(0, y, id, has, IDEO_SPACE);
    }
    EndLines();
    SetContentHeight(-(y - 2 * L));
}

void PopupResultDetail::InitResultDetail(bool adEnableFlg) {
    PlayerRecords& g = CONTEXT->Records();
    const bool eng = g.IsEnglish();
    // The session must already hold a quest result here; the pointer is dereferenced without a
    // check.
    const QuestResultData& result = *g.Session().mQuestResultData;
    const int totalQuestNum = g.System().mTotalQuestNum;
    // The draw is made last, so results that cannot offer a video leave
    // the random source alone.
    const bool offer = adEnableFlg && totalQuestNum >= AD_OFFER_MIN_QUEST_NUM &&
                       RewardedVideo::IsReady(GameConst::REWARD_ADS_PLACEMENT_ID) &&
                       AdMobManager::Instance().mInterstitialThroughCnt != 0 &&
                       RandomManager::Instance().GetRand() >= AD_OFFER_RAND_MIN;
    BTN_AD->SetActive(offer);
    BeginLines();
    float y = 0.0f;
    // This one rank and stage pair has no mission section, and its stage parameters are not looked
    // up.
    const bool colosseum =
        result.mRank == GameConst::COLOSSEUM_RANK && result.mStageNo == GameConst::COLOSSEUM_STAGE_NO;
    if (!colosseum) {
        const StageParamData& stage = StageParamMaster::GetStageParam(result.mRank, result.mStageNo);
        Left(y, Pick(eng, "[Quest result & reward]", "[クエスト結果＆報酬]"));
        y -= L;
        // With no HP left, a single line replaces the missions, their rewards and the bonus.
        if (result.mNowHp < 1) {
            Left(y, Pick(eng, "Retire", "リタイア"));
            y -= L;
        } else {
            // Captures y by reference and moves it on, so a caller must not step again after it.
            auto rewardLine = [&](int missionIdx) {
                MaterialLine(10, y, stage.GetMissionRewardId(missionIdx), stage.GetMissionRewardNum(missionIdx),
                             IDEO_SPACE3);
                y -= L;
            };
            // A mission takes two lines whether cleared or failed, the condition and then the
            // reward or "Failure", so the three together take six.
            for (int i = 0; i < 3; ++i) {
                const bool cleared = result.mResultStarArray[i];
                Left(y, std::string(cleared ? "★ " : "・ ") + stage.CreateMissionConditionStr(i, eng));
                y -= L;
                if (cleared) {
                    rewardLine(i);
                } else {
                    Left(y, std::string(IDEO_SPACE3) + Pick(eng, "Failure", "失敗"));
                    y -= L;
                }
            }
            const int bonus = result.mPerfectBonusRewardIndex;
            // The bonus repeats the reward of the mission with this index. A value outside 0 to 2
            // means no bonus line.
            if (bonus >= 0 && bonus < 3) {
                Left(y, Pick(eng, "★ Perfect bonus", "★ パーフェクトボーナス（ノーダメージ）"));
                y -= L;
                rewardLine(bonus);
            }
        }
        y -= L;
    }
    // The details appear only once the player's total number of quests has reached the minimum;
    // before that the page ends after the rewards.
    if (totalQuestNum >= DETAIL_MIN_QUEST_NUM) {
        Left(y, Pick(eng, "[Detail]", "[詳細]"));
        y -= L;
        Left(y, Pick(eng, "Retry count", "リトライ回数"));
        Right(y, Num(result.mRetryNum, eng, "回"));
        y -= L;
        Left(y, Pick(eng, "HP", "残りＨＰ"));
        Right(y, result.CreateHeroHpStr());
        y -= L;
        Left(y, Pick(eng, "Total damage", "被ダメージ"));
        Right(y, std::to_string(result.mTotalDamage));
        y -= L;
        Left(y, Pick(eng, "Max combo num", "最大コンボ数"));
        Right(y, Num(result.mMaxComboNum, eng, "回"));
        y -= L;
        Left(y, Pick(eng, "Kill num", "討伐数"));
        Right(y, Num(result.CalcAllKillNum(), eng, "体"));
        y -= L;
        // Rows follow the order kept in the result, and each count is looked up by id.
        for (MonsterId::ID id : result.mKillMonsterOrder) {
            Left(y, std::string(eng ? "- " : "・") + MonsterParamMaster::GetParam(id).GetName(eng));
            Right(y, Num(result.GetKillMonsterNum(id), eng, "体"));
            y -= L;
        }
        y -= L;
        Left(y, Pick(eng, "[Find items]", "[拾得アイテム]"));
        y -= L;
        for (MaterialId::ID id : result.mGetMaterialOrder) {
            MaterialLine(0, y, id, result.GetGetMaterialNum(id), IDEO_SPACE);
            y -= L;
        }
        y -= L;
    }
    EndLines();
    // Here y already stands below the last section and its empty line, so one more line is enough.
    // A retired quest without details ends at y of -3 lines and gets a height of 4.
    SetContentHeight(-(y - L));
}

void PopupResultDetail::InitCredit() {
    const bool eng = CONTEXT->Eng();
    BTN_FOLLOW->SetActive(true);
    BeginLines();
    float y = 0.0f;
    Left(y, Pick(eng, "[Credit]", "[クレジット]"));
    y = -2 * L;
    for (const CreditEntry& e : CREDIT_ENTRIES()) {
        Left(y, eng ? e.roleEng : e.roleJpn);
        Right(y, e.name);
        // The address goes on a second line in the right column only. Left and right texts are
        // counted separately, so the columns may use different numbers of lines.
        Right(y - L, e.url);
        // Three steps cover the name, the address and an empty line. With two entries, starting at
        // -2 lines, the libraries begin at -8.
        y -= 3 * L;
    }
    // Then the libraries, a line each with its licence.
    for (const LibraryGroup& group : LIBRARY_CREDITS()) {
        Left(y, eng ? group.titleEng : group.titleJpn);
        for (const LibraryCredit& lib : group.libraries) {
            // Steps before drawing, since y still stands on the group's title or the previous
            // library; the double step after the loop then leaves an empty line before the next
            // group.
            y -= L;
            Left(y, std::string(IDEO_SPACE) + lib.name);
            Right(y, lib.licence);
        }
        y -= 2 * L;
    }
    EndLines();
    SetContentHeight(-(y - L));
}

// ---- buttons ----

void PopupResultDetail::BtnAdByQuestResult() {
    // Hidden before anything else, so the same offer cannot be pressed twice.
    BTN_AD->SetActive(false);
    AudioManager& audio = AudioManager::Instance();
    if (mCurrentType != QUEST_RESULT) {
        audio.PlayOneShotSe(SoundId::SE_NG);
        return;
    }
    audio.PlayOneShotSe(SoundId::SE_OK);
    // Asked again because the video's state may have changed since the page was drawn. The
    // callback captures this, so the popup must still exist when it arrives.
    if (RewardedVideo::IsReady(GameConst::REWARD_ADS_PLACEMENT_ID))
        RewardedVideo::Show(GameConst::REWARD_ADS_PLACEMENT_ID, [this](int result) { AdsCallbackSuccess(result); });
}

void PopupResultDetail::AdsCallbackSuccess(int) {
    CONTEXT->Records().DoubleQuestMaterials();
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_REWARD);
    FLASH_SCREEN->DoFlash(engine::Color::White(), 1.0f);
    // Drawn after the materials were doubled, so the page reads the records as they are now.
    // Passing false keeps the video button hidden, and the random draw is not made again.
    InitResultDetail(false);
}

void PopupResultDetail::BtnFollow() {
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
    engine::Browser::OpenUrl(GameConst::TWITTER_URL);
}
