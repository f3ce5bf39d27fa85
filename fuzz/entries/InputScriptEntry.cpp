// SPDX-License-Identifier: MIT
// A scripted input file with any content: refused with the number of the
// line at fault, or read into events whose frames, positions and lengths are
// usable as they stand.
#include "fuzz/entries/FuzzEntries.h"

#include "app/CommandLine.h"

#include <cmath>
#include <cstdlib>
#include <string>

int fuzzentry::InputScript(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<engine::ScriptEvent> events;
    std::string error;
    if (!ParseInputScript(text, events, error)) {
        if (error.rfind("input line ", 0) != 0) std::abort();
        return 0;
    }
    for (const engine::ScriptEvent& e : events) {
        if (e.frame < 0) std::abort();
        if (!std::isfinite(e.x) || !std::isfinite(e.y) || !std::isfinite(e.x2) || !std::isfinite(e.y2)) std::abort();
        if (e.type == engine::ScriptEvent::Type::Drag && e.frames < 1) std::abort();
        if (e.type == engine::ScriptEvent::Type::Tap && e.target.empty()) std::abort();
    }
    return 0;
}
