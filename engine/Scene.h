// SPDX-License-Identifier: MIT
#pragma once
#include "engine/SceneObject.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One loaded scene: its root objects and the bookkeeping of their components
// (which still need Awake or Start, which are ticked every frame).
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();

    const std::string& GetName() const { return mName; }
    SceneObject* CreateRoot(const std::string& name);
    size_t GetRootCount() const { return mRoots.size(); }
    SceneObject* GetRoot(size_t i) const { return mRoots[i].get(); }
    // A root or a path below a root ("Canvas/Top/Clock").
    SceneObject* Find(const std::string& path) const;
    // Moves a root object of another scene into this one (persistent objects).
    void AdoptRoot(std::unique_ptr<SceneObject> root);
    std::unique_ptr<SceneObject> ReleaseRoot(SceneObject* root);

    // Runs Awake on every component that has not had it yet, then Start on
    // every awake component whose object is active and that has not started.
    void FlushLifecycle();
    // Calls Update on ticked components of active objects.
    void TickComponents(float deltaTime);
    void BroadcastPause(bool pause);
    // Removes the objects marked for removal.
    void SweepDestroyed();

    // Bookkeeping called by objects and components.
    void RegisterComponent(Component* c);
    void UnregisterComponent(Component* c);
    void NoteTicked(Component* c, bool ticked);

private:
    std::string mName;
    std::vector<std::unique_ptr<SceneObject>> mRoots;
    std::vector<Component*> mPending; // waiting for Awake or Start
    // What the last FlushLifecycle saw: components added so far and objects
    // shown so far.
    unsigned long mPendingAdds = 0, mFlushedAdds = ~0ul;
    unsigned long mFlushedActivations = ~0ul;
    std::vector<Component*> mTicked;
    bool mHasDestroyed = false;
    friend class SceneObject;
};

// Scenes by name: each name has a builder that fills a new scene.
class SceneRegistry {
public:
    using Builder = std::function<void(Scene&)>;
    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    static std::unique_ptr<Scene> Build(const std::string& name);
};

} // namespace engine
