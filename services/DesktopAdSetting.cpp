// SPDX-License-Identifier: MIT
#include "services/DesktopAdSetting.h"

#include "engine/DataFolder.h"
#include "engine/DebugLog.h"

#include <string>
#include <vector>

namespace {
// Keeps the player's card setting in memory, read from its file at the first IsOn, beside a
// separate command-line switch that Reload leaves alone.
int gLoaded = -1; // -1: not read yet
bool gCommandLineOff = false;
} // namespace

bool DesktopAdSetting::IsOn() {
    if (gLoaded < 0) {
        std::vector<uint8_t> bytes;
        // Set before the read, so a missing or unreadable file means on and is not tried again
        // until Reload.
        gLoaded = 1;
        if (engine::DataFolder::Exists(FILE_NAME) && engine::DataFolder::Read(FILE_NAME, bytes)) {
            const std::string text(bytes.begin(), bytes.end());
            // Only the start counts: "off\n" gives 0, "on\n" gives 1.
            gLoaded = text.rfind("off", 0) == 0 ? 0 : 1;
        }
    }
    return gLoaded == 1;
}

void DesktopAdSetting::SetOn(bool on) {
    // The new choice holds for this run even if the write fails.
    gLoaded = on ? 1 : 0;
    const std::string text = on ? "on\n" : "off\n";
    if (!engine::DataFolder::Write(FILE_NAME, std::vector<uint8_t>(text.begin(), text.end())))
        engine::DebugLog::Write("ads: the card setting could not be written");
}

void DesktopAdSetting::SetOffByCommandLine(bool off) { gCommandLineOff = off; }
bool DesktopAdSetting::IsOffByCommandLine() { return gCommandLineOff; }
void DesktopAdSetting::Reload() { gLoaded = -1; }
