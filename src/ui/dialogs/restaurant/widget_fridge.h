/*
 * Holds the row of one fridge slot, which is built once for an ingredient and then follows the
 * events of the game's logic. The handles reach the row's parts on screen, while the ingredient's
 * id and the pointer to the logic are set by BuildView and must be there before any refresh.
 */
#pragma once

#include "ui/framework/widget_game_base.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine
namespace Game::FeaturesLogic {
class FridgesLogic;
}

namespace Ui {

class ValuePreview;
class WidgetUpgradeButton;

/// The row of one ingredient's fridge: how full it is, and the button that enlarges it.
class WidgetFridge final : public WidgetGameBase {
public:
    void BuildView(std::string ingredientResourceId);

private:
    // Writes the parts that stay the same for the row's whole life.
    void ShowIngredient(const std::string& productionPointId);
    void RefreshView();
    // Cheaper than RefreshView: it touches only the bar and its text.
    void UpdateFill();

    // Not owned, and null until BuildView has run.
    Game::FeaturesLogic::FridgesLogic* _fridgesLogic = nullptr;

    Engine::Handle<Engine::Object> _goUnlocked;
    Engine::Handle<Engine::Object> _goLocked;
    Engine::Handle<WidgetUpgradeButton> _widgetUpgradeButtonLevel;
    Engine::Handle<Engine::Image> _imageFridgeLoadFill;
    Engine::Handle<Engine::Image> _imageIconResource;
    Engine::Handle<Engine::Label> _labelFill;
    // All of these get the same text.
    std::vector<Engine::Handle<Engine::Label>> _labelsIngredientName;
    Engine::Handle<Engine::Label> _labelLevel;
    Engine::Handle<ValuePreview> _capacity;
    Engine::Handle<Engine::Label> _labelLockReason;

    std::string _ingredientResourceId;

    NERILO_FIELDS(WidgetFridge, WidgetGameBase, _goUnlocked, _goLocked, _widgetUpgradeButtonLevel, _imageFridgeLoadFill,
                  _imageIconResource, _labelFill, _labelsIngredientName, _labelLevel, _capacity, _labelLockReason)
};

} // namespace Ui
