#pragma once

#include "core/events/subscribe_aggregator.h"
#include "engine/ui/events/pointer_event.h"

#include <map>

namespace Engine {
struct Finger;
}

namespace Game::FeaturesView {

/// Picks out the touches that belong to the scene, and tells their drags from their taps. Each finger has one record,
/// which is kept up to date in place.
class CameraInputListener {
public:
    /// Touches reach the scene through interface objects with this tag.
    static constexpr std::string_view TagOnSceneWidgets = "OnSceneWidget";

    void Initialize();
    void Dispose();
    void SetNoDragClickAllowed(bool allowed) { _noDragClickAllowedExternal = allowed; }

    void OnPointerDown(const Engine::Finger& finger);
    void OnDrag(const Engine::Finger& finger);
    void OnPointerUp(const Engine::Finger& finger);
    void OnPointerClick(const Engine::Finger& finger);

    /// The notches by which the wheel has turned over the scene in this frame.
    static float WheelOverScene();

    /// In every frame once the finger has moved away or has been held.
    Core::GameEvent<const Engine::PointerEvent&> Drag;
    /// A tap on the world.
    Core::GameEvent<const Engine::PointerEvent&> NoDragClick;
    /// Any other tap.
    Core::GameEvent<const Engine::PointerEvent&> Click;
    Core::GameEvent<const Engine::PointerEvent&> PointerDown;
    Core::GameEvent<const Engine::PointerEvent&> PointerUp;

private:
    static bool CheckRaycastOnSceneWidget(Engine::Vector2 screenPoint);
    const Engine::PointerEvent& GetPointerEventData(const Engine::Finger& finger);
    bool BelongsToUi(const Engine::Finger& finger) const;

    bool _noDragClickAvailable = false;
    bool _noDragClickAllowedExternal = false;
    bool _lockEventsOnUi = false;
    /// By the finger's index.
    std::map<int, Engine::PointerEvent> _events;
    Core::GameSubscribeAggregator _subscriptions;
};

} // namespace Game::FeaturesView
