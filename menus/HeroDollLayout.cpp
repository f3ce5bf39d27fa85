// SPDX-License-Identifier: MIT
#include "menus/HeroDoll.h"

#include "engine/SceneObject.h"
#include "ui/ScreenBinder.h"
#include "ui/UiBuild.h"

using engine::SceneObject;

// The dressed hero figure: the slots in drawing order, each an outline
// under its picture, at its place on the body (facing right).
HeroDoll* BuildHeroDoll(SceneObject* parent, float scale) {
    SceneObject* dollObj = parent->CreateChild("HeroDoll");
    HeroDoll* doll = dollObj->AddComponent<HeroDoll>();
    SceneObject* figure = dollObj->CreateChild("Figure");
    // The figure's feet at the doll's origin less a little, so that a raised
    // weapon stays inside the header.
    figure->SetLocalPosition(0, -10);
    figure->SetLocalScale(scale, scale);
    struct Slot {
        const char* frame;
        const char* pic;
        float x, y, size;
    };
    const Slot slots[] = {
        {"BootsLFrame", "BootsLPic", -2.5f, 2.0f, 16.0f}, {"ArmorFrame", "ArmorPic", 0.0f, 6.5f, 16.0f},
        {"BootsRFrame", "BootsRPic", 1.5f, 2.0f, 16.0f},  {"HelmetFrame", "HelmetPic", 0.0f, 13.5f, 16.0f},
        {"ShieldFrame", "ShieldPic", 3.5f, 6.0f, 16.0f},  {"WeaponFrame", "WeaponPic", 1.0f, 9.0f, 31.0f},
    };
    for (const Slot& s : slots) {
        UiBuild::AddPicture(figure, s.frame, s.x, s.y, nullptr, s.size, s.size);
        UiBuild::AddPicture(figure, s.pic, s.x, s.y, nullptr, s.size, s.size);
    }
    doll->BindScreen(ScreenBinder(dollObj, "HeroDoll"));
    return doll;
}
