// SPDX-License-Identifier: MIT
#pragma once
// A small reader of the PCM WAV files the sound compiler writes, for tests.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace soundtest {

// ReadWav loads a whole file into memory, walks its chunks and fills a WavFile, whose methods then
// measure the sound. The format fields come from the "fmt " chunk and the samples from the first
// "data" chunk after it, so the measurements describe the file only once ReadWav has returned
// true. Rms and Crossings turn seconds into frame indexes through mRate and listen to the first
// channel, while Peak looks at the samples of all channels.
struct WavFile {
    int mChannels = 0;
    int mRate = 0;
    int mBits = 0;
    int mFormat = 0;
    std::vector<int16_t> mSamples;  // interleaved

    // With no channels, as in a default WavFile, this gives 0 instead of dividing by zero.
    size_t Frames() const { return mChannels > 0 ? mSamples.size() / static_cast<size_t>(mChannels) : 0; }
    double Seconds() const { return mRate > 0 ? static_cast<double>(Frames()) / mRate : 0.0; }
    // Sample of one channel at a frame, -1 .. 1.
    double At(size_t frame, int channel = 0) const {
        // In stereo, frame 3 of channel 1 is sample 3 * 2 + 1 = 7. The caller must keep the frame
        // below Frames() and the channel below mChannels.
        return mSamples[frame * static_cast<size_t>(mChannels) + static_cast<size_t>(channel)] / 32768.0;
    }
    int Peak() const {
        int p = 0;
        // Widening to int first lets -32768 count as 32768, which int16_t cannot hold.
        for (int16_t s : mSamples) p = std::max(p, std::abs(static_cast<int>(s)));
        return p;
    }
    // RMS of the first channel over [from, to) seconds.
    double Rms(double from, double to) const {
        const size_t a = static_cast<size_t>(from * mRate);
        // A range that reaches past the end measures just the frames there are, and an empty one
        // gives 0.
        const size_t b = std::min(Frames(), static_cast<size_t>(to * mRate));
        if (b <= a) return 0.0;
        double sum = 0.0;
        for (size_t i = a; i < b; ++i) sum += At(i) * At(i);
        return std::sqrt(sum / static_cast<double>(b - a));
    }
    // Upward zero crossings of the first channel over [from, to) seconds.
    int Crossings(double from, double to) const {
        const size_t a = static_cast<size_t>(from * mRate);
        const size_t b = std::min(Frames(), static_cast<size_t>(to * mRate));
        int n = 0;
        // Each step compares a frame with the one before it. Counting upward passes alone gives
        // one per cycle: 440 Hz over 0.4 s is about 176.
        for (size_t i = a + 1; i < b; ++i) {
            if (At(i - 1) < 0.0 && At(i) >= 0.0) ++n;
        }
        return n;
    }
};

inline uint32_t Le32(const unsigned char* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
inline uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Reads a RIFF/WAVE file with a "fmt " and a "data" chunk; false with a
// reason in `why` when the file is not one.
inline bool ReadWav(const std::string& path, WavFile& wav, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot open";
        return false;
    }
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
        why = "no RIFF/WAVE header";
        return false;
    }
    // The RIFF size leaves out the first 8 bytes, the tag and the size field itself.
    if (Le32(&b[4]) + 8 != b.size()) {
        why = "RIFF size does not match the file size";
        return false;
    }
    bool haveFmt = false;
    size_t pos = 12;
    while (pos + 8 <= b.size()) {
        const std::string id(b.begin() + static_cast<long>(pos), b.begin() + static_cast<long>(pos) + 4);
        const uint32_t size = Le32(&b[pos + 4]);
        if (pos + 8 + size > b.size()) {
            why = "chunk '" + id + "' runs past the end";
            return false;
        }
        const unsigned char* body = &b[pos + 8];
        if (id == "fmt ") {
            if (size < 16) {
                why = "short fmt chunk";
                return false;
            }
            wav.mFormat = Le16(body);
            wav.mChannels = Le16(body + 2);
            wav.mRate = static_cast<int>(Le32(body + 4));
            wav.mBits = Le16(body + 14);
            const uint32_t byteRate = Le32(body + 8);
            const uint16_t align = Le16(body + 12);
            // Both values follow from the others: 16-bit stereo at 44100 Hz needs an align of 4
            // and a byte rate of 176400. Refusing 0 channels also keeps the modulo in the data
            // branch from dividing by zero.
            if (wav.mChannels < 1 || align != wav.mChannels * wav.mBits / 8 ||
                byteRate != static_cast<uint32_t>(wav.mRate) * align) {
                why = "inconsistent fmt chunk";
                return false;
            }
            haveFmt = true;
        } else if (id == "data") {
            // The samples cannot be decoded or checked for whole frames until the format is known.
            if (!haveFmt || wav.mBits != 16) {
                why = "data before fmt or not 16-bit";
                return false;
            }
            if (size % (2u * static_cast<uint32_t>(wav.mChannels)) != 0) {
                why = "data is not whole frames";
                return false;
            }
            wav.mSamples.resize(size / 2);
            for (size_t i = 0; i < wav.mSamples.size(); ++i) {
                wav.mSamples[i] = static_cast<int16_t>(Le16(body + 2 * i));
            }
            return true;
        }
        // Chunks start on even offsets, so an odd size is followed by a pad byte: size 5 moves on
        // by 8 + 5 + 1 = 14.
        pos += 8 + size + (size & 1);
    }
    why = "no data chunk";
    return false;
}

}  // namespace soundtest
