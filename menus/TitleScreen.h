#pragma once
#include "engine/Component.h"

namespace engine {
class SceneObject;
}

// The title over the town. This small form shows the logo group until the
// first touch; the full title screen comes with the menus.
class TitleScreen : public engine::Component {
    ENGINE_COMPONENT(TitleScreen)
public:
    engine::SceneObject* LOGO_GROUP = nullptr;

    void RemapReferences(const engine::CloneMap& map) override { LOGO_GROUP = map.Map(LOGO_GROUP); }
    void OpenTitleScreen();
    void CloseTitleScreen(bool instant);
    bool IsOpen() const { return mOpenFlg; }

private:
    bool mOpenFlg = false;
};
