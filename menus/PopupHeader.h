#pragma once
#include "engine/Component.h"
#include "frame/ids/CollectionTypeId.h"

#include <string>

namespace engine {
class SceneObject;
}
class HeroStatusData;
class KingsSerifBoard;
class QuestResultBoard;
class PopupManager;

// The header strip over the popup bodies: shows exactly one of its boards.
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

    PopupManager* POPUP_MANAGER = nullptr;
    engine::SceneObject* BTN_BACK = nullptr;
    KingsSerifBoard* KINGS_SERIF_BOARD = nullptr;
    QuestResultBoard* QUEST_RESULT_BOARD = nullptr;

    void RemapReferences(const engine::CloneMap& map) override;
    void OpenBoard(BOARD_TYPE bType);
    BOARD_TYPE GetBoardType() const { return mBoardType; }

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
