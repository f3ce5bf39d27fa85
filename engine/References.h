// SPDX-License-Identifier: MIT
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

// A component's references to other objects and components are declared
// once, in a public member template of the class:
//
//     template <class V> void References(V& v) {
//         Base::References(v);                        // a base's own list first
//         v(ENGINE_REF(TXT_INFO), "Board/Info");      // required, bound by path
//         v(ENGINE_REF(TIPS_BOARD));                  // required, wired by hand
//         v.Optional(ENGINE_REF(PET));                // may stay empty
//         v.Each(ENGINE_REF(mImageList));             // a list or array, remapped only
//     }
//
// The one list serves every walk over the references: a copy of a template
// remaps them into the copy (ENGINE_COMPONENT generates that), a screen
// binder binds the ones with a path, and the start-up check requires every
// one that is not optional (RequireReferences).
//
// A visitor V offers, for any T:
//     void operator()(T*& field, const char* name);
//     void operator()(T*& field, const char* name, const char* path);
//     void Optional(T*& field, const char* name);
//     void Optional(T*& field, const char* name, const char* path);
//     void Each(List& fields, const char* name);   // a vector or an array of T*

// Spells a field and its name once: v(ENGINE_REF(TXT_INFO)).
#define ENGINE_REF(field) field, #field

namespace engine {

class CloneMap;
class Component;
class Scene;
class SceneObject;

// Maps every declared reference into the copy of its template.
template <class Map> class RemapVisitor {
public:
    explicit RemapVisitor(const Map& map) : mMap(map) {}
    template <class T> void operator()(T*& field, const char*) { field = mMap.Map(field); }
    template <class T> void operator()(T*& field, const char*, const char*) { field = mMap.Map(field); }
    template <class T> void Optional(T*& field, const char*) { field = mMap.Map(field); }
    template <class T> void Optional(T*& field, const char*, const char*) { field = mMap.Map(field); }
    template <class List> void Each(List& fields, const char*) {
        for (auto& f : fields) f = mMap.Map(f);
    }

private:
    const Map& mMap;
};

// Collects the required references that nobody wired, component by component.
// The walk hands it every declared reference (a list's each entry, as an
// optional one); a derived check may look at them all.
class ReferenceCheck {
public:
    virtual ~ReferenceCheck() = default;
    virtual void Declared(const Component& c, const char* field, const void* target, bool optional) {
        if (!target && !optional) Missing(c, field);
    }
    struct Miss {
        std::string component; // the class
        std::string object;    // the object's path from its scene root
        std::string field;
    };
    void Missing(const Component& c, const char* field);
    const std::vector<Miss>& GetMisses() const { return mMisses; }
    // One line a miss: `MenuLink on "Canvas/MenuLink": reference TIPS_BOARD is not wired`.
    std::string Message() const;

private:
    std::vector<Miss> mMisses;
};

template <class C> class RequireVisitor {
public:
    RequireVisitor(const C& component, ReferenceCheck& check) : mComponent(component), mCheck(check) {}
    template <class T> void operator()(T*& field, const char* name) { See(field, name, false); }
    template <class T> void operator()(T*& field, const char* name, const char*) { See(field, name, false); }
    template <class T> void Optional(T*& field, const char* name) { See(field, name, true); }
    template <class T> void Optional(T*& field, const char* name, const char*) { See(field, name, true); }
    template <class List> void Each(List& fields, const char* name) {
        for (auto& f : fields) See(f, name, true);
    }

private:
    template <class T> void See(T* field, const char* name, bool optional) {
        mCheck.Declared(mComponent, name, static_cast<const void*>(field), optional);
    }
    const C& mComponent;
    ReferenceCheck& mCheck;
};

// What the start-up check throws: every required reference left unwired,
// one line each, with the component, its object's path and the field.
class UnwiredReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Walks every component of the scene (or of the tree under root), shown or
// hidden, and throws UnwiredReferenceError naming every declared, required
// reference that is empty.
void RequireReferences(const Scene& scene);
void RequireReferences(SceneObject* root);

// The path of names from the scene root down to the object ("Canvas/MenuLink").
std::string ObjectPath(const SceneObject* object);

} // namespace engine
