/*
 * Keeps a copy of the latest press and its time, which the CheckLongTap coroutine polls once a
 * frame.
 */
#include "ui/kit/input/input_receiver.h"

#include "core/coroutines/process_aggregator.h"
#include "engine/base/time.h"
#include "engine/scene/component_registry.h"

namespace Ui {

using namespace Engine;

NERILO_REGISTER_COMPONENT(InputReceiver)

void InputReceiver::StartCheckLongTap(Core::ProcessAggregator& processAggregator) {
    processAggregator.RegisterCoroutine(CheckLongTap(this));
}

void InputReceiver::OnPointerDown(PointerEvent& event) {
    OnPointerDownEvent.Invoke(event);
    _lastPointerDownEventData = event;
    _lastTimePointerDown = Time::UnscaledElapsed();
}

void InputReceiver::OnPointerUp(PointerEvent& event) {
    OnPointerUpEvent.Invoke(event);
    // A release before the limit leaves the coroutine nothing to report.
    _lastPointerDownEventData.reset();
}

Routine InputReceiver::CheckLongTap(Handle<InputReceiver> receiver) {
    // Holding a handle and not a bare pointer lets the loop end once the receiver is gone.
    while (receiver) {
        if (Time::UnscaledElapsed() - receiver->_lastTimePointerDown > LongTapDurationS) {
            // Taking the press out as it is read gives at most one long tap for each press.
            if (auto press = std::exchange(receiver->_lastPointerDownEventData, std::nullopt)) {
                receiver->OnPointerLongTapEvent.Invoke(*press);
            }
        }
        co_yield nullptr;
    }
}

} // namespace Ui
