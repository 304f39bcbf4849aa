#pragma once

#include "engine/assets/assets.h"
#include "ui/kit/buttons/button_config.h"

namespace Engine {
struct Sprite;
}

namespace Ui {

/// The background of one button style.
struct ButtonSpriteStyle {
    Engine::Asset<Engine::Sprite> Sprite;
    Engine::Color Color;
    WidgetButtonStyle StyleKey{};
    /// What shows instead while the button is not interactable.
    WidgetButtonStyle NotInteractableStyle{};
};
BOOST_DESCRIBE_STRUCT(ButtonSpriteStyle, (), (Sprite, Color, StyleKey, NotInteractableStyle))

/// A settings asset with the backgrounds of all button styles.
struct WidgetButtonStyleResources {
    static std::shared_ptr<WidgetButtonStyleResources> Load(const std::string& name);

    /// Throws for a style without an entry.
    const ButtonSpriteStyle& GetSpriteStyle(WidgetButtonStyle style) const;

    std::vector<ButtonSpriteStyle> SpriteStyles;
};
BOOST_DESCRIBE_STRUCT(WidgetButtonStyleResources, (), (SpriteStyles))

} // namespace Ui
