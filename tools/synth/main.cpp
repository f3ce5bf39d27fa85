// SPDX-License-Identifier: MIT
// tk_synth: the game's sound compiler. Turns an effect source (.sfx) or a
// music score (.score) into a 16-bit PCM WAV file at 44100 Hz.
//
//     tk_synth <source.sfx|source.score> <out.wav>
//
// A malformed source is reported as "file:line: message" with exit code 1.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "Source.h"
#include "Wav.h"

namespace {

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tk_synth <source.sfx|source.score> <out.wav>\n";
        return 2;
    }
    const std::string src = argv[1];
    const std::string out = argv[2];
    std::ifstream in(src, std::ios::binary);
    if (!in) {
        std::cerr << src << ": cannot open the source\n";
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    try {
        synth::Mix mix;
        if (EndsWith(src, ".sfx")) {
            mix = synth::RenderEffect(src, text.str());
        } else if (EndsWith(src, ".score")) {
            mix = synth::RenderScore(src, text.str());
        } else {
            std::cerr << src << ": unknown kind of source (expected .sfx or .score)\n";
            return 1;
        }
        if (!synth::WriteWav(out, mix)) {
            std::cerr << out << ": cannot write the WAV file\n";
            return 1;
        }
    } catch (const synth::SourceError& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
