#include "quests/ColosseumMaster.h"

#include "save/RandomManager.h"

#include <utility>

namespace {
std::vector<MonsterId::ID>& BossList() {
    static std::vector<MonsterId::ID> list = {MonsterId::SLIMEKING, MonsterId::KINGMUSH, MonsterId::SKULLKNIGHT,
                                              MonsterId::LIZARDMAN};
    return list;
}
} // namespace

void ColosseumMaster::ShuffleBossList() {
    auto& list = BossList();
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) {
        int j = RandomManager::Instance().GetIntRand(0, i + 1);
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
}

MonsterId::ID ColosseumMaster::LotteryEncountBoss(int index) {
    const auto& list = BossList();
    if (index < 0) index = 0;
    return list[static_cast<size_t>(index) % list.size()];
}

MonsterId::ID ColosseumMaster::LotteryEncountZako(int createNum) {
    static const MonsterId::ID early[] = {MonsterId::SLIME, MonsterId::RABBY, MonsterId::BAT};
    static const MonsterId::ID late[] = {MonsterId::GOBLIN, MonsterId::SPIDER, MonsterId::SKELETON, MonsterId::ZOMBIE};
    if (createNum < 10) return early[RandomManager::Instance().GetIntRand(0, 3)];
    return late[RandomManager::Instance().GetIntRand(0, 4)];
}

const std::vector<MonsterId::ID>& ColosseumMaster::GetBossList() { return BossList(); }
