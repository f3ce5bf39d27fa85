// SPDX-License-Identifier: MIT
#include "menus/NewEquipScreen.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "equipment/EquipmentStatusData.h"
#include "equipment/GameCalcUtil.h"
#include "equipment/SkillParamMaster.h"
#include "save/PlayerRecords.h"
#include "ui/AudioManager.h"
#include "ui/HeroSpriteMaster.h"
#include "ui/KirakiraImage.h"
#include "ui/MyStringUtil.h"
#include "ui/ScreenBinder.h"

#include <algorithm>

namespace {
// The light is a warm glow at half strength when fully open.
engine::Color LightColor(float opacity) { return engine::Color(1.0f, 0.9f, 0.55f, 0.5f * opacity); }
} // namespace

void NewEquipScreen::BindScreen(const ScreenBinder& b) {
    b.BindReferences(*this);
    // Fetched by hand because its entry in References has no path for BindReferences to follow.
    KIRAKIRA_NEW = b.Get<KirakiraText>("Board/TxtNew");
    b.Button("Board/BtnClose", this, &NewEquipScreen::BtnClose);
}

// The object's active flag is the only record of being open; Update and the back key both go by
// it.
bool NewEquipScreen::IsOpen() const { return GetObject()->IsActiveSelf(); }

// Fills in every part and rewinds the opening before showing the object, so nothing of the
// previous piece is seen. Needs BindScreen and the context first.
void NewEquipScreen::OpenNewEquipScreen(const EquipmentStatusData& piece, int newOptValue, bool newFlg) {
    const bool eng = CONTEXT->Eng();
    TXT_NAME->SetText(piece.GetParam().GetName(eng));
    std::string info = MyStringUtil::CreateEquipmentStatusStr(piece, eng) + "\r\n\r\n" +
                       (eng ? "[Skill pt]" : "[スキルPt]") + "\r\n" +
                       MyStringUtil::CreateEquipmentSkillPointsStr(piece, eng, "\r\n");
    // Zero or less means no option was added. Otherwise the line appears only if the value yields
    // both a skill and points.
    if (newOptValue > 0) {
        const SkillId::ID skill = GameCalcUtil::CalcOptionSkillId(newOptValue);
        const int points = GameCalcUtil::CalcOptionSkillPoint(newOptValue);
        if (skill != SkillId::ZERO && points > 0)
            info += "\r\n＋\r\n" + SkillParamMaster::GetParam(skill).GetName(eng) + "(" + std::to_string(points) + "pt)";
    }
    TXT_INFO->SetText(info);
    KIRAKIRA_NEW->GetObject()->SetActive(newFlg);
    KIRAKIRA_NEW->SetEnableFlg(newFlg);

    const EquipPartId::ID part = piece.GetPartId();
    const float size = static_cast<float>(HeroSpriteMaster::GetEquipmentPicSize(part)) * PICTURE_SCALE;
    IMG_EQUIP_FRAME->SetSprite(HeroSpriteMaster::GetEquipmentSprite(part, piece.GetParam().GetFrameNo()));
    IMG_EQUIP_PIC->SetSprite(HeroSpriteMaster::GetEquipmentSprite(part, piece.GetParam().GetPicNo()));
    IMG_EQUIP_FRAME->SetSize(size, size);
    IMG_EQUIP_PIC->SetSize(size, size);
    float x = 0.0f, y = 0.0f;
    // Offsets are in the picture's own pixels and grow with it: armour's 5 becomes 15 on screen.
    // Frame and picture get the same shift so they stay aligned.
    switch (part) {
    case EquipPartId::ARMOR: y = 5.0f; break;
    case EquipPartId::WEAPON: x = -2.0f; y = -2.0f; break;
    case EquipPartId::SHIELD: y = 2.0f; break;
    case EquipPartId::BOOTS: y = 5.0f; break;
    case EquipPartId::RING: y = 2.0f; break;
    default: break;
    }
    IMG_EQUIP_FRAME->GetObject()->SetLocalPosition(x * PICTURE_SCALE, y * PICTURE_SCALE);
    IMG_EQUIP_PIC->GetObject()->SetLocalPosition(x * PICTURE_SCALE, y * PICTURE_SCALE);
    // Update counts this down to 0. The turning angle is not reset, so the light goes on from
    // where it last stopped.
    mOpenCount = OPEN_TIME;
    EQUIP_IMG_GROUP->SetLocalScale(0.0f, 0.0f);
    IMG_KURUKURU->SetColor(LightColor(0.0f));
    GetObject()->SetActive(true);
}

void NewEquipScreen::Update(float deltaTime) {
    if (!IsOpen()) return;
    mKurukuruCount -= deltaTime;
    // Adding the interval rather than setting it keeps the remainder, so the turn does not jerk:
    // 0.01 less a step of 0.03 becomes 2.98.
    if (mKurukuruCount < 0.0f) mKurukuruCount += KURUKURU_INTERVAL;
    IMG_KURUKURU->GetObject()->SetLocalEuler(0.0f, 0.0f, mKurukuruCount / KURUKURU_INTERVAL * 360.0f);
    if (mOpenCount > 0.0f) {
        // Held at 0 so that the last step lands exactly on full light and full size.
        mOpenCount = std::max(0.0f, mOpenCount - deltaTime);
        const float o = 1.0f - mOpenCount / OPEN_TIME;
        IMG_KURUKURU->SetColor(LightColor(o));
        // The piece is full-sized after a fifth of the time, while the light goes on brightening.
        // After 0.2 of the 2 seconds o is 0.1 and the scale 0.5; from 0.4 seconds it stays 1.
        const float scale = o < 0.2f ? 5.0f * o : 1.0f;
        EQUIP_IMG_GROUP->SetLocalScale(scale, scale);
    }
}

void NewEquipScreen::CloseNewScreen() { GetObject()->SetActive(false); }

// The back key comes through here as well, so it sounds like the button; CloseNewScreen alone is
// silent.
void NewEquipScreen::BtnClose() {
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
    CloseNewScreen();
}
