#pragma once
#include "engine/Component.h"

class HeroStatusData;

// The small dressed hero figure of the header boards.
class HeroDoll : public engine::Component {
    ENGINE_COMPONENT(HeroDoll)
public:
    void InitHeroDoll(const HeroStatusData* status);
};
