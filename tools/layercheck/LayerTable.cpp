// SPDX-License-Identifier: MIT
#include "tools/layercheck/LayerTable.h"

#include <sstream>

namespace {
// Reads the layer table's text and answers questions about paths by comparing text prefixes. Parse
// fills the lists and has to succeed before the queries are of use; these only read. A layer is
// stored as its position in mLayers, so comparing two ranks tells which layer is higher. Prefixes
// are plain text, not path parts: "core" also matches "core2/a.h", while "core/" does not.
bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}
} // namespace

int LayerTable::Rank(const std::string& name) const {
    for (size_t i = 0; i < mLayers.size(); ++i)
        if (mLayers[i] == name) return static_cast<int>(i);
    return -1;
}

bool LayerTable::Parse(const std::string& text, std::string& error) {
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty() || w[0][0] == '#') continue;
        const std::string where = "line " + std::to_string(number) + ": ";
        // The keywords are tested before the NAME PATH form, so a two-word line starting with
        // "layer" or "sdl" is never read as a path entry.
        if (w[0] == "layer" && w.size() == 2) {
            if (Rank(w[1]) >= 0) {
                error = where + "layer " + w[1] + " is named twice";
                return false;
            }
            mLayers.push_back(w[1]);
        } else if (w[0] == "sdl" && w.size() == 2) {
            mSdlPaths.push_back(w[1]);
        } else if (w[0] == "private" && w.size() == 3) {
            // The rank is looked up at once, so the layer's own line must come earlier in the
            // table.
            const int rank = Rank(w[2]);
            if (rank < 0) {
                error = where + "no layer " + w[2];
                return false;
            }
            mPrivate.push_back({w[1], rank});
        } else if (w.size() == 2) {
            const int rank = Rank(w[0]);
            if (rank < 0) {
                error = where + "no layer " + w[0] + " (layers are named before their paths)";
                return false;
            }
            mEntries.push_back({w[1], rank});
        } else {
            error = where + "expected 'layer NAME', 'NAME PATH', 'sdl PATH' or 'private PATH NAME'";
            return false;
        }
    }
    if (mLayers.empty()) {
        error = "no layers";
        return false;
    }
    return true;
}

int LayerTable::LayerOf(const std::string& path) const {
    // Table order decides, so a narrow prefix such as "battle/ui/" has to stand before "battle/"
    // to have effect.
    for (const Entry& e : mEntries)
        if (StartsWith(path, e.prefix)) return e.layer;
    return -1;
}

bool LayerTable::MayHoldLayered(const std::string& folder) const {
    // Both directions count. The folder "battle/" must be entered to reach the prefix
    // "battle/bullets/", and the folder "battle/bullets/" lies inside the prefix "battle/".
    for (const Entry& e : mEntries)
        if (StartsWith(e.prefix, folder) || StartsWith(folder, e.prefix)) return true;
    return false;
}

bool LayerTable::MayIncludeSdl(const std::string& path) const {
    for (const std::string& p : mSdlPaths)
        if (StartsWith(path, p)) return true;
    return false;
}

int LayerTable::PrivateTo(const std::string& path) const {
    for (const Entry& e : mPrivate)
        if (StartsWith(path, e.prefix)) return e.layer;
    return -1;
}
