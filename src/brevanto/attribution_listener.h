#pragma once

#include "brevanto/events/event_data.h"
#include "engine/base/event.h"

namespace Platform {
class IAttributionService;
}

namespace Brevanto {

/// Receives the attribution service's callbacks, and keeps what they say about the install.
class AttributionListener {
public:
    explicit AttributionListener(Platform::IAttributionService& service);

    const AttributionInfo& Conversion() const { return _conversion; }

    Engine::Event<const AttributionInfo&> OnConversionDataReceived;

private:
    void HandleConversionData(const std::string& json);

    AttributionInfo _conversion;
    Engine::Lifetime _lifetime;
};

/// Takes over the values that the JSON object has.
void ReadAttribution(const std::string& json, AttributionInfo& attribution);

} // namespace Brevanto
