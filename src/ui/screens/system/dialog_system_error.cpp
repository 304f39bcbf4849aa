/*
 * Fills an error popup with a title, a message that may scroll and one green button.
 */
#include "ui/screens/system/dialog_system_error.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout_element.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/kit/widgets/window_config.h"

namespace Ui {
namespace {

constexpr Engine::Vector2 ButtonSize{440, 98};

} // namespace

NERILO_REGISTER_COMPONENT(DialogSystemError)

void DialogSystemError::BuildView(std::string title, std::string message, std::string buttonText,
                                  std::function<void()> callback) {
    // The message first, since the window takes its size from it.
    _labelMessage->SetText(std::move(message));
    // Measured only once the label holds its text, because the length depends on it. With a
    // maximum of 400, a 250-high message gets 250, while one of 900 gets 400 and scrolls.
    const float height = _labelMessage->PreferredLength(Engine::Vertical);
    _scrollMessage->GetObject().GetComponent<Engine::LayoutElement>().SetPreferredSize(
        {0, std::min(height, _messageMaxHeight)});
    _scrollMessage->SetVerticalNormalizedPosition(1);
    WrapWindow(GetNotCloseableConfig().TuneForPopup().SetText(std::move(title)));
    // Nothing here closes the dialog on a click, so the callback has to do it, as the one from
    // ScreenLoginPanel does.
    _viewBuilder->CreateButton(this, *_pivotButton,
                               ButtonConfig::CreateGreen()
                                   .SetSize(ButtonSize)
                                   .SetText(std::move(buttonText))
                                   .SetActiveClick(std::move(callback)));
}

} // namespace Ui
