// SPDX-License-Identifier: MIT
#include "menus/CreditHeaderBoard.h"

#include "engine/Browser.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "ids/GameConst.h"
#include "menus/HeroDoll.h"
#include "save/PlayerRecords.h"
#include "ui/AudioManager.h"
#include "ui/ScreenBinder.h"

// Fills the credits header with the version line and opens web pages from its buttons. BindScreen
// has to run before InitCreditHeaderBoard, which writes through the text and doll pointers without
// checking them. Both page buttons end in Open, which plays the OK sound and then prefers OPEN_URL
// over the browser when one is set.
void CreditHeaderBoard::BindScreen(const ScreenBinder& b) {
    b.BindReferences(*this);
    b.Button("BtnPrivacyPolicy", this, &CreditHeaderBoard::BtnPrivacyPolicy);
    b.Button("BtnCheckUpdate", this, &CreditHeaderBoard::BtnCheckUpdate);
    b.Object("BtnTweet");
}

std::string CreditHeaderBoard::CreateVersionStr(bool eng) {
    const std::string v = GameConst::VERSION_NAME;
    const std::string d = GameConst::LAST_UPDATE_DATE;
    return eng ? v + " (Update " + d + ")" : v + "（最終更新日 " + d + "）";
}

void CreditHeaderBoard::InitCreditHeaderBoard() {
    TXT_VERSION->SetText(CreateVersionStr(CONTEXT->Eng()));
    // The figure is not shown here.
    engine::SceneObject* doll = HERO_DOLL->GetObject();
    // Zero on x alone leaves the doll without width while its y and z scale are kept; the object
    // itself stays active.
    const engine::Vec3& s = doll->GetLocalScale();
    doll->SetLocalScale(0.0f, s.y, s.z);
}

void CreditHeaderBoard::Open(const std::string& url) {
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
    if (OPEN_URL) OPEN_URL(url);
    else engine::Browser::OpenUrl(url);
}

void CreditHeaderBoard::BtnPrivacyPolicy() { Open(GameConst::PRIVACY_POLICY_URL); }
void CreditHeaderBoard::BtnCheckUpdate() { Open(GameConst::APP_URL); }
