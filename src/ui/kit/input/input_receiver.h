/*
 * Turns the engine's pointer callbacks into game events that other code can listen to. All but the
 * long tap are passed straight on from the matching callback. The long tap comes from a coroutine
 * that watches the stored press, so it needs StartCheckLongTap as well as a pointer held down.
 */
#pragma once

#include "core/events/game_event.h"
#include "engine/base/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/events/handlers.h"

#include <optional>

namespace Core {
class ProcessAggregator;
}

namespace Ui {

/// Raises an event for each thing that a pointer does on its object.
class InputReceiver final : public Engine::Component,
                            public Engine::IPointerDownHandler,
                            public Engine::IPointerUpHandler,
                            public Engine::IBeginDragHandler,
                            public Engine::IDragHandler,
                            public Engine::IEndDragHandler,
                            public Engine::IPointerClickHandler {
public:
    using PointerGameEvent = Core::GameEvent<Engine::PointerEvent&>;

    // In unscaled seconds, so a paused or slowed game does not change it. The press must last
    // longer than this, not just reach it.
    static constexpr float LongTapDurationS = 0.5f;

    /// Long taps are reported only while this runs.
    void StartCheckLongTap(Core::ProcessAggregator& processAggregator);

    // Listeners run before the press is stored, so the stored copy includes what they changed in
    // the event.
    void OnPointerDown(Engine::PointerEvent& event) override;
    void OnPointerUp(Engine::PointerEvent& event) override;
    void OnBeginDrag(Engine::PointerEvent& event) override { OnPointerBeginDragEvent.Invoke(event); }
    void OnDrag(Engine::PointerEvent& event) override { OnPointerDragEvent.Invoke(event); }
    void OnEndDrag(Engine::PointerEvent& event) override { OnPointerEndDragEvent.Invoke(event); }
    void OnPointerClick(Engine::PointerEvent& event) override { OnPointerClickEvent.Invoke(event); }

    PointerGameEvent OnPointerDownEvent;
    PointerGameEvent OnPointerUpEvent;
    PointerGameEvent OnPointerBeginDragEvent;
    PointerGameEvent OnPointerDragEvent;
    PointerGameEvent OnPointerEndDragEvent;
    PointerGameEvent OnPointerClickEvent;
    // Carries the copy made at the press, so its position is where the pointer went down, not
    // where it is now.
    PointerGameEvent OnPointerLongTapEvent;

private:
    static Engine::Routine CheckLongTap(Engine::Handle<InputReceiver> receiver);
    // A press left from before the object was enabled must not turn into a long tap.
    void OnEnabled() override { _lastPointerDownEventData.reset(); }

    /// Set while the press can still become a long tap.
    std::optional<Engine::PointerEvent> _lastPointerDownEventData;
    // Means something only while a press is stored: the starting 0 would pass the time test by
    // itself, and the empty optional holds it back.
    double _lastTimePointerDown = 0;

    NERILO_FIELDS(InputReceiver, Component)
};

} // namespace Ui
