/*
 * Writes a text, its font style and, in one overload, its colour to the label on its own object.
 */
#include "ui/kit/buttons/widget_part_text.h"

#include "engine/scene/component_registry.h"

namespace Ui {

NERILO_REGISTER_COMPONENT(WidgetPartText)

void WidgetPartText::BuildView(std::string text, Engine::Color color, Engine::FontStyle fontStyles) {
    GetObject().GetComponent<Engine::Label>().SetColor(color);
    BuildView(std::move(text), fontStyles);
}

// Leaves the colour alone, so one set by an earlier call stays.
void WidgetPartText::BuildView(std::string text, Engine::FontStyle fontStyles) {
    auto& label = GetObject().GetComponent<Engine::Label>();
    label.SetText(std::move(text));
    label.SetFontStyle(fontStyles);
}

} // namespace Ui
