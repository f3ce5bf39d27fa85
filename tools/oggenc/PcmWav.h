// SPDX-License-Identifier: MIT
#pragma once
// The 16-bit PCM WAV files the sound compiler writes, read back for encoding.
#include <cstdint>
#include <string>
#include <vector>

namespace oggenc {

struct PcmWav {
    int mChannels = 0;
    int mRate = 0;
    std::vector<int16_t> mSamples;  // interleaved

    size_t Frames() const { return mChannels > 0 ? mSamples.size() / static_cast<size_t>(mChannels) : 0; }
};

// Reads a RIFF/WAVE file of 16-bit PCM, one or two channels; false with the
// reason in `why` for anything else or a damaged file.
bool ReadPcmWav(const std::string& path, PcmWav& wav, std::string& why);

}  // namespace oggenc
