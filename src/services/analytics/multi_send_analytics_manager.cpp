/*
 * Builds one event from a name and its content, passes it to the back end if there is one, and
 * then writes the same event to the debug log as text.
 */
#include "services/analytics/multi_send_analytics_manager.h"

namespace AppSystems {

void MultiSendAnalyticsManager::InitAll() {
    if (_attribution) {
        _attribution->InitSdk();
    }
}

void MultiSendAnalyticsManager::Send(std::string name, Core::AnalyticsContent content) {
    const Core::AnalyticsEvent event(std::move(name), std::move(content));
    std::string line = "Event " + event.Name;
    if (_attribution) {
        _attribution->SendEvent(event);
    } else {
        // The note comes before the content, so the first line already tells that nothing left the
        // device.
        line += " (real event sending disabled in this build)";
    }
    if (!event.Content.empty()) {
        line += " with content: \n";
    }
    for (const auto& [key, value] : event.Content) {
        line += fmt::format("{} => {}\n", key, Core::ToText(value));
    }
    _logger.Debug("{event}", line);
}

} // namespace AppSystems
