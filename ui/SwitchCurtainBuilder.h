// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class SceneObject;
}
class SwitchCurtain;

// The opaque curtain over the whole canvas that covers switches of play;
// built hidden, as the last child so that it covers everything before it.
SwitchCurtain* BuildSwitchCurtain(engine::SceneObject* canvas);
