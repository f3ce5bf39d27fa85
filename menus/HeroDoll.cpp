#include "menus/HeroDoll.h"

// A first form; the figure comes with the popup framework.
void HeroDoll::InitHeroDoll(const HeroStatusData*) {}
