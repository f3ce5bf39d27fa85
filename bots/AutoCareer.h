// SPDX-License-Identifier: MIT
#pragma once
#include <iosfwd>

namespace engine {
class App;
}

// The self-playing career: in one headless process, quest after quest in
// the save of the data folder. In the town between quests the gear is
// crafted, upgraded and worn (AutoOutfitter), a stage is chosen (the first
// one not cleared yet, stepping back to farm a cleared one after a failure),
// and the pilot plays it to its end, which saves as the game does. One line
// per quest and a summary go to `out`. Returns the exit status.
int RunAutoCareer(engine::App& app, long quests, std::ostream& out);
