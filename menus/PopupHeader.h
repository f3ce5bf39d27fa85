// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "ids/CollectionTypeId.h"

#include <string>

namespace engine {
class SceneObject;
}
class CollectionDetailHeaderBoard;
class CollectionIndexHeaderBoard;
class CreditHeaderBoard;
class HeroEquipInfoBoard;
class HeroStatusData;
class KingsSerifBoard;
class OptionHeaderBoard;
class PopupRoutes;
class QuestResultBoard;
class RankingHeaderBoard;
class ScreenBinder;
class ShopInteriorBoard;

// The header strip over the popup bodies: shows exactly one of its nine
// boards, and a back button except over a quest's result (which is left by
// its own buttons).
class PopupHeader : public engine::Component {
    ENGINE_COMPONENT(PopupHeader)
public:
    enum BOARD_TYPE {
        ZERO = 0,
        KINGS_SERIF = 1,
        SHOP_INTERIOR = 2,
        HERO_EQUIP_INFO = 3,
        QUEST_RESULT = 4,
        OPTION = 5,
        RANKING = 6,
        CREDIT = 7,
        COLLECTION_INDEX = 8,
        COLLECTION_DETAIL = 9,
    };

    PopupRoutes* POPUP_MANAGER = nullptr;
    engine::SceneObject* BTN_BACK = nullptr;
    KingsSerifBoard* KINGS_SERIF_BOARD = nullptr;
    ShopInteriorBoard* SHOP_INTERIOR_BOARD = nullptr;
    HeroEquipInfoBoard* HERO_EQUIP_INFO_BOARD = nullptr;
    QuestResultBoard* QUEST_RESULT_BOARD = nullptr;
    OptionHeaderBoard* OPTION_HEADER_BOARD = nullptr;
    RankingHeaderBoard* RANKING_HEADER_BOARD = nullptr;
    CreditHeaderBoard* CREDIT_HEADER_BOARD = nullptr;
    CollectionIndexHeaderBoard* COLLECTION_INDEX_HEADER_BOARD = nullptr;
    CollectionDetailHeaderBoard* COLLECTION_DETAIL_HEADER_BOARD = nullptr;

    // Parts by path from the header's object: "BtnBack" and one object per
    // board ("KingsSerifBoard", "ShopInteriorBoard", "HeroEquipInfoBoard",
    // "QuestResultBoard", "OptionHeaderBoard", "RankingHeaderBoard",
    // "CreditHeaderBoard", "CollectionIndexHeaderBoard",
    // "CollectionDetailHeaderBoard").
    template <class V> void References(V& v) {
        v(ENGINE_REF(POPUP_MANAGER));
        v(ENGINE_REF(BTN_BACK), "BtnBack");
        v(ENGINE_REF(KINGS_SERIF_BOARD), "KingsSerifBoard");
        v(ENGINE_REF(SHOP_INTERIOR_BOARD), "ShopInteriorBoard");
        v(ENGINE_REF(HERO_EQUIP_INFO_BOARD), "HeroEquipInfoBoard");
        v(ENGINE_REF(QUEST_RESULT_BOARD), "QuestResultBoard");
        v(ENGINE_REF(OPTION_HEADER_BOARD), "OptionHeaderBoard");
        v(ENGINE_REF(RANKING_HEADER_BOARD), "RankingHeaderBoard");
        v(ENGINE_REF(CREDIT_HEADER_BOARD), "CreditHeaderBoard");
        v(ENGINE_REF(COLLECTION_INDEX_HEADER_BOARD), "CollectionIndexHeaderBoard");
        v(ENGINE_REF(COLLECTION_DETAIL_HEADER_BOARD), "CollectionDetailHeaderBoard");
    }
    void BindScreen(const ScreenBinder& b);
    void OpenBoard(BOARD_TYPE bType);
    BOARD_TYPE GetBoardType() const { return mBoardType; }
    // The scene object of a board type (none for ZERO).
    engine::SceneObject* GetBoardObject(BOARD_TYPE bType) const;
    void BtnBack();

    void OpenKingsSerifBoard(const std::string& serif);
    void OpenShopInteriorBoard();
    void OpenHeroEquipInfo(const HeroStatusData* nowSt, const HeroStatusData* nextSt);
    void OpenQuestResultBoard();
    void OpenOptionBoard();
    void OpenRankingHeaderBoard(bool useCache);
    void OpenCreditHeaderBoard();
    void OpenCollectionIndexHeaderBoard();
    void OpenCollectionDetailHeaderBoard(CollectionTypeId::ID typeId);

private:
    BOARD_TYPE mBoardType = ZERO;
};
