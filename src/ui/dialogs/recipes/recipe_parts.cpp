/*
 * Fills the small pieces of a recipe card from what their caller hands them. They listen to no
 * events: the gathering bar gets its icon once in `BuildView` and changes only when `SetData` is
 * called again.
 */
#include "ui/dialogs/recipes/recipe_parts.h"

#include "definitions/common_defs.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/formatting/scientific_notation.h"
#include "ui/kit/preloaded_sprite.h"
#include "ui/labels/fill_text.h"

namespace Ui {

using AppSystems::ScientificNotation::ShowPossession;

NERILO_REGISTER_COMPONENT(WidgetRecipeIngredient)
NERILO_REGISTER_COMPONENT(WidgetRecipeIngredientProgress)
NERILO_REGISTER_COMPONENT(WidgetRecipeLockReason)

void WidgetRecipeIngredient::BuildView(const Definitions::IngredientResourcePriceDef& ingredientResourcePriceDef) {
    _imageIcon->SetSprite(IngredientIcon(ingredientResourcePriceDef.IngredientResourceId));
    _labelValue->SetText(ShowPossession(ingredientResourcePriceDef.Amount));
}

void WidgetRecipeIngredientProgress::BuildView(const std::string& resourceId) {
    _imageIcon->SetSprite(IngredientIcon(resourceId));
}

void WidgetRecipeIngredientProgress::SetData(double current, double target, bool completed) {
    _imageFillProgress->SetFillAmount(FillShare(current, target));
    // Needs two colours, the first for gathering and the second for complete, as `at` throws on a
    // missing one. The caller decides which applies; it is not worked out from the two amounts.
    _imageFillProgress->SetColor(_fillColors.at(completed ? 1 : 0));
    _labelValue->SetText(FillText(current, target));
}

void WidgetRecipeLockReason::BuildView(const std::string& text) {
    _labelReason->SetText(text);
}

} // namespace Ui
