#pragma once

#include "engine/assets/assets.h"

namespace Engine {
class Object;
struct Sprite;
} // namespace Engine

namespace Ui {

/// A sprite that the tables name, from the packs that the loader has brought in.
Engine::Asset<Engine::Sprite> PreloadedSprite(std::string_view name);
Engine::Asset<Engine::Sprite> CurrencyIcon(const std::string& currencyId);
Engine::Asset<Engine::Sprite> IngredientIcon(const std::string& resourceId);
Engine::Asset<Engine::Sprite> DishIcon(const std::string& recipeId);

/// A new instance of a template of those packs, which the caller destroys.
Engine::Object& CreateEffect(std::string_view name, Engine::Object& parent);

} // namespace Ui
