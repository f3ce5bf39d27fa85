// SPDX-License-Identifier: MIT
#include "engine/MainThreadQueue.h"
#include "engine/App.h"
#include "engine/ScriptPlayer.h"
#include "engine/StartSteps.h"

#include "engine/Clipboard.h"
#include "engine/DebugLog.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/TriggerArea.h"
#include "engine/Ui.h"
#include "engine/UiControls.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/FrameDump.h"
#include "engine/sdl/MixerBackend.h"
#include "engine/sdl/MixerLibrary.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/SceneRenderer.h"
#include "engine/sdl/TextureStore.h"
#ifdef TOCKLARK_WEB
#include "engine/web/BrowserPage.h"
#endif

#include <SDL.h>

#include <algorithm>
#include <chrono>
#ifndef TOCKLARK_WEB
#include <dlfcn.h>
#include <link.h>
#endif
#include <cmath>
#include <cstdio>
#include <string>

namespace engine {

namespace {
// Set by the App constructor. The destructor clears it only while it still points to that same
// App, so a newer one keeps its place.
App* gCurrent = nullptr;

// SDL falls back to drivers that draw nowhere when there is no display; a
// window there would run unseen, so the game does not start on them.
bool HasRealDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string d = driver;
    return d != "offscreen" && d != "dummy" && d != "evdev" && SDL_GetNumVideoDisplays() > 0;
}

#ifndef TOCKLARK_WEB
// The window opens as large as the display's usable area allows (see
// OpeningWindowSize); without a usable area it keeps the configured size.
void FitWindowToDisplay(int& w, int& h) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
    sdl::OpeningWindowSize(usable.w, usable.h, w, h);
}
#endif

