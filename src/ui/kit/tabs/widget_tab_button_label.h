#pragma once

#include "ui/kit/tabs/widget_tab_button.h"

namespace Engine {
class Label;
}

namespace Ui {

/// A tab's header that bears its name.
class WidgetTabButtonLabel final : public WidgetTabButton {
public:
    void BuildView(std::function<void()> onClick) override;

private:
    std::string _localizationKey;
    Engine::Handle<Engine::Label> _labelName;

    NERILO_FIELDS(WidgetTabButtonLabel, WidgetTabButton, _localizationKey, _labelName)
};

} // namespace Ui
