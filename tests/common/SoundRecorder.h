// SPDX-License-Identifier: MIT
#pragma once
// A sound output that notes every clip handed to it, by resource path.
#include "engine/Sound.h"
#include "ids/SoundId.h"

#include <algorithm>
#include <string>
#include <vector>

namespace testutil {

class SoundRecorder : public engine::SoundBackend {
public:
    std::vector<std::string> played;
    int Play(const engine::SoundClip* clip, float, bool) override {
        played.push_back(clip->GetPath());
        return static_cast<int>(played.size());
    }
    void Stop(int) override {}
    void SetVolume(int, float) override {}
    bool IsPlaying(int) const override { return false; }
    int Count(SoundId::ID id) const {
        return static_cast<int>(std::count(played.begin(), played.end(), SoundId::GetResourcePath(id)));
    }
};

} // namespace testutil
