/*
 * Puts a sprite on the image of its own object and takes it off again when the widget is torn
 * down.
 */
#include "ui/kit/buttons/widget_part_image.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/image.h"

namespace Ui {

NERILO_REGISTER_COMPONENT(WidgetPartImage)

void WidgetPartImage::BuildView(Engine::Asset<Engine::Sprite> sprite) {
    GetObject().GetComponent<Engine::Image>().SetSprite(std::move(sprite));
}

void WidgetPartImage::CustomUninit() {
    GetObject().GetComponent<Engine::Image>().SetSprite(nullptr);
    WidgetGameBase::CustomUninit();
}

} // namespace Ui
