#pragma once

#include "engine/assets/assets.h"

namespace Engine {
struct Sprite;
}

namespace Ui {

/// The preloaded picture of an ingredient.
Engine::Asset<Engine::Sprite> IngredientIcon(const std::string& resourceId);

} // namespace Ui
