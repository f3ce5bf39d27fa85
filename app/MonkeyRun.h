// SPDX-License-Identifier: MIT
#pragma once
#include "app/CommandLine.h"
#include "engine/App.h"

// The soak run of --monkey: the game under the random player for the asked
// seconds of game time. When the monkey closes the game it is saved as on
// closing the window and the program starts itself again (a fresh process,
// as a player would start it), carrying on with the time that is left.
//
// The input of the current start is kept as DATA/monkey/input.txt, and the
// data folder as it was at that start as DATA/monkey/start/, so that a run
// that dies can be replayed with --data-dir (a copy of) start and --input.
// Returns the exit status.
int RunMonkey(const CommandLine& cl, engine::AppConfig config, char** argv);
