/*
 * Tracks the current level by an index in the saved data and moves it on when the next level is
 * bought. The definition and the id are cached from that index, so a change of index has to go
 * through `StartLevel` or be followed by `UpdateGlobalLevel`. A purchase checks, pays, switches,
 * announces, rewards and saves, in that order.
 */
#include "logic/global_levels/global_level_logic_manager.h"

#include "core/injection/dependency_scope.h"
#include "logic/currencies/currencies_logic_manager.h"
#include "logic/rewards/rewards_logic_manager.h"
#include "services/context/main_game_part_context.h"
#include "services/saving/save_trigger_manager.h"

namespace Game::FeaturesLogic {
namespace {

namespace Placements = Definitions::PlacementConstants;

/// The tables may list more levels; this is the last that can be bought.
constexpr int LastReleasedLevelIndex = 3;

} // namespace

void GlobalLevelLogicManager::Init() {
    Core::DependencyScope::Game().Inject(_context, _saves, _currencies, _rewards);
    UpdateGlobalLevel();
}

void GlobalLevelLogicManager::UpdateGlobalLevel() {
    _currentLevelDef = &GetGlobalLevelDefByIndex(GlobalLevelIndex());
    _globalLevelId = GetGlobalLevelIdByIndex(GlobalLevelIndex());
}

int GlobalLevelLogicManager::GlobalLevelIndex() const {
    return _context->MainData().GlobalLevel.GlobalLevelIndex;
}

const std::shared_ptr<FeaturesData::MainGamePartLevelData>& GlobalLevelLogicManager::CurrentLevelData() const {
    return _context->MainData().CurrentLevel;
}

float GlobalLevelLogicManager::GlobalLevelIncomeMultiplier() const {
    return _currentLevelDef->IncomeMultiplier;
}

int GlobalLevelLogicManager::GetMaxLevelIndex() const {
    // The cast comes before the subtraction, so an empty order gives -1 instead of wrapping round.
    return static_cast<int>(_context->MainDefs().GlobalLevels.GlobalLevelsOrder.size()) - 1;
}

int GlobalLevelLogicManager::GetNextOrMaxLevelIndex() const {
    return std::min(GlobalLevelIndex() + 1, GetMaxLevelIndex());
}

bool GlobalLevelLogicManager::IsMaxLevel() const {
    // With six entries in the order the last index is 5, yet this is true from 3 on.
    return GlobalLevelIndex() >= std::min(LastReleasedLevelIndex, GetMaxLevelIndex());
}

const Definitions::GlobalLevelDef& GlobalLevelLogicManager::GetGlobalLevelDefByIndex(int index) const {
    return _context->MainDefs().GlobalLevels.GlobalLevels.at(GetGlobalLevelIdByIndex(index));
}

const std::string& GlobalLevelLogicManager::GetGlobalLevelIdByIndex(int index) const {
    return _context->MainDefs().GlobalLevels.GlobalLevelsOrder.at(index);
}

double GlobalLevelLogicManager::GetGlobalLevelUpgradePrice() const {
    // At the last index this is the price of the level already held, so `CanUnlockNewGlobalLevel`
    // tests `IsMaxLevel` first.
    return GetGlobalLevelDefByIndex(GetNextOrMaxLevelIndex()).UnlockPrice;
}

bool GlobalLevelLogicManager::CanUnlockNewGlobalLevel() const {
    return !IsMaxLevel() && _currencies->HaveEnough(_context->CurrencyIdSoft(), GetGlobalLevelUpgradePrice());
}

bool GlobalLevelLogicManager::TryUpgradeGlobalLevel() {
    if (!CanUnlockNewGlobalLevel()) {
        return false;
    }
    const int next = GetNextOrMaxLevelIndex();
    const Definitions::GlobalLevelDef& level = GetGlobalLevelDefByIndex(next);
    _currencies->Spend(_context->CurrencyIdSoft(), level.UnlockPrice, Placements::GlobalLevelUnlock,
                       Placements::GlobalLevelUnlock);
    StartLevel(next);
    // Listeners already see the new index, definition and fresh progress, but not yet the reward.
    OnGlobalLevelChanged.Invoke();
    _rewards->ApplyReward(level.LootBoxReward, Placements::GlobalLevelUnlockReward);
    // Comes last, so that the payment, the new level and its reward are saved together.
    _saves->SaveData();
    return true;
}

bool GlobalLevelLogicManager::CheatSetGlobalLevel(int index) {
    // Unlike a purchase, this may pass `LastReleasedLevelIndex`: with six entries in the order, 4
    // and 5 are accepted too.
    if (index < 1 || index > GetMaxLevelIndex()) {
        return false;
    }
    StartLevel(index);
    _saves->SaveData();
    return true;
}

void GlobalLevelLogicManager::StartLevel(int index) {
    _context->MainData().GlobalLevel.GlobalLevelIndex = index;
    // A new object and not a reset of the old one, so whoever still shares the old data keeps it
    // as it was.
    _context->MainData().CurrentLevel = std::make_shared<FeaturesData::MainGamePartLevelData>();
    UpdateGlobalLevel();
}

} // namespace Game::FeaturesLogic
