// SPDX-License-Identifier: MIT
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace synth {

namespace {

// Serialises a float mix into a RIFF/WAVE file: a 44-byte header, then interleaved samples. Put16
// and Put32 emit the header fields low byte first, as the format demands on every host, and ToPcm
// converts each sample. The header is written first, so its sizes are computed from the frame
// count beforehand.
void Put16(std::ofstream& out, uint16_t v) {
    const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(b, 2);
}

void Put32(std::ofstream& out, uint32_t v) {
    const char b[4] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                       static_cast<char>((v >> 16) & 0xff), static_cast<char>(v >> 24)};
    out.write(b, 4);
}

// Clamping comes before the cast, so loud mixes flatten at ±32767 instead of wrapping around.
int16_t ToPcm(float x) {
    const double v = std::clamp(static_cast<double>(x), -1.0, 1.0) * 32767.0;
    return static_cast<int16_t>(std::lround(v));
}

}  // namespace

bool WriteWav(const std::string& path, const Mix& mix) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const uint16_t channels = mix.mStereo ? 2 : 1;
    // The left channel sets the length; a stereo mix needs a right channel at least as long.
    const uint32_t frames = static_cast<uint32_t>(mix.Frames());
    const uint32_t dataBytes = frames * channels * 2;
    out.write("RIFF", 4);
    // 36 covers the WAVE tag (4), the format chunk (24) and the data chunk's header (8).
    Put32(out, 36 + dataBytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, channels);
    Put32(out, SAMPLE_RATE);
    Put32(out, SAMPLE_RATE * channels * 2);
    Put16(out, static_cast<uint16_t>(channels * 2));
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    std::string bytes;
    bytes.reserve(dataBytes);
    for (uint32_t i = 0; i < frames; ++i) {
        const int16_t l = ToPcm(mix.mLeft[i]);
        bytes.push_back(static_cast<char>(l & 0xff));
        bytes.push_back(static_cast<char>((l >> 8) & 0xff));
        if (mix.mStereo) {
            const int16_t r = ToPcm(mix.mRight[i]);
            bytes.push_back(static_cast<char>(r & 0xff));
            bytes.push_back(static_cast<char>((r >> 8) & 0xff));
        }
    }
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace synth
