// SPDX-License-Identifier: MIT
#include "frame/ids/ArmorId.h"
#include "frame/ids/BootsId.h"
#include "frame/ids/HelmetId.h"
#include "frame/ids/ShieldId.h"
#include "save/RandomManager.h"

// Random producible pieces: every identifier after the bare entry.

HelmetId::ID HelmetId::GetRandomHelmet() { return static_cast<ID>(RandomManager::Instance().GetIntRand(2, 55)); }
// The upper bound is exclusive: 54 equals ArmorId::NUM, so the last piece drawn is CACTUSARMOR
// (53). It is a literal, so an armor added later is drawn only once it is raised.
ArmorId::ID ArmorId::GetRandomArmor() { return static_cast<ID>(RandomManager::Instance().GetIntRand(2, 54)); }
ShieldId::ID ShieldId::GetRandomShield() { return static_cast<ID>(RandomManager::Instance().GetIntRand(2, 55)); }
BootsId::ID BootsId::GetRandomBoots() { return static_cast<ID>(RandomManager::Instance().GetIntRand(2, 42)); }
