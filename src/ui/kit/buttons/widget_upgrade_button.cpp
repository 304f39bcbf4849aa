/*
 * Builds an inner button and turns its events into purchases in one of two modes. In Single mode
 * the click buys. In Multiple mode a press starts the AutoPurchase coroutine, and the release
 * stops it and buys once more unless the press was cancelled. The coroutine's handle is the state
 * these handlers share: while it is set, a hold is running. The other methods change the button's
 * config and hand it back through SetConfig, or show a mark in the button's place.
 */
#include "ui/kit/buttons/widget_upgrade_button.h"

#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/kit/call_if_set.h"
#include "ui/labels/ui_colors.h"

namespace Ui {
namespace {

constexpr float HoldSeconds = 0.5f;
constexpr float PurchaseTickInitialDelay = 0.3f;
// Compared with the sum of the waits asked for, not with measured time.
constexpr float PurchaseTickSpeedUpInterval = 0.6f;
constexpr float PurchaseTickSpeedUpMultiplier = 0.65f;
/// A delay below this gives way to a purchase in every frame.
constexpr float ShortestTickDelay = 0.01f;

constexpr auto Upper = ButtonContentPlacement::Upper;

} // namespace

NERILO_REGISTER_COMPONENT(WidgetUpgradeButton)

void WidgetUpgradeButton::BuildView(std::function<void()> doUpgrade, UpgradeButtonPurchaseMode purchaseMode,
                                    std::function<bool()> checkNeedStopAutoPurchase, std::string currencyId,
                                    const std::string& upperLabelText) {
    _doUpgrade = std::move(doUpgrade);
    _purchaseMode = purchaseMode;
    _checkNeedStopAutoPurchase = std::move(checkNeedStopAutoPurchase);
    _currencyId = std::move(currencyId);
    _viewBuilder->AddInnerView(this, _button,
                               ButtonConfig::CreateGreen()
                                   .SetText(upperLabelText, Upper)
                                   .SetLabelColor(UiColors::PurchaseButtonUpperColor, Upper)
                                   .SetActiveClick([this] { HandlePurchaseClick(); })
                                   .SetOnPointerDown([this] { HandlePurchasePointerDown(); })
                                   .SetOnPointerUp([this] { HandlePurchasePointerUp(); }));
    _goCheckMark->SetActive(false);
    _goCheckMarkAndMax->SetActive(false);
    _goIconLock->SetActive(false);
}

void WidgetUpgradeButton::CustomUninit() {
    // A handle left over would keep HandlePurchasePointerDown from starting a hold after the next
    // BuildView.
    _autoPurchaseProcess = nullptr;
    WidgetGameBase::CustomUninit();
}

void WidgetUpgradeButton::HandlePurchaseClick() {
    // In Multiple mode the hold and the release do the buying, so a click that also bought would
    // charge twice.
    if (_purchaseMode == UpgradeButtonPurchaseMode::Single) {
        CallIfSet(_doUpgrade);
    }
}

void WidgetUpgradeButton::HandlePurchasePointerDown() {
    // The check of the handle keeps a second finger from starting a second coroutine, whose handle
    // would replace the first.
    if (_purchaseMode == UpgradeButtonPurchaseMode::Multiple && _button->Interactable() && !_autoPurchaseProcess) {
        _autoPurchaseProcess = _processAggregator->RegisterCoroutine(AutoPurchase());
    }
}

void WidgetUpgradeButton::HandlePurchasePointerUp() {
    // There is no hold in Single mode, after one that ended by itself, or when the up handler runs
    // again for a press already dealt with. None of these may buy.
    if (!_autoPurchaseProcess) {
        return;
    }
    StopAutoPurchase();
    // Scrolling a list from this button must not spend money.
    if (_button->Interactable() && !_button->IsPressCancelled()) {
        CallIfSet(_doUpgrade);
    }
}

Engine::Routine WidgetUpgradeButton::AutoPurchase() {
    // A tap released before this wait is over buys just once, in HandlePurchasePointerUp.
    co_yield Core::CoroutineSystemWaitForSeconds(HoldSeconds);
    float purchaseTickDelay = PurchaseTickInitialDelay;
    float autoUpgradeTimePassed = 0;
    // A button that a purchase has hidden does not hear of the release.
    while (_button->IsActiveAndEnabled()) {
        CallIfSet(_doUpgrade);
        // The purchase may have torn this widget down, so that is checked before the stop handler
        // is asked. An empty stop handler means that nothing but the button's state or a release
        // ends the hold.
        if (!IsInited() || (_checkNeedStopAutoPurchase && _checkNeedStopAutoPurchase())) {
            break;
        }
        // Zero is the mark for full speed, set below once the delay has become too short.
        if (purchaseTickDelay == 0) {
            co_yield Engine::NextFrame;
            continue;
        }
        co_yield Core::CoroutineSystemWaitForSeconds(purchaseTickDelay);
        autoUpgradeTimePassed += purchaseTickDelay;
        if (autoUpgradeTimePassed >= PurchaseTickSpeedUpInterval) {
            autoUpgradeTimePassed = 0;
            // Two waits of 0.3 reach 0.6, so the delay becomes 0.195; four waits of 0.195 make
            // 0.78, and it becomes about 0.127. The eighth cut gives about 0.0096, which is below
            // 0.01, so from then on the loop buys once a frame.
            purchaseTickDelay *= PurchaseTickSpeedUpMultiplier;
            purchaseTickDelay = purchaseTickDelay < ShortestTickDelay ? 0 : purchaseTickDelay;
        }
    }
    // Tells the release that the hold has ended by itself, so it buys nothing more, and lets the
    // next press start a new one.
    _autoPurchaseProcess = nullptr;
}

void WidgetUpgradeButton::StopAutoPurchase() {
    // The member is already empty when the coroutine is unregistered. SetInteractable(false) also
    // comes here without a hold, and then an empty handle is passed on.
    _processAggregator->UnregisterCoroutineProcessor(std::exchange(_autoPurchaseProcess, nullptr));
}

void WidgetUpgradeButton::SetPrice(double price, bool priceAutoInteractable, bool markerAutoUpdate) {
    // Uses the currency given to BuildView, which must therefore have run.
    _button->SetConfig(_button->Config().SetPrice({_currencyId, price}, priceAutoInteractable, markerAutoUpdate));
}

void WidgetUpgradeButton::SetInteractable(bool interactable) {
    if (!interactable) {
        // The release then finds no hold and buys nothing, even if the button has been made
        // interactable again by that time.
        StopAutoPurchase();
    }
    _button->SetInteractable(interactable);
}

// Empties both the default placement and the upper one in the button's own config. Callers must
// still pass the result to SetConfig.
ButtonConfig& WidgetUpgradeButton::ClearedConfig() {
    return _button->Config().ClearContent().ClearContent(Upper);
}

void WidgetUpgradeButton::SetMax() {
    _button->SetInteractable(false);
    _button->SetConfig(ClearedConfig().SetLocalization("UpgradeButton_Max"));
}

// Hiding the button also ends a running hold, which checks before each purchase that the button is
// active. A release before that check buys nothing, as the button is no longer interactable.
void WidgetUpgradeButton::ReplaceButtonBy(Engine::Object& mark) {
    _button->GetObject().SetActive(false);
    _button->SetInteractable(false);
    mark.SetActive(true);
}

void WidgetUpgradeButton::SetMaxWithCheckMark() {
    ReplaceButtonBy(*_goCheckMark);
}

void WidgetUpgradeButton::SetMaxWithCheckMarkAndMaxLabel() {
    ReplaceButtonBy(*_goCheckMarkAndMax);
}

// Leaves the lock icon as it is; SetLocked(false) hides that.
void WidgetUpgradeButton::ResetMax() {
    _button->GetObject().SetActive(true);
    _button->SetConfig(ClearedConfig());
    _button->SetInteractable(true);
    _goCheckMark->SetActive(false);
    _goCheckMarkAndMax->SetActive(false);
}

// Unlocking only hides the icon. The content and the interactable state that locking took away
// must be set again, for instance with ResetMax and SetPrice.
void WidgetUpgradeButton::SetLocked(bool locked) {
    if (locked) {
        _button->SetInteractable(false);
        _button->SetConfig(ClearedConfig());
    }
    _goIconLock->SetActive(locked);
}

void WidgetUpgradeButton::SetLabel(std::string label) {
    _button->SetConfig(_button->Config().SetText(std::move(label), Upper));
}

void WidgetUpgradeButton::ClearUpperLabel() {
    _button->SetConfig(_button->Config().ClearContent(Upper));
}

void WidgetUpgradeButton::SetMarker(bool marker, std::string value) {
    _button->SetMarker(marker, std::move(value));
}

void WidgetUpgradeButton::SetStyle(WidgetButtonStyle style) {
    // Changes one field of the button's own config and hands the whole back, so the other settings
    // stay.
    _button->Config().Style = style;
    _button->SetConfig(_button->Config());
}

void WidgetUpgradeButton::SetColor(Engine::Color color, ButtonContentPlacement buttonContentPlacement) {
    _button->SetConfig(_button->Config().SetLabelColor(color, buttonContentPlacement));
}

void WidgetUpgradeButton::SetGrayscale(bool active) {
    _button->SetGrayscaleForChildViews(active);
}

void WidgetUpgradeButton::SetPriceAutoInteractable(bool value) {
    _button->Config().PriceAutoInteractable = value;
    _button->SetConfig(_button->Config());
}

void WidgetUpgradeButton::SetMarkerAutoByPriceInteractable(bool value) {
    _button->Config().MarkerAutoInteractable = value;
    _button->SetConfig(_button->Config());
}

} // namespace Ui
