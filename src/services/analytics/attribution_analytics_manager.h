#pragma once

#include "core/analytics/analytics_event.h"
#include "platform/attribution/attribution_service.h"

namespace AppSystems {

/// Sends events to the attribution service, which takes every value as a text.
class AttributionAnalyticsManager final : public Core::IAnalyticsBackend {
public:
    explicit AttributionAnalyticsManager(Platform::IAttributionService& service) : _service(service) {}

    void SendEvent(const Core::AnalyticsEvent& event) override {
        Platform::AttributionValues values;
        for (const auto& [name, value] : event.Content) {
            values[name] = Core::ToText(value);
        }
        _service.SendEvent(event.Name, values);
    }

    /// The publisher's SDK starts the service.
    void InitSdk() override {}

private:
    Platform::IAttributionService& _service;
};

} // namespace AppSystems
