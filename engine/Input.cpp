// SPDX-License-Identifier: MIT
#include "engine/Input.h"

namespace engine {
namespace {
// Holds the process-wide state behind the static methods of Input, Time and Screen. It has no
// lock; setters overwrite it and pollers read the latest values. Key::Count sizes the arrays and
// is not a key to pass in.
bool gKeys[static_cast<int>(Key::Count)] = {};
long gKeyPresses[static_cast<int>(Key::Count)] = {};
bool gPointerDown = false;
Vec2 gPointer{0, 0};
bool gMultiTouch = true;
float gDeltaTime = 0.0f;
// A double, so that adding small frame times to a large total loses less than a float would.
double gTime = 0.0;
long gFrames = 0;
int gTargetFps = 60;
int gScreenW = 540, gScreenH = 960;
} // namespace

bool Input::GetKey(Key key) { return gKeys[static_cast<int>(key)]; }
bool Input::IsPointerDown() { return gPointerDown; }
Vec2 Input::GetPointerCanvasPosition() { return gPointer; }
void Input::SetMultiTouchEnabled(bool enabled) { gMultiTouch = enabled; }
bool Input::IsMultiTouchEnabled() { return gMultiTouch; }
long Input::KeyPressCount(Key key) { return gKeyPresses[static_cast<int>(key)]; }
void Input::SetKey(Key key, bool down) {
    bool& held = gKeys[static_cast<int>(key)];
    // The events down, down, up, down add 2: the repeat finds the key already held.
    if (down && !held) ++gKeyPresses[static_cast<int>(key)];
    held = down;
}
void Input::SetPointer(bool down, Vec2 p) {
    gPointerDown = down;
    gPointer = p;
}
// Releases keys and pointer but keeps the press counts, so a caller comparing counts never sees
// one fall.
void Input::Reset() {
    for (bool& k : gKeys) k = false;
    gPointerDown = false;
}

float Time::DeltaTime() { return gDeltaTime; }
float Time::GetTime() { return static_cast<float>(gTime); }
long Time::FrameCount() { return gFrames; }
void Time::SetTargetFrameRate(int fps) { gTargetFps = fps > 0 ? fps : 60; }
int Time::GetTargetFrameRate() { return gTargetFps; }
void Time::Advance(float dt) {
    gDeltaTime = dt;
    gTime += dt;
    ++gFrames;
}
void Time::Reset() {
    gDeltaTime = 0;
    gTime = 0;
    gFrames = 0;
}

int Screen::Width() { return gScreenW; }
int Screen::Height() { return gScreenH; }
void Screen::SetSize(int w, int h) {
    gScreenW = w;
    gScreenH = h;
}
namespace {
int gDeviceW = 0, gDeviceH = 0;
} // namespace
// Both sides must be positive, so width and height always come from the same source: a device size
// of 1080 by 0 still reports the game's screen.
int Screen::DeviceWidth() { return gDeviceW > 0 && gDeviceH > 0 ? gDeviceW : gScreenW; }
int Screen::DeviceHeight() { return gDeviceW > 0 && gDeviceH > 0 ? gDeviceH : gScreenH; }
void Screen::SetDeviceSize(int w, int h) {
    gDeviceW = w;
    gDeviceH = h;
}

} // namespace engine
