#pragma once

#include "ui/dialogs/dialog_base.h"

namespace Engine {
class Label;
}

namespace Ui {

/// Blocks the screen with a spinner until whoever opened it closes it.
class DialogThrobber final : public DialogBase {
public:
    void BuildView();
    void BuildView(std::string title) { UpdateTitle(std::move(title)); }
    void UpdateTitle(std::string title);

private:
    Engine::Handle<Engine::Label> _labelLoadingTitle;

    NERILO_FIELDS(DialogThrobber, DialogBase, _labelLoadingTitle)
};

} // namespace Ui
