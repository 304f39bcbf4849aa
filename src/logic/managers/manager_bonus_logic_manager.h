#pragma once

#include "definitions/managers_defs.h"
#include "services/game_state/logic_managers.h"

namespace Game::FeaturesLogic {

class ManagersLogicManager;

/// A job and who has it; `Bonus` is null when nobody does.
template <class BonusDef>
struct ManagerPost {
    using Level = typename decltype(BonusDef::LevelBonuses)::value_type;

    std::string ManagerId;
    const BonusDef* Bonus = nullptr;
};

/// What the managers do for the restaurant at their present levels. One who is not hired, or not defined, does nothing:
/// multipliers are then 1, and chances and gains 0. The "next" values preview one level more, or repeat the last.
class ManagerBonusLogicManager final : public AppSystems::ILevelLogicManager {
public:
    void Init() override;
    void PostInit() override {}
    void Uninit() override {}

    float GetProductionPointSpeedMultiplier(const std::string& productionPointId) const;
    double GetProductionPointExtraCapacity(const std::string& productionPointId) const;
    float GetCoChefCookSpeedUpMultiplier() const;

    /// One roll for one dish: the chef's multiplier, or 1.
    float GenerateChefSpeedUpMultiplier() const;
    float GenerateChefMasterpieceMultiplier() const;
    int GetRawChefSpeedUpChancePercentage() const;
    int GetRawChefMasterpieceChancePercentage() const;
    float GetRawChefSpeedUpMultiplier() const;
    float GetRawChefMasterpieceMultiplier() const;

    float GetNextLevelProductionPointSpeedMultiplier(const std::string& productionPointId) const;
    float GetNextCoChefCookSpeedUpMultiplier() const;
    int GetNextChefSpeedUpChancePercentage() const;
    int GetNextChefMasterpieceChancePercentage() const;

private:
    /// The post's entry of `LevelBonuses`, or null when there is none to apply.
    template <class BonusDef>
    const typename ManagerPost<BonusDef>::Level* CurrentBonus(const ManagerPost<BonusDef>& post) const;
    template <class BonusDef>
    const typename ManagerPost<BonusDef>::Level* NextBonus(const ManagerPost<BonusDef>& post) const;
    const ManagerPost<Definitions::ProductionPointManagerBonusDef>& PostAt(const std::string& productionPointId) const;

    ManagersLogicManager* _managers = nullptr;
    ManagerPost<Definitions::ChefManagerBonusDef> _chef;
    ManagerPost<Definitions::CoChefManagerBonusDef> _coChef;
    Engine::OrderedMap<std::string, ManagerPost<Definitions::ProductionPointManagerBonusDef>> _productionPointManagers;
};

} // namespace Game::FeaturesLogic
