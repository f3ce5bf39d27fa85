// SPDX-License-Identifier: MIT
#pragma once
// Encodes PCM into an Ogg Vorbis file with libvorbisenc (variable bit rate).
#include <string>

#include "PcmWav.h"

namespace oggenc {

// `quality` is libvorbis's VBR quality, -0.1 .. 1.0. The stream's serial
// number is fixed, so the same sound always gives the same bytes. Every
// sample is kept: a decoder returns exactly the frames of `wav`, which a
// looping piece needs to stay seamless. False with the reason in `why`.
bool WriteVorbis(const std::string& path, const PcmWav& wav, float quality, std::string& why);

}  // namespace oggenc
