/*
 * Keeps two labels in step; the first child must exist and bear a Label.
 */
#include "ui/kit/text/outline_text.h"

#include "engine/scene/component_registry.h"

namespace Ui {

NERILO_REGISTER_COMPONENT(OutlineText)

void OutlineText::SetText(std::string text) {
    // Takes a copy, since the string is moved on below.
    Label::SetText(text);
    OnValueChanged(std::move(text));
}

void OutlineText::OnValueChanged(std::string text) {
    GetObject().Child(0).GetComponent<Label>().SetText(std::move(text));
}

} // namespace Ui
