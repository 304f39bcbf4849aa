#pragma once

#include "ui/dialogs/dialog_base.h"
#include "ui/kit/buttons/button_config.h"

namespace Engine {
class Label;
}

namespace Ui {

/// A message in a window, with one or two buttons. A button without an action of its own closes it.
class DialogStandardWithButtons final : public DialogBase {
public:
    /// This one is silent, and takes its title as it stands.
    void BuildView(std::string title, std::string message, ButtonConfig buttonConfig);
    void BuildView(std::string titleKey, std::string message, ButtonConfig firstButtonConfig,
                   ButtonConfig secondButtonConfig);

private:
    void AddButton(ButtonConfig config, Engine::Vector2 size);

    Engine::Handle<Engine::Label> _text;
    Engine::Handle<Engine::Transform> _pivotButtons;
    Engine::Vector2 _mainButtonSize{0};
    Engine::Vector2 _sideButtonSize{0};

    NERILO_FIELDS(DialogStandardWithButtons, DialogBase, _text, _pivotButtons, _mainButtonSize, _sideButtonSize)
};

} // namespace Ui
