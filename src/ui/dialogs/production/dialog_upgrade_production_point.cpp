/*
 * Fills the sheet of one island and turns the same sheet to a neighbour when an arrow is clicked.
 * `BuildView` does the work needed once, adding the inner views and the click listeners, then
 * hands over to `SetData`, which can run many times. `SetData` stores the island's id, fills the
 * icons, name and stat rows, and moves two event subscriptions to the new island. Those events
 * lead to `RefreshView`, which looks the island up again by the stored id and redraws only the
 * storage bar.
 */
#include "ui/dialogs/production/dialog_upgrade_production_point.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "logic/production/production_points_logic_manager.h"
#include "services/context/main_game_part_context.h"
#include "ui/dialogs/managers/widget_manager_card.h"
#include "ui/dialogs/production/widget_production_point_stat.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/kit/preloaded_sprite.h"
#include "ui/kit/widgets/widget_progress_bar.h"
#include "ui/labels/fill_text.h"
#include "ui/labels/labels_helper.h"

namespace Ui {
namespace {

using namespace Definitions;

// Walks the manager table and returns the first manager whose bonus targets this island, or
// nothing if there is none.
std::optional<std::string> FindManagerOf(const std::string& productionPointId) {
    const auto& context = Core::DependencyScope::Game().Resolve<AppSystems::MainGamePartContext>();
    for (const auto& [id, manager] : context.MainDefs().Managers.Managers) {
        // The cast gives null for a manager with another kind of bonus or with none, so the null
        // test below has to come before the target is read.
        const auto* bonus = dynamic_cast<const ProductionPointManagerBonusDef*>(manager.Bonus.get());
        if (manager.ManagerGroup == ManagerGroup::ProductionPoints && bonus != nullptr &&
            bonus->TargetProductionPointId == productionPointId) {
            return id;
        }
    }
    return std::nullopt;
}

} // namespace

NERILO_REGISTER_COMPONENT(DialogUpgradeProductionPoint)

void DialogUpgradeProductionPoint::BuildView(const std::string& productionPointId,
                                             std::function<void(const std::string&)> onArrowClicked) {
    Core::DependencyScope::Game().Inject(_productionPointsLogicManager);
    _viewBuilder->AddInnerView(this, _widgetCycleDurationStat);
    _viewBuilder->AddInnerView(this, _widgetProductionCountStat);
    _viewBuilder->AddInnerView(this, _widgetStorageCapacityStat);
    _viewBuilder->AddInnerView(this, _widgetStorageProgress);
    AddCloseButton(_widgetButtonClose);

    // The id is read at the click and not captured here, so the arrows count from the island shown
    // at that moment, even after `SetData` has turned the sheet.
    _subscribeAggregator->ListenClick(*_buttonShowPrev, [this, onArrowClicked] {
        onArrowClicked(_productionPointsLogicManager->GetPreviousProductionPointId(_productionPointId));
    });
    // The callback can be moved only because the other arrow has already taken its copy.
    _subscribeAggregator->ListenClick(*_buttonShowNext, [this, onArrowClicked = std::move(onArrowClicked)] {
        onArrowClicked(_productionPointsLogicManager->GetNextProductionPointId(_productionPointId));
    });
    SetData(productionPointId);
}

void DialogUpgradeProductionPoint::SetData(std::string productionPointId) {
    auto& point = _productionPointsLogicManager->GetProductionPointLogic(productionPointId);
    // The id is moved only after the lookup above. From here on the parameter must not be read, so
    // the lines below use the member.
    _productionPointId = std::move(productionPointId);

    _imageResourceIcon->SetSprite(IngredientIcon(point.GetStoredResourceId()));
    _imageStorageResource->SetSprite(IngredientIcon(point.GetStoredResourceId()));
    _labelProductionPointName->SetText(
        Localization->GetLabel(LabelsHelper::GetProductionPointNameKey(_productionPointId)));
    _widgetCycleDurationStat->SetData(_productionPointId, ProductionPointStat::ProductionCycleDuration);
    _widgetProductionCountStat->SetData(_productionPointId, ProductionPointStat::ProductionCount);
    _widgetStorageCapacityStat->SetData(_productionPointId, ProductionPointStat::StorageCapacity);

    const auto refresh = [this] { RefreshView(); };
    // Only these two are cancelled, because the arrows' listeners come from the same aggregator
    // and must outlast the turn to another island.
    _storageSubscription.Cancel();
    _statSubscription.Cancel();
    _storageSubscription = _subscribeAggregator->ListenGameEvent(point.OnAccumulatedResourcesChanged(), refresh);
    // The bar shows stored against capacity, and capacity is itself one of the stats, so an
    // upgrade calls for a redraw even when the stored amount stays the same.
    _statSubscription = _subscribeAggregator->ListenGameEvent(point.OnStatUpgraded, refresh);
    RefreshView();
    ShowManager();
}

void DialogUpgradeProductionPoint::RefreshView() {
    const auto& point = _productionPointsLogicManager->GetProductionPointLogic(_productionPointId);
    const double stored = point.GetStoredResourceCount();
    const double capacity = point.GetStorageCapacity();
    _widgetStorageProgress->SetData(FillShare(stored, capacity), FillText(stored, capacity));
}

void DialogUpgradeProductionPoint::ShowManager() {
    const std::optional<std::string> managerId = FindManagerOf(_productionPointId);
    _widgetManagerCard->GetObject().SetActive(managerId.has_value());
    if (!managerId) {
        return;
    }
    // The card is built for the first island that has a manager, which need not be the first one
    // shown. Going from an island without one to A and then to B hides the card, builds it for A,
    // and only gives it new data for B.
    if (_widgetManagerCard->IsInited()) {
        _widgetManagerCard->SetData(ManagerCardConfig::AtStation(*managerId));
    } else {
        _viewBuilder->AddInnerView(this, _widgetManagerCard, ManagerCardConfig::AtStation(*managerId));
    }
}

} // namespace Ui
