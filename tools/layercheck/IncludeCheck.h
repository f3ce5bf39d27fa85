// SPDX-License-Identifier: MIT
#pragma once
#include "tools/layercheck/LayerTable.h"

#include <filesystem>
#include <string>
#include <vector>

// Reads every source and header under `root` that belongs to a layer and
// returns one line per forbidden include, in path order:
//   "file:line includes X of layer Y from layer Z"   an include upwards
//   "file:line includes X, which belongs to no layer" (tests, tools, ...)
//   "file:line includes X, which only layer Y may include"
//   "file:line includes <SDL...>: only ... may include SDL"
// Quoted includes are paths from the root; one that names no file there is
// tried beside the including file. An angle-bracket include is checked
// alike when it names a file under the root, and is a system or library
// header otherwise. Paths in the lines are from the root.
std::vector<std::string> CheckIncludes(const LayerTable& table, const std::filesystem::path& root);

// The sources and headers under `root` that belong to a layer, by path from
// the root, in path order.
std::vector<std::string> LayeredFiles(const LayerTable& table, const std::filesystem::path& root);

// The includes of the file `rel` that name one of our files under `root`
// (resolved as above), with their lines; system and library headers and
// includes of files that do not exist are left out.
struct OurInclude {
    int line;
    std::string target;
};
std::vector<OurInclude> OurIncludes(const std::filesystem::path& root, const std::string& rel);
