// SPDX-License-Identifier: MIT
#pragma once
// Writes a mix as a 16-bit PCM WAV file at the synthesizer's sample rate.
#include <string>

#include "Voice.h"

namespace synth {

// Returns false when the file cannot be written.
bool WriteWav(const std::string& path, const Mix& mix);

}  // namespace synth
