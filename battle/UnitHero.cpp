// SPDX-License-Identifier: MIT
#include "battle/UnitHero.h"

#include "battle/BulletManager.h"
#include "battle/ComboBoard.h"
#include "battle/DamageLabelManager.h"
#include "battle/LifeBar.h"
#include "battle/ObjBullet.h"
#include "battle/WorldManager.h"
#include "battle/WorldSaveLink.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/TriggerArea.h"
#include "equipment/GameCalcUtil.h"
#include "equipment/HeroStatusData.h"
#include "equipment/WeaponParamMaster.h"
#include "ids/GameConst.h"
#include "quests/QuestResultData.h"
#include "ui/AudioManager.h"
#include "ui/HeroSpriteMaster.h"

#include <algorithm>
#include <cmath>

namespace {
// Runs the hero as a state machine: aiming, attacking, being hit, dying and standing. DoSling
// poses the body during a drag, and DoAttack stores the shot's numbers before ChangeState starts
// the attack from them. SubUpdate moves the hero, runs down the timers and then advances the pose
// of the current state. SubCollideProcess works through the queued attackers and sends them to
// pickup, healing or AddDamage, which ends in the DAMAGE state. Life is kept in the shared
// mStatus, and the life bar is refreshed after changes to it here.
constexpr float kRad = 3.14159265f / 180.0f;

const char* SheetOf(EquipPartId::ID part) {
    switch (part) {
    case EquipPartId::WEAPON: return "Sprites/Unit/weapon31x31";
    case EquipPartId::ARMOR: return "Sprites/Unit/armor16x16";
    case EquipPartId::HELMET: return "Sprites/Unit/helmet16x16";
    case EquipPartId::SHIELD: return "Sprites/Unit/shield16x16";
    case EquipPartId::BOOTS: return "Sprites/Unit/boots16x16";
    default: return "";
    }
}

// A picture of a part's sheet; an index past the sheet shows its first
// sprite, except that a weapon without its own picture yet borrows the wood
// sword's so that every weapon can be seen in the hand.
const engine::Sprite* EquipSprite(EquipPartId::ID part, int index) {
    const engine::SpriteSheet* s = engine::Resources::LoadSheet(SheetOf(part));
    // Null when the sheet is missing or has no sprites; SetEquipmentPictures hands that on to
    // SetSprite.
    if (!s || s->sprites.empty()) return nullptr;
    int n = static_cast<int>(s->sprites.size());
    if (part == EquipPartId::WEAPON && (index >= n || (index >= 0 && s->sprites[static_cast<size_t>(index)].empty)))
        index = WeaponId::WOODSWORD;
    // Comes after the weapon case, so it also catches a negative weapon index and a sheet too
    // short to hold the wood sword.
    if (index < 0 || index >= n) index = 0;
    return &s->sprites[static_cast<size_t>(index)];
}

// The sling pose by quarter of (angle + 180): first and second value of
// weapon x, weapon y, push, left boot x, right boot x, armor x, armor y,
// helmet x, helmet y, shield x, shield y.
const float kSlingPose[4][11][2] = {
    {{0, -0.03f}, {0.01f, -0.01f}, {-0.05f, -0.04f}, {-0.01f, 0}, {0.02f, 0}, {-0.03f, 0}, {0, 0.01f}, {-0.02f, 0},
     {0, 0.01f}, {0.01f, 0.01f}, {0, 0.01f}},
    {{-0.03f, 0}, {-0.01f, 0.01f}, {-0.04f, -0.05f}, {0, -0.01f}, {0, 0.02f}, {0, -0.03f}, {0.01f, 0}, {0, -0.02f},
     {0.01f, 0}, {0.01f, 0.01f}, {0.01f, 0}},
    {{0, -0.04f}, {0.01f, 0.03f}, {-0.05f, -0.02f}, {-0.01f, 0}, {0.02f, 0.01f}, {-0.03f, 0}, {0, -0.01f},
     {-0.02f, -0.01f}, {0, -0.01f}, {0.01f, 0}, {0, -0.01f}},
    {{-0.04f, 0}, {0.03f, 0.01f}, {-0.02f, -0.05f}, {0, -0.01f}, {0.01f, 0.02f}, {0, -0.03f}, {-0.01f, 0},
     {-0.01f, -0.02f}, {-0.01f, 0}, {0, 0.01f}, {-0.01f, 0}},
};
} // namespace

