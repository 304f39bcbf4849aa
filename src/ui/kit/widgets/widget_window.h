#pragma once

#include "ui/framework/widget_game_base.h"
#include "ui/kit/widgets/window_config.h"

namespace Ui {

/// A paper frame that takes a dialog's content in for as long as it is in use.
class WidgetWindow final : public WidgetGameBase {
public:
    void BuildView(Engine::Handle<Engine::RectTransform> target, const WindowConfig& config);

    const WindowConfig& Config() const { return _config; }

private:
    void CustomUninit() override;

    void AddCloseButton();
    void Wrap();
    void BuildHeader();

    Engine::Handle<Engine::Transform> _pivotButtonClose;
    Engine::Handle<Engine::Object> _containerHeaderImage;
    Engine::Handle<Engine::Object> _containerHeader;
    Engine::Handle<Engine::RectTransform> _containerInner;

    Engine::Handle<Engine::RectTransform> _wrapTarget;
    Engine::Handle<Engine::Object> _wrapParent;
    WindowConfig _config;
    /// The template's size, which the next use starts from.
    std::optional<Engine::Vector2> _sizeToRestore;

    NERILO_FIELDS(WidgetWindow, WidgetGameBase, _pivotButtonClose, _containerHeaderImage, _containerHeader,
                  _containerInner)
};

} // namespace Ui
