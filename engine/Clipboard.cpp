// SPDX-License-Identifier: MIT
#include "engine/Clipboard.h"

#include "engine/DebugLog.h"

namespace engine {

namespace {
// Built on first use, so SetWriter works even during static initialization; it holds no writer
// until then.
Clipboard::Writer& TheWriter() {
    static Clipboard::Writer writer;
    return writer;
}
} // namespace

void Clipboard::SetWriter(Writer writer) { TheWriter() = std::move(writer); }

bool Clipboard::SetText(const std::string& utf8) {
    // Calling an empty std::function throws std::bad_function_call, so a missing writer is caught
    // here first.
    if (!TheWriter()) {
        DebugLog::Write("clipboard: none on this back end");
        return false;
    }
    if (!TheWriter()(utf8)) {
        DebugLog::Write("clipboard: the text was refused");
        return false;
    }
    return true;
}

} // namespace engine
