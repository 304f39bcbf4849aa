#include "brevanto/attribution_listener.h"

#include "brevanto/support/logger.h"
#include "platform/attribution/attribution_service.h"

namespace Brevanto {

AttributionListener::AttributionListener(Platform::IAttributionService& service) {
    const Engine::Token alive = _lifetime.GetToken();
    service.OnConversionDataSuccess.Subscribe(alive, [this](const std::string& json) { HandleConversionData(json); });
    service.OnConversionDataFail.Subscribe(alive, [&service](const std::string& error) {
        service.Log("[BrevantoSDK] didReceiveConversionDataWithError", error);
        Logger::LogVerbose("onConversionDataFail {}", error);
    });
    service.OnAppOpenAttribution.Subscribe(
        alive, [](const std::string& json) { Logger::LogVerbose("onAppOpenAttribution {}", json); });
    service.OnAppOpenAttributionFailure.Subscribe(alive, [&service](const std::string& error) {
        service.Log("[BrevantoSDK] onAppOpenAttributionFailure", error);
        Logger::LogVerbose("onAppOpenAttributionFailure {}", error);
    });
}

void AttributionListener::HandleConversionData(const std::string& json) {
    Logger::LogVerbose("onConversionDataSuccess: {}", json);
    ReadAttribution(json, _conversion);
    OnConversionDataReceived.Invoke(_conversion);
}

void ReadAttribution(const std::string& json, AttributionInfo& attribution) {
    const auto values = Platform::IAttributionService::ParseCallback(json);
    const auto read = [&values](const char* key, Text& field) {
        if (const Text* value = values.TryGet(key)) {
            field = *value;
        }
    };
    read("af_ad", attribution.AfAd);
    read("af_ad_id", attribution.AfAdId);
    read("campaign", attribution.Campaign);
}

} // namespace Brevanto
