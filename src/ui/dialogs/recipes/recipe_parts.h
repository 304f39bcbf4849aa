#pragma once

#include "engine/base/math.h"
#include "ui/framework/widget_game_base.h"

namespace Definitions {
struct IngredientResourcePriceDef;
}
namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Ui {

/// How much of one ingredient goes into a dish.
class WidgetRecipeIngredient final : public WidgetGameBase {
public:
    void BuildView(const Definitions::IngredientResourcePriceDef& ingredientResourcePriceDef);

private:
    Engine::Handle<Engine::Image> _imageIcon;
    Engine::Handle<Engine::Label> _labelValue;

    NERILO_FIELDS(WidgetRecipeIngredient, WidgetGameBase, _imageIcon, _labelValue)
};

/// How much of one ingredient has been gathered toward a recipe.
class WidgetRecipeIngredientProgress final : public WidgetGameBase {
public:
    void BuildView(const std::string& resourceId);
    void SetData(double current, double target, bool completed);

private:
    /// While gathering, and when complete.
    std::vector<Engine::Color> _fillColors;
    Engine::Handle<Engine::Image> _imageFillProgress;
    Engine::Handle<Engine::Image> _imageIcon;
    Engine::Handle<Engine::Label> _labelValue;

    NERILO_FIELDS(WidgetRecipeIngredientProgress, WidgetGameBase, _fillColors, _imageFillProgress, _imageIcon,
                  _labelValue)
};

/// One thing that must happen before work on a recipe can start.
class WidgetRecipeLockReason final : public WidgetGameBase {
public:
    void BuildView(const std::string& text);

private:
    Engine::Handle<Engine::Label> _labelReason;

    NERILO_FIELDS(WidgetRecipeLockReason, WidgetGameBase, _labelReason)
};

} // namespace Ui
