/*
 * Turns the JSON text of an attribution callback into a map from member names to optional texts.
 */
#include "platform/attribution/attribution_service.h"

#include <nlohmann/json.hpp>

namespace Platform {

Engine::OrderedMap<std::string, std::optional<std::string>>
IAttributionService::ParseCallback(const std::string& json) {
    Engine::OrderedMap<std::string, std::optional<std::string>> members;
    // With exceptions turned off, malformed text gives a discarded value, which is not an object,
    // so the map stays empty.
    if (const auto object = nlohmann::json::parse(json, nullptr, false); object.is_object()) {
        for (const auto& [name, value] : object.items()) {
            members[name] = value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
        }
    }
    return members;
}

} // namespace Platform
