// SPDX-License-Identifier: MIT
#pragma once
#include "engine/SceneObject.h"
#include "engine/Ui.h"

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

// A screen's element tree is built in one place; its behaviour then takes
// its parts by name path through a binder. A part that is missing, misspelt
// or of the wrong kind stops the start-up with the screen and the path in
// the message, so wiring can never be silently absent.
class ScreenBindingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ScreenBinder {
public:
    // Paths are relative to root ("Board/BtnStart"); "" is the root itself.
    ScreenBinder(engine::SceneObject* root, std::string screenName);

    engine::SceneObject* Object(const std::string& path) const;
    // The component T on the object at path.
    template <class T> T* Get(const std::string& path) const {
        engine::SceneObject* o = Object(path);
        T* c = o->GetComponent<T>();
        if (!c) Fail(path, "has no " + TypeName(typeid(T)));
        return c;
    }
    template <class T> void Bind(T*& field, const std::string& path) const { field = Get<T>(path); }
    void Bind(engine::SceneObject*& field, const std::string& path) const { field = Object(path); }
    // Binds every declared reference of the behaviour that has a path (see
    // engine/References.h); an optional one is left empty when its path is
    // not in the tree.
    template <class C> void BindReferences(C& behaviour) const {
        PathVisitor v{*this};
        behaviour.References(v);
    }
    // Binds the button at path to a member function of a behaviour; the
    // binding follows copies of the tree (a copied row calls its own copy).
    template <class C> engine::UiButton* Button(const std::string& path, C* target, void (C::*method)()) const {
        engine::UiButton* b = Get<engine::UiButton>(path);
        b->AddOnClick(target, method);
        return b;
    }

    engine::SceneObject* GetRoot() const { return mRoot; }
    static std::string TypeName(const std::type_info& type);
    [[noreturn]] void Fail(const std::string& path, const std::string& what) const;

private:
    struct PathVisitor {
        const ScreenBinder& b;
        template <class T> void operator()(T*&, const char*) {}
        template <class T> void operator()(T*& field, const char*, const char* path) { b.Bind(field, path); }
        template <class T> void Optional(T*&, const char*) {}
        template <class T> void Optional(T*& field, const char*, const char* path) {
            if (b.mRoot->FindChild(path)) b.Bind(field, path);
        }
        template <class List> void Each(List&, const char*) {}
    };
    engine::SceneObject* mRoot;
    std::string mScreen;
};
