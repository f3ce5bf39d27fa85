// SPDX-License-Identifier: MIT
#include "SeedSet.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace {
// Turns the text of a seed list into numbers, and numbers back into readable text. The parser
// works part by part on a list of its own, refuses the whole text at the first bad part, and hands
// the list over only when all of it holds.
constexpr long kMaxSeed = 2000000000L;

bool ParseSeed(const std::string& s, long& out) {
    // strtol would also take blanks and a sign, so only digits get through; ten of them are enough
    // to write the limit.
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos || s.size() > 10) return false;
    errno = 0;
    const long v = std::strtol(s.c_str(), nullptr, 10);
    if (errno != 0 || v > kMaxSeed) return false;
    out = v;
    return true;
}
} // namespace

bool ParseSeedSet(const std::string& text, std::vector<long>& seeds, std::string& error, size_t maxSeeds) {
    std::vector<long> out;
    std::istringstream in(text);
    std::string part;
    bool any = false;
    while (std::getline(in, part, ',')) {
        any = true;
        const size_t dash = part.find('-');
        long from = 0, to = 0;
        // A single seed is read as a range whose two ends are equal.
        const bool ok = dash == std::string::npos
                            ? ParseSeed(part, from) && ParseSeed(part, to)
                            : ParseSeed(part.substr(0, dash), from) && ParseSeed(part.substr(dash + 1), to);
        if (!ok) {
            error = "--seeds takes ranges and seeds from 0 to 2000000000 such as 1-5 or 3,7,9, not '" + text + "'";
            return false;
        }
        if (to < from) {
            error = "--seeds: the range '" + part + "' runs backwards";
            return false;
        }
        // The distance is tested first, so a vast range is refused before any of its seeds is
        // stored.
        if (static_cast<size_t>(to - from) >= maxSeeds || out.size() + static_cast<size_t>(to - from) + 1 > maxSeeds) {
            error = "--seeds: more than " + std::to_string(maxSeeds) + " seeds in '" + text + "'";
            return false;
        }
        for (long s = from; s <= to; ++s) {
            if (std::find(out.begin(), out.end(), s) != out.end()) {
                error = "--seeds: seed " + std::to_string(s) + " is given twice in '" + text + "'";
                return false;
            }
            out.push_back(s);
        }
    }
    // getline gives no empty part after a final comma, so "3,7," is caught here.
    if (!any || text.back() == ',') {
        error = "--seeds takes ranges and seeds such as 1-5 or 3,7,9, not '" + text + "'";
        return false;
    }
    seeds = out;
    return true;
}

std::string DescribeSeedSet(const std::vector<long>& seeds) {
    std::string out;
    // Seeds 1, 2, 3, 7, 8 come out as "1 to 3, 7, 8": a run of two is written as two seeds.
    for (size_t i = 0; i < seeds.size();) {
        size_t j = i;
        while (j + 1 < seeds.size() && seeds[j + 1] == seeds[j] + 1) ++j;
        if (!out.empty()) out += ", ";
        out += std::to_string(seeds[i]);
        if (j > i) out += (j == i + 1 ? ", " : " to ") + std::to_string(seeds[j]);
        i = j + 1;
    }
    return out;
}
