#include "app/logging_setup.h"

#include "core/logging/file_log_sink.h"
#include "core/logging/logger.h"
#include "engine/base/files.h"
#include "engine/base/time.h"
#include "services/settings/application_settings.h"
#include "services/settings/build_info.h"

#include <fmt/chrono.h>

namespace AppSystems {

std::shared_ptr<Core::LoggingLevelSwitch> InitLogger(const ApplicationSettings& settings, const BuildInfo& build) {
    auto remoteLevel = std::make_shared<Core::LoggingLevelSwitch>();
    remoteLevel->MinimumLevel = Core::LogLevel::Error;

    const std::tm now = fmt::gmtime(Engine::Time::UtcNowMs() / 1000);
    std::vector<std::unique_ptr<Core::ILogSink>> sinks;
    sinks.push_back(std::make_unique<Core::FileLogSink>(Engine::Files::DataFolder() /
                                                        fmt::format("MarivendLog_{:%Y_%m_%d_%H_%M_%S}.log", now)));
    if (settings.SendToGraylog) {
        sinks.push_back(std::make_unique<Core::GraylogSink>(Core::GraylogOptions{
            .Host = settings.GraylogHost,
            .Port = settings.GraylogPort,
            .Properties = {{"Application", "MV"},
                           {"Service", "Client"},
                           {"Version", build.BundleVersion},
                           {"Environment", boost::describe::enum_to_string(settings.GraylogEnvironment, "None")}},
            .LevelSwitch = remoteLevel}));
    }
    Core::Logger::SetSinks(std::move(sinks));
    return remoteLevel;
}

} // namespace AppSystems
