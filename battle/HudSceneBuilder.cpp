// SPDX-License-Identifier: MIT
#include "battle/HudSceneBuilder.h"

#include "battle/ComboBoard.h"
#include "battle/HudMap.h"
#include "battle/HudNameBoard.h"
#include "battle/HudSpriteMaster.h"
#include "battle/LifeBar.h"
#include "battle/QuestClock.h"
#include "battle/UnitHero.h"
#include "battle/WorldManager.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "save/Global.h"
#include "ui/UiBuild.h"

using engine::Color;
using engine::SceneObject;

namespace {
constexpr float kCanvasW = engine::Canvas::REFERENCE_WIDTH;

// A bar in a pixel frame: a dark outline, a darker well and the shaded fill
// pictures on top (a fill cuts them from the left).
engine::UiImage* AddBarFill(SceneObject* parent, const char* name, float x, float w, Color c) {
    engine::UiImage* img = AddPicture(parent, name, x, 0, HudSpriteMaster::GetBarSprite(), w, 6, c);
    img->SetFillMethod(engine::UiImage::FillMethod::Horizontal);
    return img;
}

void AddBarFrame(SceneObject* parent, float x, float w) {
    AddBox(parent, "Outline", x, 0, w + 4, 10, Color::FromBytes(28, 22, 38));
    AddBox(parent, "Rim", x, 0, w + 2, 8, Color::FromBytes(92, 84, 120));
    AddBox(parent, "Well", x, 0, w, 6, Color::FromBytes(44, 36, 60));
}
} // namespace

