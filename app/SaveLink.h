// SPDX-License-Identifier: MIT
#pragma once

class WorldManager;

// What the frame asks of the saved records: the play-time second, the
// score-reset check, the ranking access time and saving on pause.
class SaveLink {
public:
    static bool CheckScoreResetValue();
    static void ResetLastNcmbAccessTime();
    static void OnApplicationPause();
    // Closing the game ends the run as going to the background would: every
    // reserved record and the system record are written.
    static void OnApplicationQuit();
    static void InitPowerRing(WorldManager* world);
};
