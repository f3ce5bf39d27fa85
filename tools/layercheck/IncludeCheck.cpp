// SPDX-License-Identifier: MIT
#include "tools/layercheck/IncludeCheck.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace fs = std::filesystem;

namespace {
// Walks a source tree and judges the include lines of its layered files against a LayerTable.
// LayeredFiles yields sorted paths from the root, and CheckIncludes passes each one with its layer
// rank to CheckFile, which turns an include into a path from the root and compares the two ranks.
// OurIncludes reads include lines by the same patterns but returns the targets without judging
// them. Files are read as plain text lines, with no preprocessing, so an include inside an
// inactive #if counts as well.
bool IsSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

// An angle-bracket include names one of our files when the root (our one
// include folder) holds it; anything else is a system or library header.
bool IsOurs(const fs::path& root, const std::string& written) {
    // With the error_code overload a path that is missing or cannot be examined gives false
    // instead of throwing.
    std::error_code ec;
    return fs::is_regular_file(root / written, ec);
}

// The included file's path from the root, as the compiler would find it
// with the root as the include folder, else beside the including file.
std::string Resolve(const fs::path& root, const std::string& from, const std::string& written) {
    std::error_code ec;
    // The root wins over the including file's folder. From battle/A.cpp, "B.h" gives B.h when the
    // root holds it, else battle/B.h. Normalizing folds "battle/../core/X.h" into "core/X.h",
    // which the table's prefix tests depend on.
    if (fs::exists(root / written, ec)) return fs::path(written).lexically_normal().generic_string();
    fs::path beside = (fs::path(from).parent_path() / written).lexically_normal();
    if (fs::exists(root / beside, ec)) return beside.generic_string();
    // Nothing was found, yet the path is still returned so that CheckFile can judge it by its
    // prefix. OurIncludes drops such a target later.
    return fs::path(written).lexically_normal().generic_string();
}

void CheckFile(const LayerTable& table, const fs::path& root, const std::string& rel, int layer,
               std::vector<std::string>& out) {
    static const std::regex kQuoted(R"(^\s*#\s*include\s*"([^"]+)\")");
    static const std::regex kAngled(R"(^\s*#\s*include\s*<([^>]+)>)");
    std::ifstream in(root / rel);
    std::string line;
    std::smatch m;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::string at = rel + ":" + std::to_string(number) + " includes ";
        std::string target;
        if (std::regex_search(line, m, kAngled)) {
            const std::string written = m[1].str();
            // This test stands before IsOurs, because SDL's headers are normally outside the root
            // and would be skipped there as library headers.
            if (written.rfind("SDL", 0) == 0) {
                if (!table.MayIncludeSdl(rel)) out.push_back(at + "<" + written + ">: only the SDL back end may include SDL");
                continue;
            }
            if (!IsOurs(root, written)) continue;
            target = fs::path(written).lexically_normal().generic_string();
        } else if (std::regex_search(line, m, kQuoted)) {
            target = Resolve(root, rel, m[1].str());
        } else {
            continue;
        }
        const int targetLayer = table.LayerOf(target);
        if (targetLayer < 0) {
            // The tests run from the broadest to the narrowest, so an include gives at most one
            // line. With the file in layer 1, a target of rank 2 is reported as upward, while
            // ranks 0 and 1 go on to the private test.
            out.push_back(at + target + ", which belongs to no layer");
        } else if (targetLayer > layer) {
            out.push_back(at + target + " of layer " + table.LayerName(targetLayer) + " from layer " +
                          table.LayerName(layer));
        } else if (const int only = table.PrivateTo(target); only >= 0 && only != layer) {
            out.push_back(at + target + ", which only layer " + table.LayerName(only) + " may include");
        }
    }
}
} // namespace

std::vector<std::string> LayeredFiles(const LayerTable& table, const fs::path& root) {
    std::vector<std::string> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string rel = it->path().lexically_relative(root).generic_string();
        if (it->is_directory(ec)) {
            // The slash is added because MayHoldLayered compares text prefixes. The call has to
            // come before the iterator is incremented, since it cancels the descent into this
            // folder.
            if (!table.MayHoldLayered(rel + "/")) it.disable_recursion_pending();
        } else if (it->is_regular_file(ec) && IsSource(it->path()) && table.LayerOf(rel) >= 0) {
            files.push_back(rel);
        }
    }
    // Directory iteration has no specified order; sorting makes the output repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<OurInclude> OurIncludes(const fs::path& root, const std::string& rel) {
    static const std::regex kQuoted(R"(^\s*#\s*include\s*"([^"]+)\")");
    static const std::regex kAngled(R"(^\s*#\s*include\s*<([^>]+)>)");
    std::vector<OurInclude> out;
    std::ifstream in(root / rel);
    std::string line;
    std::smatch m;
    std::error_code ec;
    for (int number = 1; std::getline(in, line); ++number) {
        std::string target;
        if (std::regex_search(line, m, kAngled)) {
            if (!IsOurs(root, m[1].str())) continue;
            target = fs::path(m[1].str()).lexically_normal().generic_string();
        } else if (std::regex_search(line, m, kQuoted)) {
            target = Resolve(root, rel, m[1].str());
        } else {
            continue;
        }
        // Resolve also returns paths that exist nowhere, so the file is tested once more before it
        // counts.
        if (fs::is_regular_file(root / target, ec)) out.push_back({number, target});
    }
    return out;
}

std::vector<std::string> CheckIncludes(const LayerTable& table, const fs::path& root) {
    std::vector<std::string> out;
    for (const std::string& rel : LayeredFiles(table, root)) CheckFile(table, root, rel, table.LayerOf(rel), out);
    return out;
}
