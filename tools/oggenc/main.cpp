// SPDX-License-Identifier: MIT
// tk_oggenc: turns a sound the synthesizer made (16-bit PCM WAV) into the Ogg
// Vorbis file the game ships.
//
//     tk_oggenc [--quality Q] <in.wav> <out.ogg>
//
// Q is libvorbis's quality, -0.1 .. 1.0 (default 0.4). A bad input or an
// unwritable output is reported with exit code 1, and no file is left behind.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "PcmWav.h"
#include "VorbisWriter.h"

int main(int argc, char** argv) {
    float quality = 0.4f;
    int arg = 1;
    if (argc == 5 && std::string(argv[1]) == "--quality") {
        char* end = nullptr;
        quality = std::strtof(argv[2], &end);
        if (!end || *end != '\0' || !(quality >= -0.1f && quality <= 1.0f)) {
            std::cerr << "tk_oggenc: --quality takes a number from -0.1 to 1.0\n";
            return 2;
        }
        arg = 3;
    } else if (argc != 3) {
        std::cerr << "usage: tk_oggenc [--quality Q] <in.wav> <out.ogg>\n";
        return 2;
    }
    const std::string in = argv[arg];
    const std::string out = argv[arg + 1];
    oggenc::PcmWav wav;
    std::string why;
    if (!oggenc::ReadPcmWav(in, wav, why)) {
        std::cerr << in << ": " << why << "\n";
        return 1;
    }
    if (!oggenc::WriteVorbis(out, wav, quality, why)) {
        std::cerr << out << ": " << why << "\n";
        std::remove(out.c_str());
        return 1;
    }
    return 0;
}
