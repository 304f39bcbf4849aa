/*
 * Shows one bonus of a manager as a name, a description and a pair of values, for now and for the
 * next level. BuildView stores the manager and the bonus type, subscribes to unlocks and upgrades,
 * and draws once. RefreshView picks the labels, icon and numbers by type and hands the finished
 * texts to SetData, which passes the two values on to UpdateValues.
 */
#include "ui/dialogs/managers/widget_manager_bonus.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "generated/labels_map.h"
#include "logic/managers/manager_bonus_logic_manager.h"
#include "logic/managers/managers_logic_manager.h"
#include "services/context/main_game_part_context.h"
#include "ui/framework/view_support.h"
#include "ui/kit/preloaded_sprite.h"

namespace Ui {
namespace {

using namespace Game::FeaturesLogic;
using Core::DependencyScope;
using Generated::LabelsMap;

// Valid only for a manager with a production point bonus: the cast to a reference throws
// std::bad_cast for other kinds. RefreshView therefore calls it only in the ManagerIslandSpeed
// case. The returned reference points into the definitions.
const std::string& IslandOf(const std::string& managerId) {
    const auto& managers = DependencyScope::Game().Resolve<AppSystems::MainGamePartContext>().MainDefs().Managers;
    const Definitions::IManagerBonusDef& bonus = *managers.Managers.at(managerId).Bonus;
    return dynamic_cast<const Definitions::ProductionPointManagerBonusDef&>(bonus).TargetProductionPointId;
}

} // namespace

NERILO_REGISTER_COMPONENT(WidgetManagerBonus)

void WidgetManagerBonus::BuildView(std::string managerId, WidgetManagerBonusType bonusType) {
    // Both fields must be set before RefreshView, which reads them on this first draw and again on
    // each event.
    _managerId = std::move(managerId);
    _bonusType = bonusType;
    auto& managers = DependencyScope::Game().Resolve<ManagersLogicManager>();
    _subscribeAggregator->ListenGameEvent(managers.OnManagerUnlocked, this, &WidgetManagerBonus::RefreshView);
    _subscribeAggregator->ListenGameEvent(managers.OnManagerUpgraded, this, &WidgetManagerBonus::RefreshView);
    RefreshView();
}

void WidgetManagerBonus::RefreshView() {
    const auto& bonuses = DependencyScope::Game().Resolve<ManagerBonusLogicManager>();
    const auto show = [this](const char* name, const char* description, const char* icon, auto now, auto next) {
        // The type of the current value chooses the format for both values: an integer such as 15
        // is shown as a percentage, a floating-point 1.5 as a multiplier. Changing a getter's
        // return type would therefore change how its row looks.
        const char* format = std::is_integral_v<decltype(now)> ? LabelsMap::PercentFormat : LabelsMap::MultiplierFormat;
        SetData(Localization->GetLabel(name), Localization->GetLabelFormat(format, now),
                Localization->GetLabelFormat(format, next), Localization->GetLabel(description), icon);
    };

    switch (_bonusType) {
        using enum WidgetManagerBonusType;
    case ManagerIslandSpeed:
        return show(LabelsMap::ManagerBonusName_SpeedUp, LabelsMap::ManagerBonusDescription_IslandManager,
                    "Icon_Time_Arrow", bonuses.GetProductionPointSpeedMultiplier(IslandOf(_managerId)),
                    bonuses.GetNextLevelProductionPointSpeedMultiplier(IslandOf(_managerId)));
    // The chef and co-chef getters take no manager id, so _managerId matters only to the island
    // case.
    case ManagerChefMasterpieceChance:
        return show(LabelsMap::ManagerBonusName_Masterpiece, LabelsMap::ManagerBonusDescription_ChefMasterpiece,
                    "Icon_Dish_Procent", bonuses.GetRawChefMasterpieceChancePercentage(),
                    bonuses.GetNextChefMasterpieceChancePercentage());
    case ManagerChefSpeedUpChance:
        return show(LabelsMap::ManagerBonusName_ChefSpeedUp, LabelsMap::ManagerBonusDescription_ChefSpeed,
                    "Icon_Time_Procent", bonuses.GetRawChefSpeedUpChancePercentage(),
                    bonuses.GetNextChefSpeedUpChancePercentage());
    case ManagerCoChefSpeedUp:
        return show(LabelsMap::ManagerBonusName_SpeedUp, LabelsMap::ManagerBonusDescription_Cochef, "Icon_Time_Arrow",
                    bonuses.GetCoChefCookSpeedUpMultiplier(), bonuses.GetNextCoChefCookSpeedUpMultiplier());
    case ManagerIslandCapacity:
    case ManagerIslandAmount:
        // Clears the texts as well as the icons, so nothing from an earlier draw is left behind.
        return SetData({}, {}, {}, {}, {});
    }
    // Reached only by a value outside the enum, as each named case returns. Leaving out a default
    // lets compilers warn when a new type is not handled.
    throw Engine::ArgumentException("bonusType {} is out of range", static_cast<int>(_bonusType));
}

void WidgetManagerBonus::SetData(std::string bonusName, std::string labelBefore, std::string labelAfter,
                                 std::string description, std::string_view bonusImageId) {
    _labelBonusName->SetText(std::move(bonusName));
    _labelBonusDescription->SetText(std::move(description));
    UpdateValues(std::move(labelBefore), std::move(labelAfter));
    // Both icons show the same sprite, and no sprite is requested when the id is empty.
    for (const auto& icon : {_imageIconBefore, _imageIconAfter}) {
        icon->SetEnabled(!bonusImageId.empty());
        if (!bonusImageId.empty()) {
            icon->SetSprite(PreloadedSprite(bonusImageId));
        }
    }
}

void WidgetManagerBonus::UpdateValues(std::string labelBefore, std::string labelAfter) {
    _labelBeforeMultiplier->SetText(std::move(labelBefore));
    _labelAfterMultiplier->SetText(std::move(labelAfter));
}

} // namespace Ui
