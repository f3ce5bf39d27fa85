#pragma once
#include "services/RankingSettings.h"

// Points the ranking client at its store: the shared server of the settings,
// or, with none, the store file in the data folder.
void ConfigureRankingBackend(const RankingSettings& settings);
