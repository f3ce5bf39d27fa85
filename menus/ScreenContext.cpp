// SPDX-License-Identifier: MIT
#include "menus/ScreenContext.h"

#include "engine/Component.h"
#include "engine/DebugLog.h"
#include "engine/SceneObject.h"
#include "save/PlayerRecords.h"

namespace {
// Hands one shared context to a whole tree of scene objects, parent before children, by storing
// its pointer in each component that derives from UsesScreenContext. The pointer isn't owned, so
// the context must outlive the components.
void HandBelow(engine::SceneObject* o, const ScreenContext* context) {
    for (const auto& c : o->GetComponents())
        if (auto* user = dynamic_cast<UsesScreenContext*>(c.get())) user->CONTEXT = context;
    for (size_t i = 0; i < o->GetChildCount(); ++i) HandBelow(o->GetChild(i), context);
}
} // namespace

bool ScreenContext::Eng() const { return mRecords.IsEnglish(); }

bool HandScreenContext(engine::SceneObject* root, const ScreenContext* context) {
    // A null root leaves without a log line, as the message below needs the root's name.
    if (!root) return false;
    if (!context) {
        engine::DebugLog::Write("screens: no context to hand to the screens under " + root->GetName());
        return false;
    }
    HandBelow(root, context);
    return true;
}
