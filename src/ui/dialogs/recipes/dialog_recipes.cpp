/*
 * Lists the recipes as cards, created by a coroutine that `BuildView` registers. Each unlock asks
 * for the cards to be put in order again, which works by moving existing cards and not by making
 * new ones.
 */
#include "ui/dialogs/recipes/dialog_recipes.h"

#include "engine/animation/tween.h"
#include "engine/ui/controls/scroll_view.h"
#include "logic/recipes/recipes_logic_manager.h"
#include "services/context/main_game_part_context.h"
#include "ui/dialogs/recipes/widget_recipe.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/kit/input/scroll_to_top.h"

namespace Ui {
namespace {

using Game::FeaturesLogic::RecipeState;

/// Enough to fill the screen. The rest come one a frame.
constexpr size_t CardsInFirstFrame = 6;

// The smaller number comes first in the book. States other than the two named here fall into group
// 0.
int GroupOf(RecipeState state) {
    return state == RecipeState::Locked ? 2 : state == RecipeState::Unlocked ? 1 : 0;
}

} // namespace

NERILO_REGISTER_COMPONENT(DialogRecipes)

void DialogRecipes::BuildView() {
    Core::DependencyScope::Game().Inject(_mainGamePartContext, _recipesLogic);
    AddCloseButton(_widgetButtonClose);
    _subscribeAggregator->ListenGameEvent(_recipesLogic->OnRecipeUnlocked, this, &DialogRecipes::ReorderRecipes);
    _processAggregator->RegisterCoroutine(SpawnRecipes());
    ScrollToTop(*_scrollRectRecipes, *this);
}

void DialogRecipes::CustomUninit() {
    _widgetRecipes.clear();
    // Were the flag left true, a dialog built again could be reordered before its cards exist, and
    // the lookup by id would miss them.
    _allWidgetsCreated = false;
    Engine::Tweens::Kill(this);
    DialogBaseDisableCamera::CustomUninit();
}

std::vector<std::string> DialogRecipes::GetRecipesOrdered() const {
    std::vector<std::string> ids = _mainGamePartContext->MainDefs().Recipes.RecipesOrder;
    // Sorts a copy of the table's list, and a stable sort is what keeps that order inside each
    // group.
    std::ranges::stable_sort(
        ids, {}, [this](const std::string& id) { return GroupOf(_recipesLogic->GetRecipeLogic(id).GetRecipeState()); });
    return ids;
}

void DialogRecipes::ReorderRecipes() {
    if (!_allWidgetsCreated) {
        return;
    }
    for (const std::string& id : GetRecipesOrdered()) {
        // Each move puts one card last, so after the loop the cards stand in list order. From A,
        // B, C to the wanted B, C, A it goes A C B, then A B C, then B C A.
        _widgetRecipes.at(id)->GetObject().SetAsLastSibling();
    }
}

Engine::Routine DialogRecipes::SpawnRecipes() {
    for (const std::string& id : GetRecipesOrdered()) {
        _widgetRecipes[id] = _viewBuilder->CreateRecipe(this, *_containerRecipes, id);
        if (_widgetRecipes.size() >= CardsInFirstFrame) {
            co_yield Engine::NextFrame;
        }
    }
    _allWidgetsCreated = true;
}

} // namespace Ui
