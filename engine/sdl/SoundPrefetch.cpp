// SPDX-License-Identifier: MIT
#include "engine/sdl/SoundPrefetch.h"

#include "engine/sdl/MixerLibrary.h"

#include <algorithm>
#include <filesystem>

namespace engine::sdl {

namespace {
// SDL_mixer's decoders are not safe to run on two threads at once (two
// decodings at the same time fail now and then): one decodes at a time.
std::mutex gDecodeMutex;
} // namespace

Mix_Chunk* SoundPrefetch::Decode(const std::string& file) {
    const MixerLibrary* mix = MixerLibrary::IfLoaded();
    if (!mix) return nullptr;
    // Neither caller in this class holds mMutex here, so a long decoding blocks other decodings
    // but not the bookkeeping of claimed and finished files.
    std::lock_guard<std::mutex> lock(gDecodeMutex);
    return mix->LoadFile(file.c_str());
}

Mix_Music* SoundPrefetch::OpenStream(const std::string& file) {
    const MixerLibrary* mix = MixerLibrary::IfLoaded();
    if (!mix) return nullptr;
    std::lock_guard<std::mutex> lock(gDecodeMutex);
    return mix->LoadMUS(file.c_str());
}

std::vector<std::string> SoundPrefetch::ShortSounds(const std::string& dir, unsigned long maxBytes) {
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.path().extension() != ".ogg" || !entry.is_regular_file(ec)) continue;
        // A size that cannot be read sets ec and skips the file; a file of exactly maxBytes is
        // left out too.
        if (entry.file_size(ec) >= maxBytes || ec) continue;
        files.push_back(dir + "/" + entry.path().filename().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

void SoundPrefetch::Start(std::vector<std::string> files) {
    // The old thread must be joined first: Run reads mFiles without the lock, and assigning to a
    // std::thread that is still joinable ends the program.
    Stop();
    std::lock_guard<std::mutex> lock(mMutex);
    mFiles = std::move(files);
    mStop = false;
#ifdef __EMSCRIPTEN__
    // The browser build has no threads: each sound is decoded by Take at
    // its first play.
    mFinished = true;
#else
    mFinished = false;
    mThread = std::thread([this] { Run(); });
#endif
}

void SoundPrefetch::Run() {
    for (const std::string& file : mFiles) {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            if (mStop) break;
            // Skips a file that Take claimed first, and the second of two equal names in the list.
            if (!mClaimed.insert(file).second) continue;
        }
        Mix_Chunk* chunk = Decode(file);
        std::lock_guard<std::mutex> lock(mMutex);
        // A failed decoding is stored as null too, so that a Take waiting for this file wakes and
        // returns null instead of waiting for the end of the list.
        mDone[file] = chunk;
        mChanged.notify_all();
    }
    std::lock_guard<std::mutex> lock(mMutex);
    mFinished = true;
    mChanged.notify_all();
}

Mix_Chunk* SoundPrefetch::Take(const std::string& file) {
    {
        std::unique_lock<std::mutex> lock(mMutex);
        if (mClaimed.count(file)) {
            // Decoded, or being decoded by the thread.
            mChanged.wait(lock, [&] { return mDone.count(file) || mFinished; });
            auto it = mDone.find(file);
            if (it != mDone.end()) {
                Mix_Chunk* chunk = it->second;
                mDone.erase(it);
                return chunk;
            }
        }
        mClaimed.insert(file);
    }
    return Decode(file);
}

void SoundPrefetch::Wait() {
    std::unique_lock<std::mutex> lock(mMutex);
    mChanged.wait(lock, [&] { return mFinished; });
}

void SoundPrefetch::Stop() {
    {
        // The lock is let go before the join, since Run needs it to see mStop and to store its
        // last chunk. A decoding under way is completed first.
        std::lock_guard<std::mutex> lock(mMutex);
        mStop = true;
    }
    if (mThread.joinable()) mThread.join();
    std::lock_guard<std::mutex> lock(mMutex);
    if (const MixerLibrary* mix = MixerLibrary::IfLoaded())
        for (auto& [file, chunk] : mDone)
            if (chunk) mix->FreeChunk(chunk);
    mDone.clear();
    mClaimed.clear();
    mFiles.clear();
    mFinished = true;
}

} // namespace engine::sdl
