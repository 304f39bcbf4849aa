#pragma once

#include "engine/scene/component.h"

#include <string>

namespace Ui {

/// Gives its object's label a text that is the same in every language.
class LabelConstant final : public Engine::Component {
private:
    void OnCreated() override;

    std::string _labelValue;

    NERILO_FIELDS(LabelConstant, Component, _labelValue)
};

} // namespace Ui