// Both pointers are filled at construction, so reading the status or weapon numbers before
// InitHero finds defaults instead of null.
UnitHero::UnitHero() : mStatus(std::make_shared<HeroStatusData>()), mWeaponParam(&WeaponParamMaster::GetParam(0)) {}

float UnitHero::SubGetGravity() const { return mStatus ? mStatus->mMyGravity : GameConst::GRAVITY; }

void UnitHero::InitHero(std::shared_ptr<HeroStatusData> status) {
    // A null status keeps the present one. The object is shared, not copied, so damage and healing
    // show up in the caller's status too.
    if (status) mStatus = std::move(status);
    mAttackDirId = AttackDirId::SIDE;
    mAttackActionId = AttackActionId::ZERO;
    mShotHitNum = 0;
    mBodyHitNum = 0;
    mLastHitFrom = 0;
    mAttackActionOpt = 0;
    mAttackChargeRatio = 0.0f;
    mAttackActionDeg = 0.0f;
    mAttackPowerScalar = mAttackPowerX = mAttackPowerY = 0.0f;
    mAttackMoveX = 0.0f;
    mAttackCount = 0.0f;
    mMutekiCount = 0.0f;
    mJumpCnt = 0;
    mAttackData.InitAttackData(*mStatus);
    LIFE_BAR->SetLifeRatioAndValue(mStatus->CalcHpRatio(), mStatus->mNowHp, mStatus->mMaxHp, true);
    ResetCollideReserveAttacker();
    // Must be set before SetEquipmentPictures, which reads the weapon's type, picture number and
    // attack box from it.
    mWeaponParam = &WeaponParamMaster::GetParam(mStatus->GetWeaponId());
    SetEquipmentPictures();
    ChangeState(STAND);
}

void UnitHero::UseWeaponParam(const WeaponParamData* param) {
    // Null goes back to the equipped weapon. Only the pointer is kept, so the numbers passed in
    // must outlive their use here.
    mWeaponParam = param ? param : &WeaponParamMaster::GetParam(mStatus->GetWeaponId());
    SetEquipmentPictures();
}

