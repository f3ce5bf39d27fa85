// SPDX-License-Identifier: MIT
#pragma once
// Reads the two kinds of sound source and renders them:
//  - effects (.sfx): layered voices given by their parameters;
//  - scores (.score): instruments, a drum kit, patterns of note tracks and a
//    song that plays the patterns in order.
// A malformed source throws SourceError whose text is "file:line: message".
#include <stdexcept>
#include <string>

#include "Voice.h"

namespace synth {

class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Renders an effect source given as text; `name` is used in error messages.
Mix RenderEffect(const std::string& name, const std::string& text);

// Renders a score source given as text; `name` is used in error messages.
Mix RenderScore(const std::string& name, const std::string& text);

}  // namespace synth
