#pragma once

#include "core/analytics/analytics_event.h"
#include "core/logging/logger.h"

#include <memory>

namespace AppSystems {

/// Hands each event to the back end, in a build that sends analytics, and always to the log.
class MultiSendAnalyticsManager {
public:
    /// Without a back end nothing is sent.
    explicit MultiSendAnalyticsManager(std::unique_ptr<Core::IAnalyticsBackend> attribution)
        : _attribution(std::move(attribution)) {}

    void InitAll();
    void Send(std::string name, Core::AnalyticsContent content);

private:
    std::unique_ptr<Core::IAnalyticsBackend> _attribution;
    Core::Logger _logger = Core::Logger::For<MultiSendAnalyticsManager>();
};

} // namespace AppSystems
