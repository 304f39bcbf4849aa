#pragma once

#include "engine/base/math.h"
#include "ui/framework/widget_game_base.h"

namespace Engine {
class Button;
class Graphic;
class Image;
} // namespace Engine

namespace Core {
class SoundManager;
}

namespace Ui {

class WidgetButtonMarker;

/// The header of one tab, with an alert badge and perhaps a lock.
class WidgetTabButton : public WidgetGameBase {
public:
    virtual void BuildView(std::function<void()> onClick) { InitTabButton(std::move(onClick)); }

    /// Whether it is shown as the active tab.
    bool State() const { return _state; }
    /// The look always changes at once.
    void SetState(bool active, bool immediate);
    void SetAlert(bool active);
    void SetLocked(bool locked);
    void SetInteractable(bool interactable);
    Engine::RectTransform& ButtonRect() const;

protected:
    void InitTabButton(std::function<void()> onClick);
    void CustomUninit() override;

private:
    void HandleClicked();

    Core::SoundManager* _soundManager = nullptr;

    Engine::Handle<Engine::Button> _button;
    std::vector<Engine::Handle<Engine::Graphic>> _colorableGraphics;
    Engine::Handle<WidgetButtonMarker> _widgetButtonMarker;
    Engine::OptionalHandle<Engine::Object> _goLocked;
    Engine::Handle<Engine::Image> _imageActiveBgr;
    Engine::Handle<Engine::Image> _imageInactiveBgr;
    Engine::Color _activeGraphicColor;
    Engine::Color _inactiveGraphicColor;

    std::function<void()> _onClick;
    bool _isLocked = false;
    bool _state = false;

    NERILO_FIELDS(WidgetTabButton, WidgetGameBase, _button, _colorableGraphics, _widgetButtonMarker, _goLocked,
                  _imageActiveBgr, _imageInactiveBgr, _activeGraphicColor, _inactiveGraphicColor)
};

} // namespace Ui
