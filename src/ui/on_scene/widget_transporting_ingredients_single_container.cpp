/*
 * Shows what a carrier holds as an icon and an amount that follow it, driven by the cargo's two
 * events and not by polling. The resource id rules the display: an empty id hides the whole object
 * and makes RefreshValue ignore amounts.
 */
#include "ui/on_scene/widget_transporting_ingredients_single_container.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "logic/ingredients/ingredients_containers.h"
#include "services/formatting/scientific_notation.h"
#include "ui/framework/view_support.h"
#include "ui/kit/preloaded_sprite.h"

namespace Ui {

NERILO_REGISTER_COMPONENT(WidgetTransportingIngredientsSingleContainer)

void WidgetTransportingIngredientSingleBase::SetResourceId(const std::string& resourceId) {
    _resourceId = resourceId;
    GetObject().SetActive(!resourceId.empty());
    // With an empty id the old icon stays in place, unseen, until another resource replaces it.
    if (!resourceId.empty()) {
        _imageResourceIcon->SetSprite(IngredientIcon(resourceId));
    }
}

void WidgetTransportingIngredientSingleBase::RefreshValue(double value) {
    if (!_resourceId.empty()) {
        _labelValue->SetText(AppSystems::ScientificNotation::ShowPossession(value));
    }
}

void WidgetTransportingIngredientsSingleContainer::BuildView(
    Engine::Transform& target, Game::FeaturesLogic::DynamicIngredientsContainerSingleLogic& cargo) {
    InitOnSceneBase(target);
    // Both lambdas keep a reference to the cargo, so it must outlive these subscriptions.
    const auto showAmount = [this, &cargo] { RefreshValue(cargo.StoredValue()); };
    const auto showResource = [this, &cargo] { SetResourceId(cargo.IngredientResourceId()); };
    _subscribeAggregator->ListenGameEvent(cargo.OnValueChanged, showAmount);
    _subscribeAggregator->ListenGameEvent(cargo.OnResourceIdChanged, showResource);
    // The resource goes first: RefreshValue drops the amount while the stored id is empty, so the
    // other order would leave the label unset.
    showResource();
    showAmount();
}

} // namespace Ui
