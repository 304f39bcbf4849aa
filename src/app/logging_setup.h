#pragma once

#include "core/logging/graylog_sink.h"

namespace AppSystems {

struct ApplicationSettings;
struct BuildInfo;

/// Sends the log to a new file in the data folder and, where the settings ask for it, its errors to the log server.
/// The result is the level from which lines go to that server.
std::shared_ptr<Core::LoggingLevelSwitch> InitLogger(const ApplicationSettings& settings, const BuildInfo& build);

} // namespace AppSystems
