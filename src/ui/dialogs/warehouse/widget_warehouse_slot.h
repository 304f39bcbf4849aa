#pragma once

#include "engine/base/math.h"
#include "ui/framework/widget_game_base.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine
namespace Game::FeaturesLogic {
class WarehouseLogicManager;
}

namespace Ui {

/// The warehouse's stock of one ingredient, coloured by how long it will last. Hidden while its island is locked.
class WidgetWarehouseSlot final : public WidgetGameBase {
public:
    void BuildView(std::string ingredientResourceId);

private:
    void RefreshView();
    void UpdateValue();

    Game::FeaturesLogic::WarehouseLogicManager* _warehouseLogic = nullptr;

    Engine::Handle<Engine::Image> _imageIcon;
    Engine::Handle<Engine::Label> _labelValue;
    Engine::Handle<Engine::Label> _labelIngredientName;
    Engine::Handle<Engine::Image> _imageValueBgr;
    /// By `WarehouseSlotSufficiencyTier`.
    std::vector<Engine::Color> _valueBgrColors;

    std::string _ingredientResourceId;

    NERILO_FIELDS(WidgetWarehouseSlot, WidgetGameBase, _imageIcon, _labelValue, _labelIngredientName, _imageValueBgr,
                  _valueBgrColors)
};

} // namespace Ui
