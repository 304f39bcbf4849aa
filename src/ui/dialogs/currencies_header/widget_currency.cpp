/*
 * Shows one currency's icon and its balance, read again from the currencies manager whenever that
 * currency changes. The id given to `BuildView` selects both.
 */
#include "ui/dialogs/currencies_header/widget_currency.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "logic/currencies/currencies_logic_manager.h"
#include "services/formatting/scientific_notation.h"
#include "ui/framework/view_support.h"
#include "ui/kit/preloaded_sprite.h"

namespace Ui {

NERILO_REGISTER_COMPONENT(WidgetCurrency)

void WidgetCurrency::BuildView(std::string currencyId) {
    Core::DependencyScope::Game().Inject(_currencies);
    _currencyId = std::move(currencyId);

    _imageIcon->SetSprite(CurrencyIcon(_currencyId));
    _subscribeAggregator->ListenGameEvent(_currencies->OnCurrencyChanged, this, &WidgetCurrency::HandleCurrencyChanged);
    UpdateValue();
}

Engine::Vector3 WidgetCurrency::GetPositionForEffect() const {
    return _imageIcon->GetTransform().Position();
}

void WidgetCurrency::CustomUninit() {
    WidgetGameBase::CustomUninit();
    // The next use starts visible, even if this one was hidden.
    GetObject().SetActive(true);
}

void WidgetCurrency::HandleCurrencyChanged(const std::string& currencyId, double /*newValue*/) {
    // The event is raised for other currencies too.
    if (currencyId == _currencyId) {
        UpdateValue();
    }
}

void WidgetCurrency::UpdateValue() {
    // Reads the balance itself instead of taking the event's value, so the first display and later
    // updates go the same way.
    _labelValue->SetText(AppSystems::ScientificNotation::ShowPossession(_currencies->GetValue(_currencyId)));
}

} // namespace Ui
