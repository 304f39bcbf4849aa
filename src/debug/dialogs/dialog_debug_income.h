#pragma once

#include "engine/base/math.h"
#include "engine/base/routine.h"
#include "ui/dialogs/dialog_base.h"

namespace Engine {
class Label;
}
namespace Game::FeaturesLogic {
class IncomeLogicManager;
class RestaurantLogicManager;
} // namespace Game::FeaturesLogic

namespace RuntimeDebug {

/// An overlay with the income that the bills really come to, and how far each link of the chain holds it back.
class DialogDebugIncome final : public Ui::DialogBase {
public:
    void BuildView();

private:
    Engine::Routine RefreshEveryFrame();
    void ShowBottleneck(Engine::Label& label, std::string_view name, double value) const;

    Game::FeaturesLogic::IncomeLogicManager* _income = nullptr;
    Game::FeaturesLogic::RestaurantLogicManager* _restaurant = nullptr;

    Engine::Handle<Engine::Label> _labelCalculatedIncome3Min;
    Engine::Handle<Engine::Label> _labelCalculatedIncome1Min;
    Engine::Handle<Engine::Label> _labelVisitorsBottleneck;
    Engine::Handle<Engine::Label> _labelFridgesBottleneck;
    Engine::Handle<Engine::Label> _labelCarriersBottleneck;
    Engine::Handle<Engine::Label> _labelTransportBottleneck;
    Engine::Handle<Engine::Label> _labelProductionPointsBottleneck;
    /// Two colours or more, evenly spread from 0 to 1.
    std::vector<Engine::Color> _colorGradient;

    NERILO_FIELDS(DialogDebugIncome, Ui::DialogBase, _labelCalculatedIncome3Min, _labelCalculatedIncome1Min,
                  _labelVisitorsBottleneck, _labelFridgesBottleneck, _labelCarriersBottleneck,
                  _labelTransportBottleneck, _labelProductionPointsBottleneck, _colorGradient)
};

} // namespace RuntimeDebug
