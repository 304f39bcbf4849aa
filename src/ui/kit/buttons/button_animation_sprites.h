#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace Engine {
class Image;
struct Sprite;
} // namespace Engine

namespace Ui {

/// The two pictures of a button that shows a press by changing its sprite.
class ButtonAnimationSprites final : public Engine::Component {
public:
    void SetPressed(bool pressed);
    void SetInteractable(bool interactable);

private:
    /// Each is the idle sprite, then the pressed one.
    std::vector<Engine::Asset<Engine::Sprite>> _spritesInteractable;
    std::vector<Engine::Asset<Engine::Sprite>> _spritesNotInteractable;
    Engine::Handle<Engine::Image> _imageIdle;
    Engine::Handle<Engine::Image> _imagePressed;

    NERILO_FIELDS(ButtonAnimationSprites, Engine::Component, _spritesInteractable, _spritesNotInteractable, _imageIdle,
                  _imagePressed)
};

} // namespace Ui
