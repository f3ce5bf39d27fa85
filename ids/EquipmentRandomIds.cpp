// SPDX-License-Identifier: MIT
#include "ids/ArmorId.h"
#include "ids/BootsId.h"
#include "ids/HelmetId.h"
#include "ids/ShieldId.h"
#include "ids/RandomManager.h"

// Random producible pieces: every identifier after the bare entry.

HelmetId::ID HelmetId::GetRandomHelmet() { return static_cast<ID>(RandomManager::Instance().GetIntRand(2, 55)); }
ArmorId::ID ArmorId::GetRandomArmor() { return static_cast<ID>(RandomManager::Instance().GetIntRand(2, 54)); }
ShieldId::ID ShieldId::GetRandomShield() { return static_cast<ID>(RandomManager::Instance().GetIntRand(2, 55)); }
// The upper bound is exclusive: 42 equals BootsId::NUM, so the highest result is 41, CACTUSBOOTS.
// Being a plain number, it does not follow the enum and must be raised when boots are added.
BootsId::ID BootsId::GetRandomBoots() { return static_cast<ID>(RandomManager::Instance().GetIntRand(2, 42)); }
