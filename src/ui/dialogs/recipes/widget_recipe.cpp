/*
 * Builds a recipe's card and keeps it in step with the recipe's state. `BuildView` fills the texts
 * that stay fixed, creates the buttons and ingredient views, and only then subscribes and draws.
 * `RefreshView` chooses which part of the card is visible and rewrites the lock reasons, while
 * `RefreshIngredients` updates the gathering bars and the unlock button. The second calls the
 * first once all is gathered, but never the other way round, so they cannot loop.
 */
#include "ui/dialogs/recipes/widget_recipe.h"

#include "definitions/constants_defs.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout_group.h"
#include "generated/labels_map.h"
#include "logic/recipes/recipes_logic_manager.h"
#include "services/formatting/scientific_notation.h"
#include "ui/dialogs/ads/widget_ads_buttons_view.h"
#include "ui/dialogs/recipes/recipe_parts.h"
#include "ui/dialogs/upgrade_buttons.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_upgrade_button.h"
#include "ui/kit/preloaded_sprite.h"
#include "ui/labels/labels_helper.h"

namespace Ui {
namespace {

constexpr size_t MaxLargeBars = 3;
constexpr size_t MaxLockReasons = 4;

} // namespace

using namespace Game::FeaturesLogic;

NERILO_REGISTER_COMPONENT(WidgetRecipe)

void WidgetRecipe::BuildView(const std::string& recipeId) {
    auto& recipes = Core::DependencyScope::Game().Resolve<RecipesLogicManager>();
    _recipeLogic = &recipes.GetRecipeLogic(recipeId);

    _imageIcon->SetSprite(DishIcon(recipeId));
    _labelRecipeName->SetText(Localization->GetLabel(LabelsHelper::GetRecipeNameKey(recipeId)));
    _labelPrice->SetText(
        Localization->GetLabelFormat(Generated::LabelsMap::Recipe_Price,
                                     AppSystems::ScientificNotation::ShowPossession(recipes.GetBasePrice(recipeId))));
    _labelCookTime->SetText(
        Localization->GetLabelFormat(Generated::LabelsMap::Recipe_CookTime, recipes.GetCookDuration(recipeId)));
    // Both must come before the first refresh, which looks the bars up by id and switches the
    // unlock button.
    BuildButtons();
    BuildIngredients();

    const auto refresh = [this] {
        RefreshView();
        // Unlocking one recipe can start the gathering for another.
        RefreshIngredients();
    };
    _subscribeAggregator->ListenGameEvent(recipes.OnRecipeUnlocked, refresh);
    _subscribeAggregator->ListenGameEvent(_recipeLogic->OnAccumulatedIngredientsForUnlockChanged, this,
                                          &WidgetRecipe::RefreshIngredients);
    refresh();
}

void WidgetRecipe::CustomUninit() {
    // Handles left here would be passed to `RemoveInnerView` by the first refresh of a card built
    // again.
    _widgetsLockReasons.clear();
    _widgetsRecipeIngredientProgress.clear();
    WidgetGameBase::CustomUninit();
}

void WidgetRecipe::BuildButtons() {
    AddUnlockButton(*_viewBuilder, *this, _widgetButtonUnlock, [this] { _recipeLogic->TryUnlockRecipe(); });
    _widgetButtonUnlock->SetPrice(_recipeLogic->GetUnlockPrice(), true, true);

    const std::string unlockNow = Localization->GetLabel(Generated::LabelsMap::Recipe_UnlockNow);
    _viewBuilder->AddInnerView(
        this, _widgetAdsButtonsUnlockNow, Definitions::PlacementConstants::RvUnlockRecipe, unlockNow, unlockNow,
        [this] { _recipeLogic->TryUnlockRecipeForAds(); }, nullptr, true);
}

void WidgetRecipe::BuildIngredients() {
    const Definitions::RecipeDef& def = _recipeLogic->Def();
    // Three ingredients still get the large cells; a fourth switches them all to the other size.
    const bool few = def.RequiredUnlockResourceIngredients.size() <= MaxLargeBars;
    _containerIngredientsInProgress->SetCellSize(few ? _ingredientsLayoutCellSize3 : _ingredientsLayoutCellSize6);
    for (const auto& required : def.RequiredUnlockResourceIngredients) {
        const std::string& id = required.IngredientResourceId;
        // Keyed by resource id, because `RefreshIngredients` finds its bars that way and expects
        // one for each required resource.
        _widgetsRecipeIngredientProgress[id] =
            _viewBuilder->CreateRecipeIngredientProgress(this, _containerIngredientsInProgress->GetTransform(), id);
    }
    for (const auto& ingredient : def.Ingredients) {
        _viewBuilder->CreateRecipeIngredient(this, *_containerIngredients, ingredient);
    }
}

void WidgetRecipe::RefreshView() {
    const RecipeState state = _recipeLogic->GetRecipeState();
    const bool locked = state == RecipeState::Locked;
    _goUnlocked->SetActive(state == RecipeState::Unlocked);
    _goLockedLocked->SetActive(locked);
    // One panel serves both states; what differs between them is whether the unlock button can be
    // pressed.
    _goUnlockProgress->SetActive(state == RecipeState::IsOnUnlock || state == RecipeState::ReadyToUnlock);
    _labelRecipeName->SetColor(locked ? _colorNameLocked : _colorNameRegular);
    _imageBgrLocked->GetObject().SetActive(locked);
    _imageBgrRegular->GetObject().SetActive(!locked);

    // The member is emptied before the old lines are removed, so `ShowLockReasons` counts from
    // zero. With four old lines still in it, no new one would fit.
    for (const auto& line : std::exchange(_widgetsLockReasons, {})) {
        RemoveInnerView(line);
    }
    if (locked) {
        ShowLockReasons();
    }
}

void WidgetRecipe::ShowLockReasons() {
    for (const RecipeLockReason& reason : _recipeLogic->GetRecipeLockReasons()) {
        // Reasons past the limit are dropped: of six, the first four are shown.
        if (_widgetsLockReasons.size() < MaxLockReasons) {
            _widgetsLockReasons.push_back(_viewBuilder->CreateRecipeLockReason(
                this, *_containerLockReasons, LabelsHelper::GetRecipeLockReasonString(*Localization, reason)));
        }
    }
}

void WidgetRecipe::RefreshIngredients() {
    // The bars are left as they are for a recipe already unlocked, or not yet available on the
    // current level.
    if (_recipeLogic->Unlocked() || !_recipeLogic->RecipeIsAvailableOnCurrentLevel()) {
        return;
    }
    const auto& gathered = _recipeLogic->Data().AccumulatedIngredientsToUnlock;
    for (const auto& [id, required] : _recipeLogic->CachedUnlockRequiredResources()) {
        // An ingredient of which nothing has been gathered may have no entry, and counts as zero.
        const double collected = gathered.contains(id) ? gathered.at(id) : 0;
        // A surplus is cut to the target. With 50 required, 70 collected shows as 50 of 50 and
        // complete, and 20 as 20 of 50 and incomplete.
        _widgetsRecipeIngredientProgress.at(id)->SetData(std::min(collected, required), required,
                                                         collected >= required);
    }
    const bool allCollected = _recipeLogic->AllResourcesCollected();
    // A change in the gathered amounts calls only this method, so the card's visible part has to
    // be brought up to date from here when the last ingredient is complete.
    if (allCollected) {
        RefreshView();
    }
    _widgetButtonUnlock->SetInteractable(allCollected);
}

} // namespace Ui
