// SPDX-License-Identifier: MIT
#include "app/UiStateJson.h"

#include "engine/App.h"
#include "engine/HttpClient.h"
#include "engine/Ui.h"
#include "engine/Scene.h"
#include "engine/ScriptPlayer.h"
#include "app/MainSceneManager.h"
#include "menus/BasePopup.h"
#include "menus/MenuBoard.h"
#include "menus/PopupGeneralButton.h"
#include "menus/PopupGeneralButtonList.h"
#include "menus/PopupHeader.h"
#include "menus/PopupManager.h"
#include "menus/PopupRankingList.h"
#include "menus/RankingRecordButton.h"
#include "menus/TitleScreen.h"
#include "services/MyNCMBManager.h"
#include "ui/ScreenBinder.h"

#include <typeinfo>

namespace {
// Builds a JSON picture of the screens from the live scene. BuildUiStateJson looks up the
// MainSceneManager through FindMain, then passes its menu board and popup manager to MenuJson,
// PopupJson and RankingJson, which each read the current state into an object. FindMain gives null
// when there is no scene, no object of that name or no such component, and the caller then falls
// back to default values.
MainSceneManager* FindMain(engine::Scene* scene) {
    if (!scene) return nullptr;
    engine::SceneObject* o = scene->Find("MainSceneManager");
    return o ? o->GetComponent<MainSceneManager>() : nullptr;
}

engine::Json MenuJson(const MenuBoard& menu) {
    engine::Json j = engine::Json::Object();
    j["open"] = menu.IsOpenMenuBoard();
    j["pause"] = menu.IsPausing();
    j["beginner"] = menu.IsBeginner();
    j["page2"] = menu.IsTownPageEx();
    return j;
}

// The ranking popup's list: each shown record's name text, the player's
// rank text, the client's busy flags, whether the last access failed and
// the popup says so, and the requests still out.
engine::Json RankingJson(const PopupRankingList& list) {
    engine::Json j = engine::Json::Object();
    engine::Json rows = engine::Json::Array();
    for (const RankingRecordButton* b : list.ShownRecordButtons()) rows.Push(b->TXT_NAME->GetText());
    j["rows"] = std::move(rows);
    j["myRank"] = list.TXT_MY_RANK->GetText();
    // The next three flags come from the shared client, not from the list, so they cover work that
    // this popup did not start.
    j["uploading"] = MyNCMBManager::Instance().IsUploading();
    j["downloading"] = MyNCMBManager::Instance().IsDownloading();
    j["accessFailed"] = MyNCMBManager::Instance().IsAccessFailed();
    j["unreachableNote"] = list.NET_NOTE->IsActiveSelf();
    j["requestsOut"] = engine::HttpClient::InFlight();
    return j;
}

engine::Json PopupJson(const PopupManager& popups) {
    const BasePopup* popup = popups.GetCurrentPopup();
    // With no popup open the result is a default Json, not an object with empty fields.
    if (!popup) return engine::Json();
    engine::Json j = engine::Json::Object();
    // Dereferencing the pointer makes typeid give the popup's concrete class rather than
    // BasePopup.
    j["body"] = ScreenBinder::TypeName(typeid(*popup));
    // The "header" key is left out when no header is set, so a reader must allow for its absence.
    if (popups.POPUP_HEADER) j["header"] = static_cast<int>(popups.POPUP_HEADER->GetBoardType());
    if (const auto* list = dynamic_cast<const PopupGeneralButtonList*>(popup)) {
        j["list"] = static_cast<int>(list->GetCurrentType());
        engine::Json rows = engine::Json::Array();
        // Inactive buttons and those without a left text are skipped, so a row's index may differ
        // from its index in LIST_BTN: with the second of three buttons inactive, the third becomes
        // row 1.
        for (const PopupGeneralButton* b : list->LIST_BTN)
            if (b->GetObject()->IsActiveSelf() && b->TXT_LEFT) rows.Push(b->TXT_LEFT->GetText());
        j["rows"] = std::move(rows);
    }
    return j;
}
} // namespace

engine::Json BuildUiStateJson(engine::App& app) {
    engine::Json ui = engine::Json::Object();
    MainSceneManager* main = FindMain(app.GetScene());
    // Without a main scene manager the title counts as closed. With one, its title screen, menu
    // board and popup manager must all be set, as they are dereferenced unchecked.
    ui["title"] = main && main->TITLE_SCREEN->IsOpen();
    ui["menu"] = main ? MenuJson(*main->MENU_BOARD) : engine::Json();
    ui["popup"] = main ? PopupJson(*main->POPUP_MANAGER) : engine::Json();
    if (main)
        if (const auto* ranking = dynamic_cast<const PopupRankingList*>(main->POPUP_MANAGER->GetCurrentPopup()))
            ui["ranking"] = RankingJson(*ranking);
    engine::Json buttons = engine::Json::Array();
    // Both scenes are searched, with or without a main scene manager, so buttons are listed on
    // other scenes too.
    for (const std::string& name : engine::ScriptPlayer::ListShownButtons({app.GetScene(), app.GetPersistentScene()}))
        buttons.Push(name);
    ui["buttons"] = std::move(buttons);
    return ui;
}
