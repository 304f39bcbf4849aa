#pragma once

#include "engine/base/ordered_map.h"

#include <string>
#include <variant>

namespace Core {

using AnalyticsValue = std::variant<std::string, int, double, bool>;
using AnalyticsContent = Engine::OrderedMap<std::string, AnalyticsValue>;

/// One event on its way to the analytics back ends.
struct AnalyticsEvent {
    explicit AnalyticsEvent(std::string name, AnalyticsContent content = {})
        : Name(std::move(name)), Content(std::move(content)) {}

    const std::string Name;
    const AnalyticsContent Content;
};

/// The value's text, which is the same on every device.
inline std::string ToText(const AnalyticsValue& value) {
    return std::visit([](const auto& held) { return fmt::to_string(held); }, value);
}

class IAnalyticsBackend {
public:
    virtual ~IAnalyticsBackend() = default;

    virtual void SendEvent(const AnalyticsEvent& event) = 0;
    virtual void InitSdk() = 0;
};

} // namespace Core
