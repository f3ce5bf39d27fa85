// SPDX-License-Identifier: MIT
#pragma once

// The check value stored with the colosseum best: a fixed folding of its
// time and score, recomputed by the ranking upload to tell an untouched
// record from an edited one. The hero calculations (GameCalcUtil) give the
// same value under their own name; both must stay equal, since saved
// records hold it.
int CreateColosseumCheckValue(int time, int score);
