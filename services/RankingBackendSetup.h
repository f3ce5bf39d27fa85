// SPDX-License-Identifier: MIT
#pragma once
#include "services/RankingSettings.h"

// Points the ranking client at its store: the shared server of the settings,
// or, with none, the store file in the data folder.
void ConfigureRankingBackend(const RankingSettings& settings);
// Drops the store (on quitting): a request still out is given up rather
// than waited for, and no answer reaches the client afterwards.
void ShutDownRankingBackend();
