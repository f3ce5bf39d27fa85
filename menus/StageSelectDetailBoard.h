// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "menus/ScreenContext.h"

#include <array>

namespace engine {
class SceneObject;
class UiImage;
class UiText;
} // namespace engine
class PopupRoutes;
class ScreenBinder;
class WorldManager;

// The board under a stage row of the stage list: a small picture of the
// stage's field, its three missions with their rewards, its monsters and the
// button that starts the quest. A stage without music is a placeholder: its
// board carries the developer's message and links instead of missions.
class StageSelectDetailBoard : public engine::Component, public UsesScreenContext {
    ENGINE_COMPONENT(StageSelectDetailBoard)
public:
    enum BOARD_TYPE { ZERO = 0, STAGE_INFO = 1, MSG_FROM_QUENBY = 2 };
    static constexpr float BOARD_HEIGHT = 80.0f;
    static constexpr int MISSION_NUM = 3;

    WorldManager* WORLD_MANAGER = nullptr;
    PopupRoutes* POPUP_MANAGER = nullptr;
    engine::UiImage* IMG_LAND = nullptr;
    engine::UiImage* IMG_AIR = nullptr;
    engine::UiImage* IMG_WALL = nullptr;
    std::array<engine::UiText*, MISSION_NUM> LIST_TXT_QUEST_CONDITION{};
    std::array<engine::UiImage*, MISSION_NUM> LIST_IMG_QUEST_REWARD{};
    std::array<engine::UiText*, MISSION_NUM> LIST_TXT_QUEST_REWARD{};
    engine::SceneObject* REWARD_TXT_GROUP = nullptr;
    engine::UiText* TXT_MONSTERS = nullptr;
    engine::SceneObject* STAGE_INFO_GROUP = nullptr;
    engine::SceneObject* MESSAGE_GROUP = nullptr;
    engine::UiText* TXT_START = nullptr;
    engine::UiText* TXT_REVIEW = nullptr;
    engine::UiText* TXT_TWITTER = nullptr;

    // Parts by path from the board's object: "Field/ImgAir", "Field/ImgWall",
    // "Field/ImgLand", "Missions/Condition<n>", "Missions/Reward<n>"
    // (n = 0..2), "StageInfoGroup", "StageInfoGroup/RewardTxtGroup",
    // "StageInfoGroup/RewardTxtGroup/RewardTxt<n>",
    // "StageInfoGroup/TouchRewardTxtGroup", "MessageGroup",
    // "MessageGroup/BtnReview", "MessageGroup/BtnTwitter", "TxtMonsters",
    // "BtnStart".
    void BindScreen(const ScreenBinder& b);
    template <class V> void References(V& v) {
        v(ENGINE_REF(WORLD_MANAGER));
        v(ENGINE_REF(POPUP_MANAGER));
        v(ENGINE_REF(IMG_LAND), "Field/ImgLand");
        v(ENGINE_REF(IMG_AIR), "Field/ImgAir");
        v(ENGINE_REF(IMG_WALL), "Field/ImgWall");
        v.Each(ENGINE_REF(LIST_TXT_QUEST_CONDITION));
        v.Each(ENGINE_REF(LIST_IMG_QUEST_REWARD));
        v.Each(ENGINE_REF(LIST_TXT_QUEST_REWARD));
        v(ENGINE_REF(REWARD_TXT_GROUP), "StageInfoGroup/RewardTxtGroup");
        v(ENGINE_REF(TXT_MONSTERS), "TxtMonsters");
        v(ENGINE_REF(STAGE_INFO_GROUP), "StageInfoGroup");
        v(ENGINE_REF(MESSAGE_GROUP), "MessageGroup");
        v(ENGINE_REF(TXT_START), "BtnStart/LabelGroup/TxtLabel");
        v(ENGINE_REF(TXT_REVIEW), "MessageGroup/BtnReview/LabelGroup/TxtLabel");
        v(ENGINE_REF(TXT_TWITTER), "MessageGroup/BtnTwitter/LabelGroup/TxtLabel");
    }

    // A stage below 0 closes (hides) the board.
    void InitStageSelectDetailBoard(int rank, int stageNo);
    int GetRank() const { return mRank; }
    int GetStageNo() const { return mStageNo; }
    BOARD_TYPE GetBoardType() const { return mBoardType; }

    void BtnStart();
    void BtnReview();
    void BtnTwitter();
    void TouchRewardTxtGroup();

private:
    int mRank = -1;
    int mStageNo = -1;
    BOARD_TYPE mBoardType = ZERO;
};
