#pragma once

#include "core/events/game_event.h"
#include "core/logging/logger.h"
#include "engine/scene/component.h"

namespace AppSystems {

/// Turns the engine's pause, quit, low-memory and back-key signals into events.
class ApplicationStateHandler final : public Engine::Component {
public:
    /// True on going to the background, false on coming back.
    Core::GameEvent<bool> OnApplicationPauseEvent;
    Core::GameEvent<> OnApplicationQuitEvent;
    Core::GameEvent<> OnBackPressedEvent;

private:
    void OnCreated() override;
    void OnPaused(bool paused) override;
    void OnQuitting() override;
    void OnFrame() override;

    Core::Logger _logger = Core::Logger::For<ApplicationStateHandler>();
};

} // namespace AppSystems
