// SPDX-License-Identifier: MIT
#pragma once
#include <string>
#include <vector>

// A set of career seeds as the report's --seeds takes it: ranges and single
// seeds separated by commas ("1-5", "101-120", "3,7,9", "1-5,11-15"), in the
// order given. False with a message for anything else (an empty part, a
// range running backwards, a seed given twice, a number out of 0 ..
// 2000000000, more than `maxSeeds` seeds).
bool ParseSeedSet(const std::string& text, std::vector<long>& seeds, std::string& error, size_t maxSeeds = 256);

// The seeds as the report names them: runs of consecutive seeds as ranges.
std::string DescribeSeedSet(const std::vector<long>& seeds);
