#include "app/StateJson.h"

#include "battle/BaseObj.h"
#include "engine/App.h"
#include "engine/SceneObject.h"

namespace {
void CollectFieldObjects(engine::SceneObject* o, engine::Json& list) {
    for (const auto& c : o->GetComponents()) {
        if (auto* obj = dynamic_cast<BaseObj*>(c.get())) {
            engine::Json j = engine::Json::Object();
            j["type"] = static_cast<int>(obj->GetObjTypeId());
            j["x"] = obj->GetPosX();
            j["y"] = obj->GetPosY();
            j["enabled"] = obj->IsObjEnable();
            list.Push(std::move(j));
        }
    }
    for (size_t i = 0; i < o->GetChildCount(); ++i) CollectFieldObjects(o->GetChild(i), list);
}
} // namespace

engine::Json BuildStateJson(engine::App& app) {
    engine::Json root = engine::Json::Object();
    root["frame"] = static_cast<int64_t>(app.GetFrame());
    engine::Scene* scene = app.GetScene();
    root["scene"] = scene ? scene->GetName() : std::string();
    engine::Json objects = engine::Json::Array();
    if (scene)
        for (size_t i = 0; i < scene->GetRootCount(); ++i) CollectFieldObjects(scene->GetRoot(i), objects);
    root["objects"] = std::move(objects);
    return root;
}
