/*
 * Drives one row of the island sheet: a stat's level, its value now and after the next upgrade,
 * and the button that buys it. `BuildView` sets up the button and the bar once, and `SetData` then
 * binds the row to an island and a stat, as often as the sheet turns. `RefreshView` reads
 * everything from the bound logic object, both after `SetData` and after each `OnStatUpgraded`.
 */
#include "ui/dialogs/production/widget_production_point_stat.h"

#include "generated/labels_map.h"
#include "logic/production/production_points_logic_manager.h"
#include "ui/dialogs/stations/value_preview.h"
#include "ui/dialogs/upgrade_buttons.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_upgrade_button.h"
#include "ui/kit/widgets/widget_progress_bar.h"
#include "ui/labels/labels_helper.h"

namespace Ui {

using Generated::LabelsMap;

NERILO_REGISTER_COMPONENT(WidgetProductionPointStat)

void WidgetProductionPointStat::BuildView() {
    const auto upgrade = [this] { HandleUpgradeClicked(); };
    AddUpgradeButton(*_viewBuilder, *this, _widgetUpgradeButton, upgrade);
    _viewBuilder->AddInnerView(this, _widgetProgressBar);
    // The button has just been set up for upgrading, so a flag left from an earlier build must not
    // survive.
    _showsMax = false;
}

void WidgetProductionPointStat::SetData(const std::string& productionPointId,
                                        Definitions::ProductionPointStat productionPointStat) {
    const auto& points = Core::DependencyScope::Game().Resolve<Game::FeaturesLogic::ProductionPointsLogicManager>();
    // The pointer is kept for later refreshes and clicks, so the logic object has to live as long
    // as the row is bound to it.
    _productionPointLogic = &points.GetProductionPointLogic(productionPointId);
    _productionPointStat = productionPointStat;

    _labelStatName->SetText(Localization->GetLabel(LabelsHelper::GetProductionPointStatNameKey(productionPointStat)));
    _labelStatDescription->SetText(
        Localization->GetLabel(LabelsHelper::GetProductionPointStatDescription(productionPointStat)));
    // Without this, a row turned to another island would still redraw on upgrades of the former
    // one, and listeners would pile up with each turn.
    _subscribeAggregator->ClearSubscriptions();
    _subscribeAggregator->ListenGameEvent(_productionPointLogic->OnStatUpgraded, [this] { RefreshView(); });
    RefreshView();
}

void WidgetProductionPointStat::RefreshView() {
    const auto& point = *_productionPointLogic;
    const auto stat = _productionPointStat;
    _widgetProgressBar->SetData(point.GetStatLevelToCap01(stat), "");
    std::string value = LabelsHelper::GetProductionPointStatValue(*Localization, point, stat);

    // A finished stat leaves early, so no next value or price is asked for beyond the last level.
    if (point.CheckStatIsMaxLevel(stat)) {
        ShowLevels(Localization->GetLabel(LabelsMap::UpgradeButton_Max), "");
        _statValue->Show(std::move(value), std::nullopt);
        _widgetUpgradeButton->SetMax();
        _showsMax = true;
        return;
    }
    ShowLevels(Localization->GetLabelFormat(LabelsMap::LvlFormat, point.GetStatLevel(stat)),
               Localization->GetLabelFormat(LabelsMap::LvlFormat, point.GetStatLevelCap(stat)));
    _statValue->Show(std::move(value), LabelsHelper::GetProductionPointNextLevelStatValue(*Localization, point, stat));
    // Reads the flag and clears it in one step, so the button is restored once. After a finished
    // stat on one island, an unfinished one on the next finds true and resets the button; the
    // refresh after that finds false and only sets the price.
    if (std::exchange(_showsMax, false)) {
        _widgetUpgradeButton->ResetMax();
        _widgetUpgradeButton->SetLabel(Localization->GetLabel(LabelsMap::UpgradeButton_Upgrade));
    }
    _widgetUpgradeButton->SetPrice(point.GetStatUpgradePrice(stat), true, false);
}

void WidgetProductionPointStat::ShowLevels(const std::string& level, const std::string& cap) {
    _labelLevelBrown->SetText(level);
    _labelLevelWhite->SetText(level);
    _labelLevelCapBrown->SetText(cap);
    _labelLevelCapWhite->SetText(cap);
}

void WidgetProductionPointStat::HandleUpgradeClicked() {
    // Nothing is redrawn here, as the row follows `OnStatUpgraded`. `SetData` must have run
    // before, since the pointer is null until then.
    _productionPointLogic->TryUpgrade(_productionPointStat);
}

} // namespace Ui
