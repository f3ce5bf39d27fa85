// SPDX-License-Identifier: MIT
#pragma once
#include "tools/layercheck/LayerTable.h"

#include <filesystem>
#include <string>
#include <vector>

// An include circle of the game whose files lie in more than one folder.
// A source and the header of the same name (battle/ObjBullet.cpp and .h)
// count as one unit, named by their path without the extension; a folder
// is the first part of a path (battle/bullets/ is battle/).
struct IncludeCircle {
    std::vector<std::string> folders;   // sorted, each ending in '/'
    std::vector<std::string> units;     // sorted
    // The includes inside the circle that go from one folder to another,
    // as "file:line includes X", in path order.
    std::vector<std::string> crossings;
};

// Builds the include graph of every source and header under `root` that
// belongs to a layer (quoted and angle-bracket includes that name our files,
// resolved as the layer check resolves them) and returns its strongly
// connected components that span more than one folder, in the order of
// their first unit.
std::vector<IncludeCircle> FindFolderCircles(const LayerTable& table, const std::filesystem::path& root);

// The circle as lines for a person: one naming its folders and units, then
// one per crossing, indented.
std::vector<std::string> DescribeCircle(const IncludeCircle& circle);
