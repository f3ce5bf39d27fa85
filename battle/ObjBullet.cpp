#include "battle/ObjBullet.h"

#include "battle/BulletManager.h"
#include "battle/Colliders.h"
#include "ui/ColorMaster.h"
#include "battle/UnitHero.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/TriggerArea.h"
#include "equipment/HeroStatusData.h"
#include "save/RandomManager.h"
#include "ui/AudioManager.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kRad = 3.14159265f / 180.0f;
constexpr float kDeg = 57.29578f;

// A bullet picture (base number + pose) of the bullet sheet, or nothing when
// the sheet has no picture there.
const engine::Sprite* BulletSprite(int index) {
    const engine::SpriteSheet* s = engine::Resources::LoadSheet("Sprites/Unit/bullet21x21");
    if (!s || index <= 0 || index >= static_cast<int>(s->sprites.size())) return nullptr;
    const engine::Sprite& sp = s->sprites[static_cast<size_t>(index)];
    return sp.empty ? nullptr : &sp;
}

bool IsArrowKind(BulletId::ID id) {
    return id == BulletId::ARROW || id == BulletId::BLAST_ARROW || id == BulletId::SHURIKEN ||
           id == BulletId::PENETRATING_ARROW || id == BulletId::B_P_ARROW;
}

bool IsBlastKind(BulletId::ID id) {
    return id == BulletId::BLAST_L || id == BulletId::EXPLOSION || id == BulletId::BLAST_S ||
           id == BulletId::BRIGHT_BLAST || id == BulletId::ELEC_BLAST;
}

// What a kind becomes when it lands or hits; ZERO: it vanishes.
BulletId::ID NextKind(BulletId::ID id, bool hasElement) {
    switch (id) {
    case BulletId::FIRESHOT:
    case BulletId::FIREBALL: return BulletId::EXPLOSION;
    case BulletId::BLAST_ARROW:
    case BulletId::B_P_ARROW: return hasElement ? BulletId::BLAST_L : BulletId::EXPLOSION;
    case BulletId::WATERBALL_L:
    case BulletId::WATERBALL_M:
    case BulletId::WATERBOM:
    case BulletId::DARKBALL:
    case BulletId::BLASTBOM:
    case BulletId::ELECBALL: return BulletId::BLAST_L;
    case BulletId::ICESHOT:
    case BulletId::ICEBOM:
    case BulletId::NEEDLE_SHOT:
    case BulletId::STONE:
    case BulletId::BLASTSHOT:
    case BulletId::GUN:
    case BulletId::ELECBEAM:
    case BulletId::LASER:
    case BulletId::THUNDER: return BulletId::BLAST_S;
    default: return BulletId::ZERO;
    }
}
} // namespace

void ObjBullet::RemapReferences(const engine::CloneMap& map) {
    BaseObj::RemapReferences(map);
    BULLET_MANAGER = map.Map(BULLET_MANAGER);
    TARGET_HERO = map.Map(TARGET_HERO);
    BODY_GROUP = map.Map(BODY_GROUP);
    SPRITE_BODY = map.Map(SPRITE_BODY);
    ATTACK_COLLIDER = map.Map(ATTACK_COLLIDER);
}

void ObjBullet::InitCommon(BulletTypeId::ID type, int id) {
    mBulletType = type;
    mParam = &BulletParamMaster::GetParam(id);
    mBasePicNo = mParam->mBasePicNo;
    mPose = 0;
    mGravity = mParam->mGravityRatio * 2.5f;
    if (mGravity == 0.0f) mGravity = 0.0001f;
    mFriction = mParam->mFriction;
    mLimitStopFlg = mParam->mLimitStop;
    mMoveX = 0.0f;
    mJumpMoveY = 0.0f;
    mEraseCount = 0.0f;
    mPoseCount = 0.0f;
    mIntOpt = 0;
    mLifeTime = 0.0f;
    int w = mParam->mWidth, h = mParam->mHeight;
    float x = static_cast<float>(mParam->mOffsetX) * 0.01f - (w % 2 == 0 ? 0.005f : 0.0f);
    float y = static_cast<float>(mParam->mOffsetY) * 0.01f - static_cast<float>(15 - h) * 0.005f;
    if (ATTACK_COLLIDER) {
        ATTACK_COLLIDER->SetBox(x, y, static_cast<float>(w) * 0.01f, static_cast<float>(h) * 0.01f);
        ATTACK_COLLIDER->SetLayer(type == BulletTypeId::HERO_ATTACK ? FieldLayer::HERO_ATTACK
                                                                    : FieldLayer::MONSTER_ATTACK);
    }
    if (SPRITE_BODY) {
        SPRITE_BODY->SetColor(engine::Color::White());
        SPRITE_BODY->GetObject()->SetLocalScale(1, 1);
        if (const engine::Sprite* pic = BulletSprite(mBasePicNo)) {
            SPRITE_BODY->SetSprite(pic);
            SPRITE_BODY->SetSize(0, 0);
            SPRITE_BODY->GetObject()->SetLocalPosition(0, 0);
        } else {
            // Kinds without a picture show a box of their attack area.
            SPRITE_BODY->SetSprite(engine::Resources::WhiteSprite());
            SPRITE_BODY->SetSize(std::max(0.03f, static_cast<float>(w) * 0.01f),
                                 std::max(0.02f, static_cast<float>(h) * 0.01f));
            SPRITE_BODY->GetObject()->SetLocalPosition(x, y);
        }
    }
    if (BODY_GROUP) BODY_GROUP->SetLocalEuler(0, 0, 0);
}

