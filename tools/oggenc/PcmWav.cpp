// SPDX-License-Identifier: MIT
#include "PcmWav.h"

#include <fstream>
#include <iterator>

namespace oggenc {

namespace {

// Loads a WAV file whole into memory and walks its chunks until the first data chunk, whose
// samples it copies out. The fmt chunk has to come first, since its channel count is needed to
// check the data; unknown chunks are skipped. Numbers are put together byte by byte from
// little-endian order, so the host's byte order does not matter.
uint32_t Le32(const unsigned char* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

bool ReadPcmWav(const std::string& path, PcmWav& wav, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot open";
        return false;
    }
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The length is tested first, which keeps the two four-byte reads inside the buffer.
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
        why = "no RIFF/WAVE header";
        return false;
    }
    bool haveFmt = false;
    size_t pos = 12;
    while (pos + 8 <= b.size()) {
        const std::string id(b.begin() + static_cast<long>(pos), b.begin() + static_cast<long>(pos) + 4);
        const size_t size = Le32(&b[pos + 4]);
        const size_t body = pos + 8;
        // The loop condition keeps `body` within the buffer, so the subtraction cannot wrap,
        // whereas body + size could overflow where size_t has 32 bits.
        if (size > b.size() - body) {
            why = "chunk '" + id + "' runs past the end";
            return false;
        }
        if (id == "fmt ") {
            // The last field read below is two bytes at offset 14, so 16 bytes are needed.
            if (size < 16) {
                why = "short fmt chunk";
                return false;
            }
            const int format = Le16(&b[body]);
            wav.mChannels = Le16(&b[body + 2]);
            wav.mRate = static_cast<int>(Le32(&b[body + 4]));
            const int bits = Le16(&b[body + 14]);
            if (format != 1 || bits != 16) {
                why = "not 16-bit PCM";
                return false;
            }
            if (wav.mChannels < 1 || wav.mChannels > 2 || wav.mRate < 8000 || wav.mRate > 192000) {
                why = "unsupported channels or rate";
                return false;
            }
            haveFmt = true;
        } else if (id == "data") {
            if (!haveFmt) {
                why = "data before fmt";
                return false;
            }
            // The fmt branch allowed only one or two channels, so this is 2 or 4 and never zero. A
            // stereo chunk of 6 bytes leaves a remainder of 2 and is refused.
            const size_t frameBytes = 2 * static_cast<size_t>(wav.mChannels);
            if (size % frameBytes != 0) {
                why = "data is not a whole number of frames";
                return false;
            }
            wav.mSamples.resize(size / 2);
            for (size_t i = 0; i < wav.mSamples.size(); ++i) {
                wav.mSamples[i] = static_cast<int16_t>(Le16(&b[body + 2 * i]));
            }
            return true;
        }
        // Chunks start at even offsets, and the padding byte is not part of the size: a 5-byte
        // body at 20 puts the next chunk at 26.
        pos = body + size + (size & 1);
    }
    why = haveFmt ? "no data chunk" : "no fmt chunk";
    return false;
}

}  // namespace oggenc
