// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

#include <array>

namespace engine {
class UiImage;
}
class HeroStatusData;
class RankingRecordData;
class ScreenBinder;

// The small dressed hero figure of the header boards: the worn weapon,
// shield, helmet, armor and boots (the ring is not drawn) as interface
// pictures, stepping through four poses.
class HeroDoll : public engine::Component {
    ENGINE_COMPONENT(HeroDoll)
public:
    static constexpr float POSE_INTERVAL = 0.15f;
    static constexpr int POSE_NUM = 4;

    engine::UiImage* IMG_WEAPON_FRAME = nullptr;
    engine::UiImage* IMG_WEAPON_PIC = nullptr;
    engine::UiImage* IMG_SHIELD_FRAME = nullptr;
    engine::UiImage* IMG_SHIELD_PIC = nullptr;
    engine::UiImage* IMG_HELMET_FRAME = nullptr;
    engine::UiImage* IMG_HELMET_PIC = nullptr;
    engine::UiImage* IMG_ARMOR_FRAME = nullptr;
    engine::UiImage* IMG_ARMOR_PIC = nullptr;
    engine::UiImage* IMG_BOOTS_LEFT_FRAME = nullptr;
    engine::UiImage* IMG_BOOTS_LEFT_PIC = nullptr;
    engine::UiImage* IMG_BOOTS_RIGHT_FRAME = nullptr;
    engine::UiImage* IMG_BOOTS_RIGHT_PIC = nullptr;

    HeroDoll() { SetTicked(true); }
    // Parts by path from the doll's object: "Figure/<Slot>Frame" and
    // "Figure/<Slot>Pic" for Weapon, BootsL, Armor, BootsR, Helmet, Shield.
    void BindScreen(const ScreenBinder& b);
    template <class V> void References(V& v) {
        v(ENGINE_REF(IMG_WEAPON_FRAME), "Figure/WeaponFrame");
        v(ENGINE_REF(IMG_WEAPON_PIC), "Figure/WeaponPic");
        v(ENGINE_REF(IMG_SHIELD_FRAME), "Figure/ShieldFrame");
        v(ENGINE_REF(IMG_SHIELD_PIC), "Figure/ShieldPic");
        v(ENGINE_REF(IMG_HELMET_FRAME), "Figure/HelmetFrame");
        v(ENGINE_REF(IMG_HELMET_PIC), "Figure/HelmetPic");
        v(ENGINE_REF(IMG_ARMOR_FRAME), "Figure/ArmorFrame");
        v(ENGINE_REF(IMG_ARMOR_PIC), "Figure/ArmorPic");
        v(ENGINE_REF(IMG_BOOTS_LEFT_FRAME), "Figure/BootsLFrame");
        v(ENGINE_REF(IMG_BOOTS_LEFT_PIC), "Figure/BootsLPic");
        v(ENGINE_REF(IMG_BOOTS_RIGHT_FRAME), "Figure/BootsRFrame");
        v(ENGINE_REF(IMG_BOOTS_RIGHT_PIC), "Figure/BootsRPic");
    }
    void Update(float deltaTime) override;

    // Dresses the figure in the status's pieces; none leaves it as it is.
    void InitHeroDoll(const HeroStatusData* status);
    // Dresses the figure in catalog pieces by identifier (weapon, shield,
    // helmet, armor, boots; the ring is not drawn).
    void InitHeroDoll(int weaponId, int shieldId, int helmetId, int armorId, int bootsId);
    // Dresses it in a ranking record's pieces, its colosseum ones or not.
    void InitHeroDoll(const RankingRecordData& record, bool colosseum);
    // Dresses it in two packings of the ranking's form (weapon, shield,
    // helmet; armor, boots, ring), such as the saved colosseum record's.
    void InitHeroDollByPacked(int equip1, int equip2);
    // Places an image at its resting place plus an offset.
    void SetPos(engine::UiImage* image, float x, float y);
    int GetPose() const { return mPose; }

private:
    struct Look {
        int weaponFrame, weaponPic, shieldFrame, shieldPic, helmetFrame, helmetPic;
        int armorFrame, armorPic, bootsFrame, bootsPic;
    };
    void Dress(const Look& look);
    void RememberRest();
    void ApplyPose(int pose);
    std::array<engine::UiImage*, 12> Images() const;

    std::array<engine::Vec2, 12> mRestPos{};
    bool mRestKnown = false;
    float mPoseCount = 0.0f;
    int mPose = 0;
};

namespace engine {
class SceneObject;
}
// Builds a doll's element tree under parent (the figure scaled by scale)
// and binds it.
HeroDoll* BuildHeroDoll(engine::SceneObject* parent, float scale);
