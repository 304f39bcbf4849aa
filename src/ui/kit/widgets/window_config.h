#pragma once

#include "engine/base/math.h"

#include <functional>
#include <string>

namespace Ui {

enum class WindowWrapMode {
    /// The window grows round its content.
    Outside,
    /// The content shrinks into the window.
    Inside,
    Fullscreen,
};

enum class WindowFlags { None = 0, HideHeader = 1 };

/// How a `WidgetWindow` frames a dialog's content.
struct WindowConfig {
    WindowConfig& SetLocalization(std::string key);
    WindowConfig& SetText(std::string text);
    WindowConfig& SetCloseClick(std::function<void()> action);
    WindowConfig& TuneForPopup();
    WindowConfig& TuneForFullscreen();
    WindowConfig& SetFlags(WindowFlags flags);
    WindowConfig& SetLocalPos(Engine::Vector3 localPos);

    std::string Label;
    bool LocalizeLabel = false;
    /// Without it the window has no close button.
    std::function<void()> CloseClick;
    WindowWrapMode WrapMode = WindowWrapMode::Outside;
    WindowFlags Flags = WindowFlags::None;
    Engine::Vector3 LocalPos{0};
};

} // namespace Ui
