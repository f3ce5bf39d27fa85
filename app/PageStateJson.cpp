// SPDX-License-Identifier: MIT
#include "app/PageStateJson.h"

#include "app/StateJson.h"
#include "engine/App.h"
#include "engine/Input.h"
#include "engine/PageHooks.h"
#include "engine/ScriptPlayer.h"

engine::Json BuildPageStateJson(engine::App& app) {
    engine::Json root = BuildStateJson(app);
    engine::Json rects = engine::Json::Object();
    for (const auto& [name, centre] :
         engine::ScriptPlayer::ShownButtonCentres({app.GetScene(), app.GetPersistentScene()})) {
        const engine::Vec2 p = app.CanvasToWindowPoint(centre);
        engine::Json xy = engine::Json::Array();
        xy.Push(static_cast<double>(p.x));
        xy.Push(static_cast<double>(p.y));
        rects[name] = std::move(xy);
    }
    root["ui"]["buttonRects"] = std::move(rects);
    // In the background (the page hidden): the world stands still.
    root["paused"] = app.IsPaused();
    // Presses of the back key so far (the browser's back gestures among them).
    root["backPresses"] = static_cast<int64_t>(engine::Input::KeyPressCount(engine::Key::Escape));
    return root;
}

void ProvidePageState(engine::App& app) {
    engine::PageHooks::SetStateJson([&app] { return BuildPageStateJson(app).Dump(0); });
}
