#include "frame/PlayTimeCounter.h"

// Until the save records are wired in, the count is kept here.
static long gSeconds = 0;

void PlayTimeCounter::AddSecond() { ++gSeconds; }
