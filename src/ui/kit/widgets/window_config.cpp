/*
 * Each setter changes the config in place and returns it, so calls can be chained. The two text
 * setters share one field and its flag, so the later call wins.
 */
#include "ui/kit/widgets/window_config.h"

namespace Ui {

// The key is looked up when the window builds its header, not here.
WindowConfig& WindowConfig::SetLocalization(std::string key) {
    Label = std::move(key);
    LocalizeLabel = true;
    return *this;
}

WindowConfig& WindowConfig::SetText(std::string text) {
    Label = std::move(text);
    LocalizeLabel = false;
    return *this;
}

WindowConfig& WindowConfig::SetCloseClick(std::function<void()> action) {
    CloseClick = std::move(action);
    return *this;
}

WindowConfig& WindowConfig::TuneForPopup() {
    WrapMode = WindowWrapMode::Outside;
    return *this;
}

WindowConfig& WindowConfig::TuneForFullscreen() {
    WrapMode = WindowWrapMode::Fullscreen;
    return *this;
}

WindowConfig& WindowConfig::SetFlags(WindowFlags flags) {
    Flags = flags;
    return *this;
}

WindowConfig& WindowConfig::SetLocalPos(Engine::Vector3 localPos) {
    LocalPos = localPos;
    return *this;
}

} // namespace Ui
