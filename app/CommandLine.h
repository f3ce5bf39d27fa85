#pragma once
#include "engine/App.h"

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
    bool help = false;
    std::vector<engine::ScriptEvent> script;

    // Parses argv; on a bad option returns false with a message.
    bool Parse(int argc, char** argv, std::string& error);
    static std::string Usage();
};

// Reads a scripted input file: one event per line ("FRAME down X Y",
// "FRAME move X Y", "FRAME up X Y", "FRAME back", "FRAME pause",
// "FRAME resume"), "#" starts a comment. False with a message naming the
// line on a malformed line.
bool ParseInputScript(const std::string& text, std::vector<engine::ScriptEvent>& out, std::string& error);
