#pragma once

#include "core/ui/back_pressed_processor.h"
#include "ui/framework/widget_game_base.h"

namespace Ui {

class WidgetButton;
class WidgetWindow;
struct WindowConfig;

/// The base of every dialog. Its close button, the back key and a click beside it all end in `HandleCloseClicked`; the
/// button and the click only when their press began after the dialog had appeared.
class DialogBase : public WidgetGameBase, public Core::IBackPressedProcessor {
public:
    /// Declines while the tutorial runs.
    bool NotifyBackPressed() override;
    /// Not for a dialog that is shown without animation, or closed before this.
    virtual void OnShowAnimationCompleted() {}
    /// For a dialog that an animator hides.
    virtual float GetDialogHideAnimationTime() const { return 0; }

    std::string ShowSound = "Click_Open";
    std::string HideSound = "Click_Close";
    bool Mute = false;

protected:
    virtual void HandleBackPressed() { HandleCloseClicked(); }
    /// Only the first call closes.
    virtual void HandleCloseClicked();

    WindowConfig GetCloseableConfig();
    WindowConfig GetNotCloseableConfig();
    /// Puts a modal window's frame round `_container`.
    void WrapWindow(const WindowConfig& windowConfig);
    /// The close button's click. A press that began before the dialog had appeared closes nothing.
    void HandleCloseButtonClicked();
    /// Builds the template's cross, which keeps its own look.
    void AddCloseButton(const Engine::Handle<WidgetButton>& button);
    /// For a button that is built already, with a face of its own.
    void SetDialogCloseButton(WidgetButton& closeButton);

    Engine::OptionalHandle<Engine::RectTransform> _container;
    Engine::Handle<WidgetWindow> _wrapWindow;

    NERILO_FIELDS(DialogBase, WidgetGameBase, _container)
};

} // namespace Ui
