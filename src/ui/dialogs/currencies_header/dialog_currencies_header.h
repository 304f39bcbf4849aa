#pragma once

#include "engine/base/math.h"
#include "ui/dialogs/dialog_base.h"

namespace AppSystems {
class IGamePartContext;
}

namespace Engine {
class Label;
}

namespace Game::FeaturesLogic {
class IncomeLogicManager;
}

namespace Ui {

class WidgetButtonStandard;
class WidgetCurrency;

/// The strip along the top, above all other dialogs: the three balances, the income, and the ways to the shop and the
/// settings.
class DialogCurrenciesHeader final : public DialogBase {
public:
    void BuildView();

    /// Only the three counters; the income and the buttons stay, the income where the counters were.
    void SetCurrenciesActive(bool active);
    /// Of the counter's icon, in the world.
    Engine::Vector3 GetCurrencyWidgetPosition(const std::string& currencyId) const;

private:
    void CustomAwake() override;
    void RefreshSoftIncomePerMinute();
    void RefreshShopButtonState();
    void HandleAddCurrencyClicked();
    void HandleSettingsClicked();
    bool IsShopOpen() const;

    AppSystems::IGamePartContext* _gamePartContext = nullptr;
    Game::FeaturesLogic::IncomeLogicManager* _income = nullptr;

    Engine::Handle<Engine::Object> _goCurrenciesContainer;
    /// The income's tag, which hangs under the soft currency's counter.
    Engine::Handle<Engine::RectTransform> _pivotIncome;
    /// Where the tag stands while the counters are hidden.
    Engine::Vector2 _incomePositionAlone{0};
    Engine::Vector2 _incomePositionUnderCounters{0};
    Engine::Handle<Engine::Label> _labelSoftIncomePerMinute;
    Engine::Handle<WidgetCurrency> _widgetCurrencyHard;
    Engine::Handle<WidgetCurrency> _widgetCurrencySoft;
    Engine::Handle<WidgetCurrency> _widgetCurrencyManagerUpgrade;
    Engine::Handle<WidgetButton> _widgetButtonSettings;
    Engine::Handle<WidgetButtonStandard> _widgetButtonStandardAddCurrency;

    NERILO_FIELDS(DialogCurrenciesHeader, DialogBase, _goCurrenciesContainer, _pivotIncome, _incomePositionAlone,
                  _labelSoftIncomePerMinute, _widgetCurrencyHard, _widgetCurrencySoft, _widgetCurrencyManagerUpgrade,
                  _widgetButtonSettings, _widgetButtonStandardAddCurrency)
};

} // namespace Ui
