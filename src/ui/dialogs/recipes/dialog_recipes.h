#pragma once

#include "engine/base/ordered_map.h"
#include "engine/base/routine.h"
#include "ui/dialogs/dialog_base_disable_camera.h"

namespace AppSystems {
class MainGamePartContext;
}
namespace Engine {
class ScrollView;
}
namespace Game::FeaturesLogic {
class RecipesLogicManager;
}

namespace Ui {

class WidgetRecipe;

/// The book of all dishes. Its cards are made over several frames, so that opening it does not stall.
class DialogRecipes final : public DialogBaseDisableCamera {
public:
    void BuildView();

    /// Those being learnt, then those on the menu, then the locked ones; each group in the tables' order.
    std::vector<std::string> GetRecipesOrdered() const;
    /// Does nothing until every card exists.
    void ReorderRecipes();

private:
    void CustomUninit() override;

    Engine::Routine SpawnRecipes();

    AppSystems::MainGamePartContext* _mainGamePartContext = nullptr;
    Game::FeaturesLogic::RecipesLogicManager* _recipesLogic = nullptr;

    Engine::Handle<Engine::ScrollView> _scrollRectRecipes;
    Engine::Handle<WidgetButton> _widgetButtonClose;
    Engine::Handle<Engine::Transform> _containerRecipes;

    Engine::OrderedMap<std::string, Engine::Handle<WidgetRecipe>> _widgetRecipes;
    bool _allWidgetsCreated = false;

    NERILO_FIELDS(DialogRecipes, DialogBaseDisableCamera, _scrollRectRecipes, _widgetButtonClose, _containerRecipes)
};

} // namespace Ui
