/*
 * A shared base plays the rise-and-fade animation, and two final widgets feed it, one for
 * currencies and one for ingredients. They differ in how BuildView obtains the icon, the sign and
 * the colour.
 */
#pragma once

#include "engine/assets/assets.h"
#include "logic/currencies/currency_info.h"
#include "logic/ingredients/ingredient_resource_info.h"
#include "ui/on_scene/widget_on_scene_base.h"

namespace Engine {
class Image;
class Label;
struct Sprite;
} // namespace Engine

namespace Ui {

/// An icon and an amount that rise from a point and fade.
class WidgetChangeEffectOnSceneBase : public WidgetOnSceneLockedOnPositionBase {
protected:
    void Play(Engine::Vector3 position, Engine::Asset<Engine::Sprite> icon, std::string text, Engine::Color textColor);
    // Lets a derived widget pass the label's present colour back to Play and so keep it.
    Engine::Color LabelColor() const;
    // Stops the running tweens before the base class cleans up.
    void CustomUninit() override;

private:
    // The rise moves this inner pivot, because following the scene point rewrites the widget's own
    // position every frame.
    Engine::Handle<Engine::RectTransform> _pivotAnimationRoot;
    Engine::Handle<Engine::Image> _imageIcon;
    Engine::Handle<Engine::Label> _labelValue;

    NERILO_FIELDS(WidgetChangeEffectOnSceneBase, WidgetOnSceneLockedOnPositionBase, _pivotAnimationRoot, _imageIcon,
                  _labelValue)
};

class WidgetCurrencyChangeEffectOnScene final : public WidgetChangeEffectOnSceneBase {
public:
    // The caller chooses the text colour here, while the ingredient widget keeps the label's own.
    void BuildView(const Game::FeaturesLogic::CurrencyInfo& change, Engine::Vector3 position, Engine::Color labelColor);

    NERILO_FIELDS(WidgetCurrencyChangeEffectOnScene, WidgetChangeEffectOnSceneBase)
};

class WidgetResourceChangeEffectOnScene final : public WidgetChangeEffectOnSceneBase {
public:
    void BuildView(const Game::FeaturesLogic::IngredientResourceInfo& change, Engine::Vector3 position);

    NERILO_FIELDS(WidgetResourceChangeEffectOnScene, WidgetChangeEffectOnSceneBase)
};

} // namespace Ui
