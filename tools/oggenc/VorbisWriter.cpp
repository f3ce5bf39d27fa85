// SPDX-License-Identifier: MIT
#include "VorbisWriter.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <memory>

namespace oggenc {

namespace {

// Encodes a PcmWav as a single Ogg Vorbis stream in a file. WriteVorbis sets up the library
// states, writes the three header packets, and then feeds the samples in batches: libvorbis turns
// them into blocks and packets, libogg gathers packets into pages, and WritePages writes those
// out. Encoder and the FILE pointer own their resources, so each early return releases what was
// set up so far.
constexpr int SERIAL = 0x746b6c6b;  // fixed for reproducible builds
constexpr size_t BLOCK = 4096;      // frames handed to the encoder at a time

// Covers the early returns; the successful path closes the file itself to see the result.
struct FileCloser {
    void operator()(FILE* f) const {
        if (f) std::fclose(f);
    }
};

bool WritePages(FILE* out, ogg_stream_state& os, bool flush) {
    ogg_page page;
    // pageout yields a page only once enough data has gathered, while flush forces out whatever is
    // left. Both return 0 when there is no page to write.
    while (flush ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
        if (std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out) !=
                static_cast<size_t>(page.header_len) ||
            std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out) != static_cast<size_t>(page.body_len)) {
            return false;
        }
    }
    return true;
}

// The libvorbis and libogg states of one encoding, cleared in reverse order.
struct Encoder {
    vorbis_info vi;
    vorbis_comment vc;
    vorbis_dsp_state vd;
    vorbis_block vb;
    ogg_stream_state os;
    // Each flag is set right after its init call, so the destructor clears only what was set up.
    // `vc` needs none, because it is initialized before the first return.
    bool info = false, dsp = false, block = false, stream = false;

    ~Encoder() {
        if (stream) ogg_stream_clear(&os);
        if (block) vorbis_block_clear(&vb);
        if (dsp) vorbis_dsp_clear(&vd);
        vorbis_comment_clear(&vc);
        if (info) vorbis_info_clear(&vi);
    }
};

}  // namespace

bool WriteVorbis(const std::string& path, const PcmWav& wav, float quality, std::string& why) {
    Encoder e;
    vorbis_info_init(&e.vi);
    e.info = true;
    vorbis_comment_init(&e.vc);
    if (vorbis_encode_init_vbr(&e.vi, wav.mChannels, wav.mRate, quality) != 0) {
        why = "the encoder refuses these channels, rate or quality";
        return false;
    }
    vorbis_comment_add_tag(&e.vc, "ENCODER", "tk_oggenc");
    vorbis_analysis_init(&e.vd, &e.vi);
    e.dsp = true;
    vorbis_block_init(&e.vd, &e.vb);
    e.block = true;
    ogg_stream_init(&e.os, SERIAL);
    e.stream = true;

    // Opened after the encoder has accepted the settings, so a refusal above neither creates nor
    // truncates the file.
    std::unique_ptr<FILE, FileCloser> out(std::fopen(path.c_str(), "wb"));
    if (!out) {
        why = "cannot write";
        return false;
    }
    ogg_packet header, comments, codebooks;
    // Vorbis requires these three packets in this order: identification, comments, codebooks.
    vorbis_analysis_headerout(&e.vd, &e.vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&e.os, &header);
    ogg_stream_packetin(&e.os, &comments);
    ogg_stream_packetin(&e.os, &codebooks);
    // The headers stand on pages of their own, before any audio.
    if (!WritePages(out.get(), e.os, true)) {
        why = "write failed";
        return false;
    }

    const size_t frames = wav.Frames();
    const int channels = wav.mChannels;
    size_t done = 0;
    bool eos = false;
    while (!eos) {
        // 10000 frames go in as 4096, 4096 and 1808; the next pass gets 0 and ends the stream. An
        // empty sound goes straight to that end.
        const size_t n = std::min(BLOCK, frames - done);
        if (n == 0) {
            // Without this call no packet would carry the end mark, and the outer loop would not
            // finish.
            vorbis_analysis_wrote(&e.vd, 0);  // end of stream
        } else {
            float** buffer = vorbis_analysis_buffer(&e.vd, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i) {
                for (int c = 0; c < channels; ++c) {
                    // Splits interleaved samples into one buffer per channel and scales them:
                    // -32768 becomes -1.0, and 32767 just under 1.0.
                    buffer[c][i] = wav.mSamples[(done + i) * static_cast<size_t>(channels) + static_cast<size_t>(c)] /
                                   32768.0f;
                }
            }
            vorbis_analysis_wrote(&e.vd, static_cast<int>(n));
            done += n;
        }
        // A batch may give no block at all, as the encoder holds samples back until it has enough
        // to look ahead.
        while (vorbis_analysis_blockout(&e.vd, &e.vb) == 1) {
            // No packet is taken here; the bitrate calls below deliver it.
            vorbis_analysis(&e.vb, nullptr);
            vorbis_bitrate_addblock(&e.vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&e.vd, &packet)) {
                ogg_stream_packetin(&e.os, &packet);
                if (!WritePages(out.get(), e.os, false)) {
                    why = "write failed";
                    return false;
                }
                if (packet.e_o_s) eos = true;
            }
        }
    }
    // The last page is usually only partly full, so it has to be forced out.
    if (!WritePages(out.get(), e.os, true)) {
        why = "write failed";
        return false;
    }
    // release() keeps the deleter from closing the file a second time. fclose writes the buffered
    // rest, so a full disk may show only here.
    if (std::fclose(out.release()) != 0) {
        why = "write failed";
        return false;
    }
    return true;
}

}  // namespace oggenc