// In a build with AddressSanitizer, the libraries the window loaded (the GL
// driver, the input and sound modules) stay mapped to the end: one unloaded
// at exit takes the names of its own leaks and the pointers in its data
// with it, so the leak check could neither name nor rule them out.
void KeepWindowLibrariesForTheLeakCheck() {
#if defined(__SANITIZE_ADDRESS__) && !defined(TOCKLARK_WEB)
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

void SetWindowIcon(SDL_Window* window, const std::string& path) {
    if (path.empty()) return;
    SDL_Surface* icon = sdl::ReadPng(path);
    if (!icon) {
        DebugLog::Write("app: no window icon at " + path);
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}
} // namespace

struct App::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;        // the window's
    sdl::SoftwarePainter* software = nullptr; // headless: the picture drawn into (owned by the scene renderer)
    std::unique_ptr<sdl::SceneRenderer> sceneRenderer;
    sdl::MixerBackend mixer;
#ifdef TOCKLARK_WEB
    // The page opens its audio device in an animation frame of its own,
    // the first one, rather than in the start's one long task (making the
    // browser's audio context takes tens of milliseconds).
    bool audioPending = false;
#endif
    bool sdlStarted = false;
    bool drawnThisFrame = false;
    bool vsync = false;
    Uint64 lastTicks = 0;
    Uint64 frameDeadline = 0; // when the next frame may start (performance counter)

    // Waits out the rest of the frame so that a window without vsync (or
    // with a fast one) runs at the target rate instead of as fast as it can.
    // Frames and busy time since the last rate line of the log.
    long rateFrames = 0;
    Uint64 rateBusy = 0, rateStart = 0;

    // Deadlines advance by whole periods from the last deadline, not from now, so small waiting
    // errors do not add up. With a 20 ms period, a frame that works 8 ms waits about 12; one that
    // takes 30 ms does not wait, and the next has 10 ms left to catch up.
    void PaceFrame(float targetSeconds) {
        const Uint64 freq = SDL_GetPerformanceFrequency();
        const Uint64 period = static_cast<Uint64>(targetSeconds * static_cast<double>(freq));
        Uint64 now = SDL_GetPerformanceCounter();
        // Every half minute the log tells the rate reached and the share of
        // each frame spent working, not waiting.
        if (rateStart == 0) rateStart = now;
        ++rateFrames;
        // frameDeadline is still the moment this frame was allowed to start, so this must come
        // before the period is added. The cap of four periods keeps one long stall from swamping
        // the half-minute average.
        rateBusy += now > frameDeadline ? std::min(now - frameDeadline, period * 4) : 0;
        if (now - rateStart >= freq * 30) {
            const double secs = static_cast<double>(now - rateStart) / static_cast<double>(freq);
            char line[160];
            std::snprintf(line, sizeof line, "app: %.1f frames a second, %.1f ms of work a frame", rateFrames / secs,
                          1000.0 * static_cast<double>(rateBusy) / static_cast<double>(freq) / rateFrames);
            DebugLog::Write(line);
            rateStart = now;
            rateFrames = 0;
            rateBusy = 0;
        }
        // Later than four periods, the debt is dropped; otherwise frames would run back to back
        // without waiting until the lost time was made up.
        frameDeadline += period;
        // Far behind (a stall, a drag of the window): start counting anew.
        if (now > frameDeadline + period * 4) frameDeadline = now;
        while (now < frameDeadline) {
            const Uint64 left = frameDeadline - now;
            const Uint32 ms = static_cast<Uint32>(left * 1000 / freq);
            // A sleep may last longer than asked, so it stops a millisecond short and the rest is
            // spent in zero delays. With 5.4 ms left it sleeps 4, yields through most of the
            // remaining 1.4, and gives up the last 0.2 ms.
            if (ms >= 2) SDL_Delay(ms - 1);
            else if (left * 1000000 / freq > 200) SDL_Delay(0);
            else break;
            now = SDL_GetPerformanceCounter();
        }
    }

    void ToggleFullScreen() {
        if (!window) return;
        // The desktop full screen flag contains the plain full screen bit, so this test recognises
        // both. The value is the state before the switch, which is why the log texts below look
        // reversed.
        const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
        if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            DebugLog::Write(std::string("app: cannot switch full screen: ") + SDL_GetError());
        else
            DebugLog::Write(full ? "app: back to the window" : "app: full screen");
    }

    int width = 540, height = 960; // the configured size
    SDL_Rect textRect{0, 0, 0, 0};   // where the input method was told the field is

    // Tells the input method where the focused field is on the window (in
    // window points), when that changed.
    void PlaceTextInput(UiTextInput* input) {
        SceneObject* o = input->GetObject();
        const Rect r = input->GetLocalRect();
        const Affine m = o->GetWorldMatrix();
        const Vec2 a = m.Apply({r.x, r.y}), b = m.Apply({r.x + r.w, r.y + r.h});
        int ww, wh, pw, ph;
        WindowSize(ww, wh);
        SDL_GetWindowSize(window, &pw, &ph);
        const sdl::Viewport v = sdl::ComputeViewport(ww, wh);
        const float s = static_cast<float>(v.w) / Canvas::REFERENCE_WIDTH;
        // Canvas (centre origin, y up) to renderer pixels, then to points.
        const float fx = ww > 0 ? static_cast<float>(pw) / ww : 1.0f, fy = wh > 0 ? static_cast<float>(ph) / wh : 1.0f;
        auto px = [&](float cx) { return (v.x + (cx + Canvas::REFERENCE_WIDTH * 0.5f) * s) * fx; };
        auto py = [&](float cy) { return (v.y + (Canvas::REFERENCE_HEIGHT * 0.5f - cy) * s) * fy; };
        SDL_Rect rect;
        rect.x = static_cast<int>(std::min(px(a.x), px(b.x)));
        rect.y = static_cast<int>(std::min(py(a.y), py(b.y)));
        rect.w = static_cast<int>(std::fabs(px(b.x) - px(a.x)) + 0.5f);
        rect.h = static_cast<int>(std::fabs(py(b.y) - py(a.y)) + 0.5f);
        if (rect.x == textRect.x && rect.y == textRect.y && rect.w == textRect.w && rect.h == textRect.h) return;
        textRect = rect;
        SDL_SetTextInputRect(&textRect);
    }

    // Gives pixels, which can be more than the window's points on a dense display. Without a
    // renderer, as in a headless run, the configured size is used.
    void WindowSize(int& w, int& h) const {
        if (renderer && SDL_GetRendererOutputSize(renderer, &w, &h) == 0) return;
        w = width;
        h = height;
    }
};

// The persistent scene exists from here until the destructor, so other methods use it without a
// null check. Time and Input live outside the App and are reset so that nothing carries over from
// an earlier one.
App::App(AppConfig config) : mConfig(std::move(config)), mImpl(std::make_unique<Impl>()) {
    gCurrent = this;
    mPersistent = std::make_unique<Scene>("DontDestroyOnLoad");
    Time::Reset();
    Input::Reset();
}

