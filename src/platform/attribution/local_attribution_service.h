#pragma once

#include "engine/base/routine.h"
#include "platform/attribution/attribution_service.h"

#include <deque>

namespace Platform {

/// Stands in for an attribution service. It sends nothing, keeps the latest of what it is given, and calls every
/// install organic unless it is told otherwise.
class LocalAttributionService final : public IAttributionService {
public:
    static constexpr char DeviceIdPrefsKey[] = "LocalAttribution_DeviceId";
    static constexpr std::size_t RecordLength = 1000;

    struct RecordedEvent {
        std::string Name;
        AttributionValues Values;
    };

    void SetIsDebug(bool debug) override { _debug = debug; }
    void InitSdk(const std::string& devKey, const std::string& appId) override;
    void StartSdk() override;
    void StartAdRevenue(bool debug) override { _debugAdRevenue = debug; }
    std::string DeviceId() const override;
    std::string MediationNetwork() const override { return "local"; }
    void SendEvent(const std::string& name, const AttributionValues& values) override;
    void LogAdRevenue(const AdRevenue& revenue) override;
    void Log(const std::string& method, const std::string& text) override;

    /// What the next start answers.
    void SetConversionData(std::string json);
    void SetConversionFailure(std::string reason);

    /// Oldest first.
    const std::deque<RecordedEvent>& Events() const { return _events; }
    const std::deque<AdRevenue>& AdRevenues() const { return _adRevenues; }

private:
    Engine::Routine AnswerStart();

    bool _debug = false;
    bool _debugAdRevenue = false;
    bool _initialized = false;
    bool _conversionFails = false;
    std::string _conversionAnswer = R"({"af_status":"Organic"})";
    std::deque<RecordedEvent> _events;
    std::deque<AdRevenue> _adRevenues;
    Engine::Lifetime _lifetime;
};

} // namespace Platform
