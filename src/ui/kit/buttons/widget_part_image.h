/*
 * Shows a sprite on the object it sits on, which must carry an Image, since no field names one.
 */
#pragma once

#include "engine/assets/assets.h"
#include "ui/framework/widget_game_base.h"

namespace Engine {
struct Sprite;
}

namespace Ui {

/// A picture in a button.
class WidgetPartImage final : public WidgetGameBase {
public:
    void BuildView(Engine::Asset<Engine::Sprite> sprite);

private:
    void CustomUninit() override;

    NERILO_FIELDS(WidgetPartImage, WidgetGameBase)
};

} // namespace Ui
