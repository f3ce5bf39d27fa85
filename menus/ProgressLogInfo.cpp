#include "menus/ProgressLogInfo.h"

// A first form; the counters come with the result screens.
void ProgressLogInfo::InitProgressLogInfo() {}
