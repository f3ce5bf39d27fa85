// SPDX-License-Identifier: MIT
#pragma once
#include <chrono>
#include <string>

namespace engine {

// The steps of a start, timed for the debug log: where the time to the first
// frame goes. The record is closed once the first frame is done (shown in a
// window, or drawn offscreen headless); later marks are ignored, and even a
// record never closed keeps at most MAX_STEPS steps, so it cannot grow with
// the frames of a long run.
class StartSteps {
public:
    static constexpr int MAX_STEPS = 32;

    // Adds the time since the previous mark (or the record's making) as step.
    void Mark(const char* step);
    // Ends the record: marks from now on change nothing.
    void Close() { mClosed = true; }
    bool IsClosed() const { return mClosed; }
    int Steps() const { return mSteps; }
    // "SDL 21.0 ms, window 1.2 ms, ..."
    const std::string& Line() const { return mLine; }

private:
    std::chrono::steady_clock::time_point mLast = std::chrono::steady_clock::now();
    std::string mLine;
    int mSteps = 0;
    bool mClosed = false;
};

} // namespace engine