// The quest display along the top of the screen, as the world sets it up:
// the name board (weapon kind and player name) and the quest clock on the
// first line, the life bar with its value and the field map on the second,
// and the combo board on the right, under the menu toggle (the pause button)
// that lies under the display.
void BuildHud(SceneObject* top, WorldManager* world, UnitHero* hero) {
    const Color outline = Color::FromBytes(28, 22, 38);
    // A shade behind the display, so that it reads on the brightest sky.
    SceneObject* band = AddBox(top, "Band", 0, 222, kCanvasW + 2, 36, Color::White());
    // Darker at the top edge of the screen, lighter towards the field.
    const Color bandTop = Color::FromBytes(12, 10, 26, 210), bandLow = Color::FromBytes(36, 30, 62, 150);
    band->GetComponent<engine::UiImage>()->SetVertexColors({bandLow, bandLow, bandTop, bandTop});
    AddBox(band, "Rim", 0, -18, kCanvasW + 2, 1, Color::FromBytes(92, 84, 120, 220));
    AddBox(band, "Edge", 0, -19, kCanvasW + 2, 1, Color::FromBytes(20, 16, 34, 200));

    // Name board, top left: the weapon kind's icon and the player's name.
    SceneObject* nameObj = top->CreateChild("HudNameBoard");
    nameObj->SetLocalPosition(-127, 230);
    auto* nameBoard = nameObj->AddComponent<HudNameBoard>();
    nameBoard->IMG_ICON = AddPicture(nameObj, "Icon", 0, 0, nullptr, 8, 8);
    engine::UiText* name = AddText(nameObj, "Name", 46, 0, 84, 12, "", 9, Color::White());
    name->SetAlign(engine::UiText::Align::Left);
    name->SetWrap(false);
    nameBoard->TXT_NAME = name;
    world->HUD_NAME_BOARD = nameBoard;

    // Life bar, under the name: a heart, the bar, the value at its right end.
    SceneObject* lifeObj = top->CreateChild("LifeBar");
    lifeObj->SetLocalPosition(-126, 213);
    auto* life = lifeObj->AddComponent<LifeBar>();
    AddPicture(lifeObj, "Heart", 0, 0, HudSpriteMaster::GetIconSprite(HudSpriteMaster::ICON_HEART), 10, 10);
    AddBarFrame(lifeObj, 60, 100);
    life->IMG_METER_BACK = AddBarFill(lifeObj, "Back", 60, 100, Color::FromBytes(232, 60, 74));
    life->IMG_METER_FRONT = AddBarFill(lifeObj, "Front", 60, 100, Color(0, 1, 0));
    life->BF_LIFE_VALUE = AddBitmapText(lifeObj, "Value", 116, 0, BitmapFont::TYPE::FONT_8X9,
                                        BitmapFont::ALIGN::LEFT, Color::White());
    hero->LIFE_BAR = life;

    // Field map, under the clock: a 49-pixel track with the hero's marker.
    SceneObject* mapObj = top->CreateChild("HudMap");
    mapObj->SetLocalPosition(78, 213);
    AddPicture(mapObj, "Flag", -10, 1, HudSpriteMaster::GetIconSprite(HudSpriteMaster::ICON_FLAG), 10, 10);
    auto* map = mapObj->AddComponent<HudMap>();
    AddBox(mapObj, "Outline", 25, 0, 56, 7, outline);
    AddBox(mapObj, "Track", 25, 0, 54, 5, Color::FromBytes(60, 52, 84));
    AddBox(mapObj, "Ground", 25, -2, 54, 1, Color::FromBytes(140, 200, 110));
    SceneObject* mnsChip = AddBox(mapObj, "MonsterChip", 0, 0, 3, 3, Color::FromBytes(255, 90, 90));
    mnsChip->SetActive(false);
    SceneObject* heroChip = AddBox(mapObj, "HeroChip", 0, 0, 3, 5, Color::FromBytes(120, 220, 255));
    map->HERO_CHIP = heroChip;
    map->LIST_MNS_CHIP.push_back(mnsChip);
    world->HUD_MAP = map;

    // Quest clock, top right: an hourglass and a meter that drops in twentieths.
    SceneObject* clockObj = top->CreateChild("QuestClock");
    clockObj->SetLocalPosition(68, 230);
    auto* clock = clockObj->AddComponent<QuestClock>();
    AddPicture(clockObj, "Hourglass", 0, 0, HudSpriteMaster::GetIconSprite(HudSpriteMaster::ICON_HOURGLASS), 10, 10);
    AddBarFrame(clockObj, 35, 50);
    clock->IMG_METER = AddBarFill(clockObj, "Meter", 35, 50, Color::FromBytes(255, 210, 80));
    world->QUEST_CLOCK = clock;

    // Combo board, under the pause button (which spans y 166 .. 194 at the
    // right): the count in the large font over the "COMBO" label (the label's
    // bright front is the gauge), the bonus under it. Its popping count
    // reaches up to about y 162.
    SceneObject* comboObj = top->CreateChild("ComboBoard");
    comboObj->SetLocalPosition(100, 146);
    auto* combo = comboObj->AddComponent<ComboBoard>();
    const bool eng = Global::Instance().IsEnglish();
    combo->IMG_COMBO_LABEL_BACK = AddPicture(
        comboObj, "LabelBack", 6, 0, HudSpriteMaster::GetComboLabelSprite(HudSpriteMaster::COMBO_LABEL_BACK, eng), 40, 12);
    combo->IMG_COMBO_LABEL_FRONT = AddPicture(comboObj, "LabelFront", 6, 0,
                                              HudSpriteMaster::GetComboLabelSprite(HudSpriteMaster::COMBO_LABEL_FRONT, eng),
                                              40, 12);
    combo->IMG_COMBO_LABEL_FRONT->SetFillMethod(engine::UiImage::FillMethod::Horizontal);
    SceneObject* numberGroup = comboObj->CreateChild("NumberGroup");
    numberGroup->SetLocalPosition(-21, 1);
    numberGroup->SetLocalScale(2, 2);
    combo->BF_NUMBER = AddBitmapText(numberGroup, "Number", 0, 0, BitmapFont::TYPE::FONT_10X12,
                                     BitmapFont::ALIGN::RIGHT, Color::FromBytes(255, 240, 160));
    combo->BF_BONUS = AddBitmapText(comboObj, "Bonus", 24, -11, BitmapFont::TYPE::FONT_8X9, BitmapFont::ALIGN::RIGHT,
                                    Color::FromBytes(255, 200, 120));
    world->COMBO_BOARD = combo;
}
