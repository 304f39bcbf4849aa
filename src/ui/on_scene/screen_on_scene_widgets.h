#pragma once

#include "engine/base/math.h"
#include "logic/currencies/currency_info.h"
#include "logic/ingredients/ingredient_resource_info.h"
#include "ui/screens/screen_base.h"

namespace Ui {

class UiManager;

/// Hosts the labels that rise from a point of the scene where something was gained or lost.
class ScreenOnSceneWidgets final : public ScreenBase {
public:
    void BuildView();

    void ShowResourcesChange(const Game::FeaturesLogic::IngredientResourceInfo& change, Engine::Vector3 position);
    void ShowCurrencyChange(const Game::FeaturesLogic::CurrencyInfo& change, Engine::Vector3 position,
                            Engine::Color labelColor);

private:
    void RemoveLater(Engine::Handle<Core::WidgetBase> label);

    UiManager* _uiManager = nullptr;

    NERILO_FIELDS(ScreenOnSceneWidgets, ScreenBase)
};

} // namespace Ui
