/*
 * Listens for the back key between Init and Uninit, and walks the view history layer by layer
 * until one view reports the press as handled.
 */
#include "services/application_state/back_button_manager.h"

#include "core/ui/back_pressed_processor.h"
#include "core/ui/layers_history.h"
#include "services/application_state/application_state_handler.h"

namespace AppSystems {

void BackButtonManager::Init() {
    _subscriptions.ListenGameEvent(_applicationState.OnBackPressedEvent, this, &BackButtonManager::HandleBackPressed);
}

void BackButtonManager::Uninit() {
    _subscriptions.ClearSubscriptions();
}

void BackButtonManager::HandleBackPressed() {
    for (const char* layer : {"Error", "Loader", "Dialog", "DialogOverScreen2", "Screen"}) {
        for (const Core::HistoryElement& element : _history.GetLayerHistory(layer, Core::Direction::FromTop)) {
            // Views that don't implement the interface are passed over. If no view takes the
            // press, nothing happens.
            auto* processor = dynamic_cast<Core::IBackPressedProcessor*>(element.View.Get());
            if (processor != nullptr && processor->NotifyBackPressed()) {
                return;
            }
        }
    }
}

} // namespace AppSystems
