// SPDX-License-Identifier: MIT
#include "tools/layercheck/IncludeCircles.h"

#include "tools/layercheck/IncludeCheck.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {
// Finds groups of units that include each other in a circle across folders. FindFolderCircles
// makes a graph node of each layered unit, adds its includes as edges, and lets Components split
// the graph into strongly connected groups. Groups within a single folder are dropped; the others
// keep the edges that change folder, and DescribeCircle turns such a group into text. UnitOf is
// the key that joins the steps, so graph keys and edge targets must both go through it.
std::string UnitOf(const std::string& path) {
    const fs::path p(path);
    return (p.parent_path() / p.stem()).generic_string();
}

// A file directly in the root has no slash in its path and gets "./", so the root counts as a
// folder of its own.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.find('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

struct Edge {
    std::string to;
    // Filled for each edge, even within one folder; FindFolderCircles picks out the real crossings
    // later.
    std::string crossing; // "file:line includes X"
};

// Tarjan's strongly connected components; the recursion goes as deep as the
// longest include chain, a few dozen units.
std::vector<std::vector<std::string>> Components(const std::map<std::string, std::vector<Edge>>& graph) {
    // `index` is the order of first visit and `low` the smallest index found to be reachable
    // within the open group. For A -> B -> A, A gets 0 and B gets 1; B sees A on the stack and
    // lowers its `low` to 0, so only A closes the group and pops both. A unit in no circle comes
    // out as a group of one.
    std::map<std::string, int> index, low;
    std::set<std::string> onStack;
    std::vector<std::string> stack;
    std::vector<std::vector<std::string>> out;
    int next = 0;
    std::function<void(const std::string&)> visit = [&](const std::string& v) {
        index[v] = low[v] = next++;
        stack.push_back(v);
        onStack.insert(v);
        // at() throws for an unknown unit, so each edge target must also be a key of the graph.
        for (const Edge& e : graph.at(v)) {
            if (!index.count(e.to)) {
                visit(e.to);
                low[v] = std::min(low[v], low[e.to]);
            } else if (onStack.count(e.to)) {
                // A visited unit that has left the stack belongs to a finished group and cannot
                // lead back here, so it must not lower `low`.
                low[v] = std::min(low[v], index[e.to]);
            }
        }
        if (low[v] != index[v]) return;
        std::vector<std::string> component;
        std::string w;
        do {
            w = stack.back();
            stack.pop_back();
            onStack.erase(w);
            component.push_back(w);
        } while (w != v);
        std::sort(component.begin(), component.end());
        out.push_back(component);
    };
    for (const auto& [unit, edges] : graph)
        if (!index.count(unit)) visit(unit);
    return out;
}
} // namespace

// The units and each unit's includes come in path order, and so do the
// crossings of a circle.
std::vector<IncludeCircle> FindFolderCircles(const LayerTable& table, const fs::path& root) {
    std::map<std::string, std::vector<Edge>> graph;
    const std::vector<std::string> files = LayeredFiles(table, root);
    // All nodes are made before any edge, because the edge loop uses the keys to tell layered
    // targets from others. A unit without includes still needs its empty entry.
    for (const std::string& rel : files) graph[UnitOf(rel)];
    for (const std::string& rel : files) {
        const std::string from = UnitOf(rel);
        for (const OurInclude& inc : OurIncludes(root, rel)) {
            const std::string to = UnitOf(inc.target);
            // Drops a source's include of its own header, and targets that have no node.
            if (to == from || !graph.count(to)) continue;
            graph[from].push_back({to, rel + ":" + std::to_string(inc.line) + " includes " + inc.target});
        }
    }
    std::vector<IncludeCircle> out;
    for (const std::vector<std::string>& component : Components(graph)) {
        std::set<std::string> folders;
        for (const std::string& unit : component) folders.insert(FolderOf(unit));
        // This also removes the groups of one unit, which have just one folder.
        if (folders.size() < 2) continue;
        IncludeCircle circle{{folders.begin(), folders.end()}, component, {}};
        const std::set<std::string> members(component.begin(), component.end());
        for (const std::string& unit : component)
            for (const Edge& e : graph.at(unit))
                if (members.count(e.to) && FolderOf(e.to) != FolderOf(unit)) circle.crossings.push_back(e.crossing);
        out.push_back(circle);
    }
    // A unit is in exactly one group, so the first units differ and the order has no ties.
    std::sort(out.begin(), out.end(),
              [](const IncludeCircle& a, const IncludeCircle& b) { return a.units.front() < b.units.front(); });
    return out;
}

std::vector<std::string> DescribeCircle(const IncludeCircle& circle) {
    std::string head = "include circle across";
    for (const std::string& f : circle.folders) head += " " + f;
    head += " (" + std::to_string(circle.units.size()) + " units):";
    for (const std::string& u : circle.units) head += " " + u;
    std::vector<std::string> out{head};
    for (const std::string& c : circle.crossings) out.push_back("  " + c);
    return out;
}