void ObjBullet::InitBullet(BulletTypeId::ID type, int id, int damageValue, float motionRatio, ElementId::ID userElmId,
                           int userElmValue, float posX, float posY, float powerX, float powerY, bool leftFlg,
                           bool shootSound, float offsetR, float powerRatio) {
    if (id < 1 || id > 57) {
        InitMaterial(MaterialId::COIN, posX, posY, 0.0f);
        return;
    }
    InitCommon(type, id);
    mAttackData.InitAttackData();
    ElementId::ID kindElm = mParam->mElementId;
    if (kindElm != ElementId::NORMAL) {
        int value = damageValue + (userElmId == kindElm ? userElmValue : 0);
        mAttackData.InitAttackData(false, motionRatio, 0, kindElm, value, 0.0f, mParam->mHitSoundId);
    } else if (userElmId != ElementId::NORMAL && BulletParamMaster::IsEnableElementColor(id)) {
        mAttackData.InitAttackData(false, motionRatio, 0, userElmId, damageValue + userElmValue, 0.0f,
                                   mParam->mHitSoundId);
    } else {
        mAttackData.InitAttackData(false, motionRatio, damageValue, userElmId, userElmValue, 0.0f,
                                   mParam->mHitSoundId);
    }
    if (SPRITE_BODY && BulletParamMaster::IsEnableElementColor(id))
        SPRITE_BODY->SetColor(ColorMaster::GetColor(ElementId::GetColorId(mAttackData.mElementId)));
    else if (SPRITE_BODY && !BulletSprite(mBasePicNo))
        SPRITE_BODY->SetColor(ColorMaster::GetColor(ElementId::GetColorId(mAttackData.mElementId)));
    SetLeftFlg(leftFlg, true);
    float a = static_cast<float>(mParam->mOption1) * 0.1f;
    if (a > 0.0f) {
        float phi = std::atan2(powerY, powerX);
        float ax = a * std::cos(phi), ay = a * std::sin(phi);
        powerX = ax + (1.0f - std::fabs(ax)) * powerX;
        powerY = ay + (1.0f - std::fabs(ay)) * powerY;
    }
    mTmpPowerX = powerX;
    mTmpPowerY = powerY;
    mTmpPowerRatio = powerRatio;
    float vy = 0.0f;
    if (mParam->mMoveR > 0.0f) {
        float r = mParam->mMoveR;
        mMoveX = powerX * r;
        if (std::fabs(mMoveX) < 0.1f) mMoveX = leftFlg ? -0.1f : 0.1f;
        vy = powerY * r;
        float phi = std::atan2(powerY, powerX);
        posX += offsetR * std::cos(phi);
        posY += offsetR * std::sin(phi) + 0.04f;
    } else {
        mMoveX = powerX * mParam->mMoveX;
        vy = powerY * mParam->mMoveY;
    }
    SetPos(posX, posY);
    mMoveX *= powerRatio;
    DoJump(vy * powerRatio);
    if (IsBlastKind(mParam->mBulletId)) mPoseCount = static_cast<float>(mParam->mOption2) / 100.0f;
    if (mParam->mOption3 > 0 && (id == BulletId::WINDCUTTER || id == BulletId::ELECBALL || id == BulletId::DARKSHOT ||
                                 id == BulletId::SLASH_S || id == BulletId::SLASH_L || id == BulletId::SINGLE_SMOKE)) {
        float e = static_cast<float>(mParam->mOption3) / 100.0f;
        mEraseCount = e > 0.5f ? e - 0.5f : e;
    }
    TurnAlongFlight();
    if (shootSound) AudioManager::Instance().PlayOneShotSe(mParam->mShootSoundId);
}

