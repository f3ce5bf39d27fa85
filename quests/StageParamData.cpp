#include "quests/StageParamData.h"

MonsterId::ID StageParamData::GetZakoId(int slot) const {
    return slot >= 0 && slot < 3 ? mZako[static_cast<size_t>(slot)].id : MonsterId::ZERO;
}
int StageParamData::GetZakoLevel(int slot) const {
    return slot >= 0 && slot < 3 ? mZako[static_cast<size_t>(slot)].level : 0;
}
int StageParamData::GetZakoEncountRatio(int slot) const {
    return slot >= 0 && slot < 3 ? mZako[static_cast<size_t>(slot)].encountRatio : 0;
}
