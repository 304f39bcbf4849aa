#pragma once

#include "ui/framework/widget_game_base.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine
namespace Game::FeaturesData {
struct GeneratedOrderData;
}
namespace Game::FeaturesLogic {
class TakeawayOrdersLogicManager;
}

namespace Ui {

/// A dish of an order, and how many of it are wanted.
class WidgetTakeawayOrderDish final : public WidgetGameBase {
public:
    void BuildView(const std::string& recipeId, int targetCount);

private:
    Engine::Handle<Engine::Image> _imageDishIcon;
    Engine::Handle<Engine::Label> _labelDishesCount;

    NERILO_FIELDS(WidgetTakeawayOrderDish, WidgetGameBase, _imageDishIcon, _labelDishesCount)
};

/// What an offered order and the accepted one both show: the customer, the dishes and the rewards.
class WidgetTakeawayOrderBase : public WidgetGameBase {
protected:
    void CustomUninit() override;

    /// Removes all of `_tempWidgets`, then shows the customer and the dishes. The rewards are the caller's to add.
    void ShowOrder(const Game::FeaturesData::GeneratedOrderData& order);

    Game::FeaturesLogic::TakeawayOrdersLogicManager* _takeawayOrdersLogic = nullptr;

    Engine::Handle<Engine::Image> _imageCustomer;
    Engine::Handle<Engine::Transform> _containerRewards;
    Engine::Handle<Engine::Transform> _containerRecipes;

    std::vector<Engine::Handle<WidgetGameBase>> _tempWidgets;

    NERILO_FIELDS(WidgetTakeawayOrderBase, WidgetGameBase, _imageCustomer, _containerRewards, _containerRecipes)
};

} // namespace Ui
