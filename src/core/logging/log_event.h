#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Core {

enum class LogLevel { Verbose, Debug, Information, Warning, Error, Fatal };

struct LogProperty {
    std::string Name;
    std::string Value;
};

/// One line of the log, as the sinks get it.
struct LogEvent {
    std::int64_t TimestampMs = 0;
    LogLevel Level = LogLevel::Information;
    std::string_view SourceContext;
    std::string Message;
    std::vector<LogProperty> Properties;
    /// The attached error's class, message and trace, in whole lines; empty when there is none.
    std::string Exception;
};

/// A place where the log goes, besides the engine's console.
class ILogSink {
public:
    virtual ~ILogSink() = default;

    /// May throw; the logger keeps that from the code that logged.
    virtual void Emit(const LogEvent& event) = 0;
};

} // namespace Core
