#pragma once

#include "engine/scene/component.h"

#include <string>

namespace Ui {

/// Gives its object's image a sprite from the preloaded packs.
class SpriteToImageResolver final : public Engine::Component {
private:
    void OnCreated() override;

    std::string _spriteId;

    NERILO_FIELDS(SpriteToImageResolver, Component, _spriteId)
};

} // namespace Ui
