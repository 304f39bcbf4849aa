// The widgets that are nothing but their templates.
#include "engine/scene/component_registry.h"
#include "ui/kit/widgets/widget_empty.h"
#include "ui/kit/widgets/widget_layout_sub_group_container.h"
#include "ui/kit/widgets/widget_throbber.h"

namespace Ui {

NERILO_REGISTER_COMPONENT(WidgetEmpty)
NERILO_REGISTER_COMPONENT(WidgetLayoutSubGroupContainer)
NERILO_REGISTER_COMPONENT(WidgetThrobber)

} // namespace Ui
