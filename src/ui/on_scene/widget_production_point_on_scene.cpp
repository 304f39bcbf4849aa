/*
 * Builds the sign over one production point and switches it between locked, available to unlock
 * and unlocked. BuildView sets up the parts that stay fixed, then the subscriptions, and
 * RefreshView picks the state. RefreshLogic fetches the point's logic once it is unlocked, and
 * that pointer then decides both the state shown and whether the per-frame RefreshCycle has
 * anything to draw. Subscriptions that matter before the unlock sit in their own aggregator, so
 * they can be dropped without touching the rest.
 */
#include "ui/on_scene/widget_production_point_on_scene.h"

#include "definitions/constants_defs.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "logic/currencies/currencies_logic_manager.h"
#include "logic/production/production_points_logic_manager.h"
#include "services/analytics/analytics_constants.h"
#include "services/analytics/analytics_event_manager.h"
#include "services/formatting/scientific_notation.h"
#include "tutorial/hard_tutorial_aggregator.h"
#include "ui/dialogs/upgrade_buttons.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_upgrade_button.h"
#include "ui/kit/effects/grayscale_effects.h"
#include "ui/kit/preloaded_sprite.h"
#include "ui/labels/labels_helper.h"

namespace Ui {

using namespace Engine;
using namespace Game::FeaturesLogic;

namespace {
// Passed to Destroy as the delay, so a gain effect that ran longer than this would be cut off.
constexpr float GainEffectSeconds = 2;
}

NERILO_REGISTER_COMPONENT(WidgetProductionPointOnScene)

void WidgetProductionPointOnScene::BuildView(Transform& productionPointTransform,
                                             const std::string& productionPointId) {
    using Self = WidgetProductionPointOnScene;
    const auto& scope = Core::DependencyScope::Game();
    scope.Inject(_productionPointsLogic, _subscribeAggregatorUnlock);
    InitOnSceneBase(productionPointTransform);
    // Has to be set before the calls below: the unlock price, the name, the icon and the state are
    // all looked up by this id.
    _productionPointId = productionPointId;

    BuildUnlockButton();
    // Collected after the unlock button is built and before the first RefreshView, which may walk
    // the list to grey the sign out.
    const auto effects = GetObject().FindComponentsInChildren<GrayscaleEffectBase>(true);
    _grayscaleEffects.assign(effects.begin(), effects.end());
    ShowNameAndResource();
    _subscribeAggregatorUnlock->ListenGameEvent(_productionPointsLogic->OnProductionPointUnlocked, this,
                                                &Self::RefreshView);
    // A change of currency can make the unlock affordable or put it out of reach, so the button
    // follows it without a full refresh.
    _subscribeAggregatorUnlock->ListenGameEvent(scope.Resolve<CurrenciesLogicManager>().OnCurrencyChanged, this,
                                                &Self::RefreshButtonActiveState);
    RefreshView();
    // The cycle's progress moves between events, so it is polled every frame; RefreshView is left
    // to events.
    EveryFrame([this] { RefreshCycle(); });
}

void WidgetProductionPointOnScene::CustomUninit() {
    _subscribeAggregatorUnlock->ClearSubscriptions();
    // RefreshLogic looks the point up and subscribes only while this is null. Left set, a rebuilt
    // widget would keep showing the old point and skip its subscription.
    _productionPointLogic = nullptr;
    WidgetGameBase::CustomUninit();
}

void WidgetProductionPointOnScene::BuildUnlockButton() {
    AddUnlockButton(*_viewBuilder, *this, _widgetButtonUnlock, [this] { HandleUnlockClick(); });
    _widgetButtonUnlock->SetPrice(_productionPointsLogic->GetProductionPointUnlockPrice(_productionPointId), true,
                                  false);
    // The tutorial has an element for this one island's button, so signs with other ids bind
    // nothing.
    if (_productionPointId == Definitions::HardTutorialConstants::ProductionPointIdSalmon) {
        _hardTutorialAggregator->Bind(this, _widgetButtonUnlock->GetRectTransform(),
                                      Definitions::HardTutorialElements::WidgetButtonUnlockSalmonIsland, false);
    }
}

void WidgetProductionPointOnScene::ShowNameAndResource() {
    const std::string name = Localization->GetLabel(LabelsHelper::GetProductionPointNameKey(_productionPointId));
    _labelName->SetText(name);
    _labelNameLocked->SetText(name);

    // Kept in a field because HandleIngredientAdded reuses it as the particle sprite.
    _resourceIcon =
        IngredientIcon(_productionPointsLogic->GetIngredientResourceIdForProductionPoint(_productionPointId));
    _imageResourceIconLocked->SetSprite(_resourceIcon);
    _imageResourceIconProduction->SetSprite(_resourceIcon);
}

// Acts once per build: it does nothing while the point is locked, and nothing again once the
// pointer is set. That keeps the ingredient handler from being subscribed twice, although
// RefreshView may run many times.
void WidgetProductionPointOnScene::RefreshLogic() {
    if (_productionPointLogic == nullptr &&
        _productionPointsLogic->CheckIsProductionPointUnlocked(_productionPointId)) {
        _productionPointLogic = &_productionPointsLogic->GetProductionPointLogic(_productionPointId);
        _subscribeAggregator->ListenGameEvent(_productionPointLogic->OnIngredientResourceAdded(), this,
                                              &WidgetProductionPointOnScene::HandleIngredientAdded);
        // The unlock has happened, so neither the unlock event nor currency changes concern the
        // sign any longer.
        _subscribeAggregatorUnlock->ClearSubscriptions();
    }
}

void WidgetProductionPointOnScene::RefreshView() {
    RefreshLogic();
    // Stays empty for an unlocked point, because the && below then skips the call that could fill
    // it, and neither branch further down runs.
    std::optional<UnlockPreviousProductionPointLockReason> lockReason;
    const bool unlocked = _productionPointLogic != nullptr;
    const bool onSale =
        !unlocked && _productionPointsLogic->CheckProductionPointIsAvailableToUnlock(_productionPointId, &lockReason);
    // The three conditions exclude one another, so exactly one state object is active after these
    // lines.
    _goUnlockedState->SetActive(unlocked);
    _goAvailableToUnlockState->SetActive(onSale);
    _goLockedState->SetActive(!unlocked && !onSale);

    if (onSale) {
        RefreshButtonActiveState();
    } else if (lockReason) {
        _labelLockReason->SetText(LabelsHelper::GetProductionPointLockReasonString(*Localization, *lockReason));
    }
    RefreshCycle();
}

void WidgetProductionPointOnScene::RefreshButtonActiveState() {
    const bool affordable = _productionPointsLogic->CheckIsEnoughCurrencyToUnlockPoint(_productionPointId);
    for (const auto& effect : _grayscaleEffects) {
        effect->SetEffect(!affordable);
    }
    _widgetButtonUnlock->SetGrayscale(!affordable);
    _widgetButtonUnlock->SetInteractable(affordable);
}

// Runs from EveryFrame as well as from RefreshView, so it has to cope with a point that is still
// locked, which has no logic to read.
void WidgetProductionPointOnScene::RefreshCycle() {
    if (_productionPointLogic == nullptr) {
        return;
    }
    const bool stopped = _productionPointLogic->CheckProductionIsStopped();
    _labelStorageValue->SetText(
        AppSystems::ScientificNotation::ShowPossession(_productionPointLogic->GetStoredResourceCount()));
    // Index 0 is the colour while producing and 1 the colour while stopped, so the list needs two
    // entries or at() throws. At progress 0.4 the bar is 0.4 full in colour 0; once stopped it is
    // full in colour 1, whatever the progress.
    _imageFillProgress->SetColor(_fillColors.at(stopped ? 1 : 0));
    _imageFillProgress->SetFillAmount(stopped ? 1 : _productionPointLogic->GetProductionCycleProgress01());
    _goFull->SetActive(stopped);
    _imageResourceIconProduction->GetObject().SetActive(!stopped);
}

void WidgetProductionPointOnScene::HandleUnlockClick() {
    // A refused unlock leaves the sign as it is and tracks nothing. The switch to the unlocked
    // state is not made here but in the handler of OnProductionPointUnlocked.
    if (_productionPointsLogic->TryUnlockProductionPoint(_productionPointId)) {
        Core::DependencyScope::Game().Resolve<AppSystems::AnalyticsEventManager>().TrackLevelProgress(
            _productionPointsLogic->GetProductionPointIndex(_productionPointId),
            AppSystems::LevelProgressConstants::ProductionPoint);
    }
}

void WidgetProductionPointOnScene::HandleIngredientAdded() {
    // Created under the unlocked state's object, then moved onto the progress image, where the new
    // stock is shown.
    Object& effect = CreateEffect("UI_ResourceGain", *_goUnlockedState);
    effect.GetTransform().SetPosition(_imageFillProgress->GetTransform().Position());
    effect.GetComponent<ParticleSystem>().SetMainSprite(_resourceIcon);
    Destroy(effect, GainEffectSeconds);
}

} // namespace Ui
