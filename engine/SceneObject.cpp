#include "engine/SceneObject.h"

#include "engine/Scene.h"

#include <algorithm>

namespace engine {

void Component::SetTicked(bool ticked) {
    if (mTicked == ticked) return;
    mTicked = ticked;
    if (mObject && mObject->GetScene()) mObject->GetScene()->NoteTicked(this, ticked);
}

SceneObject::SceneObject(std::string name) : mName(std::move(name)) {}

SceneObject::~SceneObject() {
    if (mScene)
        for (auto& c : mComponents) mScene->UnregisterComponent(c.get());
    mChildren.clear();
}

size_t SceneObject::GetSiblingIndex() const {
    if (!mParent) return 0;
    for (size_t i = 0; i < mParent->mChildren.size(); ++i)
        if (mParent->mChildren[i].get() == this) return i;
    return 0;
}

SceneObject* SceneObject::CreateChild(const std::string& name) {
    auto child = std::make_unique<SceneObject>(name);
    SceneObject* raw = child.get();
    raw->mParent = this; // a new object: no kept answer changes
    mChildren.push_back(std::move(child));
    if (mScene) raw->SetSceneRecursive(mScene);
    return raw;
}

SceneObject* SceneObject::FindChild(const std::string& nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    std::string head = nameOrPath.substr(0, slash);
    for (const auto& c : mChildren) {
        if (c->mName == head && !c->mDestroyed) {
            if (slash == std::string::npos) return c.get();
            return c->FindChild(nameOrPath.substr(slash + 1));
        }
    }
    return nullptr;
}

void SceneObject::SetAsLastSibling() {
    if (!mParent) return;
    auto& siblings = mParent->mChildren;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    siblings.push_back(std::move(self));
}

void SceneObject::SetParent(SceneObject* parent) {
    if (parent == mParent || !mParent || !parent) return;
    for (SceneObject* p = parent; p; p = p->mParent)
        if (p == this) return; // never under its own subtree
    auto& siblings = mParent->mChildren;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    mParent = parent;
    HierarchyChanged();
    parent->mChildren.push_back(std::move(self));
    if (parent->mScene != mScene) SetSceneRecursive(parent->mScene);
}

std::unique_ptr<SceneObject> SceneObject::CloneTree(CloneMap& map) const {
    auto copy = std::make_unique<SceneObject>(mName);
    map.Add(this, copy.get());
    copy->mPosition = mPosition;
    copy->mEuler = mEuler;
    copy->mScale = mScale;
    copy->mActive = mActive;
    for (const auto& c : mComponents) {
        auto cc = c->Clone();
        map.Add(c.get(), cc.get());
        cc->mObject = copy.get();
        copy->mComponents.push_back(std::move(cc));
    }
    for (const auto& ch : mChildren) {
        if (ch->mDestroyed) continue;
        auto cch = ch->CloneTree(map);
        cch->mParent = copy.get();
        copy->mChildren.push_back(std::move(cch));
    }
    return copy;
}

void SceneObject::CollectComponents(std::vector<Component*>& out) {
    for (auto& c : mComponents) out.push_back(c.get());
    for (auto& ch : mChildren) ch->CollectComponents(out);
}

SceneObject* SceneObject::Copy() {
    CloneMap map;
    auto copy = CloneTree(map);
    SceneObject* raw = copy.get();
    std::vector<Component*> comps;
    raw->CollectComponents(comps);
    for (Component* c : comps) c->RemapReferences(map);
    if (mParent) {
        raw->mParent = mParent; // the copy is new: no kept answer changes
        mParent->mChildren.push_back(std::move(copy));
    } else if (mScene) {
        mScene->AdoptRoot(std::move(copy));
    } else {
        return nullptr; // a detached object has nowhere to put its copy
    }
    // A copy wakes at once, like an object made while the scene runs.
    for (Component* c : comps) c->mAwake = false;
    if (mParent && mParent->mScene) raw->SetSceneRecursive(mParent->mScene);
    for (Component* c : comps) {
        if (!c->mAwake) {
            c->mAwake = true;
            c->Awake();
        }
    }
    return raw;
}

void SceneObject::Destroy() {
    if (mDestroyed) return;
    mDestroyed = true;
    mActive = false;
    HierarchyChanged();
    if (mScene) mScene->mHasDestroyed = true;
}

void SceneObject::RemoveDestroyedChildren() {
    auto& ch = mChildren;
    ch.erase(std::remove_if(ch.begin(), ch.end(), [](const auto& c) { return c->mDestroyed; }),
             ch.end());
    for (auto& c : ch) c->RemoveDestroyedChildren();
}

unsigned SceneObject::msHierarchyGeneration = 1;

void SceneObject::SetActive(bool active) {
    const bool next = active && !mDestroyed;
    if (next != mActive) HierarchyChanged();
    mActive = next;
}

bool SceneObject::IsActiveInHierarchy() const {
    // Asked for hundreds of objects a frame and changed a few times: the
    // answer is kept until any object's active flag or parent changes.
    if (mActiveGeneration == msHierarchyGeneration) return mActiveInHierarchy;
    const bool active = mActive && (!mParent || mParent->IsActiveInHierarchy());
    mActiveGeneration = msHierarchyGeneration;
    mActiveInHierarchy = active;
    return active;
}

Affine SceneObject::GetLocalMatrix() const {
    return Affine::Trs({mPosition.x, mPosition.y}, mEuler.z, {mScale.x, mScale.y});
}

Affine SceneObject::GetWorldMatrix() const {
    Affine m = GetLocalMatrix();
    for (const SceneObject* p = mParent; p; p = p->mParent) m = p->GetLocalMatrix() * m;
    return m;
}

Vec2 SceneObject::GetWorldPosition() const { return GetWorldMatrix().Apply({0, 0}); }

SceneObject* SceneObject::GetRoot() {
    SceneObject* o = this;
    while (o->mParent) o = o->mParent;
    return o;
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
    c->mObject = this;
    Component* raw = c.get();
    mComponents.push_back(std::move(c));
    if (mScene) mScene->RegisterComponent(raw);
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    if (mScene == scene) {
        // Already registered; children made by CloneTree are not yet.
    } else if (mScene) {
        for (auto& c : mComponents) mScene->UnregisterComponent(c.get());
    }
    bool changed = mScene != scene;
    mScene = scene;
    if (changed && scene)
        for (auto& c : mComponents) scene->RegisterComponent(c.get());
    for (auto& ch : mChildren) ch->SetSceneRecursive(scene);
}

} // namespace engine
