// SPDX-License-Identifier: MIT
// tk_layercheck TABLE ROOT: checks every include of the game's sources under
// ROOT against the layer table; prints each forbidden include and exits with
// 1 when there is one, 2 when the table cannot be read.
// tk_layercheck --circles TABLE ROOT: prints each include circle whose files
// lie in more than one folder, with the includes that cross folders in it,
// and exits with 1 when there is one.
#include "tools/layercheck/IncludeCheck.h"
#include "tools/layercheck/IncludeCircles.h"
#include "tools/layercheck/LayerTable.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv) {
    const bool circles = argc > 1 && std::string(argv[1]) == "--circles";
    if (circles) {
        --argc;
        ++argv;
    }
    if (argc != 3) {
        std::cerr << "usage: tk_layercheck [--circles] TABLE ROOT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in.is_open()) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    LayerTable table;
    std::string error;
    if (!table.Parse(text.str(), error)) {
        std::cerr << argv[1] << ": " << error << "\n";
        return 2;
    }
    if (circles) {
        const std::vector<IncludeCircle> found = FindFolderCircles(table, argv[2]);
        for (const IncludeCircle& circle : found)
            for (const std::string& line : DescribeCircle(circle)) std::cerr << line << "\n";
        if (!found.empty()) {
            std::cerr << "tk_layercheck: " << found.size() << " include circle(s) across folders\n";
            return 1;
        }
        return 0;
    }
    const std::vector<std::string> found = CheckIncludes(table, argv[2]);
    for (const std::string& line : found) std::cerr << line << "\n";
    if (!found.empty()) {
        std::cerr << "tk_layercheck: " << found.size() << " include(s) against the layers of " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
