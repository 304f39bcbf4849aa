/*
 * Shows how full one ingredient's fridge slot is, what its next level would hold and what that
 * costs. BuildView stores the ingredient's id, subscribes to the events, writes the fixed texts
 * and then calls RefreshView. Later, a change in stored amounts runs only UpdateFill, while a
 * level gained or a production point unlocked runs the whole of RefreshView, which ends in
 * UpdateFill.
 */
#include "ui/dialogs/restaurant/widget_fridge.h"

#include "engine/ui/image.h"
#include "generated/labels_map.h"
#include "logic/production/production_points_logic_manager.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "services/formatting/scientific_notation.h"
#include "ui/dialogs/stations/value_preview.h"
#include "ui/dialogs/upgrade_buttons.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_upgrade_button.h"
#include "ui/kit/preloaded_sprite.h"
#include "ui/labels/fill_text.h"
#include "ui/labels/labels_helper.h"

namespace Ui {

using namespace Game::FeaturesLogic;
using Core::DependencyScope;
using Generated::LabelsMap;

NERILO_REGISTER_COMPONENT(WidgetFridge)

void WidgetFridge::BuildView(std::string ingredientResourceId) {
    _fridgesLogic = &DependencyScope::Game().Resolve<RestaurantLogicManager>().Fridges();
    auto& points = DependencyScope::Game().Resolve<ProductionPointsLogicManager>();
    // Every later lookup uses this id, so it is stored before the subscriptions and the first
    // refresh.
    _ingredientResourceId = std::move(ingredientResourceId);

    // The action only asks for the upgrade and ignores the answer. A successful one comes back as
    // OnFridgeSlotLevelUp, which redraws the row.
    const auto upgrade = [this] { _fridgesLogic->TryUpgradeFridgeSlotCapacity(_ingredientResourceId); };
    AddUpgradeButton(*_viewBuilder, *this, _widgetUpgradeButtonLevel, upgrade);
    _subscribeAggregator->ListenGameEvent(_fridgesLogic->OnFridgeSlotsValueChanged, this, &WidgetFridge::UpdateFill);
    _subscribeAggregator->ListenGameEvent(_fridgesLogic->OnFridgeSlotLevelUp, this, &WidgetFridge::RefreshView);
    _subscribeAggregator->ListenGameEvent(points.OnProductionPointUnlocked, this, &WidgetFridge::RefreshView);

    // The name, the icon and the lock reason depend on the ingredient alone, so they are written
    // once and left out of RefreshView.
    ShowIngredient(points.GetProductionPointIdWithResource(_ingredientResourceId));
    RefreshView();
}

void WidgetFridge::ShowIngredient(const std::string& productionPointId) {
    for (const auto& label : _labelsIngredientName) {
        label->SetText(Localization->GetLabel(LabelsHelper::GetIngredientResourceNameKey(_ingredientResourceId)));
    }
    _imageIconResource->SetSprite(IngredientIcon(_ingredientResourceId));
    // The lock reason names the production point that yields this ingredient.
    const std::string pointName = Localization->GetLabel(LabelsHelper::GetProductionPointNameKey(productionPointId));
    _labelLockReason->SetText(Localization->GetLabelFormat(LabelsMap::Fridge_LockReason, pointName));
}

void WidgetFridge::RefreshView() {
    const std::string& id = _ingredientResourceId;
    const bool available = _fridgesLogic->CheckIsFridgeSlotAvailable(id);
    // Exactly one of the two objects is active at a time.
    _goUnlocked->SetActive(available);
    _goLocked->SetActive(!available);

    const int level = _fridgesLogic->GetFridgeSlotLevel(id);
    const bool isMaxLevel = _fridgesLogic->CheckIsFridgeSlotMaxLevel(id);
    const auto capacityAt = [&](int at) {
        return AppSystems::ScientificNotation::ShowPossession(_fridgesLogic->GetFridgeSlotCapacity(id, at));
    };
    _labelLevel->SetText(Localization->GetLabelFormat(LabelsMap::LvlPostFormat, level));
    // Below the maximum, a slot at level 4 shows the capacities of levels 4 and 5. At the maximum
    // the second is left out.
    _capacity->Show(capacityAt(level), isMaxLevel ? std::nullopt : std::optional(capacityAt(level + 1)));
    // The price is asked for at the maximum level too, where the result is dropped, so the logic
    // has to accept that call.
    const double price = _fridgesLogic->GetFridgeSlotCapacityUpgradePrice(id);
    ShowUpgradePrice(*_widgetUpgradeButtonLevel, isMaxLevel ? std::nullopt : std::optional(price));
    // A new level changes the capacity and with it the share: 50 stored is half of 100 but a
    // quarter of 200.
    UpdateFill();
}

void WidgetFridge::UpdateFill() {
    const double stored = _fridgesLogic->GetFridgeSlotStoredValue(_ingredientResourceId);
    const double capacity = _fridgesLogic->GetFridgeSlotCapacity(_ingredientResourceId);
    _imageFridgeLoadFill->SetFillAmount(FillShare(stored, capacity));
    _labelFill->SetText(FillText(stored, capacity));
}

} // namespace Ui
