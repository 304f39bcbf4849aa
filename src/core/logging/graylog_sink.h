#pragma once

#include "core/logging/log_event.h"

#include <memory>

namespace spdlog::sinks {
class sink;
}

namespace Core {

/// A minimum level that can be changed while the game runs.
struct LoggingLevelSwitch {
    LogLevel MinimumLevel = LogLevel::Information;
};

struct GraylogOptions {
    std::string Host;
    int Port = 0;
    /// How many frames of an error's trace are sent.
    int StackTraceDepth = 4;
    /// Added to every message.
    std::vector<LogProperty> Properties;
    std::shared_ptr<const LoggingLevelSwitch> LevelSwitch;
};

/// Sends lines to a log server as GELF messages over UDP. The host is looked up when the first one is due.
class GraylogSink final : public ILogSink {
public:
    explicit GraylogSink(GraylogOptions options) : _options(std::move(options)) {}

    void Emit(const LogEvent& event) override;

private:
    std::string ToGelf(const LogEvent& event) const;
    void SendInChunks(std::string_view message);
    void Send(std::string_view datagram);

    GraylogOptions _options;
    std::shared_ptr<spdlog::sinks::sink> _socket;
};

} // namespace Core