void ObjBullet::InitMaterial(MaterialId::ID id, float posX, float posY, float blowPowerX) {
    InitCommon(BulletTypeId::MONSTER_ATTACK, BulletId::MATERIAL);
    mAttackData.InitAttackData();
    mAttackData.mDamageValue = 1;
    mAttackData.mMotionRatio = 1.0f;
    mAttackData.mThroughFlg = true;
    mMaterialId = id;
    mMoveX = blowPowerX + RandomManager::Instance().GetFloatRand(-0.3f, 0.3f);
    bool suction = TARGET_HERO && TARGET_HERO->GetStatus() &&
                   TARGET_HERO->GetStatus()->GetSkillLevel(SkillId::SUCTION) > 0;
    mIntOpt = suction ? 2 : 1;
    if (SPRITE_BODY) {
        SPRITE_BODY->SetSprite(engine::Resources::WhiteSprite());
        SPRITE_BODY->SetSize(0.05f, 0.05f);
        SPRITE_BODY->GetObject()->SetLocalPosition(0.005f, 0.02f);
        engine::Color c = id == MaterialId::COIN      ? engine::Color::FromBytes(255, 210, 60)
                          : id == MaterialId::LIFEGEM ? engine::Color::FromBytes(255, 90, 132)
                                                      : engine::Color::FromBytes(200, 160, 110);
        SPRITE_BODY->SetColor(c);
    }
    SetPos(posX, posY);
    SetLeftFlg(false, true);
    DoJump(0.8f + 0.8f * RandomManager::Instance().GetRand());
}

void ObjBullet::InitMaterialEffect() {
    if (mParam->mBulletId != BulletId::MATERIAL) return;
    mParam = &BulletParamMaster::GetParam(BulletId::MATERIAL_EFFECT);
    mAttackData.InitAttackData();
    mAttackData.mDamageValue = 1;
    mAttackData.mThroughFlg = true;
    mGravity = 0.0f;
    mMoveX = 0.0f;
    mJumpMoveY = 0.0f;
    mEraseCount = 0.5f;
}

void ObjBullet::SetVanish(float time) {
    if (mEraseCount <= 0.0f || mEraseCount > time) mEraseCount = time;
}

void ObjBullet::ChangeKind(BulletId::ID id) {
    AttackData keep = mAttackData;
    InitBullet(mBulletType, id, keep.mDamageValue > 0 ? keep.mDamageValue : keep.mElementValue, keep.mMotionRatio,
               keep.mElementId, keep.mDamageValue > 0 ? keep.mElementValue : 0, GetPosX(), GetPosY(), 0.0f, 0.0f,
               IsLeft(), true, 0.1f, 1.0f);
}

void ObjBullet::DoHitReaction() {
    BulletId::ID id = mParam->mBulletId;
    if (id == BulletId::MATERIAL) {
        InitMaterialEffect();
        return;
    }
    if (id == BulletId::ARROW || id == BulletId::BLAST_ARROW || id == BulletId::SHURIKEN) {
        mGravity = 0.0f;
        mMoveX = 0.0f;
        mJumpMoveY = 0.0f;
        mAttackData.mThroughFlg = true;
        SetVanish(ERASE_TIME);
        if (id == BulletId::BLAST_ARROW) ChangeKind(NextKind(id, mAttackData.mElementId != ElementId::NORMAL));
        return;
    }
    if (id == BulletId::WATERBALL_S || id == BulletId::LEAFCUTTER || id == BulletId::BEAM) {
        SetObjEnable(false);
        return;
    }
    BulletId::ID next = NextKind(id, mAttackData.mElementId != ElementId::NORMAL);
    if (next != BulletId::ZERO && id != BulletId::B_P_ARROW) ChangeKind(next);
}

