// SPDX-License-Identifier: MIT
#pragma once
#include "engine/App.h"

#include <cstdint>
#include <string>
#include <vector>

// The options of the tocklark command.
struct CommandLine {
    std::string dataDir;
    std::string lang;            // "", "en" or "ja"
    bool headless = false;
    long frames = -1;
    float dt = 1.0f / 60.0f;
    bool dtGiven = false;
    std::string inputFile;
    std::string screenshot;
    std::string stateJson;
    bool verbose = false;
    bool stageGiven = false;
    int stageRank = 0;
    int stageNo = 1;
    int weaponId = 0; // 0: the starting weapon
    int monsterId = 0; // 0: the stage's own monsters
    int monsterLevel = 1;
    bool bot = false;          // the pilot plays the quest
    std::string pilot = "expert"; // --pilot: expert or human
    bool debug = false;        // the developer board can be opened
    bool noAds = false;        // no advertising cards
    std::string rankingServer; // "": the settings decide
    long autoplay = 0;         // quests of the self-playing career (0: none)
    bool seedGiven = false;    // --seed: the random source repeats from this base
    long seed = 0;
    long monkeySeconds = 0;    // game seconds of the random player (0: none)
    uint32_t monkeySeed = 1;
    long monkeyLife = 0;       // the monkey's restarts so far
    long monkeyFramesDone = 0; // frames the monkey played before this start
    bool help = false;
    bool version = false;
    std::vector<engine::ScriptEvent> script;

    // Parses argv with getopt_long (--opt VALUE and --opt=VALUE alike, an
    // unambiguous prefix of a name too); on a bad option returns false with
    // a one-line message.
    bool Parse(int argc, char** argv, std::string& error);
    static std::string Usage();
};

// Reads a scripted input file: one event per line ("FRAME down X Y",
// "FRAME move X Y", "FRAME up X Y", "FRAME back", "FRAME pause",
// "FRAME resume", "FRAME keydown KEY", "FRAME keyup KEY" with KEY one of
// left, right, up, down, space, escape), "#" starts a comment. False with a message naming the
// line on a malformed line.
// "--stage RANK:STAGE": a rank and a stage that exist.
bool ParseStageOption(const std::string& text, int& rank, int& stageNo, std::string& error);
// "--weapon ID": a weapon identifier (number or name such as WOODBOW) that
// has a catalog row.
bool ParseWeaponOption(const std::string& text, int& weaponId, std::string& error);

bool ParseInputScript(const std::string& text, std::vector<engine::ScriptEvent>& out, std::string& error);
