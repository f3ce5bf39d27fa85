// SPDX-License-Identifier: MIT
#pragma once
namespace engine {
class SceneObject;
}
class PlayerRecords;

// What a screen is handed when it is built: the language it speaks and the
// player's records it reads and asks to change. The app makes the one
// context of the run and gives it to the screens' builder
// (MenusScene::context); a copy of a screen keeps it, as it lives outside
// the scene. The rules that change the records and own their guards
// (EquipmentSetUtil, EquipmentCraftUtil) are called directly; a screen never
// writes a record or a file itself.
class ScreenContext {
public:
    explicit ScreenContext(PlayerRecords& records) : mRecords(records) {}
    // The language query: English or Japanese texts.
    bool Eng() const;
    PlayerRecords& Records() const { return mRecords; }

private:
    PlayerRecords& mRecords;
};

// The part of a screen that holds its context: every component of the
// screens that reads the records or the language derives from it, and
// HandScreenContext fills it in for all of them at once.
struct UsesScreenContext {
    const ScreenContext* CONTEXT = nullptr;

protected:
    ~UsesScreenContext() = default;
};

// Gives `context` to every component under `root` (root included) that
// uses one. A null context is refused with a line in the debug log and
// false, the components keeping what they had.
bool HandScreenContext(engine::SceneObject* root, const ScreenContext* context);
