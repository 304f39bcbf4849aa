#pragma once

#include "ui/dialogs/dialog_base.h"

namespace Engine {
class Label;
class ScrollView;
} // namespace Engine

namespace Ui {

/// Reports a failure. Its one button is the only way on, so the back key does not close it.
class DialogSystemError final : public DialogBase {
public:
    void BuildView(std::string title, std::string message, std::string buttonText, std::function<void()> callback);

private:
    void HandleBackPressed() override {}

    Engine::Handle<Engine::ScrollView> _scrollMessage;
    Engine::Handle<Engine::Label> _labelMessage;
    /// Beyond it, the message scrolls.
    float _messageMaxHeight = 0;
    Engine::Handle<Engine::Transform> _pivotButton;

    NERILO_FIELDS(DialogSystemError, DialogBase, _scrollMessage, _labelMessage, _messageMaxHeight, _pivotButton)
};

} // namespace Ui