void UnitHero::SetEquipmentPictures() {
    // Indexed by slot, in step with LIST_EQUIP_OBJECT and LIST_EQUIP_FRAME; boots appear twice,
    // once for each foot.
    static const EquipPartId::ID kParts[SLOT_NUM] = {EquipPartId::WEAPON, EquipPartId::BOOTS,  EquipPartId::BOOTS,
                                                     EquipPartId::ARMOR,  EquipPartId::HELMET, EquipPartId::SHIELD};
    // Only the first equipment set wears the collaboration's headgear.
    const int collabo = mStatus->mEquipSetIndex == 0 ? WorldSaveLink::GetCollaboId() : 0;
    for (int i = 0; i < SLOT_NUM; ++i) {
        EquipPartId::ID part = kParts[i];
        int pic = mStatus->GetEquipmentPicNo(part);
        int frame = mStatus->GetEquipmentFrameNo(part);
        if (part == EquipPartId::WEAPON && mWeaponParam->GetWeaponTypeId() == WeaponTypeId::BOW) {
            // The hand holds the arrow (hidden until aimed); the bow is drawn on its own.
            pic = frame = WeaponId::ARROW;
        }
        const engine::Sprite* picture = EquipSprite(part, pic);
        const engine::Sprite* outline = EquipSprite(part, frame);
        // Collaboration sprites come in pairs, outline first: id 3 uses sprites 6 and 7.
        if (part == EquipPartId::HELMET && collabo != 0) {
            // The collaboration's headgear takes the helmet's place.
            outline = HeroSpriteMaster::GetCollaboSprite(collabo * 2);
            picture = HeroSpriteMaster::GetCollaboSprite(collabo * 2 + 1);
        }
        if (LIST_EQUIP_OBJECT[i]) LIST_EQUIP_OBJECT[i]->SetSprite(picture);
        if (LIST_EQUIP_FRAME[i]) LIST_EQUIP_FRAME[i]->SetSprite(outline);
    }
    bool bow = mWeaponParam->GetWeaponTypeId() == WeaponTypeId::BOW;
    EQUIP_BOW->SetSprite(EquipSprite(EquipPartId::WEAPON, mWeaponParam->GetPicNo()));
    EQUIP_BOW->GetObject()->SetActive(bow);
    // With a bow the weapon slot holds the arrow, which stays hidden until DoSling shows it.
    SetWeaponVisible(!bow);
    // The attack box is packed in decimal digits, in hundredths: two for x plus 50, one for y, two
    // for width, two for height, and two low digits not read here. 523201500 gives x 0.02, width
    // 0.20 and height 0.15; y is 0.03 plus half the height, 0.105.
    int c = mWeaponParam->mColliderInfo;
    float h = static_cast<float>(c / 100 % 100);
    float w = static_cast<float>(c / 10000 % 100);
    float x = static_cast<float>(c / 10000000 % 100 - 50) * 0.01f;
    float y = static_cast<float>(c / 1000000 % 10) * 0.01f + h * 0.005f;
    ATTACK_COLLIDER->SetBox(x, y, w * 0.01f, h * 0.01f);
}

// Entering the current state again restarts it. The common part first undoes what a former state
// may have left behind: a blinked-out body, a turned body or helmet, the body's attack area and
// the motion ratio.
void UnitHero::ChangeState(STATE state) {
    mState = state;
    BODY_GROUP->SetActive(true);
    ROTATE_GROUP->SetLocalEuler(0, 0, 0);
    SetHelmetDeg(0.0f);
    // Reads mAttackActionId before the switch below clears it, so the caller must set the action
    // before asking for ATTACK.
    BODY_ATTACK_COLLIDER->SetEnabled(state == ATTACK && (mAttackActionId == AttackActionId::ROLLING_JUMP ||
                                                         mAttackActionId == AttackActionId::ROLLING_JUMP_MAGIC));
    mAttackData.mMotionRatio = 0.0f;
    mMoveSpeedRatio = 1.0f;
    switch (state) {
    case ATTACK:
        mStateCountMax = 0.0f;
        mAttackData.mMotionRatio = AttackActionId::GetMotionRatio(mAttackActionId) * mAttackChargeRatio;
        StartAttack();
        // The bonus needs full power, a downward aim and a hero already falling. It is judged
        // after StartAttack, so it sees the jump speed that call leaves.
        mAttackData.mJumpAttackBonusFlg = mAttackPowerScalar >= 1.0f && IsJumping() && mJumpMoveY < 0.0f &&
                                          (mAttackDirId == AttackDirId::BOTTOM_SIDE ||
                                           mAttackDirId == AttackDirId::BOTTOM);
        break;
    case SLING:
        mAttackActionId = AttackActionId::ZERO;
        mStateCountMax = 0.0f;
        // Chosen once on entry: DoSling does not enter SLING again while the drag goes on.
        mMoveSpeedRatio = IsJumping() ? mStatus->mSlingFloatRatio : 1.0f;
        break;
    case DEATH:
        mAttackActionId = AttackActionId::ZERO;
        mStateCountMax = 0.3f;
        break;
    case DAMAGE:
        mAttackActionId = AttackActionId::ZERO;
        mStateCountMax = 0.5f;
        // The whole hurt pose is set here, because UpdateByState only waits for the timer in this
        // state.
        SetHelmetPos(0.01f, 0.0f);
        SetArmorPos(0.0f, 0.0f);
        SetWeaponPos(-0.02f, 0.0f);
        SetWeaponDeg(20.0f, false);
        SetWeaponPushLength(0.0f);
        SetShieldPos(0.01f, 0.0f);
        SetBootsPos(0.01f, 0.01f, -0.02f, 0.0f);
        break;
    case STAND:
        mAttackActionId = AttackActionId::ZERO;
        mStateCountMax = 0.6f;
        SetWeaponDeg(0.0f, false);
        SetWeaponPushLength(0.0f);
        break;
    default:
        mAttackActionId = AttackActionId::ZERO;
        mStateCountMax = 0.0f;
        break;
    }
    // The timer starts full, so UpdateByState sees a ratio falling from 1 to 0; a state with a
    // maximum of 0 has ratio 0 throughout.
    mStateCountNow = mStateCountMax;
}

