/*
 * Shows either the exclamation mark or a text: an empty text enables the image and blanks the
 * label.
 */
#include "ui/kit/buttons/widget_button_marker.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Ui {

NERILO_REGISTER_COMPONENT(WidgetButtonMarker)

void WidgetButtonMarker::SetValue(const std::string& text) {
    _imageMarker->SetEnabled(text.empty());
    _labelMarkerValue->SetText(text);
}

} // namespace Ui
