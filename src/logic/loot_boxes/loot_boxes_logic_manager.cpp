/*
 * Opens a box in two stages: the rewards are drawn first without changing any saved state, then
 * granted, recorded, queued and announced. The draw lists the box's guaranteed rewards, picks how
 * many containers to take, and lets each container yield at most one reward. Use counts for
 * containers live only as long as one opening, so limits do not carry over to the next.
 */
#include "logic/loot_boxes/loot_boxes_logic_manager.h"

#include "core/helpers/random_pick.h"
#include "core/injection/dependency_scope.h"
#include "core/serialization/visit_kind.h"
#include "logic/rewards/rewards_logic_manager.h"
#include "services/context/main_game_part_context.h"
#include "services/time/time_manager.h"

namespace Game::FeaturesLogic {
namespace {

using namespace Definitions;
using Core::RandomPick::GetRandomElementByWeight;

/// Takes a box's containers for one opening: first the guaranteed ones in order, then by weight.
class ContainerDraw {
public:
    explicit ContainerDraw(const LootBoxDef& box) {
        for (const auto& container : box.DropContainers) {
            _containers.push_back({container.get()});
        }
    }

    /// Null when none is left to take.
    const LootBoxDropContainerBaseDef* Take() {
        // A guaranteed container is due until its first use; after that it competes by weight like
        // the rest. With one guaranteed container and three draws, the first draw takes it and the
        // other two are weighted.
        const auto due = std::ranges::find_if(_containers, &Container::IsDue);
        const Container* chosen =
            due != _containers.end() ? &*due : GetRandomElementByWeight(_containers, &Container::Weight);
        if (chosen == nullptr) {
            return nullptr;
        }
        // The choice is a pointer to const, so its index in the vector is worked out to reach the
        // entry that can be changed.
        ++_containers[chosen - _containers.data()].Uses;
        return chosen->Def;
    }

private:
    struct Container {
        bool IsDue() const { return Def->IsGuaranteed && Uses == 0; }
        // A spent container drops out by weighing 0. With a limit of 2 it keeps its weight at 0
        // and 1 uses, and a guaranteed use counts towards the limit too.
        int Weight() const { return Uses < Def->TriggerLimit ? Def->Weight : 0; }

        const LootBoxDropContainerBaseDef* Def = nullptr;
        int Uses = 0;
    };

    std::vector<Container> _containers;
};

const RewardDropDef* DrawFrom(const LootBoxDropContainerBaseDef& container) {
    return Core::VisitKind(container, [](const RandomItemLootBoxDropContainerDef& items) {
        return GetRandomElementByWeight(items.RewardDrops, &RewardDropDef::Weight);
    });
}

std::vector<IRewardInfo> DrawRewards(const LootBoxDef& box) {
    std::vector<IRewardInfo> rewards;
    for (const auto& reward : box.GuaranteedRewards) {
        rewards.push_back(RewardsHelper::ConvertToRewardInfo(*reward));
    }
    const auto* draws = GetRandomElementByWeight(box.ContainersDropCounts, &DropContainersCountDef::Weight);
    ContainerDraw containers(box);
    for (int left = draws ? draws->Count : 0; left > 0; --left) {
        const auto* container = containers.Take();
        // A draw that finds no container or no drop adds nothing, yet still uses up one of the
        // draws.
        if (const RewardDropDef* drop = container ? DrawFrom(*container) : nullptr) {
            rewards.push_back(RewardsHelper::ConvertToRewardInfo(*drop->Reward));
        }
    }
    return rewards;
}

} // namespace

void LootBoxesLogicManager::InjectDependencies() {
    Core::DependencyScope::Game().Inject(_context, _time, _rewards);
}

void LootBoxesLogicManager::OpenLootBox(const std::string& lootBoxId, const std::string& placement) {
    // An unknown box id throws here, before anything has been granted or recorded.
    const LootBoxOpeningResult result{lootBoxId, DrawRewards(_context->MainDefs().LootBoxes.LootBoxes.at(lootBoxId))};
    for (const IRewardInfo& reward : result.Rewards) {
        _rewards->ApplyReward(reward, placement);
    }
    FeaturesData::LootBoxData& record = _context->MainData().LootBoxes.LootBoxes[result.LootBoxId];
    record.LastTimeOpened = _time->TimestampMs();
    ++record.OpenCount;
    // Queued before the event is raised, so a listener already finds this opening in the queue.
    LootBoxOpenQueue.push(result);
    OnLootBoxOpened.Invoke(result);
}

} // namespace Game::FeaturesLogic
