// SPDX-License-Identifier: MIT
#include "menus/DebugBanner.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "save/PlayerRecords.h"

#include <chrono>
#include <cstdio>

namespace {
// Counts frames and turns them into a frame-rate text, using a steady clock that starts at the
// first RealTime call. Start sets the beginning of the first measuring span, and each Update then
// adds one frame, even while the text is hidden.
float RealTime() {
    using namespace std::chrono;
    static const steady_clock::time_point start = steady_clock::now();
    return duration<float>(steady_clock::now() - start).count();
}
} // namespace

void DebugBanner::Start() {
    mPrevTime = RealTime();
    UpdateText();
}

void DebugBanner::Update(float) {
    TEXT_DEBUG->GetObject()->SetActive(CONTEXT->Records().IsDebug());
    UpdateDebugBanner(RealTime());
}

void DebugBanner::UpdateDebugBanner(float realTime) {
    ++mFrameCount;
    const float elapsed = realTime - mPrevTime;
    if (elapsed < MEASURE_TIME) return;
    // Divides by the real span, not by MEASURE_TIME: 31 frames over 0.52 s give 59.6.
    mFps = static_cast<float>(mFrameCount) / elapsed;
    mFrameCount = 0;
    mPrevTime = realTime;
    UpdateText();
}

void DebugBanner::UpdateText() {
    char buf[32];
    std::snprintf(buf, sizeof buf, "FPS:%.1f", mFps);
    TEXT_DEBUG->SetText(buf);
}
