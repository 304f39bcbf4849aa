/*
 * Shows one ingredient's name, icon, stock and a background colour for how well it is supplied.
 * The name and icon are set once, while `RefreshView` decides visibility and then updates the
 * value. Changes of stock or income update only the value; a level upgrade also checks visibility
 * again.
 */
#include "ui/dialogs/warehouse/widget_warehouse_slot.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "logic/income/income_logic_manager.h"
#include "logic/warehouse/warehouse_logic_manager.h"
#include "services/formatting/scientific_notation.h"
#include "ui/framework/view_support.h"
#include "ui/kit/preloaded_sprite.h"
#include "ui/labels/labels_helper.h"

namespace Ui {

NERILO_REGISTER_COMPONENT(WidgetWarehouseSlot)

void WidgetWarehouseSlot::BuildView(std::string ingredientResourceId) {
    Game::FeaturesLogic::IncomeLogicManager* incomeLogic = nullptr;
    Core::DependencyScope::Game().Inject(_warehouseLogic, incomeLogic);
    _ingredientResourceId = std::move(ingredientResourceId);

    // The handlers ignore which slot changed, so a change to another ingredient updates this one
    // too. That costs a redraw but cannot show a wrong amount, as the value is read afresh.
    _subscribeAggregator->ListenGameEvent(_warehouseLogic->OnSlotStoredValueChanged, [this] { UpdateValue(); });
    _subscribeAggregator->ListenGameEvent(incomeLogic->OnIncomePerMinuteChanged, [this] { UpdateValue(); });
    _subscribeAggregator->ListenGameEvent(_warehouseLogic->OnLevelUpgraded, [this] { RefreshView(); });

    const std::string nameKey = LabelsHelper::GetIngredientResourceNameKey(_ingredientResourceId);
    _labelIngredientName->SetText(Localization->GetLabel(nameKey));
    _imageIcon->SetSprite(IngredientIcon(_ingredientResourceId));
    RefreshView();
}

void WidgetWarehouseSlot::RefreshView() {
    GetObject().SetActive(_warehouseLogic->GetWarehouseSlotIsAvailable(_ingredientResourceId));
    UpdateValue();
}

void WidgetWarehouseSlot::UpdateValue() {
    const double stored = _warehouseLogic->GetWarehouseSlotStoredValue(_ingredientResourceId);
    const auto tier = _warehouseLogic->GetSlotSufficiencyTier(_ingredientResourceId);
    _labelValue->SetText(AppSystems::ScientificNotation::ShowPossession(stored));
    // The tier is the index, so tier 2 takes the third colour. `at` throws `std::out_of_range` if
    // fewer colours are set up than there are tiers.
    _imageValueBgr->SetColor(_valueBgrColors.at(static_cast<size_t>(tier)));
}

} // namespace Ui
