#pragma once

#include "engine/ui/label.h"

namespace Ui {

/// A label that is the backing of another, its first child, and passes its text on to it.
class OutlineText final : public Engine::Label {
public:
    void SetText(std::string text) override;
    /// Sets the child's text alone.
    void OnValueChanged(std::string text);

    NERILO_FIELDS(OutlineText, Label)
};

} // namespace Ui
