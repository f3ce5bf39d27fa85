// SPDX-License-Identifier: MIT
#include "app/StateJson.h"

#include "app/UiStateJson.h"

#include "save/SaveStateJson.h"

#include "battle/BaseObj.h"
#include "battle/BulletManager.h"
#include "battle/ComboBoard.h"
#include "battle/FinishCurtain.h"
#include "battle/HudNameBoard.h"
#include "battle/LifeBar.h"
#include "battle/QuestClock.h"
#include "battle/ObjBullet.h"
#include "battle/UnitHero.h"
#include "battle/WorldManager.h"
#include "equipment/HeroStatusData.h"
#include "quests/QuestResultData.h"
#include "save/Global.h"
#include "engine/App.h"
#include "engine/SceneObject.h"
#include "battle/BaseMonster.h"
#include "battle/MonsterManager.h"
#include "engine/Ui.h"
#include "ui/BitmapFont.h"

namespace {
// Builds a JSON snapshot of the running game. BuildStateJson gathers it from three sources: a walk
// over the scene tree for the field objects, the WorldManager for the quest, and Global for
// equipment, status and result. Many keys repeat the C++ field names and enum values are cast to
// int, so renaming a key or renumbering an enum changes what readers get. The walk goes depth
// first, an object before its children, and appends to one shared list.
void CollectFieldObjects(engine::SceneObject* o, engine::Json& list) {
    for (const auto& c : o->GetComponents()) {
        if (auto* obj = dynamic_cast<BaseObj*>(c.get())) {
            engine::Json j = engine::Json::Object();
            j["type"] = static_cast<int>(obj->GetObjTypeId());
            j["x"] = obj->GetPosX();
            j["y"] = obj->GetPosY();
            // Disabled objects are listed too, with this flag false, whereas the monster and
            // bullet lists leave them out.
            j["enabled"] = obj->IsObjEnable();
            list.Push(std::move(j));
        }
    }
    for (size_t i = 0; i < o->GetChildCount(); ++i) CollectFieldObjects(o->GetChild(i), list);
}
// Gives null when there is no scene, no object named "WorldManager", or no such component on it.
// BuildStateJson then leaves out the keys that need a world.
WorldManager* FindWorld(engine::Scene* scene) {
    if (!scene) return nullptr;
    engine::SceneObject* o = scene->Find("WorldManager");
    return o ? o->GetComponent<WorldManager>() : nullptr;
}

engine::Json WorldJson(const WorldManager& w) {
    engine::Json j = engine::Json::Object();
    j["mStageType"] = static_cast<int>(w.mStageType);
    j["mRank"] = w.mRank;
    j["mStageNo"] = w.mStageNo;
    j["mQuestTimer"] = w.mQuestTimer;
    j["mQuestPlayTime"] = w.mQuestPlayTime;
    j["mHitStopCount"] = w.mHitStopCount;
    j["mShakeCount"] = w.mShakeCount;
    j["mDeathSlowCount"] = w.mDeathSlowCount;
    // The null test comes first, so a world without a finish curtain reports false.
    j["finishCurtainOpen"] = w.FINISH_CURTAIN != nullptr && w.FINISH_CURTAIN->IsOpenCurtain();
    j["finished"] = w.IsFinished();
    return j;
}

// What the quest display shows: the texts as drawn and the bars' fills.
engine::Json HudJson(const WorldManager& w) {
    engine::Json j = engine::Json::Object();
    // The hero, the bar, the boards and the clock are followed without null tests, so the world
    // must be fully wired before this is called.
    const LifeBar* life = w.UNIT_HERO->LIFE_BAR;
    j["lifeFront"] = life->GetFrontRatio();
    j["lifeBack"] = life->GetBackRatio();
    j["lifeValue"] = life->BF_LIFE_VALUE->GetString();
    const ComboBoard* combo = w.COMBO_BOARD;
    j["combo"] = combo->GetComboNum();
    j["comboMax"] = combo->GetMaxComboNum();
    j["comboBonus"] = combo->GetBonusValue();
    // The combo appears twice: "combo" is the board's number and this is the text its font object
    // holds, so a reader can compare the two.
    j["comboNumber"] = combo->BF_NUMBER->GetString();
    j["comboBonusText"] = combo->BF_BONUS->GetString();
    j["clock"] = w.QUEST_CLOCK->GetMeterFill();
    const HudNameBoard* board = w.HUD_NAME_BOARD;
    j["weaponType"] = board->GetWeaponTypeId();
    j["name"] = board->TXT_NAME->GetText();
    return j;
}

engine::Json HeroJson(const UnitHero& h) {
    engine::Json j = engine::Json::Object();
    j["x"] = h.GetPosX();
    j["y"] = h.GetPosY();
    j["left"] = h.IsLeft();
    j["mState"] = static_cast<int>(h.GetState());
    // The hero may have no status. Both HP values then read 0, so a maximum of 0 can mean that
    // there is no status at all.
    const HeroStatusData* st = h.GetStatus();
    j["mNowHp"] = st ? st->mNowHp : 0;
    j["mMaxHp"] = st ? st->mMaxHp : 0;
    j["mJumpCnt"] = h.GetJumpCnt();
    j["mMutekiCount"] = h.GetMutekiCount();
    j["mAttackActionId"] = static_cast<int>(h.GetAttackActionId());
    j["shotHits"] = h.GetShotHitNum();
    j["bodyHits"] = h.GetBodyHitNum();
    return j;
}

// The current set's six pieces in list order.
engine::Json EquipSetJson(Global& g) {
    engine::Json list = engine::Json::Array();
    // The index comes from the player's record; StatusJson writes the one kept in the hero's
    // status, which is a separate field.
    const int set = g.GetPlayerSD().mEquipSetIndex;
    for (EquipPartId::ID part : EquipPartId::EQUIP_PART_ORDER_ARRAY) {
        // Entries follow the order array, so a piece should be found by its "part" value and not
        // by its place in the list.
        EquipmentStatusData piece = g.GetEquipmentStatusBySet(set, part);
        engine::Json j = engine::Json::Object();
        j["part"] = static_cast<int>(part);
        j["id"] = piece.GetEquipmentId();
        j["level"] = piece.GetLevel();
        j["option"] = piece.GetOpt();
        list.Push(std::move(j));
    }
    return list;
}

// Takes a reference, so the caller has to test for a missing status first, as BuildStateJson does.
engine::Json StatusJson(const HeroStatusData& st) {
    engine::Json j = engine::Json::Object();
    j["mEquipSetIndex"] = st.mEquipSetIndex;
    j["mMaxHp"] = st.mMaxHp;
    j["mNowHp"] = st.mNowHp;
    j["mPrevHp"] = st.mPrevHp;
    j["mAttackPower"] = st.mAttackPower;
    j["mElementId"] = static_cast<int>(st.mElementId);
    j["mElementPower"] = st.mElementPower;
    j["mCriticalRatio"] = st.mCriticalRatio;
    j["mRecoveryPower"] = st.mRecoveryPower;
    j["mWeight"] = st.mWeight;
    j["mSlingFloatRatio"] = st.mSlingFloatRatio;
    j["mBlowUpRatio"] = st.mBlowUpRatio;
    j["mJumpValue"] = st.mJumpValue;
    j["mJumpPower"] = st.mJumpPower;
    j["mJumpNum"] = st.mJumpNum;
    j["mFrictionValue"] = st.mFrictionValue;
    j["mFrictionPower"] = st.mFrictionPower;
    j["mMyGravity"] = st.mMyGravity;
    j["mArrowId"] = static_cast<int>(st.mArrowId);
    j["mSeekRecoveryRatio"] = st.mSeekRecoveryRatio;
    j["mDropUpNum"] = st.mDropUpNum;
    j["mDamageReflectRatio"] = st.mDamageReflectRatio;
    engine::Json skills = engine::Json::Object();
    // JSON keys are strings, so the skill's number becomes the key: skill 3 with 10 points is
    // written as "3": 10. Skills not in the map do not appear.
    for (const auto& [skill, points] : st.mSkillPointMap) skills[std::to_string(static_cast<int>(skill))] = points;
    j["mSkillPointMap"] = std::move(skills);
    return j;
}

// Turns a map into an object keyed by the key's number: key 12 with value 4 becomes "12": 4. The
// key type must convert to int, and an empty map gives an empty object.
template <class Map>
engine::Json MapJson(const Map& m) {
    engine::Json j = engine::Json::Object();
    for (const auto& [key, value] : m) j[std::to_string(static_cast<int>(key))] = value;
    return j;
}

// Copies the result as it stands at this moment; nothing is worked out from it here.
engine::Json ResultJson(const QuestResultData& q) {
    engine::Json j = engine::Json::Object();
    j["mRetryNum"] = q.mRetryNum;
    j["mRank"] = q.mRank;
    j["mStageNo"] = q.mStageNo;
    j["mNowHp"] = q.mNowHp;
    j["mMaxHp"] = q.mMaxHp;
    j["mAttackPower"] = q.mAttackPower;
    j["mWeaponTypeId"] = static_cast<int>(q.mWeaponTypeId);
    j["mMaxComboNum"] = q.mMaxComboNum;
    j["mTotalDamage"] = static_cast<int64_t>(q.mTotalDamage);
    j["mTotalKillNum"] = q.mTotalKillNum;
    j["mTotalCoinNum"] = q.mTotalCoinNum;
    j["mTotalMaterialNum"] = q.mTotalMaterialNum;
    j["mKillMonsterMap"] = MapJson(q.mKillMonsterMap);
    j["mGetMaterialMap"] = MapJson(q.mGetMaterialMap);
    engine::Json stars = engine::Json::Array();
    // One true or false for each place in the array, in order, so the length of the list is not
    // the number of stars won.
    for (bool s : q.mResultStarArray) stars.Push(s);
    j["mResultStarArray"] = std::move(stars);
    j["mNewRecord"] = q.mNewRecord;
    j["mPerfectBonusRewardIndex"] = q.mPerfectBonusRewardIndex;
    return j;
}
} // namespace

