/*
 * Takes the sprite name from the main game part's definitions, whichever part is current, and
 * returns the matching preloaded sprite; the ingredient must be defined there.
 */
#include "ui/on_scene/ingredient_icon.h"

#include "core/injection/dependency_scope.h"
#include "services/context/main_game_part_context.h"
#include "ui/kit/preloaded_sprite.h"
#include "ui/labels/ui_helper.h"

namespace Ui {

Engine::Asset<Engine::Sprite> IngredientIcon(const std::string& resourceId) {
    const auto& context = Core::DependencyScope::Game().Resolve<AppSystems::MainGamePartContext>();
    return PreloadedSprite(UiHelper::GetResourceSpriteNameForIngredientResource(context, resourceId));
}

} // namespace Ui
