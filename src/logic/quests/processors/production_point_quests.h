#pragma once

#include "logic/production/production_points_logic_manager.h"
#include "logic/quests/quest_logic_processor.h"

namespace Game::FeaturesLogic {

/// Upgrades of one production point, or of any. Unless a subclass measures otherwise, it counts them; a point that
/// is still locked when the quest starts has its unlocking counted as the first.
template <class Trigger>
class ProductionPointQuestLogicProcessor : public QuestLogicProcessorBase<Trigger> {
public:
    explicit ProductionPointQuestLogicProcessor(const Quest& quest) : QuestLogicProcessorBase<Trigger>(quest) {
        this->Listen(_points.OnProductionPointUnlocked, [this](const std::string& pointId) {
            if (Concerns(pointId)) {
                this->SetValue(ReadLevel().value_or(_trigger.AnyProductionPoint ? this->QuestData().Value : 1));
            }
        });
        this->Listen(_points.OnProductionPointStatUpgraded, [this](const std::string& pointId, Stat stat) {
            if (ConcernsStat(stat)) {
                this->SetValue(ReadLevel().value_or(this->QuestData().Value + (Concerns(pointId) ? 1 : 0)));
            }
        });
    }

    void InitializeDefaultProgress() override {
        const bool locked =
            !_trigger.AnyProductionPoint && !_points.CheckIsProductionPointUnlocked(_trigger.ProductionPointId);
        this->StartFrom(ReadLevel().value_or(locked ? 1 : 0));
    }

protected:
    using Stat = Definitions::ProductionPointStat;

    bool Concerns(const std::string& pointId) const {
        return _trigger.AnyProductionPoint || pointId == _trigger.ProductionPointId;
    }
    virtual bool ConcernsStat(Stat) const { return true; }
    /// Nothing for a quest that counts.
    virtual std::optional<double> ReadLevel() const { return std::nullopt; }

    const Trigger& _trigger = this->QuestTriggerDef();
    ProductionPointsLogicManager& _points = IQuestLogicProcessor::Resolve<ProductionPointsLogicManager>();
};

using UpgradeProductionPointAnyStatQuestLogicProcessor =
    ProductionPointQuestLogicProcessor<Definitions::UpgradeProductionPointAnyStatQuestTriggerDef>;

/// One stat: the number of its upgrades, or its highest level among the points concerned.
class UpgradeProductionPointStatQuestLogicProcessor final
    : public ProductionPointQuestLogicProcessor<Definitions::UpgradeProductionPointStatQuestTriggerDef> {
public:
    using ProductionPointQuestLogicProcessor::ProductionPointQuestLogicProcessor;

private:
    bool ConcernsStat(Stat stat) const override { return stat == _trigger.Stat; }

    std::optional<double> ReadLevel() const override {
        if (_trigger.UpgradeType != Definitions::QuestUpgradeType::TargetLevel) {
            return std::nullopt;
        }
        int highest = 1;
        for (const auto& [pointId, point] : _points.UnlockedProductionPoints()) {
            if (Concerns(pointId)) {
                highest = std::max(highest, point->GetStatLevel(_trigger.Stat));
            }
        }
        return highest;
    }
};

} // namespace Game::FeaturesLogic
