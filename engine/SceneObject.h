#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

// A node of a scene: a name, a parent and children, a local transform
// (position, Euler rotation in degrees, scale), a shown/hidden switch and
// components. Children are owned by their parent and keep their addresses for
// their whole life; removal happens at the end of a frame.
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
    bool IsActiveInHierarchy() const;
    // Any object's active flag or parent changed: every kept answer of
    // IsActiveInHierarchy is out of date.
    static void HierarchyChanged() {
        if (++msHierarchyGeneration == 0) msHierarchyGeneration = 1;
    }
    static unsigned HierarchyGeneration() { return msHierarchyGeneration; }

    // Local transform.
    const Vec3& GetLocalPosition() const { return mPosition; }
    const Vec3& GetLocalEuler() const { return mEuler; }
    const Vec3& GetLocalScale() const { return mScale; }
    void SetLocalPosition(float x, float y, float z = 0.0f) { mPosition = {x, y, z}; }
    void SetLocalPosition(const Vec3& p) { mPosition = p; }
    void SetLocalEuler(float x, float y, float z) { mEuler = {x, y, z}; }
    void SetLocalEuler(const Vec3& e) { mEuler = e; }
    void SetLocalScale(float x, float y, float z = 1.0f) { mScale = {x, y, z}; }
    void SetLocalScale(const Vec3& s) { mScale = s; }
    Affine GetLocalMatrix() const;
    // From this object's space to its scene root's space (world units for the
    // world, interface pixels on a canvas).
    Affine GetWorldMatrix() const;
    Vec2 GetWorldPosition() const;
    SceneObject* GetRoot();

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
    // IsActiveInHierarchy's answer, good while the generation is current.
    mutable unsigned mActiveGeneration = 0;
    mutable bool mActiveInHierarchy = false;
    static unsigned msHierarchyGeneration;
};

} // namespace engine
