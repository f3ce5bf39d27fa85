// SPDX-License-Identifier: MIT
#pragma once
#include "CareerLog.h"

#include <string>
#include <vector>

// The report's picture: stars held against quests played, one line per
// career, with axes, ticks, the marks of every star of a rank and a legend, drawn with our own
// pixel letters. `maxQuests` sets the x axis, `maxStars` the y axis;
// `rankStars` are the star totals with every star of each rank (marks);
// `title` heads the picture (empty: the plain one).
struct PlotCareer {
    std::string label;
    const CareerProgress* progress = nullptr;
};

bool WriteBalancePlot(const std::string& path, const std::vector<PlotCareer>& careers, int maxQuests, int maxStars,
                      const std::vector<int>& rankStars, const std::string& title = "");

// A step for axis ticks: 1, 2 or 5 times a power of ten, so that `range`
// gets about `wanted` ticks.
int NiceTickStep(int range, int wanted);
