// SPDX-License-Identifier: MIT
#include "BalancePlot.h"

#include "PixelFont.h"

#include <algorithm>
#include <string>

namespace {
// Draws the balance chart into a PixelCanvas and saves it as a PNG. WriteBalancePlot maps quests
// and stars to pixels through px and py, then paints from back to front: grid and ticks, rank
// marks, axes, careers, legend. Later strokes cover earlier ones, so the order of the blocks
// decides what stays visible. The margins leave a plot area of 700 by 480 pixels, with the legend
// in the 220 pixels on the right.
constexpr int kWidth = 1000, kHeight = 600;
constexpr int kLeft = 80, kRight = 220, kTop = 50, kBottom = 70;
const Rgb kBack{255, 255, 255}, kInk{30, 30, 40}, kGrid{228, 228, 234}, kRankMark{200, 170, 120};
const Rgb kColours[] = {{220, 60, 50},  {40, 110, 200}, {40, 160, 80},  {230, 140, 20},
                        {140, 70, 180}, {20, 170, 170}, {200, 60, 150}, {110, 110, 110},
                        {150, 100, 40}, {90, 150, 230}, {170, 200, 40},  {20, 60, 100}};
} // namespace

int NiceTickStep(int range, int wanted) {
    if (range <= 0 || wanted <= 0) return 1;
    int step = 1;
    for (;;) {
        for (int m : {1, 2, 5}) {
            // The integer division rounds down, so a range may get slightly more steps than
            // wanted. For 3000 and 10: 100 gives 30, 200 gives 15, 500 gives 6, so 500 is
            // returned.
            if (range / (step * m) <= wanted) return step * m;
        }
        step *= 10;
    }
}

bool WriteBalancePlot(const std::string& path, const std::vector<PlotCareer>& careers, int maxQuests, int maxStars,
                      const std::vector<int>& rankStars, const std::string& title) {
    PixelCanvas c(kWidth, kHeight, kBack);
    // Both maxima are divisors in px and py, so an empty report must not leave them at zero.
    maxQuests = std::max(maxQuests, 1);
    maxStars = std::max(maxStars, 1);
    const int plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
    // Widened before multiplying so that large quest numbers cannot overflow an int. Nothing clips
    // to the plot area: the maxima must cover the data for the lines to stay inside the axes.
    auto px = [&](int quest) { return kLeft + static_cast<int>(static_cast<long long>(quest) * plotW / maxQuests); };
    auto py = [&](int stars) {
        return kTop + plotH - static_cast<int>(static_cast<long long>(stars) * plotH / maxStars);
    };

    c.Text(kLeft, 16, title.empty() ? "STARS HELD AGAINST QUESTS PLAYED" : title, kInk, 2);
    // Grid and ticks.
    const int xStep = NiceTickStep(maxQuests, 10), yStep = NiceTickStep(maxStars, 10);
    for (int q = 0; q <= maxQuests; q += xStep) {
        c.Line(px(q), kTop, px(q), kTop + plotH, kGrid);
        c.Line(px(q), kTop + plotH, px(q), kTop + plotH + 5, kInk);
        std::string t = std::to_string(q);
        c.Text(px(q) - PixelCanvas::TextWidth(t) / 2, kTop + plotH + 10, t, kInk);
    }
    for (int s = 0; s <= maxStars; s += yStep) {
        c.Line(kLeft, py(s), kLeft + plotW, py(s), kGrid);
        c.Line(kLeft - 5, py(s), kLeft, py(s), kInk);
        std::string t = std::to_string(s);
        c.Text(kLeft - 9 - PixelCanvas::TextWidth(t), py(s) - 3, t, kInk);
    }
    // The star totals at which each rank is complete.
    for (size_t r = 0; r < rankStars.size(); ++r) {
        int y = py(rankStars[r]);
        // Dashes start every 6 pixels; the min keeps the last one from running past the right
        // edge.
        for (int x = kLeft; x < kLeft + plotW; x += 6) c.Line(x, y, std::min(x + 3, kLeft + plotW), y, kRankMark);
        c.Text(kLeft + 4, y - 10, "EVERY STAR OF RANK " + std::to_string(r + 1), kRankMark);
    }
    // Axes and their names.
    c.Line(kLeft, kTop, kLeft, kTop + plotH, kInk, 2);
    c.Line(kLeft, kTop + plotH, kLeft + plotW, kTop + plotH, kInk, 2);
    c.Text(kLeft + plotW / 2 - PixelCanvas::TextWidth("QUESTS", 2) / 2, kHeight - 30, "QUESTS", kInk, 2);
    c.Text(8, kTop - 16, "STARS", kInk, 2);

    // The careers.
    for (size_t i = 0; i < careers.size(); ++i) {
        // Colours repeat from the thirteenth career on.
        const Rgb col = kColours[i % std::size(kColours)];
        // Dereferenced unchecked, so each career needs a progress that lives until the call ends.
        const CareerProgress& p = *careers[i].progress;
        int lastX = px(0), lastY = py(0);
        for (size_t q = 0; q < p.starsAfter.size(); ++q) {
            // starsAfter[0] belongs to quest 1, hence the + 1; the line itself starts at zero
            // quests and zero stars.
            int x = px(static_cast<int>(q) + 1), y = py(p.starsAfter[q]);
            c.Line(lastX, lastY, x, y, col, 2);
            lastX = x;
            lastY = y;
        }
        if (p.finishedAt > 0) {
            // A ring where the career got through the last stage.
            int x = px(p.finishedAt), y = py(p.starsAfter[static_cast<size_t>(p.finishedAt) - 1]);
            for (int a = -5; a <= 5; ++a)
                for (int b = -5; b <= 5; ++b)
                    if (a * a + b * b <= 25 && a * a + b * b >= 12) c.Set(x + a, y + b, kInk);
        }
        // Legend entry.
        int ly = kTop + 10 + static_cast<int>(i) * 18;
        int lx = kLeft + plotW + 20;
        c.FillRect(lx, ly + 2, 16, 4, col);
        c.Text(lx + 22, ly, careers[i].label, kInk);
    }
    // The ring's key sits below the last career: with three careers the entries are at y 60, 78
    // and 96, the key at 124.
    int ly = kTop + 20 + static_cast<int>(careers.size()) * 18;
    int lx = kLeft + plotW + 20;
    for (int a = -5; a <= 5; ++a)
        for (int b = -5; b <= 5; ++b)
            if (a * a + b * b <= 25 && a * a + b * b >= 12) c.Set(lx + 8 + a, ly + 3 + b, kInk);
    c.Text(lx + 22, ly, "LAST STAGE WON", kInk);
    return c.WritePng(path);
}