// Lists the enabled monsters in the manager's order. Without a manager the list is empty, not
// null, so a reader can loop over it without a test.
engine::Json MonstersJson(const MonsterManager* manager) {
    engine::Json list = engine::Json::Array();
    if (!manager) return list;
    for (const BaseMonster* m : manager->LIST_ALL_MONSTER) {
        // Skipped monsters leave no gap, so a place in the output is not an index into
        // LIST_ALL_MONSTER: if the first of three is disabled, the second comes out at 0.
        if (!m->IsObjEnable()) continue;
        const MonsterStatusData& st = m->GetStatus();
        engine::Json j = engine::Json::Object();
        j["id"] = static_cast<int>(m->GetMonsterId());
        j["level"] = st.mLevel;
        j["boss"] = st.mBossFlg;
        j["state"] = static_cast<int>(m->GetState());
        j["x"] = m->GetPosX();
        j["y"] = m->GetPosY();
        j["hp"] = st.mNowHp;
        j["maxHp"] = st.mMaxHp;
        list.Push(std::move(j));
    }
    return list;
}

// Every enabled bullet (dropped items among them, kind MATERIAL).
engine::Json BulletsJson(const BulletManager* manager) {
    engine::Json list = engine::Json::Array();
    // An absent manager gives an empty list, as for the monsters.
    if (!manager) return list;
    for (const ObjBullet* b : manager->LIST_BULLET) {
        // The manager's list can hold disabled bullets, so its length is not the number in flight.
        if (!b->IsObjEnable()) continue;
        engine::Json j = engine::Json::Object();
        j["id"] = static_cast<int>(b->GetBulletId());
        j["type"] = static_cast<int>(b->GetBulletType());
        j["x"] = b->GetPosX();
        j["y"] = b->GetPosY();
        list.Push(std::move(j));
    }
    return list;
}

