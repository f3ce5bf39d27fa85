#include "engine/SceneObject.h"
#include "menus/MenusScene.h"
#include "menus/ProgressLogInfo.h"

void BuildResultScreens(MenusScene& s) {
    s.progress = s.top->CreateChild("ProgressLogInfo")->AddComponent<ProgressLogInfo>();
}