void UnitHero::SubUpdate(float deltaTime) {
    if (mAttackMoveX != 0.0f) AddPosX(mAttackMoveX * deltaTime, true);
    // Friction waits until the hero is on the ground and mAttackCount has run out; before that the
    // slide keeps its speed.
    if (!IsJumping() && mAttackCount <= 0.0f && mAttackMoveX != 0.0f) {
        float f = mStatus->mFrictionPower * deltaTime;
        bool stopped = false;
        if (mAttackMoveX > 0.0f) {
            mAttackMoveX -= f;
            stopped = mAttackMoveX <= 0.0f;
        } else {
            mAttackMoveX += f;
            stopped = mAttackMoveX >= 0.0f;
        }
        // Crossing zero counts as stopped. Without the snap to 0 the speed would flip sign and the
        // hero would jitter. The end of the slide also ends an attack.
        if (stopped) {
            mAttackMoveX = 0.0f;
            if (mState == ATTACK) ChangeState(STAND);
        }
    }
    if (mAttackCount > 0.0f) mAttackCount = std::max(0.0f, mAttackCount - deltaTime);
    if (mMutekiCount > 0.0f) {
        mMutekiCount = std::max(0.0f, mMutekiCount - deltaTime);
        // Blinks in steps of a twentieth of a second, hidden in one of three: 0.27 left gives 5
        // and shows the body, 0.22 gives 4 and hides it. At 0 the result is 0, so the body ends up
        // visible.
        BODY_GROUP->SetActive(static_cast<int>(mMutekiCount * 20.0f) % 3 != 1);
    }
    UpdateByState(deltaTime);
}

