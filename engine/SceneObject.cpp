// SPDX-License-Identifier: MIT
#include "engine/SceneObject.h"

#include "engine/Scene.h"

#include <algorithm>

namespace engine {

// Keeps a tree of objects consistent while it is built, moved, copied, hidden and taken apart, and
// keeps its owner scene told which components exist. Activity is pushed down: a change of flag or
// parent runs RefreshActive over the subtree. Transforms are pulled instead: setters only mark
// them stale, and a query first updates the parents up to the root, then compares stamps.
// Destroying only hides and marks an object; RemoveDestroyedChildren later frees it, following the
// marks left on its parents. Parent, scene and activity must be set before component callbacks
// run, as these may read them.
void Component::SetTicked(bool ticked) {
    if (mTicked == ticked) return;
    mTicked = ticked;
    if (mObject && mObject->GetScene()) mObject->GetScene()->NoteTicked(this, ticked);
}

SceneObject::SceneObject(std::string name) : mName(std::move(name)) {}

SceneObject::~SceneObject() {
    // Unregisters while the components still exist, so the scene keeps no pointer to a freed one.
    if (mScene)
        for (auto& c : mComponents) mScene->UnregisterComponent(c.get());
    // Explicit because members die in reverse order of declaration: without it this object's
    // components would go before its children.
    mChildren.clear();
}

size_t SceneObject::GetSiblingIndex() const {
    // A root gives 0, the same answer as a first child.
    if (!mParent) return 0;
    for (size_t i = 0; i < mParent->mChildren.size(); ++i)
        if (mParent->mChildren[i].get() == this) return i;
    return 0;
}

SceneObject* SceneObject::CreateChild(const std::string& name) {
    auto child = std::make_unique<SceneObject>(name);
    SceneObject* raw = child.get();
    raw->mParent = this;
    raw->mActiveInHierarchy = mActiveInHierarchy; // shown itself, as new objects are
    mChildren.push_back(std::move(child));
    // Only sets the scene here, as the child has no components yet; Attach registers later ones
    // through it.
    if (mScene) raw->SetSceneRecursive(mScene);
    return raw;
}

SceneObject* SceneObject::FindChild(const std::string& nameOrPath) const {
    size_t slash = nameOrPath.find('/');
    // With no slash, substr takes the whole string, so a plain name and the last part of a path go
    // the same way.
    std::string head = nameOrPath.substr(0, slash);
    for (const auto& c : mChildren) {
        if (c->mName == head && !c->mDestroyed) {
            if (slash == std::string::npos) return c.get();
            // Commits to the first live child of that name: if two siblings are called "Top" and
            // only the second holds "Clock", "Top/Clock" gives null.
            return c->FindChild(nameOrPath.substr(slash + 1));
        }
    }
    return nullptr;
}

void SceneObject::SetAsLastSibling() {
    if (!mParent) return;
    auto& siblings = mParent->mChildren;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    // Ownership is taken out before the erase, which would otherwise delete this object; its
    // address stays the same.
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    siblings.push_back(std::move(self));
}

void SceneObject::SetParent(SceneObject* parent) {
    // A root has no parent vector to be taken from, so it stays where it is; scenes hand roots
    // over with ReleaseRoot and AdoptRoot.
    if (parent == mParent || !mParent || !parent) return;
    for (SceneObject* p = parent; p; p = p->mParent)
        if (p == this) return; // never under its own subtree
    auto& siblings = mParent->mChildren;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& c) { return c.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    mParent = parent;
    parent->mChildren.push_back(std::move(self));
    // Needs the new mParent, whose flag may differ from the old parent's.
    RefreshActive(false);
    MarkTransformStale();
    // The new parents may be unmarked, and the sweep would then not reach a destroyed object
    // carried along in this subtree.
    if (mDestroyed || mDestroyedBelow) MarkDestroyedBelow();
    if (parent->mScene != mScene) SetSceneRecursive(parent->mScene);
}

std::unique_ptr<SceneObject> SceneObject::CloneTree(CloneMap& map) const {
    auto copy = std::make_unique<SceneObject>(mName);
    // Records each original with its copy. References are remapped only once the whole tree is
    // cloned, since one may point to an object not copied yet.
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
    // Own components come before those of the children, so Copy wakes parents first.
    for (auto& c : mComponents) out.push_back(c.get());
    for (auto& ch : mChildren) ch->CollectComponents(out);
}

SceneObject* SceneObject::Copy() {
    CloneMap map;
    auto copy = CloneTree(map);
    SceneObject* raw = copy.get();
    std::vector<Component*> comps;
    raw->CollectComponents(comps);
    for (Component* c : comps) c->RemapDeclaredReferences(map);
    if (mParent) {
        raw->mParent = mParent;
        mParent->mChildren.push_back(std::move(copy));
    } else if (mScene) {
        mScene->AdoptRoot(std::move(copy));
    } else {
        return nullptr; // a detached object has nowhere to put its copy
    }
    // Forced because new objects start out as shown. With a shown template and a hidden child, the
    // top flag already agrees, and an unforced call would return before correcting the child.
    raw->RefreshActive(true); // the copied flags are the template's own only
    // A copy wakes at once, like an object made while the scene runs.
    for (Component* c : comps) c->mAwake = false;
    if (mParent && mParent->mScene) raw->SetSceneRecursive(mParent->mScene);
    // By now references are remapped and activity is set, so an Awake may use other parts of the
    // copy. The flag is set before the call, so a nested pass that tests it skips this component.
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
    // Hides the subtree at once and notifies its components, though the memory stays until the
    // sweep.
    RefreshActive(false);
    MarkDestroyedBelow();
    if (mScene) mScene->mHasDestroyed = true;
}

void SceneObject::MarkDestroyedBelow() {
    // Stops at the first marked parent, since everything above it is marked already: a second
    // destroyed sibling costs one check.
    for (SceneObject* p = mParent; p && !p->mDestroyedBelow; p = p->mParent) p->mDestroyedBelow = true;
}

void SceneObject::RemoveDestroyedChildren() {
    mDestroyedBelow = false; // before the removals: one destroyed meanwhile marks again
    auto& ch = mChildren;
    // remove_if keeps the order of the survivors, and with it their drawing order.
    ch.erase(std::remove_if(ch.begin(), ch.end(), [](const auto& c) { return c->mDestroyed; }),
             ch.end());
    for (auto& c : ch)
        if (c->mDestroyedBelow) c->RemoveDestroyedChildren();
}

unsigned long SceneObject::msActivations = 0;

void SceneObject::SetActive(bool active) {
    // A destroyed object can't be shown again while it waits for the sweep.
    const bool next = active && !mDestroyed;
    if (next == mActive) return;
    mActive = next;
    RefreshActive(false);
}

void SceneObject::RefreshActive(bool force) {
    const bool next = mActive && (!mParent || mParent->mActiveInHierarchy);
    // A child's flag depends only on its own switch and this flag, so nothing below can differ
    // when this one is unchanged.
    if (next == mActiveInHierarchy && !force) return; // the subtree's flags hold
    if (next && !mActiveInHierarchy)
        for (const auto& c : mComponents)
            if (!c->mStarted) {
                ++msActivations;
                break;
            }
    // Set before the callbacks and the children, which read it.
    mActiveInHierarchy = next;
    for (const auto& c : mComponents) c->OnShownChanged();
    for (auto& ch : mChildren) ch->RefreshActive(force);
}

Affine SceneObject::GetLocalMatrix() const {
    if (mLocalStale) {
        mLocal = Affine::Trs({mPosition.x, mPosition.y}, mEuler.z, {mScale.x, mScale.y});
        mLocalStale = false;
    } else if (mMoved) {
        mLocal.tx = mPosition.x; // as Trs places it
        mLocal.ty = mPosition.y;
    }
    mMoved = false;
    return mLocal;
}

unsigned long long SceneObject::msStamps = 0;

void SceneObject::UpdateWorld() const {
    if (mParent) {
        mParent->UpdateWorld();
        // The parent was updated just above, so its stamp is current. If it was rebuilt and went
        // from 5 to 8, the 5 kept here no longer matches and this matrix is rebuilt too.
        if (!mWorldStale && mWorldParentStamp == mParent->mWorldStamp) return;
        mWorld = mParent->mWorld * GetLocalMatrix();
        mWorldParentStamp = mParent->mWorldStamp;
    } else {
        if (!mWorldStale) return;
        mWorld = GetLocalMatrix();
    }
    mWorldStale = false;
    // Counts up before use, so 0 is never handed out and marks a matrix not yet made.
    mWorldStamp = ++msStamps;
}

void SceneObject::UpdateCanvas() const {
    if (mParent) {
        mParent->UpdateCanvas();
        if (!mCanvasStale && mCanvasParentStamp == mParent->mCanvasStamp) return;
        // Below a root, the canvas space starts with this object's own.
        mCanvas = mParent->mParent ? mParent->mCanvas * GetLocalMatrix() : GetLocalMatrix();
        mCanvasParentStamp = mParent->mCanvasStamp;
    } else {
        if (!mCanvasStale) return;
        // A root's own transform is left out. For "Canvas/Top/Clock", Top uses its local matrix
        // alone and Clock uses Top's canvas matrix times its own.
        mCanvas = Affine{};
    }
    mCanvasStale = false;
    mCanvasStamp = ++msStamps;
}

Affine SceneObject::GetWorldMatrix() const {
    UpdateWorld();
    return mWorld;
}

const Affine& SceneObject::GetCanvasMatrix() const {
    UpdateCanvas();
    return mCanvas;
}

const Affine& SceneObject::GetCanvasInverse() const {
    UpdateCanvas();
    // The inverse is worked out once per canvas matrix, however many hit tests ask for it.
    if (mInverseStamp != mCanvasStamp) {
        mCanvasInverse = mCanvas.Inverse();
        mInverseStamp = mCanvasStamp;
    }
    return mCanvasInverse;
}

Vec2 SceneObject::GetWorldPosition() const { return GetWorldMatrix().Apply({0, 0}); }

SceneObject* SceneObject::GetRoot() {
    SceneObject* o = this;
    while (o->mParent) o = o->mParent;
    return o;
}

const SceneObject* SceneObject::GetRoot() const {
    const SceneObject* o = this;
    while (o->mParent) o = o->mParent;
    return o;
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
    // Set first, because OnShownChanged and the registration may ask the component for its object.
    c->mObject = this;
    Component* raw = c.get();
    mComponents.push_back(std::move(c));
    raw->OnShownChanged();
    if (mScene) mScene->RegisterComponent(raw);
}

void SceneObject::SetSceneRecursive(Scene* scene) {
    if (mScene == scene) {
        // Already registered; children made by CloneTree are not yet.
    } else if (mScene) {
        for (auto& c : mComponents) mScene->UnregisterComponent(c.get());
    }
    // Compared before mScene is overwritten; otherwise no component would ever be registered.
    bool changed = mScene != scene;
    mScene = scene;
    if (changed && scene)
        for (auto& c : mComponents) scene->RegisterComponent(c.get());
    // Goes on even when this object's scene is unchanged, because children below may still lack
    // it.
    for (auto& ch : mChildren) ch->SetSceneRecursive(scene);
}

} // namespace engine
