// SPDX-License-Identifier: MIT
#pragma once
#include "menus/BasePopup.h"
#include "menus/ScreenContext.h"

#include <string>
#include <vector>

namespace engine {
class UiImage;
class UiText;
} // namespace engine
class FlashScreen;
class QuestResultBoard;

// The list popup of lines: a quest's result with its rewards, the player's
// information page and the credits. Labels run down the left column and
// values down the right one, with material icons beside them; lines are
// copies of the first text and icon, kept as hidden spares when unused.
class PopupResultDetail : public BasePopup, public UsesScreenContext {
    ENGINE_COMPONENT(PopupResultDetail)
public:
    enum TYPE { ZERO = 0, INFORMATION = 1, QUEST_RESULT = 2, EQUIP_INFO = 3, CREDIT = 4 };
    static constexpr float LINE_DIFF_Y = 10.0f;
    // A video is offered to 60 % of the eligible results.
    static constexpr float AD_OFFER_RAND_MIN = 0.4f;
    static constexpr int AD_OFFER_MIN_QUEST_NUM = 5;
    // The detail section shows from the player's third quest on.
    static constexpr int DETAIL_MIN_QUEST_NUM = 3;

    TYPE TMP_TYPE = ZERO;
    std::vector<engine::UiText*> LIST_TXT_LEFT;
    std::vector<engine::UiText*> LIST_TXT_RIGHT;
    std::vector<engine::UiImage*> LIST_IMG_MATERIAL_ICON;
    engine::SceneObject* BTN_AD = nullptr;
    engine::SceneObject* BTN_FOLLOW = nullptr;
    // The header's board, whose town button the back key stands for.
    QuestResultBoard* QUEST_RESULT_BOARD = nullptr;
    FlashScreen* FLASH_SCREEN = nullptr;

    template <class V> void References(V& v) {
        BasePopup::References(v);
        v.Each(ENGINE_REF(LIST_TXT_LEFT));
        v.Each(ENGINE_REF(LIST_TXT_RIGHT));
        v.Each(ENGINE_REF(LIST_IMG_MATERIAL_ICON));
        v(ENGINE_REF(BTN_AD));
        v(ENGINE_REF(BTN_FOLLOW));
        v(ENGINE_REF(QUEST_RESULT_BOARD));
        v(ENGINE_REF(FLASH_SCREEN));
    }

    TYPE GetCurrentType() const { return mCurrentType; }

    void InitInformation();
    void InitResultDetail(bool adEnableFlg);
    void InitCredit();
    void BtnAdByQuestResult();
    void AdsCallbackSuccess(int result);
    void BtnFollow();

    void SetResultText(bool left, int index, float posY, const std::string& str);
    engine::UiText* GetOrCreateText(bool left, int index);
    void SetMaterialIcon(int index, float posX, float posY, int picNo);
    engine::UiImage* GetOrCreateMaterialIcon(int index);
    // Hides the texts and icons from these numbers on.
    void HideFrom(int leftIndex, int rightIndex, int iconIndex);

    static std::string CreateValueStr(int num, bool coinFlg, bool eng);

    // The credited entries: role, name and web address in both languages.
    struct CreditEntry {
        const char* roleEng;
        const char* roleJpn;
        const char* name;
        const char* url;
    };
    static const std::vector<CreditEntry>& CREDIT_ENTRIES();
    // A library (or font) the game or its ranking server is made with, and
    // its licence: one line each, the name on the left, the licence on the
    // right.
    struct LibraryCredit {
        const char* name;
        const char* licence;
    };
    struct LibraryGroup {
        const char* titleEng;
        const char* titleJpn;
        std::vector<LibraryCredit> libraries;
    };
    static const std::vector<LibraryGroup>& LIBRARY_CREDITS();

protected:
    void SubInitProcess() override;
    void SubBtnBackAction() override;

private:
    TYPE mCurrentType = ZERO;
    // Counters of the page being built: the next left text, right text and
    // icon.
    int mLeftNum = 0;
    int mRightNum = 0;
    int mIconNum = 0;
    // The icon column's left edge (the first icon's place in the scene).
    float mIconOriginX = 0.0f;
    bool mIconOriginSet = false;

    void BeginLines();
    void EndLines();
    void Left(float y, const std::string& str) { SetResultText(true, mLeftNum++, y, str); }
    void Right(float y, const std::string& str) { SetResultText(false, mRightNum++, y, str); }
    void Icon(float x, float y, int picNo) { SetMaterialIcon(mIconNum++, x, y, picNo); }
    void MaterialLine(float iconX, float y, int materialId, int num, const std::string& indent);
};