void UnitHero::UpdateByState(float deltaTime) {
    if (mStateCountNow > 0.0f) mStateCountNow = std::max(0.0f, mStateCountNow - deltaTime);
    float ratio = mStateCountMax > 0.0f ? mStateCountNow / mStateCountMax : 0.0f;
    switch (mState) {
    case STAND:
        // The idle loop lasts 0.6 seconds in four poses of 0.15 each. When the timer reaches 0 it
        // is refilled, and the last pose holds for that frame.
        if (ratio > 0.75f) {
            SetHelmetPos(0, 0); SetArmorPos(0, 0); SetWeaponPos(0, -0.01f); SetShieldPos(0, 0);
            SetBootsPos(-0.01f, 0, 0, 0);
        } else if (ratio > 0.5f) {
            SetHelmetPos(0, -0.01f); SetArmorPos(0, -0.01f); SetWeaponPos(0, -0.01f); SetShieldPos(0, -0.01f);
            SetBootsPos(0, 0, 0.01f, 0);
        } else if (ratio > 0.25f) {
            SetHelmetPos(0, -0.01f); SetArmorPos(0, -0.01f); SetWeaponPos(0, -0.02f); SetShieldPos(0, -0.01f);
            SetBootsPos(0, 0, 0, 0);
        } else if (ratio > 0.0f) {
            SetHelmetPos(0, 0); SetArmorPos(0, 0); SetWeaponPos(0, -0.02f); SetShieldPos(0, -0.01f);
            SetBootsPos(0, 0, 0, 0);
        } else {
            mStateCountNow = mStateCountMax;
        }
        break;
    case ATTACK: UpdateByAttack(deltaTime); break;
    case DAMAGE:
        // A killing blow also passes through the hurt pose first; the fall starts when its timer
        // ends.
        if (mStateCountNow <= 0.0f) ChangeState(mStatus->mNowHp <= 0 ? DEATH : STAND);
        break;
    case DEATH: {
        // b runs from 0 to 1. At 0 the values equal the hurt pose set in ChangeState, so the fall
        // goes on from it without a jump; at the end the weapon has turned from 20 to -45 degrees
        // and the pose stays.
        float b = 1.0f - ratio;
        SetHelmetDeg(-20.0f * b);
        SetHelmetPos(0.01f * ratio, -0.01f * b);
        SetArmorPos(0.0f, -0.01f * b);
        SetWeaponPos(-0.02f, -0.02f * b);
        SetWeaponDeg(20.0f - 65.0f * b, false);
        SetWeaponPushLength(0.0f);
        SetShieldPos(0.01f * ratio, -0.01f * b);
        SetBootsPos(0.01f, 0.01f * ratio, -0.02f * ratio, 0.0f);
        break;
    }
    default: break;
    }
}

void UnitHero::DoSling(float power, float deg) {
    // A hit or death overrides the drag, so a finger still down cannot pull the hero out of those
    // states.
    if (mState == DAMAGE || mStatus->mNowHp <= 0) return;
    if (mState != SLING) ChangeState(SLING);
    SetWeaponVisible(true);
    bool left = deg < -90.0f || deg > 90.0f;
    SetLeftFlg(left, false);
    // The 45 taken off is the weapon picture's own slant. Aims to the left are mirrored to the
    // right first: 150 degrees gives -15, the same as 30.
    SetWeaponDeg(left ? 180.0f - deg - 45.0f : deg - 45.0f, false);
    float sign = deg > 0.0f ? 1.0f : (deg < 0.0f ? -1.0f : 0.0f);
    // The head follows a fifth of the aim, measured from the side faced: 150 degrees tilts it by
    // 6, -150 by -6.
    SetHelmetDeg(left ? sign * (180.0f - std::fabs(deg)) * 0.2f : deg * 0.2f);
    float a = deg + 180.0f;
    // Picks the quarter and how far the aim is into it: 30 degrees becomes 210, quarter 2, a third
    // of the way.
    int q = a <= 90.0f ? 0 : (a <= 180.0f ? 1 : (a <= 270.0f ? 2 : 3));
    float ratio = std::clamp((a - 90.0f * static_cast<float>(q)) / 90.0f, 0.0f, 1.0f);
    float v[11];
    for (int i = 0; i < 11; ++i) v[i] = GameCalcUtil::CalcMiddleValue(kSlingPose[q][i][0], kSlingPose[q][i][1], ratio);
    SetWeaponPos(v[0], v[1]);
    SetWeaponPushLength(v[2] * power);
    // In the air only the weapon follows the pose table; the other parts take a fixed pose, partly
    // scaled by the power.
    if (IsJumping()) {
        SetHelmetPos(-0.01f * power, 0.0f);
        SetArmorPos(0.0f, 0.0f);
        SetShieldPos(0.0f, 0.0f);
        SetBootsPos(-0.01f * power, 0.01f * power, 0.0f, 0.0f);
    } else {
        SetBootsPos(v[3] * power, 0.0f, v[4] * power, 0.0f);
        SetArmorPos(v[5] * power, v[6] * power);
        SetHelmetPos(v[7] * power, v[8] * power);
        SetShieldPos(v[9] * power, v[10] * power);
    }
}

