/*
 * Puts short-lived change labels on the effects canvas and removes each after a fixed delay.
 * BuildView has to run first, since it injects the UI manager from which both Show methods get the
 * canvas.
 */
#include "ui/on_scene/screen_on_scene_widgets.h"

#include "engine/ui/canvas.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/view_support.h"
#include "ui/on_scene/change_effects_on_scene.h"

namespace Ui {

namespace {
// Must outlast the label's animation, which takes 1.7 s, or the fade would be cut off.
constexpr float LabelLifeSeconds = 3;
}

NERILO_REGISTER_COMPONENT(ScreenOnSceneWidgets)

void ScreenOnSceneWidgets::BuildView() {
    Core::DependencyScope::Game().Inject(_uiManager);
}

void ScreenOnSceneWidgets::ShowResourcesChange(const Game::FeaturesLogic::IngredientResourceInfo& change,
                                               Engine::Vector3 position) {
    Engine::Transform& canvas = _uiManager->EffectsCanvas().GetTransform();
    RemoveLater(_viewBuilder->CreateResourceChangeEffectOnScene(this, canvas, change, position));
}

void ScreenOnSceneWidgets::ShowCurrencyChange(const Game::FeaturesLogic::CurrencyInfo& change, Engine::Vector3 position,
                                              Engine::Color labelColor) {
    Engine::Transform& canvas = _uiManager->EffectsCanvas().GetTransform();
    RemoveLater(_viewBuilder->CreateCurrencyChangeEffectOnScene(this, canvas, change, position, labelColor));
}

void ScreenOnSceneWidgets::RemoveLater(Engine::Handle<Core::WidgetBase> label) {
    // The handle is captured by value, so each label has its own pending removal and several can
    // be on screen at once.
    _processAggregator->FireAfterDelay([this, label] { RemoveInnerView(label); }, LabelLifeSeconds);
}

} // namespace Ui
