#pragma once
#include "frame/ids/CollaboId.h"

#include <string>

// Which collaboration a player name unlocks: VELDRA when the name contains
// one of its two words, else MOSSEL when the name is exactly its word, else
// ZERO. The collection book's CollaboId::CheckCollaboId takes this over when
// it lands.
CollaboId::ID CheckPlayerNameCollabo(const std::string& playerName);
