/*
 * Declares the card of one recipe, whose look depends on the state of a logic object it points to
 * but does not own. `BuildView` binds the card to its recipe and must come first; after that the
 * two refresh methods redraw it, called by game events.
 */
#pragma once

#include "engine/base/math.h"
#include "engine/base/ordered_map.h"
#include "ui/framework/widget_game_base.h"

namespace Engine {
class Grid;
class Image;
class Label;
} // namespace Engine
namespace Game::FeaturesLogic {
class RecipeLogic;
}

namespace Ui {

class WidgetAdsButtonsView;
class WidgetRecipeIngredientProgress;
class WidgetRecipeLockReason;
class WidgetUpgradeButton;

/// A dish's card: what it sells for and is made of and, until it is on the menu, what learning it still takes.
class WidgetRecipe final : public WidgetGameBase {
public:
    void BuildView(const std::string& recipeId);
    // Shows the parts that fit the recipe's state and makes the lock reasons anew. It leaves the
    // gathering bars alone.
    void RefreshView();
    // Updates the bars and the unlock button, and calls `RefreshView` as well when everything is
    // collected.
    void RefreshIngredients();

private:
    void CustomUninit() override;

    void BuildButtons();
    void BuildIngredients();
    void ShowLockReasons();

    Engine::Handle<Engine::Image> _imageBgrLocked;
    Engine::Handle<Engine::Image> _imageBgrRegular;
    Engine::Color _colorNameLocked;
    Engine::Color _colorNameRegular;
    Engine::Handle<Engine::Object> _goLockedLocked;
    Engine::Handle<Engine::Object> _goUnlockProgress;
    Engine::Handle<Engine::Object> _goUnlocked;
    Engine::Handle<Engine::Grid> _containerIngredientsInProgress;
    Engine::Handle<Engine::Transform> _containerIngredients;
    Engine::Handle<Engine::Transform> _containerLockReasons;
    /// The bars' size when there are up to three of them, and when there are more.
    Engine::Vector2 _ingredientsLayoutCellSize3{0};
    Engine::Vector2 _ingredientsLayoutCellSize6{0};
    Engine::Handle<WidgetUpgradeButton> _widgetButtonUnlock;
    Engine::Handle<WidgetAdsButtonsView> _widgetAdsButtonsUnlockNow;
    Engine::Handle<Engine::Image> _imageIcon;
    Engine::Handle<Engine::Label> _labelRecipeName;
    Engine::Handle<Engine::Label> _labelPrice;
    Engine::Handle<Engine::Label> _labelCookTime;

    // Null until `BuildView`; the refreshes and the button handlers use it without a check.
    Game::FeaturesLogic::RecipeLogic* _recipeLogic = nullptr;
    // One bar for each ingredient that unlocking takes, by resource id. Filled while the card is
    // built and only looked up afterwards.
    Engine::OrderedMap<std::string, Engine::Handle<WidgetRecipeIngredientProgress>> _widgetsRecipeIngredientProgress;
    // The lines now on the card, four at most, and none unless the recipe is locked.
    std::vector<Engine::Handle<WidgetRecipeLockReason>> _widgetsLockReasons;

    NERILO_FIELDS(WidgetRecipe, WidgetGameBase, _imageBgrLocked, _imageBgrRegular, _colorNameLocked, _colorNameRegular,
                  _goLockedLocked, _goUnlockProgress, _goUnlocked, _containerIngredientsInProgress,
                  _containerIngredients, _containerLockReasons, _ingredientsLayoutCellSize3,
                  _ingredientsLayoutCellSize6, _widgetButtonUnlock, _widgetAdsButtonsUnlockNow, _imageIcon,
                  _labelRecipeName, _labelPrice, _labelCookTime)
};

} // namespace Ui
