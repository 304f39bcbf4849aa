/*
 * Passes engine callbacks on as events that other code can subscribe to; low memory is only
 * logged.
 */
#include "services/application_state/application_state_handler.h"

#include "engine/input/input.h"
#include "engine/system/device.h"
#include "platform/service_sheet.h"

namespace AppSystems {

void ApplicationStateHandler::OnCreated() {
    Engine::Device::OnLowMemory().Subscribe(GetToken(),
                                            [this] { _logger.Warning("System generated Low Memory warning"); });
}

void ApplicationStateHandler::OnPaused(bool paused) {
    OnApplicationPauseEvent.Invoke(paused);
}

void ApplicationStateHandler::OnQuitting() {
    OnApplicationQuitEvent.Invoke();
}

void ApplicationStateHandler::OnFrame() {
    // The key is polled each frame. A press while a service sheet is open is dropped, not kept for
    // later.
    if (Engine::Input::WentDown(Engine::Key::Back) && !Platform::ServiceSheet::AnyOpen()) {
        OnBackPressedEvent.Invoke();
    }
}

} // namespace AppSystems
