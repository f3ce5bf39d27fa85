// SPDX-License-Identifier: MIT
#include "engine/PageHooks.h"

namespace engine {

namespace {
// Holds one process-wide function that builds the state text; StateJson calls it, or returns the
// JSON literal null while none is set.
std::function<std::string()>& Builder() {
    static std::function<std::string()> build;
    return build;
}
} // namespace

void PageHooks::SetStateJson(std::function<std::string()> build) { Builder() = std::move(build); }

std::string PageHooks::StateJson() { return Builder() ? Builder()() : std::string("null"); }

} // namespace engine
