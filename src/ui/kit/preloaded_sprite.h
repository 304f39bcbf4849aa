#pragma once

#include "engine/assets/assets.h"

namespace Engine {
struct Sprite;
}

namespace Ui {

/// A sprite that the tables name, from the packs that the loader has brought in.
Engine::Asset<Engine::Sprite> PreloadedSprite(std::string_view name);

} // namespace Ui
