// SPDX-License-Identifier: MIT
#include "engine/Scene.h"

#include <algorithm>

namespace engine {

// Owns a scene's root objects and takes their components through their life. A component registers
// into a pending list until it is awake and started, and into a ticked list if it wants updates.
// FlushLifecycle wakes and starts the pending ones, TickComponents updates those that are started
// and shown, and SweepDestroyed frees what was marked destroyed. Unregistering blanks an entry
// instead of erasing it, since callbacks may do so while a loop walks the list by index; the
// blanks are removed after the loops. The registry at the end builds scenes by name.
Scene::Scene(std::string name) : mName(std::move(name)) {}

Scene::~Scene() {
    // Objects unregister while they go; nothing needs the lists any more.
    mPending.clear();
    mTicked.clear();
    while (!mRoots.empty()) mRoots.pop_back();
}

SceneObject* Scene::CreateRoot(const std::string& name) {
    auto root = std::make_unique<SceneObject>(name);
    SceneObject* raw = root.get();
    mRoots.push_back(std::move(root));
    raw->SetSceneRecursive(this);
    return raw;
}

// For "A/B/C" the root "A" is looked up here and "B/C" is left to its FindChild. The first live
// root of that name decides: a later one with the same name is not tried.
SceneObject* Scene::Find(const std::string& path) const {
    size_t slash = path.find('/');
    std::string head = path.substr(0, slash);
    for (const auto& r : mRoots) {
        if (r->GetName() == head && !r->IsDestroyed()) {
            if (slash == std::string::npos) return r.get();
            return r->FindChild(path.substr(slash + 1));
        }
    }
    return nullptr;
}

// Takes over an object that must not be null. It is cut from its old parent and its cached state
// renewed before its components join this scene.
void Scene::AdoptRoot(std::unique_ptr<SceneObject> root) {
    SceneObject* raw = root.get();
    raw->mParent = nullptr;
    raw->RefreshActive(false);
    raw->MarkTransformStale();
    mRoots.push_back(std::move(root));
    raw->SetSceneRecursive(this);
}

// Passes ownership to the caller, or returns null and changes nothing when the object is not a
// root of this scene.
std::unique_ptr<SceneObject> Scene::ReleaseRoot(SceneObject* root) {
    auto it = std::find_if(mRoots.begin(), mRoots.end(), [root](const auto& r) { return r.get() == root; });
    if (it == mRoots.end()) return nullptr;
    std::unique_ptr<SceneObject> out = std::move(*it);
    mRoots.erase(it);
    out->SetSceneRecursive(nullptr);
    return out;
}

void Scene::RegisterComponent(Component* c) {
    // A component that has already been awake and started, as after a move from another scene, is
    // not queued for a second Awake or Start.
    if (!c->mAwake || !c->mStarted) {
        mPending.push_back(c);
        ++mPendingAdds;
    }
    if (c->mTicked) mTicked.push_back(c);
}

void Scene::UnregisterComponent(Component* c) {
    std::replace(mPending.begin(), mPending.end(), c, static_cast<Component*>(nullptr));
    std::replace(mTicked.begin(), mTicked.end(), c, static_cast<Component*>(nullptr));
}

// To be called with true only for a component not yet in the list: a second entry would give it
// two updates a pass.
void Scene::NoteTicked(Component* c, bool ticked) {
    if (ticked) mTicked.push_back(c);
    else std::replace(mTicked.begin(), mTicked.end(), c, static_cast<Component*>(nullptr));
}

void Scene::FlushLifecycle() {
    // Components waiting on a hidden object wait on until some object is
    // shown, or a component comes: nothing to do.
    if (mPendingAdds == mFlushedAdds && SceneObject::ActivationCount() == mFlushedActivations) return;
    // What this pass starts from: a change made by an Awake or Start during
    // it makes the next pass look again.
    const unsigned long adds = mPendingAdds;
    const unsigned long activations = SceneObject::ActivationCount();
    // Awake may add components; index loops see them.
    for (size_t i = 0; i < mPending.size(); ++i) {
        Component* c = mPending[i];
        if (c && !c->mAwake) {
            // The flag is set before the call, so that a flush from inside Awake does not wake the
            // component again.
            c->mAwake = true;
            c->Awake();
        }
    }
    // A second pass, so that the components queued so far are all awake before the first Start
    // runs.
    for (size_t i = 0; i < mPending.size(); ++i) {
        Component* c = mPending[i];
        if (!c) continue;
        // A Start earlier in this loop may have added this component after the first loop had
        // ended.
        if (!c->mAwake) {
            c->mAwake = true;
            c->Awake();
        }
        if (!c->mStarted && c->GetObject()->IsActiveInHierarchy()) {
            c->mStarted = true;
            c->Start();
        }
    }
    // Components awake on a hidden object stay in the list, waiting for their Start.
    mPending.erase(std::remove_if(mPending.begin(), mPending.end(),
                                  [](Component* c) { return !c || (c->mAwake && c->mStarted); }),
                   mPending.end());
    mFlushedAdds = adds;
    mFlushedActivations = activations;
}

void Scene::TickComponents(float deltaTime) {
    // The size is read anew at each step, so a component added by an Update is reached in the same
    // pass, and is updated if already started and shown.
    for (size_t i = 0; i < mTicked.size(); ++i) {
        Component* c = mTicked[i];
        if (c && c->mStarted && c->GetObject()->IsActiveInHierarchy()) c->Update(deltaTime);
    }
    mTicked.erase(std::remove(mTicked.begin(), mTicked.end(), nullptr), mTicked.end());
}

void Scene::BroadcastPause(bool pause) {
    // Collected before the first call, so components that a handler adds are not told of this
    // change.
    std::vector<Component*> all;
    for (auto& r : mRoots) r->CollectComponents(all);
    for (Component* c : all) c->OnApplicationPause(pause);
}

void Scene::SweepDestroyed() {
    if (!mHasDestroyed) return;
    // Cleared before the objects go, so that a mark set while they are being destroyed leads to
    // another sweep.
    mHasDestroyed = false;
    mRoots.erase(std::remove_if(mRoots.begin(), mRoots.end(), [](const auto& r) { return r->IsDestroyed(); }),
                 mRoots.end());
    // Only the subtrees that hold a destroyed object are walked.
    for (auto& r : mRoots)
        if (r->mDestroyedBelow) r->RemoveDestroyedChildren();
    // FlushLifecycle may return early and leave blanks behind, so they are dropped here too.
    mPending.erase(std::remove(mPending.begin(), mPending.end(), nullptr), mPending.end());
}

namespace {
std::map<std::string, SceneRegistry::Builder>& Builders() {
    // Created on first use, so that registrations from static initialisers find the map ready
    // whatever order they run in.
    static std::map<std::string, SceneRegistry::Builder> b;
    return b;
}
} // namespace

// A second registration under the same name replaces the first.
void SceneRegistry::Register(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }
bool SceneRegistry::Has(const std::string& name) { return Builders().count(name) > 0; }

// An unknown name gives null; otherwise the builder fills a new, empty scene, which the caller
// then owns.
std::unique_ptr<Scene> SceneRegistry::Build(const std::string& name) {
    auto it = Builders().find(name);
    if (it == Builders().end()) return nullptr;
    auto scene = std::make_unique<Scene>(name);
    it->second(*scene);
    return scene;
}

} // namespace engine
