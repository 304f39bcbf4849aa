/*
 * Turns manager levels into the multipliers, chances and gains that the restaurant uses. Init
 * sorts the defined bonuses into posts: one chef, one co-chef, and one manager for each production
 * point. Each getter then looks up its post's entry for the present or the next level and falls
 * back to a neutral value when there is none. Levels are read afresh on each call, so an upgrade
 * takes effect without a refresh here.
 */
#include "logic/managers/manager_bonus_logic_manager.h"

#include "core/injection/dependency_scope.h"
#include "core/serialization/visit_kind.h"
#include "engine/base/random.h"
#include "logic/managers/managers_logic_manager.h"
#include "services/context/main_game_part_context.h"

namespace Game::FeaturesLogic {
namespace {

using namespace Definitions;

// A percent of 0 cannot succeed, because the roll starts at 0 and has to be below it.
bool Roll(int percent) {
    return Engine::Random::Range(0, 100) < percent;
}

} // namespace

void ManagerBonusLogicManager::Init() {
    AppSystems::MainGamePartContext* context = nullptr;
    Core::DependencyScope::Game().Inject(context, _managers);
    for (const auto& [managerId, manager] : context->MainDefs().Managers.Managers) {
        // Each post keeps a pointer into the definitions, not a copy. A later chef or co-chef
        // replaces an earlier one, whereas a second manager for the same production point throws.
        // The map is not emptied first, so this has to run once per instance.
        const Core::Overloaded appoint{
            [&](const ChefManagerBonusDef& bonus) { _chef = {managerId, &bonus}; },
            [&](const CoChefManagerBonusDef& bonus) { _coChef = {managerId, &bonus}; },
            [&](const ProductionPointManagerBonusDef& bonus) {
                if (!_productionPointManagers.try_emplace(bonus.TargetProductionPointId, managerId, &bonus).second) {
                    throw Engine::ArgumentException("{} has two managers", bonus.TargetProductionPointId);
                }
            },
        };
        if (manager.Bonus) {
            Core::VisitKind(*manager.Bonus, appoint);
        }
    }
}

template <class BonusDef>
auto ManagerBonusLogicManager::CurrentBonus(const ManagerPost<BonusDef>& post) const -> const
    typename ManagerPost<BonusDef>::Level* {
    // The bonus is tested first because a vacant post has an empty manager id, which must not
    // reach the level lookup. Level 0 gives null, so entry 0 of the list is not read here: level 3
    // reads index 3, the fourth entry.
    const int level = post.Bonus ? _managers->GetManagerLevel(post.ManagerId) : 0;
    return level > 0 ? &post.Bonus->LevelBonuses.at(level) : nullptr;
}

template <class BonusDef>
auto ManagerBonusLogicManager::NextBonus(const ManagerPost<BonusDef>& post) const -> const
    typename ManagerPost<BonusDef>::Level* {
    // Kept as a lambda so that it runs only after the null check below, since it uses the bonus
    // and the manager id. With five entries, level 0 previews index 1, level 2 previews index 3,
    // and a manager at the maximum gets index 4.
    const auto nextLevel = [&] {
        return _managers->CheckIfManagerIsMaxLevel(post.ManagerId) ? std::ssize(post.Bonus->LevelBonuses) - 1
                                                                   : _managers->GetManagerLevel(post.ManagerId) + 1;
    };
    return post.Bonus ? &post.Bonus->LevelBonuses.at(nextLevel()) : nullptr;
}

const ManagerPost<ProductionPointManagerBonusDef>&
ManagerBonusLogicManager::PostAt(const std::string& productionPointId) const {
    // Static because the method returns a reference, which must stay valid after the call. Its
    // null bonus leads both level lookups to null.
    static const ManagerPost<ProductionPointManagerBonusDef> Vacant;
    const auto* post = _productionPointManagers.TryGet(productionPointId);
    return post ? *post : Vacant;
}

float ManagerBonusLogicManager::GetProductionPointSpeedMultiplier(const std::string& productionPointId) const {
    const auto* bonus = CurrentBonus(PostAt(productionPointId));
    return bonus ? bonus->ProductionSpeedUp : 1;
}

double ManagerBonusLogicManager::GetProductionPointExtraCapacity(const std::string& productionPointId) const {
    const auto* bonus = CurrentBonus(PostAt(productionPointId));
    return bonus ? bonus->CapacityGain : 0;
}

float ManagerBonusLogicManager::GetCoChefCookSpeedUpMultiplier() const {
    const auto* bonus = CurrentBonus(_coChef);
    return bonus ? bonus->CookingSpeedMultiplier : 1;
}

// The chance grows with the level entry, but the multiplier belongs to the whole bonus and is the
// same at every level. Each call rolls anew, so a caller that needs the result twice has to keep
// it.
float ManagerBonusLogicManager::GenerateChefSpeedUpMultiplier() const {
    const auto* bonus = CurrentBonus(_chef);
    return bonus && Roll(bonus->CookSpeedUpChance) ? _chef.Bonus->SpeedUpMultiplier : 1;
}

// Rolled separately from the speed-up, so one dish may get both, either or neither.
float ManagerBonusLogicManager::GenerateChefMasterpieceMultiplier() const {
    const auto* bonus = CurrentBonus(_chef);
    return bonus && Roll(bonus->MasterPieceChance) ? _chef.Bonus->MasterpieceMultiplier : 1;
}

int ManagerBonusLogicManager::GetRawChefSpeedUpChancePercentage() const {
    const auto* bonus = CurrentBonus(_chef);
    return bonus ? bonus->CookSpeedUpChance : 0;
}

int ManagerBonusLogicManager::GetRawChefMasterpieceChancePercentage() const {
    const auto* bonus = CurrentBonus(_chef);
    return bonus ? bonus->MasterPieceChance : 0;
}

// Reports the size of the effect without rolling, and does so for a hired chef even if the chance
// is 0.
float ManagerBonusLogicManager::GetRawChefSpeedUpMultiplier() const {
    return CurrentBonus(_chef) ? _chef.Bonus->SpeedUpMultiplier : 1;
}

float ManagerBonusLogicManager::GetRawChefMasterpieceMultiplier() const {
    return CurrentBonus(_chef) ? _chef.Bonus->MasterpieceMultiplier : 1;
}

float ManagerBonusLogicManager::GetNextLevelProductionPointSpeedMultiplier(const std::string& productionPointId) const {
    const auto* bonus = NextBonus(PostAt(productionPointId));
    return bonus ? bonus->ProductionSpeedUp : 1;
}

float ManagerBonusLogicManager::GetNextCoChefCookSpeedUpMultiplier() const {
    const auto* bonus = NextBonus(_coChef);
    return bonus ? bonus->CookingSpeedMultiplier : 1;
}

// For a chef who is not hired yet this is the chance at level 1, so it can differ from the present
// value of 0.
int ManagerBonusLogicManager::GetNextChefSpeedUpChancePercentage() const {
    const auto* bonus = NextBonus(_chef);
    return bonus ? bonus->CookSpeedUpChance : 0;
}

int ManagerBonusLogicManager::GetNextChefMasterpieceChancePercentage() const {
    const auto* bonus = NextBonus(_chef);
    return bonus ? bonus->MasterPieceChance : 0;
}

} // namespace Game::FeaturesLogic
