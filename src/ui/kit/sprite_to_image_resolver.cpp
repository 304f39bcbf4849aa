/*
 * Sets the sprite on creation, so a later change to _spriteId does not reach the image, which must
 * share its object.
 */
#include "ui/kit/sprite_to_image_resolver.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/image.h"
#include "ui/kit/preloaded_sprite.h"

namespace Ui {

NERILO_REGISTER_COMPONENT(SpriteToImageResolver)

void SpriteToImageResolver::OnCreated() {
    GetObject().GetComponent<Engine::Image>().SetSprite(PreloadedSprite(_spriteId));
}

} // namespace Ui
