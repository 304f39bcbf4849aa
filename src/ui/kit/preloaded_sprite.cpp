/*
 * Resolves what it needs from the game's dependency scope on each call, so nothing is cached here
 * and the scope must already hold the services. The icon functions turn an id into a sprite name
 * and hand it to PreloadedSprite.
 */
#include "ui/kit/preloaded_sprite.h"

#include "core/injection/dependency_scope.h"
#include "core/resources/resource_manager.h"
#include "definitions/definitions_holder.h"
#include "engine/scene/template.h"
#include "services/context/game_context.h"
#include "services/context/main_game_part_context.h"
#include "ui/labels/ui_helper.h"

namespace Ui {

using Core::DependencyScope;
using Engine::Asset;
using Engine::Sprite;

Asset<Sprite> PreloadedSprite(std::string_view name) {
    return DependencyScope::Game().Resolve<Core::ResourceManager>().LoadResourcePreloaded<Sprite>(name);
}

Asset<Sprite> CurrencyIcon(const std::string& currencyId) {
    const auto& context = DependencyScope::Game().Resolve<AppSystems::GameContext>();
    // The id must be in the currency table; there is no fallback icon.
    return PreloadedSprite(context.Defs->Currencies.Currencies.at(currencyId).Icon);
}

Asset<Sprite> IngredientIcon(const std::string& resourceId) {
    const auto& context = DependencyScope::Game().Resolve<AppSystems::IGamePartContext>();
    // Needs only the general game part context, whereas DishIcon needs the main one for its
    // recipes.
    return PreloadedSprite(UiHelper::GetResourceSpriteNameForIngredientResource(context, resourceId));
}

Asset<Sprite> DishIcon(const std::string& recipeId) {
    const auto& context = DependencyScope::Game().Resolve<AppSystems::MainGamePartContext>();
    return PreloadedSprite(context.MainDefs().Recipes.Recipes.at(recipeId).Icon);
}

Engine::Object& CreateEffect(std::string_view name, Engine::Object& parent) {
    const auto& resources = DependencyScope::Game().Resolve<Core::ResourceManager>();
    // The loaded template is dereferenced without a test, so the name must belong to a pack that
    // is already loaded.
    return Engine::Instantiate(*resources.LoadResourcePreloaded<Engine::Template>(name), &parent);
}

} // namespace Ui