void ObjBullet::SubLanding(float jumpMoveY) {
    BulletId::ID id = mParam->mBulletId;
    if (IsArrowKind(id)) {
        SetPosY(0.0f);
        mMoveX = 0.0f;
        mGravity = 0.0f;
        mAttackData.mThroughFlg = true;
        SetVanish(ERASE_TIME);
        if (id == BulletId::BLAST_ARROW || id == BulletId::B_P_ARROW)
            ChangeKind(NextKind(id, mAttackData.mElementId != ElementId::NORMAL));
        return;
    }
    if (id == BulletId::MATERIAL) {
        if (jumpMoveY < -0.45f) {
            DoJump(-0.9f * jumpMoveY);
            mMoveX *= 0.9f;
        } else if (mIntOpt == 2) {
            DoJump(0.6f);
            mMoveX *= 0.8f;
        } else {
            mMoveX = 0.0f;
            if (SPRITE_BODY) SPRITE_BODY->GetObject()->SetLocalScale(1, 1);
        }
        return;
    }
    if (IsBlastKind(id) || id == BulletId::MATERIAL_EFFECT) return;
    BulletId::ID next = NextKind(id, mAttackData.mElementId != ElementId::NORMAL);
    if (next != BulletId::ZERO) ChangeKind(next);
    else SetObjEnable(false);
}

void ObjBullet::TurnAlongFlight() {
    if (!BODY_GROUP) return;
    float deg = std::atan2(mJumpMoveY, mMoveX) * kDeg;
    if (IsLeft()) deg = 180.0f - deg;
    BODY_GROUP->SetLocalEuler(0, 0, deg);
}

void ObjBullet::ChangePose(int pose) {
    mPose = pose;
    if (!SPRITE_BODY) return;
    if (const engine::Sprite* pic = BulletSprite(mBasePicNo + pose)) {
        SPRITE_BODY->SetSprite(pic);
    } else {
        // Without a picture, a pose shows as a growing box.
        float s = 1.0f + 0.25f * static_cast<float>(pose);
        SPRITE_BODY->GetObject()->SetLocalScale(s, s);
    }
}

void ObjBullet::SetSpriteOpacity(float opacity) {
    if (!SPRITE_BODY) return;
    engine::Color c = SPRITE_BODY->GetColor();
    c.a = opacity;
    SPRITE_BODY->SetColor(c);
}

void ObjBullet::SubUpdate(float deltaTime) {
    mLifeTime += deltaTime;
    if (mEraseCount > 0.0f) {
        mEraseCount -= deltaTime;
        if (mEraseCount <= 0.0f) {
            SetObjEnable(false);
            return;
        }
        if (mEraseCount < 0.5f) SetSpriteOpacity(2.0f * mEraseCount);
    }
    AddPosX(mMoveX * deltaTime, mLimitStopFlg);
    if (!IsObjEnable()) return;
    if (!IsJumping()) {
        if (mFriction > 0.0f) {
            if (mMoveX > 0.0f) mMoveX = std::max(0.0f, mMoveX - mFriction * deltaTime);
            else if (mMoveX < 0.0f) mMoveX = std::min(0.0f, mMoveX + mFriction * deltaTime);
        } else {
            mMoveX = 0.0f;
        }
    }
    BulletId::ID id = mParam->mBulletId;
    if (id == BulletId::MATERIAL) {
        if (mIntOpt > 0) {
            if (mLifeTime > 10.0f) {
                mIntOpt = 0;
                SetVanish(1.0f);
            } else if (mLifeTime > 0.6f) {
                mAttackData.mThroughFlg = false;
            }
            if (mIntOpt == 2 && TARGET_HERO) {
                float d = TARGET_HERO->GetPosX() - GetPosX();
                AddPosX((d * 0.5f + (d > 0 ? 0.2f : -0.2f)) * deltaTime, true);
            }
        }
        if (SPRITE_BODY && mJumpMoveY != 0.0f) {
            float s = 0.2f * std::sin(20.0f * mLifeTime);
            SPRITE_BODY->GetObject()->SetLocalScale(1.0f + s, 1.0f - s);
        }
        float ratio = GetPosRatioX();
        if ((mMoveX < 0.0f && ratio <= 0.0f) || (mMoveX > 0.0f && ratio >= 1.0f)) mMoveX *= -0.7f;
        return;
    }
    if (id == BulletId::MATERIAL_EFFECT) {
        AddPosY(0.6f * deltaTime, false);
        if (SPRITE_BODY) SPRITE_BODY->GetObject()->SetLocalScale(std::sin(mEraseCount * 2.0f * 4.712389f), 1.0f);
        return;
    }
    if (IsBlastKind(id)) {
        mPoseCount -= deltaTime;
        if (mPoseCount <= 0.0f) {
            if (mPose >= 2) {
                SetObjEnable(false);
                return;
            }
            ChangePose(mPose + 1);
            mPoseCount = static_cast<float>(mParam->mOption2) / 100.0f;
        }
        return;
    }
    if (mAttackData.HasDamage() && IsJumping()) TurnAlongFlight();
}
