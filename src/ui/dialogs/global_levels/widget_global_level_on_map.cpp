/*
 * Shows one level on the map in its state relative to the player's level, and lets the next one be
 * bought. BuildView stores the index, fills names, buttons and feature cards, and then RefreshView
 * switches the state objects. The next level also listens for currency changes to keep its money
 * bar up to date. Unlocking is handed on to the new-level dialog, while the info buttons toggle
 * the card of novelties.
 */
#include "ui/dialogs/global_levels/widget_global_level_on_map.h"

#include "definitions/global_levels_defs.h"
#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "generated/labels_map.h"
#include "logic/currencies/currencies_logic_manager.h"
#include "logic/global_levels/global_level_logic_manager.h"
#include "services/context/game_part_context.h"
#include "ui/dialogs/global_levels/dialog_new_global_level.h"
#include "ui/dialogs/global_levels/feature_cards.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/labels/fill_text.h"
#include "ui/labels/labels_helper.h"

namespace Ui {

namespace {

constexpr float CardStartScale = 0.9f;
constexpr float CardPopSeconds = 0.2f;

} // namespace

NERILO_REGISTER_COMPONENT(WidgetGlobalLevelOnMap)

void WidgetGlobalLevelOnMap::BuildView(int levelIndex) {
    // The state checks, the price and the money bar all use these pointers, so this comes before
    // everything else.
    Core::DependencyScope::Game().Inject(_globalLevels, _currencies, _gamePartContext);
    _levelIndex = levelIndex;

    const std::string nameKey = LabelsHelper::GetGlobalLevelNameKey(_globalLevels->GetGlobalLevelIdByIndex(levelIndex));
    for (const auto& label : _labelsIslandName) {
        label->SetText(Localization->GetLabel(nameKey));
    }
    for (const auto& label : _labelsLevelIndex) {
        label->SetText(std::to_string(levelIndex));
    }
    _goNewFeatures->SetActive(false);
    BuildButtons();
    CreateFeatureCards(*_viewBuilder, *this, *_containerNewFeatures,
                       _globalLevels->GetGlobalLevelDefByIndex(levelIndex).NewFeaturesOnMap);

    // Just the next level shows savings towards a price, so the other widgets do not subscribe.
    if (IsNext()) {
        _subscribeAggregator->ListenGameEvent(_currencies->OnCurrencyChanged, [this] { RefreshMoneyProgress(); });
        RefreshMoneyProgress();
    }
    RefreshView();
}

void WidgetGlobalLevelOnMap::CustomUninit() {
    // Stops the card's pop animation, which is tagged with this widget as its id.
    Engine::Tweens::Kill(this);
    WidgetGameBase::CustomUninit();
}

void WidgetGlobalLevelOnMap::BuildButtons() {
    _viewBuilder->AddInnerView(
        this, _widgetButtonUnlock,
        ButtonConfig::CreateGreen()
            .SetLocalization(Generated::LabelsMap::UpgradeButton_Unlock, ButtonContentPlacement::Upper)
            .SetActiveClick([this] { HandleUnlockClicked(); }));
    // Both info buttons open the same card; HandleInfoClicked places it according to the level's
    // state.
    for (const auto& button : {_widgetButtonInfo, _widgetButtonInfoLocked}) {
        _viewBuilder->AddInnerView(
            this, button, ButtonConfig::CreateNoSpriteChange().SetActiveClick([this] { HandleInfoClicked(); }));
    }
}

bool WidgetGlobalLevelOnMap::IsNext() const {
    // At the maximum level nothing is next, even if the index matches.
    return _levelIndex == _globalLevels->GetNextOrMaxLevelIndex() && !_globalLevels->IsMaxLevel();
}

bool WidgetGlobalLevelOnMap::IsLocked() const {
    // If the next level is 4, then level 4 is for sale and level 5 is locked.
    return _levelIndex > _globalLevels->GetNextOrMaxLevelIndex();
}

void WidgetGlobalLevelOnMap::RefreshView() {
    const int current = _globalLevels->GlobalLevelIndex();
    // With the player on level 3, levels 1 to 3 share this object; below it, 1 and 2 count as
    // completed and 3 as current.
    _goStateCurrentAndCompleted->SetActive(_levelIndex <= current);
    _goStateNext->SetActive(IsNext());
    _goStateLocked->SetActive(IsLocked());
    _goCompleted->SetActive(_levelIndex < current);
    _goCurrent->SetActive(_levelIndex == current);
    _imageIslandLocked->GetObject().SetActive(IsLocked());
    _imageIsland->GetObject().SetActive(!IsLocked());

    if (IsNext()) {
        const ButtonPriceInfo price{_gamePartContext->CurrencyIdSoft(), _globalLevels->GetGlobalLevelUpgradePrice()};
        _widgetButtonUnlock->SetConfig(_widgetButtonUnlock->Config().SetPrice(price, true, false));
    }
}

void WidgetGlobalLevelOnMap::RefreshMoneyProgress() {
    const double price = _globalLevels->GetGlobalLevelUpgradePrice();
    const double saved = _currencies->GetValue(_gamePartContext->CurrencyIdSoft());
    // The bar and its label use the same two numbers, so they must be refreshed together.
    _imageMoneyProgress->SetFillAmount(FillShare(saved, price));
    _labelMoneyProgress->SetText(FillText(saved, price));
}

void WidgetGlobalLevelOnMap::HandleUnlockClicked() {
    _viewBuilder->ShowNewGlobalLevel(_levelIndex);
}

void WidgetGlobalLevelOnMap::HandleInfoClicked() {
    // A second click on the info button hides the open card.
    if (_goNewFeatures->IsActiveSelf()) {
        _goNewFeatures->SetActive(false);
        return;
    }
    auto& card = Engine::RectTransform::Of(*_goNewFeatures);
    // The scale is set before the card is activated, so that it first appears small and then grows
    // to full size.
    card.SetLocalScale(Engine::Vector3(CardStartScale));
    Engine::Tweens::Scale(card, Engine::Vector3(1), CardPopSeconds).SetEase(Engine::Ease::OutBack).SetId(this);
    // Locked levels have an anchor of their own; completed, current and next levels share the
    // other.
    card.SetAnchoredPosition(IsLocked() ? _newFeaturesAnchorPosLocked : _newFeaturesAnchorPosNext);
    _goNewFeatures->SetActive(true);
}

} // namespace Ui
