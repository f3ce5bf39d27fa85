// SPDX-License-Identifier: MIT
#include "ui/ScreenBinder.h"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>

// Resolves name paths against a root object and turns a failed look-up into a ScreenBindingError.
// Object does the search, and Fail builds the message for it and for the header's Get, with
// TypeName supplying the component's name.
ScreenBinder::ScreenBinder(engine::SceneObject* root, std::string screenName)
    : mRoot(root), mScreen(std::move(screenName)) {
    // Object and Fail use mRoot without a check, so null has to stop here.
    if (!mRoot) throw ScreenBindingError(mScreen + ": the screen has no element tree");
}

engine::SceneObject* ScreenBinder::Object(const std::string& path) const {
    if (path.empty()) return mRoot;
    engine::SceneObject* o = mRoot->FindChild(path);
    if (!o) Fail(path, "is not in the element tree");
    return o;
}

void ScreenBinder::Fail(const std::string& path, const std::string& what) const {
    throw ScreenBindingError(mScreen + ": element \"" + mRoot->GetName() + "/" + path + "\" " + what);
}

std::string ScreenBinder::TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}
