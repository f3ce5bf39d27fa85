// SPDX-License-Identifier: MIT
#pragma once
#include <string>
#include <vector>

// The layer table of the source tree (tools/layercheck/layers.txt): the
// layers bottom to top, which paths belong to which layer, and which paths
// may include SDL. Lines:
//   layer NAME          the next layer up
//   NAME PATH           files whose path starts with PATH belong to NAME
//                       (the first matching line decides)
//   sdl PATH            files under PATH may include SDL's headers
//   private PATH NAME   files under PATH may be included only from layer NAME
// Blank lines and lines starting with '#' are skipped.
class LayerTable {
public:
    // False with a message naming the line when the text is not a table.
    bool Parse(const std::string& text, std::string& error);

    // The layer's rank (0 at the bottom), or -1 for a path of no layer.
    int LayerOf(const std::string& path) const;
    const std::string& LayerName(int rank) const { return mLayers[rank]; }
    // Whether files of a layer may lie under the folder (a path from the
    // root ending in '/'), so that the others need not be read.
    bool MayHoldLayered(const std::string& folder) const;
    bool MayIncludeSdl(const std::string& path) const;
    // The only layer that may include `path`, or -1 when any may (by rank).
    int PrivateTo(const std::string& path) const;

private:
    struct Entry {
        std::string prefix;
        int layer;
    };
    int Rank(const std::string& name) const;

    std::vector<std::string> mLayers;
    std::vector<Entry> mEntries;
    std::vector<std::string> mSdlPaths;
    std::vector<Entry> mPrivate;
};