// Fills one root object key by key. The keys for world, hero, monsters, bullets and hud exist only
// when a WorldManager was found, so a reader must test for them; the others set here are written
// in every case.
engine::Json BuildStateJson(engine::App& app) {
    engine::Json root = engine::Json::Object();
    root["frame"] = static_cast<int64_t>(app.GetFrame());
    engine::Scene* scene = app.GetScene();
    // Without a scene the name is an empty string and "objects" below an empty array, so both keys
    // are still there.
    root["scene"] = scene ? scene->GetName() : std::string();
    engine::Json objects = engine::Json::Array();
    if (scene)
        for (size_t i = 0; i < scene->GetRootCount(); ++i) CollectFieldObjects(scene->GetRoot(i), objects);
    root["objects"] = std::move(objects);
    // One test covers all five quest keys, so they appear or are absent together.
    if (WorldManager* w = FindWorld(scene)) {
        root["world"] = WorldJson(*w);
        root["hero"] = HeroJson(*w->UNIT_HERO);
        root["monsters"] = MonstersJson(w->MONSTER_MANAGER);
        root["bullets"] = BulletsJson(w->BULLET_MANAGER);
        root["hud"] = HudJson(*w);
    }
    Global& g = Global::Instance();
    root["equipSet"] = EquipSetJson(g);
    const ShareData& share = g.GetShareData();
    // A status or result that is not there becomes an empty object, which keeps the key and tells
    // "no data" from real zeros.
    root["status"] = share.mHeroStatusData ? StatusJson(*share.mHeroStatusData) : engine::Json::Object();
    root["result"] = share.mQuestResultData ? ResultJson(*share.mQuestResultData) : engine::Json::Object();
    // BuildPageStateJson later adds its button positions inside this object, so it must stay an
    // object under this key.
    root["ui"] = BuildUiStateJson(app);
    // Works on the root itself instead of returning a value, so it runs with the keys above
    // already in place.
    AppendSaveStateJson(root);
    return root;
}
