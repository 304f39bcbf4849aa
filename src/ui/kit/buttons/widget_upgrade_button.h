#pragma once

#include "core/coroutines/process_aggregator.h"
#include "ui/framework/widget_game_base.h"
#include "ui/kit/buttons/button_config.h"

namespace Ui {

class WidgetButton;

enum class UpgradeButtonPurchaseMode {
    Single,
    /// Buys on release, and while held buys again and again, ever faster.
    Multiple,
};

/// The green purchase button of every card that unlocks or upgrades something.
class WidgetUpgradeButton final : public WidgetGameBase {
public:
    /// `doUpgrade` must itself refuse what cannot be bought. `checkNeedStopAutoPurchase` and the text may be empty.
    void BuildView(std::function<void()> doUpgrade, UpgradeButtonPurchaseMode purchaseMode,
                   std::function<bool()> checkNeedStopAutoPurchase, std::string currencyId,
                   const std::string& upperLabelText);

    void SetPrice(double price, bool priceAutoInteractable, bool markerAutoUpdate);
    /// False also ends a hold.
    void SetInteractable(bool interactable);

    void SetMax();
    void SetMaxWithCheckMark();
    void SetMaxWithCheckMarkAndMaxLabel();
    /// Back from any of those to an empty, interactable button.
    void ResetMax();
    void SetLocked(bool locked);

    /// The upper line's text.
    void SetLabel(std::string label);
    void ClearUpperLabel();
    void SetMarker(bool marker, std::string value = {});
    void SetStyle(WidgetButtonStyle style);
    void SetColor(Engine::Color color, ButtonContentPlacement buttonContentPlacement);
    void SetGrayscale(bool active);
    void SetPriceAutoInteractable(bool value);
    void SetMarkerAutoByPriceInteractable(bool value);

private:
    void CustomUninit() override;

    void HandlePurchaseClick();
    void HandlePurchasePointerDown();
    void HandlePurchasePointerUp();
    Engine::Routine AutoPurchase();
    void StopAutoPurchase();

    ButtonConfig& ClearedConfig();
    void ReplaceButtonBy(Engine::Object& mark);

    Engine::Handle<WidgetButton> _button;
    Engine::Handle<Engine::Object> _goCheckMark;
    Engine::Handle<Engine::Object> _goCheckMarkAndMax;
    Engine::Handle<Engine::Object> _goIconLock;

    std::function<void()> _doUpgrade;
    std::function<bool()> _checkNeedStopAutoPurchase;
    Core::CoroutineHandle _autoPurchaseProcess;
    std::string _currencyId;
    UpgradeButtonPurchaseMode _purchaseMode = UpgradeButtonPurchaseMode::Single;

    NERILO_FIELDS(WidgetUpgradeButton, WidgetGameBase, _button, _goCheckMark, _goCheckMarkAndMax, _goIconLock)
};

} // namespace Ui
