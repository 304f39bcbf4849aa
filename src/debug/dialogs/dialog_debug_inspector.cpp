/*
 * Builds a draggable panel and reports where its body lies on the screen. A press records how far
 * the pointer is from the panel's position, and each drag event moves the panel while keeping that
 * distance. The two buttons close the dialog and apply the graphics tool's settings.
 */
#include "debug/dialogs/dialog_debug_inspector.h"

#include "engine/ui/events/pointer_event.h"
#include "generated/labels_map.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/kit/input/input_receiver.h"
#include "view/render_passes/graphics_tool_game.h"

namespace RuntimeDebug {

using Game::FeaturesView::GraphicsToolGame;
using Ui::ButtonConfig;

NERILO_REGISTER_COMPONENT(DialogDebugInspector)

void DialogDebugInspector::BuildView() {
    _container->SetAnchoredPosition({0, 0});
    _subscribeAggregator->ListenGameEvent(_inputReceiver->OnPointerDownEvent, [this](Engine::PointerEvent& event) {
        // Keeps the grabbed point under the pointer. A press at (120, 80) on a panel at (100, 50)
        // stores (20, 30), and a drag to (150, 90) then moves the panel to (130, 60).
        _offset = PointInParent(event) - _container->AnchoredPosition();
    });
    _subscribeAggregator->ListenGameEvent(_inputReceiver->OnPointerDragEvent, [this](Engine::PointerEvent& event) {
        _container->SetAnchoredPosition(PointInParent(event) - _offset);
    });

    _viewBuilder->AddInnerView(this, _widgetButtonClose, ButtonConfig::CreateNoBackground().SetImage("Button_Close"));
    SetDialogCloseButton(*_widgetButtonClose);

    // The instance is captured when the view is built and tested at each click, so without one the
    // button does nothing.
    const auto apply = [graphicsTool = GraphicsToolGame::Instance] {
        if (graphicsTool) {
            graphicsTool->ApplyAll();
        }
    };
    _viewBuilder->AddInnerView(
        this, _widgetButtonApply,
        ButtonConfig::CreateGreen().SetLocalization(Generated::LabelsMap::Common_Ok).SetActiveClick(apply));
}

Engine::Rect DialogDebugInspector::BodyScreenRect() const {
    return _body->ScreenRect();
}

// Measured in the parent's space, where the anchored position lives. The container's own space
// would move along with the drag.
Engine::Vector2 DialogDebugInspector::PointInParent(const Engine::PointerEvent& event) const {
    return _container->ParentRect()->ScreenToLocal(event.Position);
}

} // namespace RuntimeDebug
