// SPDX-License-Identifier: MIT
#pragma once
#include "engine/References.h"

#include <memory>
#include <typeinfo>
#include <unordered_map>

namespace engine {

class SceneObject;
class TriggerArea;
struct PointerEvent;

// Maps the objects and components of a copied template to their copies, so
// that a copied component can point at the copy's own parts.
class CloneMap {
public:
    template <class T> T* Map(T* original) const {
        if (!original) return nullptr;
        auto it = mMap.find(static_cast<const void*>(original));
        return it == mMap.end() ? original : static_cast<T*>(const_cast<void*>(it->second));
    }
    void Add(const void* from, const void* to) { mMap[from] = to; }

private:
    std::unordered_map<const void*, const void*> mMap;
};

// A behaviour attached to a scene object. The engine calls Awake once after
// the component's fields are set up (at the end of a scene build, or at once
// for a copy), Start once before its first frame while its object is active,
// and Update every frame for components that asked for it (SetTicked).
class Component {
public:
    virtual ~Component() = default;

    SceneObject* GetObject() const { return mObject; }

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update(float deltaTime) {}
    // The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool pause) {}
    // A trigger area of this component's object overlaps another area during
    // a physics step.
    virtual void OnTriggerStay(TriggerArea* mine, TriggerArea* other) {}
    // Pointer events on the interface element of this component's object.
    virtual void OnPointerDown(const PointerEvent& e) {}
    virtual void OnPointerUp(const PointerEvent& e) {}
    virtual void OnDrag(const PointerEvent& e) {}
    virtual void OnPointerEnter(const PointerEvent& e) {}
    virtual void OnPointerExit(const PointerEvent& e) {}
    virtual void OnPointerClick(const PointerEvent& e) {}
    // Whether this component takes pointer events; the event system hands an
    // event to the nearest object, from the touched element upwards, that has
    // such a component.
    virtual bool HandlesPointer() const { return false; }
    // Whether drags that start on this object or its children come here
    // (a scroll view, a slider); a button lets them pass to its parents.
    virtual bool HandlesDrag() const { return HandlesPointer(); }
    // The component was attached to its object, or the object came to be
    // shown or hidden in its hierarchy (the engine's lists of what is shown
    // follow it).
    virtual void OnShownChanged() {}

    // Copying: each class returns a copy of itself (ENGINE_COMPONENT), and
    // its declared references (References, see engine/References.h) are
    // remapped into the copied template (ENGINE_COMPONENT generates both).
    virtual std::unique_ptr<Component> Clone() const = 0;
    virtual void RemapDeclaredReferences(const CloneMap& map) {}
    // Adds every declared, required reference left empty (generated too).
    virtual void CheckReferences(ReferenceCheck& check) const {}

    // Per-frame Update from the engine.
    void SetTicked(bool ticked);
    bool IsTicked() const { return mTicked; }
    bool IsAwake() const { return mAwake; }
    bool IsStarted() const { return mStarted; }

protected:
    Component() = default;
    Component(const Component& o) : mTicked(o.mTicked) {}
    Component& operator=(const Component&) = delete;

private:
    friend class SceneObject;
    friend class Scene;
    SceneObject* mObject = nullptr;
    bool mTicked = false;
    bool mAwake = false;
    bool mStarted = false;
};

} // namespace engine

namespace engine {

// dynamic_cast<T*> for components, answered from a small table per T after
// the first time a dynamic type is asked about: the per-frame walks ask the
// same few questions of the same classes thousands of times a frame, and the
// library's cast compares type names as it climbs the class tree. Every
// component derives from Component singly and non-virtually, so a pointer
// whose type is known to derive from T converts with a static_cast.
template <class T> T* ComponentCast(Component* c) {
    if (!c) return nullptr;
    const std::type_info* type = &typeid(*c);
    if (type == &typeid(T)) return static_cast<T*>(c);
    thread_local std::unordered_map<const std::type_info*, bool> answers;
    auto it = answers.find(type);
    if (it == answers.end()) it = answers.emplace(type, dynamic_cast<T*>(c) != nullptr).first;
    return it->second ? static_cast<T*>(c) : nullptr;
}
template <class T> const T* ComponentCast(const Component* c) { return ComponentCast<T>(const_cast<Component*>(c)); }

} // namespace engine

// Gives a component class its copy operation, and the remapping and the
// start-up check of its declared references.
#define ENGINE_COMPONENT(Class)                                                    \
public:                                                                            \
    std::unique_ptr<engine::Component> Clone() const override {                    \
        return std::make_unique<Class>(*this);                                     \
    }                                                                              \
    /* A class without a References declaration has nothing to remap or */        \
    /* require; the generic lambdas look it up from inside the class. */          \
    void RemapDeclaredReferences(const engine::CloneMap& map) override {          \
        engine::RemapVisitor<engine::CloneMap> v(map);                             \
        [&v](auto& self) {                                                         \
            if constexpr (requires { self.References(v); }) self.References(v);    \
        }(*this);                                                                  \
    }                                                                              \
    void CheckReferences(engine::ReferenceCheck& check) const override {           \
        engine::RequireVisitor<Class> v(*this, check);                             \
        /* The walk only reads the fields; References takes them by reference. */ \
        [&v](auto& self) {                                                         \
            if constexpr (requires { self.References(v); }) self.References(v);    \
        }(const_cast<Class&>(*this));                                              \
    }                                                                              \
                                                                                   \
private:
