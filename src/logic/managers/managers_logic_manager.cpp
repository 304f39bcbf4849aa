/*
 * Keeps each manager's cards and level in the profile and moves them through hiring and upgrades.
 * Prices come from an upgrade table chosen by the manager's tier and indexed by the level to be
 * reached. The paid path checks the price, takes cards and currency, and then hands over to hiring
 * or to the free upgrade, both of which raise their events and save. Init has to run first,
 * because it creates the records that the other methods look up.
 */
#include "logic/managers/managers_logic_manager.h"

#include "core/injection/dependency_scope.h"
#include "logic/currencies/currencies_logic_manager.h"
#include "services/analytics/analytics_event_manager.h"
#include "services/context/main_game_part_context.h"
#include "services/saving/save_trigger_manager.h"

namespace Game::FeaturesLogic {
namespace {

const std::vector<Definitions::ManagerUpgradeDef>& UpgradeTableOf(const Definitions::ManagersDef& defs,
                                                                  const std::string& managerId) {
    return defs.UpgradeRequirements.at(defs.Managers.at(managerId).Tier).UpgradeTable;
}

} // namespace

void ManagersLogicManager::Init() {
    Core::DependencyScope::Game().Inject(_context, _analytics, _saves, _currencies);
    // Leaves existing records as they are and adds a default one for each manager the profile
    // lacks, such as one newly added to the definitions.
    for (const auto& [managerId, def] : _context->MainDefs().Managers.Managers) {
        _context->MainData().Managers.Managers.try_emplace(managerId);
    }
}

// Can hand out a mutable record from a const method because the data belongs to the profile, not
// to this object.
FeaturesData::ManagerData& ManagersLogicManager::DataOf(const std::string& managerId) const {
    return _context->MainData().Managers.Managers.at(managerId);
}

const FeaturesData::ManagerData& ManagersLogicManager::GetManagerData(const std::string& managerId) const {
    return DataOf(managerId);
}

int ManagersLogicManager::GetManagerLevel(const std::string& managerId) const {
    return DataOf(managerId).Level;
}

int ManagersLogicManager::GetManagerCards(const std::string& managerId) const {
    return DataOf(managerId).Cards;
}

bool ManagersLogicManager::CheckIfManagerIsUnlocked(const std::string& managerId) const {
    return GetManagerLevel(managerId) > 0;
}

bool ManagersLogicManager::CheckIfManagerIsMaxLevel(const std::string& managerId) const {
    const Definitions::ManagersDef& defs = _context->MainDefs().Managers;
    // Row numbers are levels, so the last index is the highest level the table can price. Eleven
    // rows with a general limit of 8 give a maximum of 8, while six rows give 5.
    const int lastInTable = static_cast<int>(UpgradeTableOf(defs, managerId).size()) - 1;
    return GetManagerLevel(managerId) >= std::min(lastInTable, defs.ManagerUpgradesMaxLevel);
}

ManagerUpgradeCost ManagersLogicManager::GetManagerUpgradeCost(const std::string& managerId) const {
    if (CheckIfManagerIsMaxLevel(managerId)) {
        return {};
    }
    // The maximum check above keeps this index inside the table. At level 0 it reads row 1, which
    // is the price of hiring.
    const auto& next = UpgradeTableOf(_context->MainDefs().Managers, managerId).at(GetManagerLevel(managerId) + 1);
    return {next.Cards, static_cast<double>(next.ManagersCurrency)};
}

bool ManagersLogicManager::IsEnoughResourcesToUpgradeManager(const std::string& managerId) const {
    const ManagerUpgradeCost cost = GetManagerUpgradeCost(managerId);
    // The maximum has to be tested separately: the cost there is zero, which would otherwise count
    // as affordable.
    return !CheckIfManagerIsMaxLevel(managerId) && GetManagerCards(managerId) >= cost.CardsCost &&
           _currencies->HaveEnough(_context->CurrencyIdManagerUpgrade(), cost.CurrencyCost);
}

bool ManagersLogicManager::CheckIfManagerCanBeUnlocked(const std::string& managerId) const {
    return !CheckIfManagerIsUnlocked(managerId) && IsEnoughResourcesToUpgradeManager(managerId);
}

bool ManagersLogicManager::IsManagerReadyToUpgrade(const std::string& managerId) const {
    return IsEnoughResourcesToUpgradeManager(managerId);
}

bool ManagersLogicManager::IsAnyManagerReadyToUpgrade() const {
    return std::ranges::any_of(_context->MainDefs().Managers.Managers,
                               [this](const auto& manager) { return IsManagerReadyToUpgrade(manager.first); });
}

bool ManagersLogicManager::TryUpgradeManager(const std::string& managerId, const std::string& placement) {
    if (!IsEnoughResourcesToUpgradeManager(managerId)) {
        return false;
    }
    // Read before the level changes, since the price depends on the present level.
    const ManagerUpgradeCost cost = GetManagerUpgradeCost(managerId);
    DataOf(managerId).Cards -= cost.CardsCost;
    _currencies->Spend(_context->CurrencyIdManagerUpgrade(), cost.CurrencyCost, placement + "_" + managerId, placement);
    // Both branches save, and they do so after the payment, so the saved profile holds the new
    // level along with the reduced cards.
    if (CheckIfManagerIsUnlocked(managerId)) {
        UpgradeManagerNoCharge(managerId);
    } else {
        UnlockManager(managerId);
    }
    return true;
}

void ManagersLogicManager::UnlockManager(const std::string& managerId) {
    DataOf(managerId).Level = 1;
    OnManagerUnlocked.Invoke(managerId);
    _saves->SaveData();
}

bool ManagersLogicManager::UpgradeManagerNoCharge(const std::string& managerId) {
    // Needed although the paid path has checked already, because this method can also be called
    // directly.
    if (CheckIfManagerIsMaxLevel(managerId)) {
        return false;
    }
    // Incremented before it is passed, so analytics receives the new level: going from 3 to 4
    // reports 4.
    _analytics->TrackCharacterUpgrade(managerId, ++DataOf(managerId).Level);
    OnManagerUpgraded.Invoke(managerId);
    // Also covers the cards taken by the paid path, which raises no event of its own when it
    // deducts them.
    OnManagerCardsChanged.Invoke(managerId);
    _saves->SaveData();
    return true;
}

void ManagersLogicManager::AddManagerCards(const std::string& managerId, int count, const std::string& placement) {
    DataOf(managerId).Cards += count;
    // A running total of cards received; upgrades lower the manager's own cards but not this.
    _context->MainData().Managers.TotalManagerCount += count;
    _analytics->TrackManagerCardGet(managerId, count, GetManagerCards(managerId), placement);
    OnManagerCardsChanged.Invoke(managerId);
}

} // namespace Game::FeaturesLogic
