/*
 * Shows one list and reports from the other: the picked index is looked up in the options, so
 * callers get values, not positions.
 */
#include "ui/kit/widgets/widget_dropdown.h"

#include "engine/ui/controls/dropdown.h"
#include "ui/framework/view_support.h"

namespace Ui {

NERILO_REGISTER_COMPONENT(WidgetDropdown)

void WidgetDropdown::BuildView(std::vector<std::string> options, std::vector<std::string> displayOptions,
                               std::function<void(const std::string&)> onValueChanged) {
    _dropdown->SetOptions(std::move(displayOptions));
    // The listener owns the options, which must outlive this call.
    _subscribeAggregator->ListenGameEvent(_dropdown->OnValueChanged,
                                          [options = std::move(options), onValueChanged = std::move(onValueChanged)](
                                              int index) { onValueChanged(options.at(index)); });
}

} // namespace Ui
