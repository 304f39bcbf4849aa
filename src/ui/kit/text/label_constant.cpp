/*
 * Writes _labelValue on creation to the Label that must share its object.
 */
#include "ui/kit/text/label_constant.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/label.h"

namespace Ui {

NERILO_REGISTER_COMPONENT(LabelConstant)

void LabelConstant::OnCreated() {
    GetObject().GetComponent<Engine::Label>().SetText(_labelValue);
}

} // namespace Ui
