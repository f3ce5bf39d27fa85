// SPDX-License-Identifier: MIT
#include "menus/DebugBoard.h"

#include "engine/App.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "ids/GameConst.h"
#include "menus/ScreenshotBanner.h"
#include "quests/StageParamMaster.h"
#include "save/Global.h"
#include "ids/RandomManager.h"
#include "services/AdMobManager.h"
#include "ui/AudioManager.h"
#include "ui/ScreenBinder.h"

#include <algorithm>

namespace {
void Ok() { AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK); }

// A random 1 to 3 stars on the stages from..to (numbers from 1) of a rank;
// the star record keeps each rank under its own number.
void RandomStars(int rank, int fromStage, int toStage) {
    StarSaveData& stars = Global::Instance().GetStarSD();
    const int rankIdx = rank;
    toStage = std::min(toStage, StageParamMaster::CountStageNum(rank));
    for (int i = fromStage - 1; i <= toStage - 1; ++i) {
        const int n = 1 + static_cast<int>(RandomManager::Instance().GetRand() * 3.0f);
        stars.UpdateStarNum(rankIdx, i, n > 3 ? 3 : n);
    }
    stars.UpdateStarSum(rankIdx);
}

int Piece(int id) { return 1000000000 + id * 1000000 + 5 * 1000; }

void PutPiece(EquipPartId::ID part, int slot, int id) {
    if (EquipmentSaveData* sd = Global::Instance().GetEquipmentSD(part)) {
        sd->CheckDataValueArray();
        sd->SetDataValue(slot, Piece(id));
    }
}
} // namespace

void DebugBoard::BindScreen(const ScreenBinder& b) {
    b.BindReferences(*this);
    b.Button("Board/BtnDebugFlg", this, &DebugBoard::BtnDebugFlg);
    b.Button("Board/BtnSwitchLang", this, &DebugBoard::BtnSwitchLang);
    b.Button("Board/BtnPreparePicture", this, &DebugBoard::BtnPreparePicture);
    b.Button("Board/BtnPrepareMovie", this, &DebugBoard::BtnPrepareMovie);
    b.Button("Board/BtnTest", this, &DebugBoard::BtnTest);
    b.Button("Board/BtnHideBanner", this, &DebugBoard::BtnHideBanner);
    b.Button("Board/BtnDeleteSaveData", this, &DebugBoard::BtnDeleteSaveData);
    b.Button("Board/BtnScreenshotBanner", this, &DebugBoard::BtnScreenshotBanner);
    b.Button("Board/BtnCloseDebugBoard", this, &DebugBoard::BtnCloseDebugBoard);
}

bool DebugBoard::IsOpenDebugBoard() const { return GetObject()->IsActiveSelf(); }

void DebugBoard::PaintDebugFlg() {
    BTN_DEBUG_FLG->SetColor(Global::Instance().IsDebug() ? GameConst::BTN_COLOR_SELECT_ON
                                                         : GameConst::BTN_COLOR_SELECT_OFF);
}

void DebugBoard::OpenDebugBoard() {
    PaintDebugFlg();
    GetObject()->SetActive(true);
}

void DebugBoard::CloseDebugBoard() { GetObject()->SetActive(false); }

void DebugBoard::BtnDebugFlg() {
    Ok();
    Global& g = Global::Instance();
    g.SetDebugFlg(!g.IsDebug());
    PaintDebugFlg();
}

void DebugBoard::BtnSwitchLang() {
    Ok();
    Global& g = Global::Instance();
    const bool eng = !g.IsEnglish();
    g.SetEnglishFlg(eng);
    // Kept, so the next start shows the same language.
    g.GetSystemSD().mLanguage = eng ? 1 : 2;
    g.SaveSystemSD();
    if (RESTART) RESTART();
    else if (engine::App* app = engine::App::Current()) app->LoadScene("PreTitleScene");
}

void DebugBoard::BtnPreparePicture() {
    Ok();
    RandomStars(1, 3, 9);
    PutPiece(EquipPartId::WEAPON, 2, 16);
    PutPiece(EquipPartId::SHIELD, 1, 2);
    PutPiece(EquipPartId::HELMET, 1, 2);
    PutPiece(EquipPartId::ARMOR, 2, 3);
    PutPiece(EquipPartId::BOOTS, 2, 3);
    Global::Instance().GetPlayerSD().SetEquipSetIndexes(0, 2, 1, 1, 2, 2, 0);
}

void DebugBoard::BtnPrepareMovie() {
    Ok();
    // Stage 2 of rank 2, which opens the colosseum.
    Global::Instance().GetStarSD().UpdateStarNum(2, 1, 2);
    Global::Instance().GetStarSD().UpdateStarSum(2);
    PutPiece(EquipPartId::WEAPON, 2, 107);
    PutPiece(EquipPartId::HELMET, 1, 37);
    PutPiece(EquipPartId::ARMOR, 2, 37);
    PutPiece(EquipPartId::BOOTS, 2, 26);
    Global::Instance().GetPlayerSD().SetEquipSetIndexes(0, 2, 0, 1, 2, 2, 0);
}

void DebugBoard::BtnTest() {
    RandomStars(1, 1, 20);
    RandomStars(2, 1, 26);
}

void DebugBoard::BtnHideBanner() {
    Ok();
    AdMobManager::Instance().HideBanner();
}

void DebugBoard::BtnDeleteSaveData() { Ok(); }

void DebugBoard::BtnScreenshotBanner() {
    Ok();
    if (SCREENSHOT_BANNER->IsOpen()) SCREENSHOT_BANNER->CloseScreenshotBanner();
    else SCREENSHOT_BANNER->OpenScreenshotBanner("");
}

void DebugBoard::BtnCloseDebugBoard() {
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_CANCEL);
    CloseDebugBoard();
}
