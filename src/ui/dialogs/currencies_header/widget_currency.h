#pragma once

#include "engine/base/math.h"
#include "ui/framework/widget_game_base.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Game::FeaturesLogic {
class CurrenciesLogicManager;
}

namespace Ui {

/// The balance of one currency, beside its icon.
class WidgetCurrency final : public WidgetGameBase {
public:
    void BuildView(std::string currencyId);

    const std::string& CurrencyId() const { return _currencyId; }
    /// Of the icon, in the world.
    Engine::Vector3 GetPositionForEffect() const;

private:
    void CustomUninit() override;
    void HandleCurrencyChanged(const std::string& currencyId, double newValue);
    void UpdateValue();

    Game::FeaturesLogic::CurrenciesLogicManager* _currencies = nullptr;

    Engine::Handle<Engine::Image> _imageIcon;
    Engine::Handle<Engine::Label> _labelValue;

    std::string _currencyId;

    NERILO_FIELDS(WidgetCurrency, WidgetGameBase, _imageIcon, _labelValue)
};

} // namespace Ui
