// SPDX-License-Identifier: MIT
#pragma once
// Runs the game binary as a shell would and collects what it printed, its exit
// status and, when asked, the state snapshot it wrote.
#include "engine/Json.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace testutil {

struct GameRun {
    int status = -1;       // the exit status, -1 when it did not exit normally
    std::string output;    // stdout and stderr together
    engine::Json state;    // the snapshot, when one was asked for and written
};

// `args` go to the game as they stand (the caller quotes what needs it);
// `stateJson` is the snapshot's path ("" for none: it is then not read);
// `env` is put before the command ("NAME=value NAME2=value2").
inline GameRun RunGame(const std::string& args, const std::string& stateJson = "", const std::string& env = "") {
    GameRun r;
    std::string cmd = (env.empty() ? "" : env + " ") + std::string(TOCKLARK_BINARY) + " " + args;
    if (!stateJson.empty()) {
        std::remove(stateJson.c_str());
        cmd += " --state-json " + stateJson;
    }
    cmd += " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    if (!stateJson.empty()) {
        std::ifstream in(stateJson);
        if (in) {
            std::stringstream ss;
            ss << in.rdbuf();
            engine::Json::Parse(ss.str(), r.state);
        }
    }
    return r;
}

} // namespace testutil
