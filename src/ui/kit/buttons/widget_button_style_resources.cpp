/*
 * Reads the backgrounds of the button styles from a settings asset and looks them up by style.
 */
#include "ui/kit/buttons/widget_button_style_resources.h"

#include "engine/assets/field_reader.h"
#include "engine/ui/sprite.h"

namespace Ui {

// Each call makes a new object; to share one, keep the pointer.
std::shared_ptr<WidgetButtonStyleResources> WidgetButtonStyleResources::Load(const std::string& name) {
    return std::make_shared<WidgetButtonStyleResources>(
        Engine::FieldReader().As<WidgetButtonStyleResources>(Engine::Assets::ReadData("settings", name)));
}

const ButtonSpriteStyle& WidgetButtonStyleResources::GetSpriteStyle(WidgetButtonStyle style) const {
    // If two entries have the same style, the first one wins.
    const auto entry = std::ranges::find(SpriteStyles, style, &ButtonSpriteStyle::StyleKey);
    if (entry == SpriteStyles.end()) {
        throw Engine::ArgumentException("The button style {} has no entry", static_cast<int>(style));
    }
    return *entry;
}

} // namespace Ui
