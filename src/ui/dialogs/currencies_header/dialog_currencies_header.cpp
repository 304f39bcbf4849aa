/*
 * Three currency counters are built with their ids, and the header adds the soft income per minute
 * and the buttons for shop and settings. The counters follow their own balances; the header
 * listens for changes of the income and for dialogs that open or close. Both refresh methods read
 * the present state from its source, so they serve for the first display as well as for each
 * event.
 */
#include "ui/dialogs/currencies_header/dialog_currencies_header.h"

#include "engine/ui/label.h"
#include "generated/labels_map.h"
#include "logic/income/income_logic_manager.h"
#include "services/context/game_part_context.h"
#include "services/formatting/scientific_notation.h"
#include "ui/dialogs/currencies_header/widget_currency.h"
#include "ui/dialogs/settings/dialog_settings.h"
#include "ui/dialogs/shop/dialog_shop.h"
#include "ui/framework/ui_layers.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/kit/buttons/widget_button_standard.h"

namespace Ui {

NERILO_REGISTER_COMPONENT(DialogCurrenciesHeader)

void DialogCurrenciesHeader::BuildView() {
    Core::DependencyScope::Game().Inject(_gamePartContext, _income);

    _viewBuilder->AddInnerView(this, _widgetCurrencyHard, _gamePartContext->CurrencyIdHard());
    _viewBuilder->AddInnerView(this, _widgetCurrencySoft, _gamePartContext->CurrencyIdSoft());
    _viewBuilder->AddInnerView(this, _widgetCurrencyManagerUpgrade, _gamePartContext->CurrencyIdManagerUpgrade());
    _viewBuilder->AddInnerView(this, _widgetButtonSettings, ButtonConfig::CreateNoSpriteChange().SetActiveClick([this] {
        HandleSettingsClicked();
    }));
    _viewBuilder->AddInnerView(this, _widgetButtonStandardAddCurrency, [this] { HandleAddCurrencyClicked(); });

    _subscribeAggregator->ListenGameEvent(_income->OnIncomePerMinuteChanged, [this] { RefreshSoftIncomePerMinute(); });
    // Heard for every dialog, not just the shop. The handler asks the layer again instead of
    // checking which dialog it was.
    _subscribeAggregator->ListenGameEvent(_viewBuilder->OnDialogClosed, [this] { RefreshShopButtonState(); });
    _subscribeAggregator->ListenGameEvent(_viewBuilder->OnDialogOpened, [this] { RefreshShopButtonState(); });
    RefreshShopButtonState();
    RefreshSoftIncomePerMinute();
}

void DialogCurrenciesHeader::CustomAwake() {
    // `SetCurrenciesActive(false)` overwrites the tag's position, so the template's own one is
    // kept here for the way back.
    _incomePositionUnderCounters = _pivotIncome->AnchoredPosition();
}

void DialogCurrenciesHeader::SetCurrenciesActive(bool active) {
    _goCurrenciesContainer->SetActive(active);
    // Left under nothing, the tag would look lost.
    _pivotIncome->SetAnchoredPosition(active ? _incomePositionUnderCounters : _incomePositionAlone);
}

Engine::Vector3 DialogCurrenciesHeader::GetCurrencyWidgetPosition(const std::string& currencyId) const {
    // Compares the ids that the counters got in `BuildView`, so it finds nothing useful before
    // that.
    for (const auto& counter : {_widgetCurrencySoft, _widgetCurrencyHard, _widgetCurrencyManagerUpgrade}) {
        if (counter->CurrencyId() == currencyId) {
            return counter->GetPositionForEffect();
        }
    }
    // An id that belongs to none of the three counters is the caller's mistake, and there is no
    // position to fall back on.
    throw Engine::ArgumentException("No widget found for currency {}", currencyId);
}

void DialogCurrenciesHeader::RefreshSoftIncomePerMinute() {
    // The number is shortened first, then placed into the localized "per minute" text.
    const std::string income = AppSystems::ScientificNotation::ShowPossession(_income->IncomePerMinute());
    _labelSoftIncomePerMinute->SetText(Localization->GetLabelFormat(Generated::LabelsMap::PerMinuteFormat, income));
}

void DialogCurrenciesHeader::RefreshShopButtonState() {
    // Hidden while the shop is open, as it would lead to where the player already is.
    _widgetButtonStandardAddCurrency->GetObject().SetActive(!IsShopOpen());
}

void DialogCurrenciesHeader::HandleAddCurrencyClicked() {
    // Asked again at the click, so that a second shop is not opened even if the button has not
    // been hidden yet.
    if (!IsShopOpen()) {
        _viewBuilder->ShowShop();
    }
}

void DialogCurrenciesHeader::HandleSettingsClicked() {
    // The settings button is never hidden here, so this check alone prevents a second settings
    // dialog.
    if (!_viewBuilder->TryGetViewOfType<DialogSettings>(UiLayers::Dialog)) {
        _viewBuilder->ShowSettings();
    }
}

bool DialogCurrenciesHeader::IsShopOpen() const {
    return static_cast<bool>(_viewBuilder->TryGetViewOfType<DialogShop>(UiLayers::Dialog));
}

} // namespace Ui
