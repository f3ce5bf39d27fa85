// SPDX-License-Identifier: MIT
#include "engine/web/BrowserPage.h"

#include "engine/App.h"
#include "engine/DataFolder.h"
#include "engine/DebugLog.h"
#include "engine/PageHooks.h"
#include "engine/UiControls.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdint>
#include <string>

// web/library_share.js: a new tab for an http(s) address, 0 when refused or
// blocked.
extern "C" int tocklark_web_open_url(const char* url);

namespace engine::web {

namespace {
App* gApp = nullptr;
// The data folder's change count at the start of the last flush.
uint64_t gFlushedChanges = 0;
bool gFlushing = false;
bool gFlushAgain = false;
int gFlushesDone = 0;
bool gHidden = false;
std::string gStateText;

// Files written past the data folder's own operations (the local ranking
// store's database) reach the storage at the latest after this long.
constexpr double LATE_FLUSH_MS = 10000.0;
double gLastFlushMs = 0.0;

void FollowTextInput();

// The work of the last frames (RunFrame alone, not the browser's drawing
// after it), for the page's speed measures.
constexpr int WORK_FRAMES = 120;
double gWorkMs[WORK_FRAMES] = {};
int gWorkCount = 0;

void Frame(void* arg) {
    const double start = emscripten_get_now();
    static_cast<App*>(arg)->RunFrame();
    gWorkMs[gWorkCount++ % WORK_FRAMES] = emscripten_get_now() - start;
    FollowTextInput();
    // A save made in this frame goes to the browser's storage now.
    const double now = emscripten_get_now();
    if (DataFolder::ChangeCount() != gFlushedChanges || now - gLastFlushMs > LATE_FLUSH_MS) FlushStorage();
}

// Hidden, or the page going away: the game pauses (and saves) and what it
// saved goes to the storage before the browser may stop the page.
void GoToBackground(bool hidden) {
    if (!gApp || hidden == gHidden) return;
    gHidden = hidden;
    DebugLog::Write(hidden ? "page: hidden" : "page: shown");
    gApp->InjectPause(hidden);
    if (hidden) FlushStorage();
}
} // namespace

// The page's JavaScript calls these.
extern "C" {
// The page's own text field, which brings up a phone's keyboard, types into
// the game's focused text input.
EMSCRIPTEN_KEEPALIVE void tocklark_text_typed(const char* utf8) {
    if (UiTextInput* input = UiTextInput::Focused()) input->TypeText(utf8);
}
EMSCRIPTEN_KEEPALIVE void tocklark_text_backspace() {
    if (UiTextInput* input = UiTextInput::Focused()) input->Backspace();
}
EMSCRIPTEN_KEEPALIVE void tocklark_text_enter() {
    if (UiTextInput* input = UiTextInput::Focused()) input->EndEdit();
    // The page's field lets go now, not at the end of the next frame.
    FollowTextInput();
}
EMSCRIPTEN_KEEPALIVE void tocklark_page_hidden(int hidden) { GoToBackground(hidden != 0); }
EMSCRIPTEN_KEEPALIVE void tocklark_page_back() {
    if (gApp) gApp->PressBackNextFrame();
}
EMSCRIPTEN_KEEPALIVE void tocklark_storage_flushed(int failed) {
    gFlushing = false;
    ++gFlushesDone;
    if (failed) DebugLog::Write("page: the saves could not be written to the browser's storage");
    if (gFlushAgain || DataFolder::ChangeCount() != gFlushedChanges) {
        gFlushAgain = false;
        FlushStorage();
    }
}
EMSCRIPTEN_KEEPALIVE const char* tocklark_state_json() {
    gStateText = PageHooks::StateJson();
    return gStateText.c_str();
}
EMSCRIPTEN_KEEPALIVE int tocklark_storage_flushes() { return gFlushesDone; }
// The mean work of a frame over the last 120 frames, in milliseconds.
EMSCRIPTEN_KEEPALIVE double tocklark_frame_work_ms() {
    const int n = gWorkCount < WORK_FRAMES ? gWorkCount : WORK_FRAMES;
    double sum = 0;
    for (int i = 0; i < n; ++i) sum += gWorkMs[i];
    return n > 0 ? sum / n : 0.0;
}
EMSCRIPTEN_KEEPALIVE int tocklark_storage_busy() {
    return gFlushing || DataFolder::ChangeCount() != gFlushedChanges ? 1 : 0;
}
}

EM_JS(void, tk_page_attach, (), {
    // The browser's back (Android's back gesture) is the game's back key:
    // one history entry of our own stands above the page's, and each back
    // that takes it away is put back.
    try {
        history.replaceState({tocklark : 'base'}, document.title);
        history.pushState({tocklark : 'top'}, document.title);
        window.addEventListener('popstate', function() {
            history.pushState({tocklark : 'top'}, document.title);
            _tocklark_page_back();
        });
    } catch (e) {
        console.warn('tocklark: no history entry for the back key', e);
    }
    document.addEventListener('visibilitychange', function() { _tocklark_page_hidden(document.hidden ? 1 : 0); });
    window.addEventListener('pagehide', function() { _tocklark_page_hidden(1); });
    window.addEventListener('pageshow', function() { if (!document.hidden) _tocklark_page_hidden(0); });
    // Saves that the browser may not clear when space runs short.
    if (navigator.storage && navigator.storage.persist) {
        navigator.storage.persist().then(function(granted) {
            Module.tocklarkStoragePersisted = granted;
        }, function() {});
    }
});

// A text field of the page, out of sight, focused while the game edits a
// text: a phone shows its keyboard for it (the canvas has none). What is
// typed there (composed texts once they are done) goes to the game, and its
// keys stop there so that SDL does not type them a second time.
EM_JS(void, tk_keyboard_open, (), {
    var field = document.getElementById('tocklark-text');
    if (!field) {
        field = document.createElement('input');
        field.id = 'tocklark-text';
        field.type = 'text';
        field.setAttribute('autocomplete', 'off');
        field.setAttribute('autocapitalize', 'off');
        field.setAttribute('spellcheck', 'false');
        field.setAttribute('aria-label', 'name');
        field.style.cssText = 'position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;border:0;padding:0;' +
                              'font-size:16px;background:transparent;color:transparent;';
        var send = function() {
            if (field.value) {
                var text = field.value;
                field.value = "";
                var size = lengthBytesUTF8(text) + 1;
                var buf = _malloc(size);
                stringToUTF8(text, buf, size);
                _tocklark_text_typed(buf);
                _free(buf);
            }
        };
        var composing = false;
        field.addEventListener('compositionstart', function() { composing = true; });
        field.addEventListener('compositionend', function() { composing = false; send(); });
        field.addEventListener('input', function(e) { if (!composing && !e.isComposing) send(); });
        field.addEventListener('keydown', function(e) {
            e.stopPropagation();
            if (composing || e.isComposing) return;
            if (e.key === 'Backspace' && !field.value) { e.preventDefault(); _tocklark_text_backspace(); }
            else if (e.key === 'Enter') { e.preventDefault(); send(); _tocklark_text_enter(); }
        });
        field.addEventListener('keyup', function(e) { e.stopPropagation(); });
        field.addEventListener('keypress', function(e) { e.stopPropagation(); });
        document.body.appendChild(field);
    }
    field.value = "";
    field.focus({preventScroll : true});
});

EM_JS(void, tk_keyboard_close, (), {
    var field = document.getElementById('tocklark-text');
    if (field) {
        field.value = "";
        field.blur();
    }
});

EM_JS(void, tk_storage_sync, (), {
    FS.syncfs(false, function(err) {
        if (err) console.warn('tocklark: saving to the browser storage failed', err);
        _tocklark_storage_flushed(err ? 1 : 0);
    });
});

bool OpenInNewTab(const std::string& url) { return tocklark_web_open_url(url.c_str()) != 0; }

EM_JS(int, tk_page_width, (), { return window.innerWidth | 0; });
EM_JS(int, tk_page_height, (), { return window.innerHeight | 0; });

namespace {
bool gEditing = false;
// The page's text field follows the game's focused text input.
void FollowTextInput() {
    const bool editing = UiTextInput::Focused() != nullptr;
    if (editing == gEditing) return;
    gEditing = editing;
    if (editing) tk_keyboard_open();
    else tk_keyboard_close();
}
} // namespace

void PageSize(int& w, int& h) {
    double cw = 0, ch = 0;
    if (emscripten_get_element_css_size("#canvas", &cw, &ch) == EMSCRIPTEN_RESULT_SUCCESS && cw > 1 && ch > 1) {
        w = static_cast<int>(cw);
        h = static_cast<int>(ch);
        return;
    }
    w = tk_page_width();
    h = tk_page_height();
}

void AttachPage(App& app) {
    gApp = &app;
    gFlushedChanges = DataFolder::ChangeCount();
    tk_page_attach();
}

int RunPageLoop(App& app) {
    emscripten_set_main_loop_arg(Frame, &app, 0, 1);
    return 0;
}

void FlushStorage() {
    if (gFlushing) {
        gFlushAgain = true;
        return;
    }
    gFlushing = true;
    gFlushedChanges = DataFolder::ChangeCount();
    gLastFlushMs = emscripten_get_now();
    tk_storage_sync();
}

int StorageFlushesDone() { return gFlushesDone; }

} // namespace engine::web
