// SPDX-License-Identifier: MIT
#pragma once
// The page around the game in the browser: its main loop on the page's
// animation frames, the canvas size, the history entry that turns the
// browser's back into the back key, going to the background, and the flush
// of the saves into the browser's storage. The web build's alone.

#include <string>

namespace engine {
class App;
}

namespace engine::web {

// The canvas's size in the page's CSS pixels (the page makes it fill the
// viewport).
void PageSize(int& w, int& h);
// Listens to the page for the application (back, hiding, showing) and asks
// the browser to keep the saves' storage.
void AttachPage(App& app);
// Runs the application's frames on the page's animation frames; never
// returns (the page keeps the game alive).
int RunPageLoop(App& app);
// Writes the data folder's files to the browser's storage now when any
// changed since the last flush (one flush at a time; one more follows when
// files change during it).
void FlushStorage();
// Opens a web address in a new tab of the browser (the page's share
// library); false when the browser blocked it.
bool OpenInNewTab(const std::string& url);
// Flushes done and requested so far (for the page's tests).
int StorageFlushesDone();

} // namespace engine::web
