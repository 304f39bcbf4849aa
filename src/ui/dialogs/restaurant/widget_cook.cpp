/*
 * Shows one cook's row and passes the player's unlock and upgrade clicks on to the restaurant's
 * logic. The row keeps only the cook's index and looks the cook up through Cook() at each use.
 * Events for an unlocked cook or a gained level lead back to RefreshView, so the clicks needn't
 * redraw anything here.
 */
#include "ui/dialogs/restaurant/widget_cook.h"

#include "definitions/constants_defs.h"
#include "generated/labels_map.h"
#include "logic/restaurant/restaurant_logic_manager.h"
#include "services/analytics/analytics_constants.h"
#include "ui/dialogs/stations/value_preview.h"
#include "ui/framework/view_support.h"
#include "ui/labels/labels_helper.h"

namespace Ui {

using namespace Game::FeaturesLogic;

NERILO_REGISTER_COMPONENT(WidgetCook)

void WidgetCook::BuildView(int cookIndex) {
    // The logic and the index come before everything else, because Cook() and the overrides that
    // rely on it read both.
    Core::DependencyScope::Game().Inject(_restaurantLogic);
    _cookIndex = cookIndex;
    BuildRow(cookIndex, Generated::LabelsMap::WidgetCook_Cook, AppSystems::LevelProgressConstants::Cook);
    _subscribeAggregator->ListenGameEvent(_restaurantLogic->Upgrades().OnCookUnlocked, this, &WidgetCook::RefreshView);
    _subscribeAggregator->ListenGameEvent(Cook().OnCookLevelUp, this, &WidgetCook::RefreshView);
    // Only the first cook's unlock button is offered to the tutorial.
    if (cookIndex == 0) {
        BindUnlockButtonForTutorial(Definitions::HardTutorialElements::WidgetButtonUnlockFirstCook);
    }
}

std::string WidgetCook::DishPriceBonusText(float multiplier) {
    // The multiplier counts from 1, so 1 gives "+0%" and 1.125 gives 12.5, which rounds to "+12%".
    return fmt::format("+{}%", std::lrint((multiplier - 1) * 100));
}

CookLogic& WidgetCook::Cook() const {
    return _restaurantLogic->Cooks().GetCookLogic(_cookIndex);
}

WorkerStatus WidgetCook::Status() const {
    return WorkerStatus::Of(Cook());
}

std::optional<std::string> WidgetCook::LockReason() const {
    std::optional<UnlockPreviousCookLockReason> reason;
    if (_restaurantLogic->Upgrades().CheckIsCookAvailableToUnlock(_cookIndex, &reason)) {
        return std::nullopt;
    }
    // The check must fill in the reason whenever it refuses, as value() throws on an empty one.
    return LabelsHelper::GetCookLockReasonString(*Localization, reason.value());
}

void WidgetCook::ShowValues(int level, bool isMaxLevel) {
    const auto bonusAt = [this](int at) { return DishPriceBonusText(Cook().GetRawDishPriceMultiplierForLevel(at)); };
    // At the last level there is no next value, and level + 1 isn't looked up at all.
    _dishPriceBonus->Show(bonusAt(level), isMaxLevel ? std::nullopt : std::optional(bonusAt(level + 1)));
}

bool WidgetCook::TryUnlock() {
    return _restaurantLogic->Upgrades().TryUnlockCook(_cookIndex);
}

bool WidgetCook::TryUpgradeLevel() {
    return Cook().TryUpgradeLevel();
}

} // namespace Ui
