/*
 * Shows a current value and, when there is one, the next value beside it.
 */
#include "ui/dialogs/stations/value_preview.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"

namespace Ui {

NERILO_REGISTER_COMPONENT(ValuePreview)

void ValuePreview::Show(std::string current, std::optional<std::string> next) {
    _labelCurrent->SetText(std::move(current));
    _goUpgradeTriangle->SetActive(next.has_value());
    _labelNext->GetObject().SetActive(next.has_value());
    // Without a next value the label keeps its old text, but is hidden.
    if (next) {
        _labelNext->SetText(std::move(*next));
    }
}

} // namespace Ui
