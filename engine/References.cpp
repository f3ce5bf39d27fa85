// SPDX-License-Identifier: MIT
#include "engine/References.h"

#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {

namespace {
// Finds required references that were left empty and reports them together in one exception.
// RequireReferences hands a single ReferenceCheck down the tree, where each component adds its own
// misses; only after the whole walk does ThrowIfMissing look at the list. Each miss is stored as
// text, with class name and object path, so the message needs no object any more.
std::string ClassName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. On failure
    // the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

void CheckTree(const SceneObject* o, ReferenceCheck& check) {
    for (const auto& c : o->GetComponents()) c->CheckReferences(check);
    for (size_t i = 0; i < o->GetChildCount(); ++i) {
        const SceneObject* child = o->GetChild(i);
        // A destroyed child is skipped with its whole subtree, as it may still hang in the tree
        // until it is swept.
        if (!child->IsDestroyed()) CheckTree(child, check);
    }
}

void ThrowIfMissing(const ReferenceCheck& check) {
    if (!check.GetMisses().empty()) throw UnwiredReferenceError(check.Message());
}
} // namespace

std::string ObjectPath(const SceneObject* object) {
    if (!object) return "(no object)";
    std::string path = object->GetName();
    // Climbs from the object to its root and puts each parent's name in front.
    for (const SceneObject* p = object->GetParent(); p; p = p->GetParent()) path = p->GetName() + "/" + path;
    return path;
}

void ReferenceCheck::Missing(const Component& c, const char* field) {
    mMisses.push_back({ClassName(typeid(c)), ObjectPath(c.GetObject()), field});
}

std::string ReferenceCheck::Message() const {
    std::string text;
    for (const Miss& m : mMisses) {
        // The break goes before each miss but the first, so the text does not end in an empty
        // line.
        if (!text.empty()) text += "\n";
        text += m.component + " on \"" + m.object + "\": reference " + m.field + " is not wired";
    }
    return text;
}

void RequireReferences(SceneObject* root) {
    ReferenceCheck check;
    if (root) CheckTree(root, check);
    ThrowIfMissing(check);
}

void RequireReferences(const Scene& scene) {
    ReferenceCheck check;
    for (size_t i = 0; i < scene.GetRootCount(); ++i) {
        const SceneObject* root = scene.GetRoot(i);
        if (!root->IsDestroyed()) CheckTree(root, check);
    }
    ThrowIfMissing(check);
}

} // namespace engine