AttackDirId::ID UnitHero::CalcAttackDirId(float deg) {
    static const AttackDirId::ID kSectors[8] = {AttackDirId::BOTTOM_SIDE, AttackDirId::BOTTOM,
                                                AttackDirId::BOTTOM_SIDE, AttackDirId::SIDE,
                                                AttackDirId::TOP_SIDE,    AttackDirId::TOP,
                                                AttackDirId::TOP_SIDE,    AttackDirId::SIDE};
    // Shifts the angle so that each direction covers 45 degrees around its centre; the 360 keeps
    // the number positive, so the division rounds down. 0 degrees gives 517, then 11, then sector
    // 3, SIDE; 90 gives 607, then 13, then sector 5, TOP.
    int s = static_cast<int>(std::trunc(deg + 157.5f)) + 360;
    int sector = ((s / 45) % 8 + 8) % 8;
    return kSectors[sector];
}

float UnitHero::CalcAttackActionDeg(float deg) {
    float d = deg;
    // Folds a left aim onto the right side, so one set of angles serves both facings: 150 becomes
    // 30 and then -15, and -150 becomes -30 and then -75.
    if (deg < -90.0f) d = -180.0f - deg;
    else if (deg > 90.0f) d = 180.0f - deg;
    return d - 45.0f;
}

void UnitHero::DoAttack(float power, float deg, float chargeRatio) {
    if (mState == DAMAGE || mStatus->mNowHp <= 0) return;
    // Too short a pull cancels the shot and puts the hero back to standing.
    if (power < 0.2f) {
        ChangeState(STAND);
        return;
    }
    mAttackDirId = CalcAttackDirId(deg);
    bool air = IsJumping();
    mAttackActionId = mWeaponParam->GetActionId(mAttackDirId, air);
    mAttackActionOpt = mWeaponParam->GetActionOption(mAttackDirId, air);
    mAttackChargeRatio = chargeRatio;
    mAttackActionDeg = CalcAttackActionDeg(deg);
    mAttackPowerScalar = power;
    mAttackPowerX = std::cos(deg * kRad) * power;
    mAttackPowerY = std::sin(deg * kRad) * power;
    // Comes last: ChangeState reads the action, the charge ratio, the direction and the power set
    // above.
    ChangeState(ATTACK);
}

void UnitHero::DoHeroJump(float jumpPower) {
    // A downward push is passed straight on and does not use up a jump.
    if (jumpPower < 0.0f) {
        DoJump(jumpPower);
        return;
    }
    // Jumps beyond mJumpNum still work, at a fifth of the power. With mJumpNum 1 the second jump
    // before landing is already weak; SubLanding sets the count back.
    float j = mJumpCnt < mStatus->mJumpNum ? jumpPower : jumpPower * 0.2f;
    ++mJumpCnt;
    DoJump(j);
}

void UnitHero::SubLanding(float jumpMoveY) {
    mJumpCnt = 0;
    mAttackMoveX *= 0.6f;
    if (mState == ATTACK) LandingByAttack(jumpMoveY);
}

