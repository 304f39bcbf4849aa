/*
 * Shows a press by switching which of two image objects is active, and a change of interactable
 * state by giving both new sprites, so neither call disturbs the other.
 */
#include "ui/kit/buttons/button_animation_sprites.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/image.h"

namespace Ui {

NERILO_REGISTER_COMPONENT(ButtonAnimationSprites)

void ButtonAnimationSprites::SetPressed(bool pressed) {
    _imageIdle->GetObject().SetActive(!pressed);
    _imagePressed->GetObject().SetActive(pressed);
}

void ButtonAnimationSprites::SetInteractable(bool interactable) {
    const auto& sprites = interactable ? _spritesInteractable : _spritesNotInteractable;
    // `at` throws if the chosen list has fewer than two sprites.
    _imageIdle->SetSprite(sprites.at(0));
    _imagePressed->SetSprite(sprites.at(1));
}

} // namespace Ui
