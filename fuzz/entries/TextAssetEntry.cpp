// SPDX-License-Identifier: MIT
// A text resource of the book as anyone could have edited it: any bytes, any
// line ends. Every line end ends one entry, no entry holds a line break, and
// the entries with their line ends are the whole text.
#include "fuzz/entries/FuzzEntries.h"

#include "menus/CollectionTextMaster.h"

#include <cstdlib>
#include <string>

int fuzzentry::TextAsset(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = CollectionTextMaster::SplitLines(text);
    size_t breaks = 0;
    for (char c : text) breaks += c == '\n';
    const size_t expected = breaks + (!text.empty() && text.back() != '\n' ? 1 : 0);
    if (lines.size() != expected) std::abort();
    // The entries and their line ends make up the text again: each entry is
    // followed by LF, by CR LF, or (the last) by the end, or by a CR at the end.
    size_t pos = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.find('\n') != std::string::npos) std::abort();
        if (text.compare(pos, l.size(), l) != 0) std::abort();
        pos += l.size();
        if (pos < text.size() && text[pos] == '\r' && (pos + 1 == text.size() || text[pos + 1] == '\n')) ++pos;
        if (pos < text.size()) {
            if (text[pos] != '\n') std::abort();
            ++pos;
        }
    }
    if (pos != text.size()) std::abort();
    return 0;
}
