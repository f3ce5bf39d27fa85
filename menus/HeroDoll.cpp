// SPDX-License-Identifier: MIT
#include "menus/HeroDoll.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "equipment/HeroStatusData.h"
#include "ids/EquipPartId.h"
#include "equipment/ArmorParamMaster.h"
#include "equipment/BootsParamMaster.h"
#include "equipment/HelmetParamMaster.h"
#include "equipment/ShieldParamMaster.h"
#include "equipment/WeaponParamMaster.h"
#include "ids/WeaponId.h"
#include "save/RankingRecordData.h"
#include "ui/HeroSpriteMaster.h"
#include "ui/ScreenBinder.h"

namespace {
// Offsets (x, y) of the pose table: weapon, shield, helmet and armor, left
// boot, right boot.
struct PoseOffsets {
    engine::Vec2 weapon, shield, body, bootL, bootR;
};
// One row per pose, POSE_NUM in all. Offsets count from the resting place, not from the previous
// pose: with the weapon resting at (1, 9), row 1 puts it at (2, 8).
const PoseOffsets kPoses[HeroDoll::POSE_NUM] = {
    {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    {{1, -1}, {0, 0}, {0, -1}, {0, 0}, {0, 0}},
    {{0, -1}, {0, -1}, {0, -1}, {0, 0}, {-1, 0}},
    {{0, -1}, {0, -1}, {0, 0}, {1, 0}, {-1, 0}},
};

// A weapon whose picture is not drawn yet shows the wood sword, as in the
// field, so that the hand is never empty.
const engine::Sprite* WeaponSprite(int index) {
    const engine::Sprite* s = HeroSpriteMaster::GetWeaponSprite(index);
    // A null sprite and one flagged empty are treated alike. The other slots have no such
    // fallback.
    if (!s || s->empty) s = HeroSpriteMaster::GetWeaponSprite(WeaponId::WOODSWORD);
    return s;
}
} // namespace

void HeroDoll::BindScreen(const ScreenBinder& b) {
    b.BindReferences(*this);
}

// The order here is the index into mRestPos: RememberRest writes and SetPos reads through it, so
// both must see the same order.
std::array<engine::UiImage*, 12> HeroDoll::Images() const {
    return {IMG_WEAPON_FRAME, IMG_WEAPON_PIC,     IMG_SHIELD_FRAME,     IMG_SHIELD_PIC,
            IMG_HELMET_FRAME, IMG_HELMET_PIC,     IMG_ARMOR_FRAME,      IMG_ARMOR_PIC,
            IMG_BOOTS_LEFT_FRAME, IMG_BOOTS_LEFT_PIC, IMG_BOOTS_RIGHT_FRAME, IMG_BOOTS_RIGHT_PIC};
}

void HeroDoll::RememberRest() {
    // Recorded once only. Taking the places again while a pose is applied would make the offsets
    // pile up: a weapon resting at (1, 9) and posed at (2, 8) would next go to (3, 7).
    if (mRestKnown) return;
    // The layout's places are the resting pose.
    auto images = Images();
    for (size_t i = 0; i < images.size(); ++i) {
        const engine::Vec3& p = images[i]->GetObject()->GetLocalPosition();
        mRestPos[i] = {p.x, p.y};
    }
    mRestKnown = true;
}

// Gives each slot its outline and picture sprites, then restarts the animation. The resting places
// are recorded first because ApplyPose does nothing without them.
void HeroDoll::Dress(const Look& l) {
    RememberRest();
    IMG_WEAPON_FRAME->SetSprite(WeaponSprite(l.weaponFrame));
    IMG_WEAPON_PIC->SetSprite(WeaponSprite(l.weaponPic));
    IMG_SHIELD_FRAME->SetSprite(HeroSpriteMaster::GetShieldSprite(l.shieldFrame));
    IMG_SHIELD_PIC->SetSprite(HeroSpriteMaster::GetShieldSprite(l.shieldPic));
    IMG_HELMET_FRAME->SetSprite(HeroSpriteMaster::GetHelmetSprite(l.helmetFrame));
    IMG_HELMET_PIC->SetSprite(HeroSpriteMaster::GetHelmetSprite(l.helmetPic));
    IMG_ARMOR_FRAME->SetSprite(HeroSpriteMaster::GetArmorSprite(l.armorFrame));
    IMG_ARMOR_PIC->SetSprite(HeroSpriteMaster::GetArmorSprite(l.armorPic));
    // Both boots share one pair of sprites and differ only in place and pose offset.
    const engine::Sprite* bootsFrame = HeroSpriteMaster::GetBootsSprite(l.bootsFrame);
    const engine::Sprite* bootsPic = HeroSpriteMaster::GetBootsSprite(l.bootsPic);
    IMG_BOOTS_LEFT_FRAME->SetSprite(bootsFrame);
    IMG_BOOTS_LEFT_PIC->SetSprite(bootsPic);
    IMG_BOOTS_RIGHT_FRAME->SetSprite(bootsFrame);
    IMG_BOOTS_RIGHT_PIC->SetSprite(bootsPic);
    mPose = 0;
    // A count of zero makes the next Update apply pose 0 again and start a full interval from
    // there.
    mPoseCount = 0.0f;
    ApplyPose(0);
}

void HeroDoll::InitHeroDoll(const HeroStatusData* status) {
    RememberRest();
    if (status) {
        using P = EquipPartId;
        Dress({status->GetEquipmentFrameNo(P::WEAPON), status->GetEquipmentPicNo(P::WEAPON),
               status->GetEquipmentFrameNo(P::SHIELD), status->GetEquipmentPicNo(P::SHIELD),
               status->GetEquipmentFrameNo(P::HELMET), status->GetEquipmentPicNo(P::HELMET),
               status->GetEquipmentFrameNo(P::ARMOR), status->GetEquipmentPicNo(P::ARMOR),
               status->GetEquipmentFrameNo(P::BOOTS), status->GetEquipmentPicNo(P::BOOTS)});
        return;
    }
    // Without a status the sprites stay, but the stepping still restarts at the resting pose.
    mPose = 0;
    mPoseCount = 0.0f;
    ApplyPose(0);
}

void HeroDoll::InitHeroDoll(int weaponId, int shieldId, int helmetId, int armorId, int bootsId) {
    const EquipmentParamData& w = WeaponParamMaster::GetParam(weaponId);
    const EquipmentParamData& s = ShieldParamMaster::GetParam(shieldId);
    const EquipmentParamData& h = HelmetParamMaster::GetParam(helmetId);
    const EquipmentParamData& a = ArmorParamMaster::GetParam(armorId);
    const EquipmentParamData& b = BootsParamMaster::GetParam(bootsId);
    // The values fill Look by position, frame number before picture number for each slot, so this
    // order must follow the struct's fields.
    Dress({w.GetFrameNo(), w.GetPicNo(), s.GetFrameNo(), s.GetPicNo(), h.GetFrameNo(), h.GetPicNo(), a.GetFrameNo(),
           a.GetPicNo(), b.GetFrameNo(), b.GetPicNo()});
}

void HeroDoll::InitHeroDoll(const RankingRecordData& r, bool colosseum) {
    InitHeroDoll(r.GetEquipWeaponId(colosseum), r.GetEquipShieldId(colosseum), r.GetEquipHelmetId(colosseum),
                 r.GetEquipArmorId(colosseum), r.GetEquipBootsId(colosseum));
}

void HeroDoll::InitHeroDollByPacked(int equip1, int equip2) {
    RankingRecordData r;
    // A record never made (0) wears the bare pieces.
    if (equip1 > 0) r.mEquipInfo1 = equip1;
    if (equip2 > 0) r.mEquipInfo2 = equip2;
    InitHeroDoll(r, false);
}

// Finds the image's resting place by its position in Images(). An image that is not one of the
// doll's parts is left alone. The resting places must be recorded beforehand.
void HeroDoll::SetPos(engine::UiImage* image, float x, float y) {
    auto images = Images();
    for (size_t i = 0; i < images.size(); ++i)
        if (images[i] == image) image->GetObject()->SetLocalPosition(mRestPos[i].x + x, mRestPos[i].y + y);
}

void HeroDoll::ApplyPose(int pose) {
    // Until the resting places are known mRestPos holds zeros, and posing would gather every part
    // at the origin. The pose indexes the table unchecked, so it must lie in 0 to POSE_NUM - 1.
    if (!mRestKnown) return;
    const PoseOffsets& o = kPoses[pose];
    SetPos(IMG_WEAPON_FRAME, o.weapon.x, o.weapon.y);
    SetPos(IMG_WEAPON_PIC, o.weapon.x, o.weapon.y);
    SetPos(IMG_SHIELD_FRAME, o.shield.x, o.shield.y);
    SetPos(IMG_SHIELD_PIC, o.shield.x, o.shield.y);
    for (engine::UiImage* img : {IMG_HELMET_FRAME, IMG_HELMET_PIC, IMG_ARMOR_FRAME, IMG_ARMOR_PIC})
        SetPos(img, o.body.x, o.body.y);
    SetPos(IMG_BOOTS_LEFT_FRAME, o.bootL.x, o.bootL.y);
    SetPos(IMG_BOOTS_LEFT_PIC, o.bootL.x, o.bootL.y);
    SetPos(IMG_BOOTS_RIGHT_FRAME, o.bootR.x, o.bootR.y);
    SetPos(IMG_BOOTS_RIGHT_PIC, o.bootR.x, o.bootR.y);
}

void HeroDoll::Update(float deltaTime) {
    if (!mRestKnown) return;
    mPoseCount -= deltaTime;
    if (mPoseCount > 0.0f) return;
    // The count starts afresh and drops any overshoot, so one Update shows at most one pose. With
    // steps of 0.1 it runs 0.15, 0.05, -0.05, and the pose changes after 0.2.
    mPoseCount = POSE_INTERVAL;
    ApplyPose(mPose);
    // mPose already names the pose to show next, which is also what GetPose returns; after pose 3
    // it wraps to 0.
    mPose = (mPose + 1) % POSE_NUM;
}
