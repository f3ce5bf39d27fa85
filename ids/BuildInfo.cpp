// SPDX-License-Identifier: MIT
// Where the game finds its compiled resources when run from the build tree.
#include "ids/BuildInfo.h"

const char* BuildInfo::AssetDir() { return TOCKLARK_ASSET_DIR; }

const char* BuildInfo::Version() { return TOCKLARK_VERSION; }
