// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Math.h"

namespace engine {

enum class Key { Escape, Left, Right, Up, Down, Space, Count };

// The state of the keys and of the one pointer (mouse or finger) in this
// frame. The event system delivers pointer events to interface elements; this
// is for code that polls.
class Input {
public:
    static bool GetKey(Key key);
    // Presses of the key since the start (a press going down while the key
    // was up counts, a repeat of a held key does not): a press and release
    // that both fall between two frames is still one press.
    static long KeyPressCount(Key key);
    static bool IsPointerDown();
    // Last pointer position on the reference canvas (origin centre, y up).
    static Vec2 GetPointerCanvasPosition();
    static void SetMultiTouchEnabled(bool enabled);
    static bool IsMultiTouchEnabled();

    // Set by the application loop (and by tests), one call per key event.
    static void SetKey(Key key, bool down);
    static void SetPointer(bool down, Vec2 canvasPosition);
    static void Reset();
};

// Frame time and the target frame rate.
class Time {
public:
    static float DeltaTime();
    // Game time in seconds since start: the sum of frame times.
    static float GetTime();
    static long FrameCount();
    static void SetTargetFrameRate(int fps);
    static int GetTargetFrameRate();

    static void Advance(float deltaTime);
    static void Reset();
};

// The size of the game's screen in pixels: the portrait area that the
// reference canvas is scaled into.
class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    // The whole display the game is shown on, letter-box bars included (a
    // phone's browser page); the game's screen itself when none was set.
    static int DeviceWidth();
    static int DeviceHeight();
    static void SetDeviceSize(int width, int height);
};

} // namespace engine
