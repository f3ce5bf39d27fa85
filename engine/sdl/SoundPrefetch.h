// SPDX-License-Identifier: MIT
#pragma once
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine::sdl {
// Decodes the short compressed sounds (effects and jingles) on a thread of
// its own while the game starts (through the loaded mixer's functions), so
// that their first play costs the frame no decoding. The browser build has no
// threads: there each is decoded at its first play. The main thread takes a
// decoded sound with `Take`; a sound the thread has not reached yet is decoded
// by the caller itself (after the thread's current one: decodings never
// overlap), one the thread is decoding now is waited for.
class SoundPrefetch {
public:
    // The files of `dir` ending in ".ogg" and smaller than `maxBytes`, in
    // name order (longer ones are music, which streams).
    static std::vector<std::string> ShortSounds(const std::string& dir, unsigned long maxBytes);

    // Opens a file for streaming, never at the same time as a decoding
    // (SDL_mixer's loaders may not overlap).
    static Mix_Music* OpenStream(const std::string& file);
    // Decodes a file on the calling thread, never at the same time as
    // another decoding or a stream's opening; nullptr when it cannot be
    // decoded or no mixer is loaded.
    static Mix_Chunk* Decode(const std::string& file);

    ~SoundPrefetch() { Stop(); }
    void Start(std::vector<std::string> files);
    // The decoded sound of `file`: the thread's, or decoded now; nullptr
    // when it cannot be decoded. Each file is handed out once; the caller
    // owns the chunk.
    Mix_Chunk* Take(const std::string& file);
    // Waits until the thread has decoded every file (benchmarks, tests).
    void Wait();
    // Ends the thread and frees what nobody took.
    void Stop();

private:
    void Run();

    std::thread mThread;
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::vector<std::string> mFiles;
    std::set<std::string> mClaimed;  // decoding or decoded, by either thread
    std::map<std::string, Mix_Chunk*> mDone;
    bool mStop = false;
    bool mFinished = true;
};
} // namespace engine::sdl
