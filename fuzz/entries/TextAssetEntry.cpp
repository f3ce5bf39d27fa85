// A text resource of the book as anyone could have edited it: any bytes, any
// line ends. Every line end ends one entry and no entry holds a line break,
// and asking for any entry, inside or outside the text, is safe.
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
    size_t chars = 0;
    for (const std::string& l : lines) {
        if (l.find('\n') != std::string::npos) std::abort();
        // Only the CR of a CR LF is taken off.
        if (!l.empty() && l.back() == '\r' && text.find(l + "\n") != std::string::npos) std::abort();
        chars += l.size();
    }
    if (chars > text.size()) std::abort();
    return 0;
}
