// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

// A node of a scene: a name, a parent and children, a local transform
// (position, Euler rotation in degrees, scale), a shown/hidden switch and
// components. Children are owned by their parent and keep their addresses for
// their whole life; removal happens at the end of a frame.
//
// The per-frame walks ask every object for its world transform and whether it
// is shown many times a frame, and few objects change: both answers are kept.
// The shown-in-hierarchy flag is brought up to date through the subtree when
// a flag or parent changes. A kept matrix carries a stamp, new each time it
// is worked out, and the stamp of its parent's matrix it was made from: it
// holds while its own local transform and parent are unchanged and the
// parent's holds with the same stamp. A change costs nothing beyond the
// object itself (a scrolling field does not walk its thousands of objects);
// an answer checks the line of parents up to the root.
class SceneObject {
public:
    explicit SceneObject(std::string name = "Object");
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& GetName() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }

    // Hierarchy.
    SceneObject* GetParent() const { return mParent; }
    Scene* GetScene() const { return mScene; }
    size_t GetChildCount() const { return mChildren.size(); }
    SceneObject* GetChild(size_t i) const { return mChildren[i].get(); }
    size_t GetSiblingIndex() const;
    SceneObject* CreateChild(const std::string& name);
    // A direct child by name, or a path of names separated by "/".
    SceneObject* FindChild(const std::string& nameOrPath) const;
    // Moves this object under another parent (keeping its local transform).
    void SetParent(SceneObject* parent);
    // Moves this object to the end of its parent's children, so that it is
    // drawn over its siblings (and takes the pointer first).
    void SetAsLastSibling();
    // Copies this object with its components and children under the same
    // parent (as the last child). The copy is shown or hidden like this one.
    SceneObject* Copy();
    // Marks the object for removal at the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return mDestroyed; }

    // Shown/hidden.
    void SetActive(bool active);
    bool IsActiveSelf() const { return mActive; }
    bool IsActiveInHierarchy() const { return mActiveInHierarchy; }
    // How many times so far an object with a component that has not started
    // became shown in its hierarchy (its own flag, a parent's or a move under
    // another parent): a component waiting for its object to be shown can
    // only start after this count moved.
    static unsigned long ActivationCount() { return msActivations; }

    // Local transform.
    const Vec3& GetLocalPosition() const { return mPosition; }
    const Vec3& GetLocalEuler() const { return mEuler; }
    const Vec3& GetLocalScale() const { return mScale; }
    void SetLocalPosition(float x, float y, float z = 0.0f) { SetLocalPosition(Vec3{x, y, z}); }
    void SetLocalPosition(const Vec3& p) {
        if (std::memcmp(&mPosition, &p, sizeof(Vec3)) == 0) return;
        mPosition = p;
        mMoved = true;
        MarkTransformStale();
    }
    void SetLocalEuler(float x, float y, float z) { SetLocalEuler(Vec3{x, y, z}); }
    void SetLocalEuler(const Vec3& e) { SetTransformPart(mEuler, e); }
    void SetLocalScale(float x, float y, float z = 1.0f) { SetLocalScale(Vec3{x, y, z}); }
    void SetLocalScale(const Vec3& s) { SetTransformPart(mScale, s); }
    Affine GetLocalMatrix() const;
    // From this object's space to its scene root's space (world units for the
    // world, interface pixels on a canvas).
    Affine GetWorldMatrix() const;
    Vec2 GetWorldPosition() const;
    // From this object's space to the space its root's children are placed
    // in: the world matrix without the root's own transform (an interface
    // root's transform does not move what the pointer meets). The identity
    // for a root. Valid until the next change of the hierarchy.
    const Affine& GetCanvasMatrix() const;
    // Its inverse, for hit tests (a degenerate transform gives the identity).
    const Affine& GetCanvasInverse() const;
    SceneObject* GetRoot();
    const SceneObject* GetRoot() const;

    // Components.
    template <class T, class... Args> T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    template <class T> T* GetComponent() const {
        for (const auto& c : mComponents)
            if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T> T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& ch : mChildren)
            if (auto* t = ch->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& GetComponents() const { return mComponents; }

private:
    friend class Scene;
    void Attach(std::unique_ptr<Component> c);
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<SceneObject> CloneTree(CloneMap& map) const;
    void CollectComponents(std::vector<Component*>& out);
    void RemoveDestroyedChildren();
    // Marks the parents up to the root as having a destroyed object below,
    // so that the sweep walks down to it and nowhere else.
    void MarkDestroyedBelow();
    // Sets the rotation or the scale; a real change marks the transforms
    // stale. Compared bit for bit: the same value set again costs nothing.
    void SetTransformPart(Vec3& part, const Vec3& value) {
        if (std::memcmp(&part, &value, sizeof(Vec3)) == 0) return;
        part = value;
        mLocalStale = true;
        MarkTransformStale();
    }
    // This object's own local transform or parent changed: its kept matrices,
    // and so those of every object below, no longer hold.
    void MarkTransformStale() { mWorldStale = mCanvasStale = true; }
    void UpdateWorld() const;
    void UpdateCanvas() const;
    // Works the shown-in-hierarchy flag out again from the parent's and, when
    // it changed (or always, when forced: a new copy), through the subtree.
    void RefreshActive(bool force);

    std::string mName;
    SceneObject* mParent = nullptr;
    Scene* mScene = nullptr;
    std::vector<std::unique_ptr<SceneObject>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    Vec3 mPosition{0, 0, 0};
    Vec3 mEuler{0, 0, 0};
    Vec3 mScale{1, 1, 1};
    bool mActive = true;
    bool mDestroyed = false;
    // An object of the subtree below waits for the sweep (every parent of a
    // marked object is marked).
    bool mDestroyedBelow = false;
    // Shown, with every parent: kept up to date by RefreshActive.
    bool mActiveInHierarchy = true;
    static unsigned long msActivations;
    // Kept transforms: the local matrix (stale after a change of rotation or
    // scale; moved, after a change of position only: a turned object that
    // moves needs no sine or cosine), the world and canvas matrices (stale
    // after a change of this object's own local transform or parent; each
    // worked out when asked for, so that the world's objects never work out
    // a canvas matrix), with their stamps, and the canvas matrix's inverse
    // with the stamp of the canvas matrix it was made from.
    mutable Affine mLocal;
    mutable Affine mWorld;
    mutable Affine mCanvas;
    mutable Affine mCanvasInverse;
    mutable bool mLocalStale = true;
    mutable bool mMoved = true;
    mutable bool mWorldStale = true;
    mutable bool mCanvasStale = true;
    mutable unsigned long long mWorldStamp = 0, mWorldParentStamp = 0;
    mutable unsigned long long mCanvasStamp = 0, mCanvasParentStamp = 0;
    mutable unsigned long long mInverseStamp = 0;
    static unsigned long long msStamps;
};

} // namespace engine
