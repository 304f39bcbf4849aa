#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace Brevanto {

/// Passes on what the engine reports about the application.
class ApplicationCallbackListener final : public Engine::Component {
public:
    Engine::Event<bool> OnApplicationPaused;
    Engine::Event<bool> OnApplicationFocusEvent;
    Engine::Event<> OnApplicationQuitEvent;
    Engine::Event<> OnDestroyEvent;

private:
    void OnPaused(bool paused) override { OnApplicationPaused.Invoke(paused); }
    void OnFocusChanged(bool focused) override { OnApplicationFocusEvent.Invoke(focused); }
    void OnQuitting() override { OnApplicationQuitEvent.Invoke(); }
    void OnDestroyed() override { OnDestroyEvent.Invoke(); }
};

} // namespace Brevanto
