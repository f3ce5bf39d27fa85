// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Ui.h"

namespace engine {
class SceneObject;
}

// The push button of the menus: while the pointer holds it, its label group
// (the child named "LabelGroup") sinks by one pixel and its frame shows the
// pressed picture; leaving the button while held lifts them again and coming
// back sinks them. A button without a label group only changes its frame.
class GeneralButton : public engine::UiButton {
    ENGINE_COMPONENT(GeneralButton)
public:
    static constexpr float LABEL_DOWN_Y = -1.0f;

    template <class V> void References(V& v) {
        UiButton::References(v);
        v.Optional(ENGINE_REF(mLabelGroup)); // looked up on the first press; a button may have no label group
    }
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;
    void OnPointerEnter(const engine::PointerEvent& e) override;
    void OnPointerExit(const engine::PointerEvent& e) override;

    bool IsOnFlg() const { return mOnFlg; }

private:
    void SetPressedLook(bool down);

    bool mOnFlg = false;
    bool mLabelGroupLooked = false;
    engine::SceneObject* mLabelGroup = nullptr;
};