void UnitHero::SubCollideProcess() {
    // A dead hero takes no hits and picks nothing up; the queue is emptied so that nothing waits
    // for later.
    if (mStatus->mNowHp <= 0) {
        ResetCollideReserveAttacker();
        return;
    }
    // Ends on null, so it relies on the call handing out the next queued attacker each time.
    while (BaseObj* a = GetCollideReserveAttacker()) {
        switch (a->GetObjTypeId()) {
        case ObjTypeId::BULLET: {
            auto* b = dynamic_cast<ObjBullet*>(a);
            if (!b) break;
            // Items are handled before the IsMuteki test, so they can be collected while hits are
            // being ignored.
            if (b->GetBulletId() == BulletId::MATERIAL) {
                if (!b->GetAttackData().HasDamage()) break;
                MaterialId::ID m = b->GetMaterialId();
                if (m == MaterialId::LIFEGEM) {
                    AudioManager::Instance().PlayOneShotSe(SoundId::SE_GET_RECOVERY);
                    RecoveryLife(mStatus->mRecoveryPower);
                } else {
                    AudioManager::Instance().PlayOneShotSe(m == MaterialId::COIN ? SoundId::SE_GET_COIN
                                                                                  : SoundId::SE_GET_ITEM);
                    WorldSaveLink::AddMaterialHasNum(m, 1);
                    if (WORLD_MANAGER->GetQuestResult())
                        WORLD_MANAGER->GetQuestResult()->AddGetMaterial(m);
                }
                // Moved onto the hero first, so the item's reaction plays at his place.
                b->SetPos(GetPosX(), GetPosY());
                b->DoHitReaction();
                break;
            }
            if (IsMuteki() || !b->CheckBulletType(BulletTypeId::MONSTER_ATTACK) || !b->GetAttackData().HasDamage())
                break;
            // Turns to face where the shot came from: one flying right makes him look left. This
            // must precede AddDamage, which picks the knockback from the facing.
            SetLeftFlg(b->GetMoveX() > 0.0f, false);
            ++mShotHitNum;
            mLastHitFrom = 1;
            // The damage is taken before DoHitReaction, which may change the bullet.
            AddDamage(b->GetAttackData());
            b->DoHitReaction();
            break;
        }
        case ObjTypeId::MONSTER: {
            if (IsMuteki() || !a->GetAttackData().HasDamage()) break;
            SetLeftFlg(a->GetPosX() < GetPosX(), false);
            ++mBodyHitNum;
            mLastHitFrom = 2;
            AddDamage(a->GetAttackData());
            if (mStatus->mDamageReflectRatio > 0.0f && WORLD_MANAGER) {
                // Reflects a share of the monster's own damage value, not of the damage the hero
                // took, rounded to nearest: 0.25 of 10 gives 3. The push points the way the hero
                // faces, towards the monster.
                int reflect = static_cast<int>(mStatus->mDamageReflectRatio *
                                                   static_cast<float>(a->GetAttackData().mDamageValue) +
                                               0.5f);
                WORLD_MANAGER->ReflectDamage(a, reflect, IsLeft() ? -0.3f : 0.3f);
            }
            break;
        }
        default: break;
        }
    }
}

void UnitHero::AddDamage(const AttackData& atk) {
    int dmg = atk.CalcNormalDamageValue() + atk.CalcElementDamageValue();
    AddDamage(dmg, atk.IsCritical(), atk.mHitSoundId);
}

void UnitHero::AddDamage(int dmgValue, bool critical, SoundId::ID sound) {
    if (critical) {
        WORLD_MANAGER->DoCriticalFlash(engine::Color(1, 0, 0));
        // Scaled before the comparison with the remaining life, so a critical hit can turn a
        // survivable blow into a killing one.
        dmgValue = static_cast<int>(static_cast<float>(dmgValue) * GameConst::CRITICAL_DAMAGE_RATIO + 0.5f);
    }
    AudioManager::Instance().PlayOneShotSe(sound);
    QuestResultData* result = WORLD_MANAGER->GetQuestResult();
    // Damage equal to the remaining life already kills. The result then counts only the life
    // really lost: a hit of 50 at 30 life adds 30.
    if (dmgValue < mStatus->mNowHp) {
        if (result) result->mTotalDamage += dmgValue;
        mStatus->mNowHp -= dmgValue;
        WORLD_MANAGER->DoShake(0.2f);
        WORLD_MANAGER->DoHitStop(0.1f);
    } else {
        if (result) result->mTotalDamage += mStatus->mNowHp;
        mStatus->mNowHp = 0;
    }
    LIFE_BAR->SetLifeRatioAndValue(mStatus->CalcHpRatio(), mStatus->mNowHp, mStatus->mMaxHp, false);
    mMutekiCount = MUTEKI_TIME;
    // Pushed away from the side faced, to the right when looking left.
    mAttackMoveX = IsLeft() ? 0.4f : -0.4f;
    // Uses DoJump and not DoHeroJump, so being thrown up does not cost one of the hero's jumps.
    DoJump(0.75f);
    ChangeState(DAMAGE);
    DMG_LBL_MANAGER->PopHeroDamageLabel(this, dmgValue);
    WORLD_MANAGER->COMBO_BOARD->DoCountReset();
}

