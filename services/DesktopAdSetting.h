// SPDX-License-Identifier: MIT
#pragma once

// The desktop's choice to show the house advertising cards: the player's
// setting (a one-line file in the data folder, on when missing) and the
// --no-ads option, which turns them off for the run whatever the setting.
class DesktopAdSetting {
public:
    static constexpr const char* FILE_NAME = "tklark_desktop_ads.txt";
    static bool IsOn();
    static void SetOn(bool on);
    static void SetOffByCommandLine(bool off);
    static bool IsOffByCommandLine();
    // Whether the cards show now: the setting and the command line.
    static bool ShowCards() { return IsOn() && !IsOffByCommandLine(); }
    // Forgets the loaded setting (read again at the next use).
    static void Reload();
};