App::~App() {
    mScene.reset();
    mPersistent.reset();
    sdl::TextureStore::Get().DropTextures();
    sdl::TextureStore::Get().SetKeepPixels(true);
    sdl::TextureStore::Get().SetDrawsNothing(false);
    mImpl->sceneRenderer.reset();
    if (mImpl->renderer) SDL_DestroyRenderer(mImpl->renderer);
    if (mImpl->window) SDL_DestroyWindow(mImpl->window);
    if (SoundBackend* b = &SoundBackend::Current(); b == &mImpl->mixer) SoundBackend::SetCurrent(nullptr);
    // Stops the short sounds' decoding thread, then frees the streams and
    // every sound's samples before the device closes.
    mImpl->mixer.Close();
    if (mImpl->sdlStarted) {
        sdl::FontLibrary::Stop();
        SDL_Quit();
    }
    if (gCurrent == this) gCurrent = nullptr;
}

App* App::Current() { return gCurrent; }

bool App::Init() {
#ifndef TOCKLARK_WEB
    // Without a display server to reach, SDL would only find drivers that
    // draw nowhere (after asking every server type it knows, loudly).
    if (!mConfig.headless && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") &&
        !SDL_getenv("SDL_VIDEODRIVER")) {
        DebugLog::Write("app: neither DISPLAY nor WAYLAND_DISPLAY is set");
        mStartError = "no display to open the window on";
        return false;
    }
    // Only an X display to reach: go straight to it.
    if (!mConfig.headless && SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
#endif
    // Input methods: their composition comes as editing events, whole (not
    // cut at 32 bytes), and the game shows it in the field itself.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    Uint32 flags = mConfig.headless ? 0 : (SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS);
    if (SDL_Init(flags) != 0) {
        DebugLog::Write(std::string("app: SDL start failed: ") + SDL_GetError());
        mStartError = mConfig.headless ? "cannot start SDL" : "no display to open the window on";
        return false;
    }
    mImpl->sdlStarted = true;
    mStartSteps.Mark("SDL");
    if (!mConfig.headless && !HasRealDisplay()) {
        DebugLog::Write(std::string("app: no usable display (video driver ") + SDL_GetCurrentVideoDriver() + ")");
        mStartError = "no display to open the window on";
        return false;
    }
    mImpl->width = mConfig.windowWidth > 0 ? mConfig.windowWidth : 540;
    mImpl->height = mConfig.windowHeight > 0 ? mConfig.windowHeight : 960;
    if (mConfig.headless) {
        // Headless frames are drawn by our own rasterizer into memory.
        sdl::TextureStore::Get().SetDrawsNothing(mConfig.drawsNothing);
        auto painter = std::make_unique<sdl::SoftwarePainter>(mImpl->width, mImpl->height);
        mImpl->software = painter.get();
        mImpl->sceneRenderer = std::make_unique<sdl::SceneRenderer>(std::move(painter));
    } else {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
        int winW = mConfig.windowWidth, winH = mConfig.windowHeight;
#ifdef TOCKLARK_WEB
        // The page's canvas fills the page; the window is its size.
        web::PageSize(winW, winH);
#else
        FitWindowToDisplay(winW, winH);
#endif
        Uint32 windowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
#ifdef TOCKLARK_WEB
        // The page's renderer is WebGL: a window made for it from the start
        // is not made again by the renderer (a second canvas set-up and
        // layout of the page during the start).
        windowFlags |= SDL_WINDOW_OPENGL;
#endif
        mImpl->window = SDL_CreateWindow(mConfig.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, winW,
                                         winH, windowFlags);
        mStartSteps.Mark("window");
        DebugLog::Write("app: window " + std::to_string(winW) + " x " + std::to_string(winH));
        if (mImpl->window) {
            SetWindowIcon(mImpl->window, mConfig.iconPath);
            mImpl->renderer = SDL_CreateRenderer(mImpl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
            if (!mImpl->renderer) mImpl->renderer = SDL_CreateRenderer(mImpl->window, -1, SDL_RENDERER_SOFTWARE);
        }
        mStartSteps.Mark("renderer");
        if (!mImpl->window) mStartError = "cannot open the window";
#ifdef TOCKLARK_WEB
        mImpl->audioPending = true;
#else
        if (mImpl->mixer.Open()) SoundBackend::SetCurrent(&mImpl->mixer);
        mStartSteps.Mark("audio");
#endif
        KeepWindowLibrariesForTheLeakCheck();
        if (!mImpl->renderer) {
            DebugLog::Write(std::string("app: no renderer: ") + SDL_GetError());
            if (mStartError.empty()) mStartError = "cannot draw into the window";
            return false;
        }
        SDL_RendererInfo info;
        sdl::PainterKind kind = sdl::PainterKind::Geometry;
        if (SDL_GetRendererInfo(mImpl->renderer, &info) == 0) {
            mImpl->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
            kind = sdl::ChoosePainter(info.name);
            DebugLog::Write(std::string("app: renderer ") + info.name +
                            (mImpl->vsync ? " with vsync" : " without vsync") +
                            (kind == sdl::PainterKind::Streaming ? ", frames painted by the engine's rasterizer" : ""));
        }
        // The window's renderer lasts the run: with a renderer that keeps its
        // own copy of every texture, the pictures' pixels go once it has it.
        sdl::TextureStore::Get().SetKeepPixels(sdl::PainterReadsPixels(kind));
        SDL_SetRenderDrawBlendMode(mImpl->renderer, SDL_BLENDMODE_BLEND);
        Clipboard::SetWriter([](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
        mImpl->sceneRenderer = std::make_unique<sdl::SceneRenderer>(sdl::MakePainter(kind, mImpl->renderer));
    }
    int w, h;
    mImpl->WindowSize(w, h);
    sdl::Viewport v = sdl::ComputeViewport(w, h);
    Screen::SetSize(v.w, v.h);
#ifdef TOCKLARK_WEB
    Screen::SetDeviceSize(w, h);
#endif
    mImpl->lastTicks = SDL_GetPerformanceCounter();
    mImpl->frameDeadline = mImpl->lastTicks;
    mStartSteps.Mark("painter");
#ifdef TOCKLARK_WEB
    web::AttachPage(*this);
#endif
    return true;
}

void App::LoadScene(const std::string& name) {
    if (!mScene) {
        mScene = SceneRegistry::Build(name);
        if (!mScene) DebugLog::Write("app: no scene '" + name + "'");
        else {
            mScene->FlushLifecycle();
            mPersistent->FlushLifecycle();
        }
        mStartSteps.Mark(("scene " + name).c_str());
        return;
    }
    mPendingScene = name;
}

// Moves ownership of a root object to the persistent scene, so it outlives the next switch. Null,
// a child object, or a root that is already there is ignored.
void App::KeepAcrossLoads(SceneObject* root) {
    if (!root || root->GetParent()) return;
    Scene* from = root->GetScene();
    if (!from || from == mPersistent.get()) return;
    auto owned = from->ReleaseRoot(root);
    if (owned) mPersistent->AdoptRoot(std::move(owned));
}

// The loaded scene comes first, if there is one, and the persistent scene last. The pointers are
// borrowed and the first is stale after a scene switch.
std::vector<Scene*> App::ActiveScenes() const {
    std::vector<Scene*> s;
    if (mScene) s.push_back(mScene.get());
    s.push_back(mPersistent.get());
    return s;
}

// Takes canvas coordinates, with the origin in the centre and y upwards, and derives screen
// coordinates from the top left with y downwards. The canvas's top left corner, (-REFERENCE_WIDTH
// / 2, REFERENCE_HEIGHT / 2), becomes (0, 0); at twice the reference width, 10 canvas units become
// 20 pixels.
void App::DispatchPointer(ScriptEvent::Type type, float cx, float cy) {
    PointerEvent e;
    e.canvasPosition = {cx, cy};
    float s = static_cast<float>(Screen::Width()) / Canvas::REFERENCE_WIDTH;
    e.screenPosition = {(cx + Canvas::REFERENCE_WIDTH * 0.5f) * s, (Canvas::REFERENCE_HEIGHT * 0.5f - cy) * s};
    auto scenes = ActiveScenes();
    auto send = [&e](SceneObject* target, void (Component::*fn)(const PointerEvent&)) {
        if (!target) return;
        // The component pointers are copied first, since a handler may add components and so
        // change the list being walked.
        std::vector<Component*> comps;
        for (const auto& c : target->GetComponents()) comps.push_back(c.get());
        for (Component* c : comps) (c->*fn)(e);
    };
    // A pressed target that went away no longer receives events.
    auto alive = [](SceneObject* o) { return o && !o->IsDestroyed() && o->IsActiveInHierarchy(); };
    if (mPressTarget && !alive(mPressTarget)) mPressTarget = nullptr;
    if (mHoverTarget && !alive(mHoverTarget)) mHoverTarget = nullptr;
    SceneObject* hit = EventSystem::HitTest(scenes, e.canvasPosition);
    // A tap anywhere but the text input being edited ends the edit.
    if (type == ScriptEvent::Type::Down)
        if (UiTextInput* input = UiTextInput::Focused(); input && input->GetObject() != hit) input->EndEdit();
    // Hover is settled before the press or release, so a touch with no move before it still enters
    // the object before pressing it. The old object is left before the new one is entered.
    if (hit != mHoverTarget) {
        send(mHoverTarget, &Component::OnPointerExit);
        mHoverTarget = hit;
        send(mHoverTarget, &Component::OnPointerEnter);
    }
    switch (type) {
    case ScriptEvent::Type::Down: {
        Input::SetPointer(true, e.canvasPosition);
        mPressTarget = hit;
        mPressPos = e.canvasPosition;
        mClickCancelled = false;
        // Drags go to the nearest object from the touched one upwards that takes them.
        mDragTarget = nullptr;
        for (SceneObject* o = hit; o; o = o->GetParent()) {
            bool drags = false;
            for (const auto& c : o->GetComponents()) drags = drags || c->HandlesDrag();
            if (drags) {
                mDragTarget = o;
                break;
            }
        }
        // With a button inside a list, the button is the press target and the list the drag
        // target, and both get the press. UiScrollView stores its starting y from it, and without
        // that the first drag would jump from an old position. When both are the same object it is
        // told once.
        send(mPressTarget, &Component::OnPointerDown);
        if (mDragTarget != mPressTarget) send(mDragTarget, &Component::OnPointerDown);
        break;
    }
    case ScriptEvent::Type::Move:
        Input::SetPointer(Input::IsPointerDown(), e.canvasPosition);
        if (Input::IsPointerDown()) {
            if (mDragTarget && !alive(mDragTarget)) mDragTarget = nullptr;
            // Scrolling a list from a button in it is a drag, not a press of the button.
            if (mDragTarget && mDragTarget != mPressTarget && (e.canvasPosition - mPressPos).Length() > 5.0f)
                mClickCancelled = true;
            // Drags are sent from the first movement on; the distance decides only about the
            // click. A move of 3 by 4 units has length 5 and still clicks, a longer one does not,
            // and going back to the start does not restore the click.
            send(mDragTarget, &Component::OnDrag);
        }
        break;
    case ScriptEvent::Type::Up: {
        Input::SetPointer(false, e.canvasPosition);
        // The targets are cleared before any handler runs, so code called from the handlers finds
        // no press in progress.
        SceneObject* pressed = mPressTarget;
        SceneObject* dragged = mDragTarget;
        mPressTarget = mDragTarget = nullptr;
        send(pressed, &Component::OnPointerUp);
        if (dragged && dragged != pressed && alive(dragged)) send(dragged, &Component::OnPointerUp);
        // A click needs the release over the pressed object. Life is checked again because the
        // release handlers just called may have destroyed or hidden it.
        if (pressed && pressed == hit && alive(pressed) && !mClickCancelled) send(pressed, &Component::OnPointerClick);
        break;
    }
    default: break;
    }
}

void App::InjectPointer(ScriptEvent::Type type, float x, float y) { DispatchPointer(type, x, y); }

Vec2 App::CanvasToWindowPoint(Vec2 canvas) const {
    int w, h;
    mImpl->WindowSize(w, h);
    sdl::Viewport v = sdl::ComputeViewport(w, h);
    const float s = static_cast<float>(v.w) / Canvas::REFERENCE_WIDTH;
    float px = v.x + (canvas.x + Canvas::REFERENCE_WIDTH * 0.5f) * s;
    float py = v.y + (Canvas::REFERENCE_HEIGHT * 0.5f - canvas.y) * s;
    // The renderer may have more pixels than the window has points.
    int pw = 0, ph = 0;
    if (mImpl->window) SDL_GetWindowSize(mImpl->window, &pw, &ph);
    if (pw > 0 && ph > 0) {
        px *= static_cast<float>(pw) / w;
        py *= static_cast<float>(ph) / h;
    }
    return {px, py};
}

// Scrolls the nearest scroll view at or above the object under the point; enclosing ones stay
// still, and a point over nothing does nothing.
void App::InjectWheel(float cx, float cy, float dy) {
    for (SceneObject* o = EventSystem::HitTest(ActiveScenes(), {cx, cy}); o; o = o->GetParent())
        if (auto* scroll = o->GetComponent<UiScrollView>()) {
            scroll->ScrollBy(dy);
            return;
        }
}

// Repeats are dropped, so losing focus and then being minimized pauses the game once.
void App::InjectPause(bool pause) {
    if (pause == mPaused) {
        // A resume without a pause still reaches the scene, which ignores it.
        if (!pause && mScene) mScene->BroadcastPause(false);
        return;
    }
    mPaused = pause;
    if (mScene) mScene->BroadcastPause(pause);
    mPersistent->BroadcastPause(pause);
}

void App::HandleScript() {
    if (!mScriptPlayer && !mConfig.script.empty()) mScriptPlayer = std::make_unique<ScriptPlayer>(mConfig.script);
    if (mScriptPlayer) mScriptPlayer->Step(*this, mConfig.fixedDeltaTime);
    // A script that is over ends the run once its grace has passed (at once
    // when it ended on a wait, which said how long to go on).
    if (mScriptPlayer && mConfig.scriptEndGrace >= 0.0f && mScriptPlayer->IsDone() && !mQuit) {
        if (mScriptPlayer->EndsOnWait() || mScriptOverFor >= mConfig.scriptEndGrace) {
            DebugLog::Write("script: over; the run ends at frame " + std::to_string(mFrame));
            Quit();
        }
        mScriptOverFor += mConfig.fixedDeltaTime;
    }
    if (mConfig.frameInput) mConfig.frameInput(*this);
}

void App::InjectBack() {
    // The key stays down until the next RunFrame starts, so when this is called from the script or
    // frameInput, the same frame's updates see it.
    Input::SetKey(Key::Escape, true);
    mBackKeyScripted = true;
}

// When it returns false, out is left unset and must not be read.
static bool MapKey(SDL_Keycode k, Key& out) {
    switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: out = Key::Escape; return true;
    case SDLK_LEFT: out = Key::Left; return true;
    case SDLK_RIGHT: out = Key::Right; return true;
    case SDLK_UP: out = Key::Up; return true;
    case SDLK_DOWN: out = Key::Down; return true;
    case SDLK_SPACE: out = Key::Space; return true;
    default: return false;
    }
}

void App::RunFrame() {
#ifdef TOCKLARK_WEB
    if (mImpl->audioPending) {
        // This animation frame only opens the sound; the game's first frame
        // is the next one. Nothing has played yet (the first scene is silent).
        mImpl->audioPending = false;
        if (mImpl->mixer.Open()) SoundBackend::SetCurrent(&mImpl->mixer);
        mStartSteps.Mark("audio");
        return;
    }
#endif
    // A scripted back press is held for exactly one frame.
    if (mBackKeyScripted) {
        Input::SetKey(Key::Escape, false);
        mBackKeyScripted = false;
    }
    if (mImpl->window) {
        SDL_Event ev;
        int ww, wh;
        mImpl->WindowSize(ww, wh);
        while (SDL_PollEvent(&ev)) {
            switch (ev.type) {
            case SDL_QUIT: mQuit = true; break;
            case SDL_TEXTINPUT:
                if (UiTextInput* input = UiTextInput::Focused()) input->TypeText(ev.text.text);
                break;
            // What an input method is composing, shown in the field until
            // it is typed (a text input event) or given up (an empty one).
            case SDL_TEXTEDITING:
                if (UiTextInput* input = UiTextInput::Focused()) input->SetComposition(ev.edit.text);
                break;
            case SDL_TEXTEDITING_EXT:
                if (UiTextInput* input = UiTextInput::Focused())
                    input->SetComposition(ev.editExt.text ? ev.editExt.text : "");
                SDL_free(ev.editExt.text);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // F11 or Alt+Enter switches between the window and full screen.
                if (ev.type == SDL_KEYDOWN && !ev.key.repeat &&
                    (ev.key.keysym.sym == SDLK_F11 ||
                     ((ev.key.keysym.sym == SDLK_RETURN || ev.key.keysym.sym == SDLK_KP_ENTER) &&
                      (ev.key.keysym.mod & KMOD_ALT)))) {
                    mImpl->ToggleFullScreen();
                    break;
                }
                // While an input method composes, its keys are its own.
                if (UiTextInput* input = UiTextInput::Focused();
                    input && ev.type == SDL_KEYDOWN && input->GetComposition().empty()) {
                    if (ev.key.keysym.sym == SDLK_BACKSPACE) input->Backspace();
                    else if (ev.key.keysym.sym == SDLK_RETURN || ev.key.keysym.sym == SDLK_KP_ENTER) input->EndEdit();
                }
                Key k;
                if (MapKey(ev.key.keysym.sym, k)) Input::SetKey(k, ev.type == SDL_KEYDOWN);
                break;
            }
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION: {
                if (ev.type != SDL_MOUSEMOTION && ev.button.button != SDL_BUTTON_LEFT) break;
                int mx = ev.type == SDL_MOUSEMOTION ? ev.motion.x : ev.button.x;
                int my = ev.type == SDL_MOUSEMOTION ? ev.motion.y : ev.button.y;
                // Mouse positions are in window points; the renderer may have more pixels.
                int pw, ph;
                SDL_GetWindowSize(mImpl->window, &pw, &ph);
                float fx = pw > 0 ? static_cast<float>(ww) / pw : 1.0f;
                float fy = ph > 0 ? static_cast<float>(wh) / ph : 1.0f;
                sdl::Viewport v = sdl::ComputeViewport(ww, wh);
                float s = static_cast<float>(v.w) / Canvas::REFERENCE_WIDTH;
                float cx = (mx * fx - v.x) / s - Canvas::REFERENCE_WIDTH * 0.5f;
                float cy = Canvas::REFERENCE_HEIGHT * 0.5f - (my * fy - v.y) / s;
                ScriptEvent::Type t = ev.type == SDL_MOUSEBUTTONDOWN ? ScriptEvent::Type::Down
                                      : ev.type == SDL_MOUSEBUTTONUP ? ScriptEvent::Type::Up
                                                                     : ScriptEvent::Type::Move;
                DispatchPointer(t, cx, cy);
                break;
            }
            case SDL_MOUSEWHEEL: {
                Vec2 p = Input::GetPointerCanvasPosition();
                // One notch moves a list by about one and a half rows.
                InjectWheel(p.x, p.y, (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f) * ev.wheel.y * -36.0f);
                break;
            }
            case SDL_WINDOWEVENT:
                switch (ev.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED: InjectPause(true); break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    if (mPaused) InjectPause(false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    int w2, h2;
                    mImpl->WindowSize(w2, h2);
                    sdl::Viewport v = sdl::ComputeViewport(w2, h2);
                    Screen::SetSize(v.w, v.h);
#ifdef TOCKLARK_WEB
                    Screen::SetDeviceSize(w2, h2);
#endif
                    break;
                }
                default: break;
                }
                break;
            default: break;
            }
        }
    }
    HandleScript();
    // Each back from outside is counted as a press of its own (let go and
    // pressed again when the key is held already); the last stays held for
    // this frame, as a scripted one does.
    for (; mBackPresses > 0; --mBackPresses) {
        Input::SetKey(Key::Escape, false);
        InjectBack();
    }
    if (mRepressPending) {
        mRepressPending = false;
        // Only a finger that reaches nothing yet is pressed anew: one that
        // holds a button or drags a list keeps what it has.
        if (Input::IsPointerDown() && !mPressTarget && !mDragTarget) {
            Vec2 p = Input::GetPointerCanvasPosition();
            DispatchPointer(ScriptEvent::Type::Down, p.x, p.y);
        }
    }
    if (mImpl->window) {
        UiTextInput* focused = UiTextInput::Focused();
        bool wantText = focused != nullptr;
        if (wantText != (SDL_IsTextInputActive() == SDL_TRUE)) {
            if (wantText) SDL_StartTextInput();
            else SDL_StopTextInput();
            mImpl->textRect = {0, 0, 0, 0};
        }
        // The input method's candidate window goes at the field.
        if (focused) mImpl->PlaceTextInput(focused);
    }

    float dt = mConfig.fixedDeltaTime;
    if (mConfig.realTime) {
        Uint64 now = SDL_GetPerformanceCounter();
        dt = static_cast<float>(now - mImpl->lastTicks) / static_cast<float>(SDL_GetPerformanceFrequency());
        mImpl->lastTicks = now;
        if (dt > 0.1f) dt = 0.1f; // a stalled frame does not jump the game
    }

    // Completions of work done off the main thread (network answers) are
    // delivered here and only here: after this frame's input, before any
    // component starts or updates, and never while the frame waits.
    MainThreadQueue::Main().Deliver();
    std::vector<Scene*> scenes = ActiveScenes();
    for (Scene* s : scenes) s->FlushLifecycle();
    if (!mPaused) {
        std::vector<SceneObject*> roots;
        for (Scene* s : scenes)
            for (size_t i = 0; i < s->GetRootCount(); ++i)
                if (!s->GetRoot(i)->GetComponent<Canvas>()) roots.push_back(s->GetRoot(i));
        mLastPairs = Physics::Step(roots);
        Time::Advance(dt);
        for (Scene* s : scenes) s->TickComponents(dt);
    }
    for (Scene* s : scenes) s->SweepDestroyed();
    if (!mPendingScene.empty()) {
        std::string name = mPendingScene;
        mPendingScene.clear();
        if (!SceneRegistry::Has(name)) {
            DebugLog::Write("app: no scene '" + name + "'; the current one stays");
        } else {
            mPressTarget = mHoverTarget = mDragTarget = nullptr;
            mScene.reset(); // the old scene goes before the new one is built
            mScene = SceneRegistry::Build(name);
            mScene->FlushLifecycle();
        }
    }
    const bool firstFrame = !mStartSteps.IsClosed();
    if (firstFrame) mStartSteps.Mark("first frame's work");
    mImpl->drawnThisFrame = false;
    if (mImpl->window) {
        Render();
        SDL_RenderPresent(mImpl->renderer);
        // A presented picture cannot be read back (the browser clears it
        // once shown, and so may a driver): a screenshot draws it again.
        mImpl->drawnThisFrame = false;
        if (firstFrame) mStartSteps.Mark("first frame drawn");
    }
    // The start's record ends with its first frame, whatever the back end
    // (headless frames are drawn only when asked).
    if (firstFrame) {
        mStartSteps.Close();
        DebugLog::Write("app: start: " + mStartSteps.Line());
    }
    if (mImpl->window) {
#ifndef TOCKLARK_WEB
        // In the browser the page's animation frames pace the loop.
        if (mConfig.realTime) mImpl->PaceFrame(mConfig.targetFrameTime);
        else SDL_Delay(0);
#endif
    }
    ++mFrame;
}

// Only draws; showing the result in the window is left to RunFrame. Before a successful Init it
// does nothing.
void App::Render() {
    if (!mImpl->sceneRenderer) return;
    int w, h;
    mImpl->WindowSize(w, h);
    mImpl->sceneRenderer->Render(ActiveScenes(), w, h);
    mImpl->drawnThisFrame = true;
}

void App::DrawFrame() { Render(); }

int App::LastDrawCalls() const { return mImpl->sceneRenderer ? mImpl->sceneRenderer->LastDrawCalls() : 0; }
int App::LastQuadCount() const { return mImpl->sceneRenderer ? mImpl->sceneRenderer->LastQuadCount() : 0; }

bool App::SaveFrameDump(const std::string& dir, std::string& error) {
    if (!mImpl->sceneRenderer) {
        error = "nothing is drawn";
        return false;
    }
    if (!mImpl->drawnThisFrame) Render();
    int w, h;
    mImpl->WindowSize(w, h);
    return sdl::WriteFrameDump(mImpl->sceneRenderer->LastList(), w, h, dir, error);
}

std::string App::RendererName() const {
    SDL_RendererInfo info;
    if (mImpl->renderer && SDL_GetRendererInfo(mImpl->renderer, &info) == 0) return info.name;
    // An App whose Init has not made a renderer also answers "headless".
    return mImpl->renderer ? "unknown" : "headless";
}

bool App::SaveScreenshot(const std::string& path) {
    if (!mImpl->sceneRenderer) return false;
    if (!mImpl->drawnThisFrame) Render();
    int w, h;
    mImpl->WindowSize(w, h);
    bool written = false;
    if (mImpl->software) {
        // Headless: row by row from the rasterizer's picture, no copy of it.
        const auto& src = mImpl->software->Pixels();
        written = sdl::WritePngRows(path, w, h, [&](int y, unsigned char* out) {
            for (int x = 0; x < w; ++x) {
                const size_t i = static_cast<size_t>(y) * w + x;
                const uint32_t p = i < src.size() ? src[i] : 0;
                out[x * 4] = p & 0xFF;
                out[x * 4 + 1] = (p >> 8) & 0xFF;
                out[x * 4 + 2] = (p >> 16) & 0xFF;
                out[x * 4 + 3] = 255;
            }
        });
    } else {
        std::vector<unsigned char> px(static_cast<size_t>(w) * h * 4);
        if (SDL_RenderReadPixels(mImpl->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), w * 4) != 0) {
            DebugLog::Write(std::string("app: cannot read pixels: ") + SDL_GetError());
            return false;
        }
        for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
        written = sdl::WritePng(path, w, h, px);
    }
    if (!written) {
        DebugLog::Write("app: cannot write screenshot " + path);
        return false;
    }
    return true;
}

int App::Run() {
#ifdef TOCKLARK_WEB
    // One frame per animation frame of the page; this never returns.
    return web::RunPageLoop(*this);
#endif
    while (!mQuit) {
        if (mConfig.maxFrames >= 0 && mFrame >= mConfig.maxFrames) break;
        RunFrame();
    }
    return mExitStatus;
}

} // namespace engine