void UnitHero::RecoveryLife(int rcvValue) {
    mStatus->mNowHp = std::min(mStatus->mNowHp + rcvValue, mStatus->mMaxHp);
    // The label shows the full amount even when the cap at mMaxHp lets less through.
    DMG_LBL_MANAGER->PopHeroRecoveryLabel(this, rcvValue);
    LIFE_BAR->SetLifeRatioAndValue(mStatus->CalcHpRatio(), mStatus->mNowHp, mStatus->mMaxHp, true);
}

void UnitHero::SetSlotPos(int slot, float x, float y) {
    if (engine::SceneObject* o = LIST_EQUIP_SLOT[static_cast<size_t>(slot)]) o->SetLocalPosition(x, y);
}

void UnitHero::SetWeaponVisible(bool visible) {
    if (engine::SceneObject* o = LIST_EQUIP_SLOT[SLOT_WEAPON]) o->SetActive(visible);
}

void UnitHero::SetWeaponDeg(float deg, bool reverse) {
    const auto& p = WEAPON_GROUP->GetLocalPosition();
    WEAPON_GROUP->SetLocalScale(reverse ? -1.0f : 1.0f, 1.0f);
    // Mirroring turns a picture slanted at 45 degrees to 135; the quarter turn back keeps it
    // pointing the same way.
    WEAPON_GROUP->SetLocalEuler(0, 0, reverse ? deg - 90.0f : deg);
    WEAPON_GROUP->SetLocalPosition(p);
}

void UnitHero::SetWeaponPushLength(float length) {
    // Equal x and y move the weapon along its own diagonal. The bow does not follow the length: it
    // shifts by a fixed step for any negative push.
    SetSlotPos(SLOT_WEAPON, length, length);
    if (length < 0.0f) EQUIP_BOW->GetObject()->SetLocalPosition(-0.02f, -0.02f);
    else EQUIP_BOW->GetObject()->SetLocalPosition(0.0f, 0.0f);
}

void UnitHero::SetWeaponPos(float x, float y) {
    // Moves the group, while SetWeaponPushLength moves the slot, so the two offsets do not
    // overwrite each other.
    WEAPON_GROUP->SetLocalPosition(x, y);
}

void UnitHero::SetBootsPos(float leftX, float leftY, float rightX, float rightY) {
    SetSlotPos(SLOT_BOOTS_L, leftX, leftY);
    SetSlotPos(SLOT_BOOTS_R, rightX, rightY);
}

void UnitHero::SetBootsPosY(float leftY, float rightY) {
    for (int s : {SLOT_BOOTS_L, SLOT_BOOTS_R}) {
        engine::SceneObject* o = LIST_EQUIP_SLOT[static_cast<size_t>(s)];
        if (!o) continue;
        // Keeps each boot's x, so a height change leaves the stride as it was.
        o->SetLocalPosition(o->GetLocalPosition().x, s == SLOT_BOOTS_L ? leftY : rightY);
    }
}

void UnitHero::SetArmorPos(float x, float y) { SetSlotPos(SLOT_ARMOR, x, y); }
void UnitHero::SetHelmetPos(float x, float y) { SetSlotPos(SLOT_HELMET, x, y); }
void UnitHero::SetShieldPos(float x, float y) { SetSlotPos(SLOT_SHIELD, x, y); }

void UnitHero::SetHelmetDeg(float deg) {
    if (engine::SceneObject* o = LIST_EQUIP_SLOT[SLOT_HELMET]) o->SetLocalEuler(0, 0, deg);
}
