#pragma once

#include "engine/base/math.h"
#include "ui/dialogs/dialog_base.h"

namespace Engine {
struct PointerEvent;
}
namespace Ui {
class InputReceiver;
class WidgetButton;
} // namespace Ui

namespace RuntimeDebug {

/// A panel that can be dragged about, with a button that applies the scene's graphics settings. The debug console
/// draws the scene inspector over its body.
class DialogDebugInspector final : public Ui::DialogBase {
public:
    void BuildView();
    Engine::Rect BodyScreenRect() const;

private:
    Engine::Vector2 PointInParent(const Engine::PointerEvent& event) const;

    Engine::Handle<Ui::InputReceiver> _inputReceiver;
    Engine::Handle<Ui::WidgetButton> _widgetButtonClose;
    Engine::Handle<Ui::WidgetButton> _widgetButtonApply;
    Engine::Handle<Engine::RectTransform> _body;
    Engine::Vector2 _offset{0};

    NERILO_FIELDS(DialogDebugInspector, Ui::DialogBase, _inputReceiver, _widgetButtonClose, _widgetButtonApply, _body)
};

} // namespace RuntimeDebug
