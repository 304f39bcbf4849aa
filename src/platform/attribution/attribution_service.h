#pragma once

#include "engine/base/event.h"
#include "engine/base/ordered_map.h"

#include <optional>
#include <string>

namespace Platform {

using AttributionValues = Engine::OrderedMap<std::string, std::string>;

/// What one showing of an ad earned.
struct AdRevenue {
    std::string MonetizationNetwork;
    std::string MediationNetwork;
    double Revenue = 0;
    std::string Currency;
    AttributionValues Parameters;
};

/// The service that tells which campaign brought a player, and collects the events that campaigns are judged by.
/// Its answers come on the main thread, and never inside the call that asked.
class IAttributionService {
public:
    virtual ~IAttributionService() = default;

    virtual void SetIsDebug(bool debug) = 0;
    virtual void InitSdk(const std::string& devKey, const std::string& appId) = 0;
    /// One of the two conversion events follows.
    virtual void StartSdk() = 0;
    virtual void StartAdRevenue(bool debug) = 0;

    /// Stays the same for as long as the game is installed.
    virtual std::string DeviceId() const = 0;
    /// The service's name for the ad mediation in use.
    virtual std::string MediationNetwork() const = 0;

    virtual void SendEvent(const std::string& name, const AttributionValues& values) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
    /// Writes to the service's own log.
    virtual void Log(const std::string& method, const std::string& text) = 0;

    /// The members of a callback's JSON object, with no value for one that is not a text. Empty for any other text.
    static Engine::OrderedMap<std::string, std::optional<std::string>> ParseCallback(const std::string& json);

    /// Successes carry a JSON object, failures a reason.
    Engine::Event<const std::string&> OnConversionDataSuccess;
    Engine::Event<const std::string&> OnConversionDataFail;
    Engine::Event<const std::string&> OnAppOpenAttribution;
    Engine::Event<const std::string&> OnAppOpenAttributionFailure;
};

} // namespace Platform
