// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"

#include <string>

// Scene texts carry Japanese; with English chosen, this swaps in the English
// text when the object starts.
class InitEngText : public engine::Component {
    ENGINE_COMPONENT(InitEngText)
public:
    std::string STR_ENG;
    void Start() override;
};
