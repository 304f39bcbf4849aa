#pragma once

#include "core/logging/log_event.h"
#include "engine/base/type_name.h"

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include <exception>
#include <initializer_list>
#include <memory>

namespace Core {

/// Writes structured log lines for one class. A message is a template whose "{name}" holes take the values in order:
///
///     _logger.Debug("Task {operation} completed in {totalTimeS} s", name, seconds);
///
/// A hole with no value left stays as it is written. Lines go to the engine's console and to the process's sinks;
/// verbose ones go nowhere. Logging never throws.
class Logger {
public:
    explicit Logger(std::string sourceContext = {}) : _sourceContext(std::move(sourceContext)) {}

    template <typename Class>
    static Logger For() {
        return Logger(Engine::QualifiedName(typeid(Class)));
    }

    static void SetSinks(std::vector<std::unique_ptr<ILogSink>> sinks);

    void Verbose(std::string_view message, const auto&... values) const {
        Write(LogLevel::Verbose, nullptr, message, {ToText(values)...});
    }
    void Debug(std::string_view message, const auto&... values) const {
        Write(LogLevel::Debug, nullptr, message, {ToText(values)...});
    }
    void Information(std::string_view message, const auto&... values) const {
        Write(LogLevel::Information, nullptr, message, {ToText(values)...});
    }
    void Warning(std::string_view message, const auto&... values) const {
        Write(LogLevel::Warning, nullptr, message, {ToText(values)...});
    }
    void Error(std::string_view message, const auto&... values) const {
        Write(LogLevel::Error, nullptr, message, {ToText(values)...});
    }
    void Error(const std::exception_ptr& error, std::string_view message, const auto&... values) const {
        Write(LogLevel::Error, error, message, {ToText(values)...});
    }
    void Fatal(const std::exception_ptr& error, std::string_view message, const auto&... values) const {
        Write(LogLevel::Fatal, error, message, {ToText(values)...});
    }

private:
    template <typename T>
    static std::string ToText(const T& value) {
        if constexpr (boost::describe::has_describe_enumerators<T>::value) {
            return boost::describe::enum_to_string(value, "?");
        } else if constexpr (std::is_enum_v<T>) {
            return fmt::to_string(static_cast<std::int64_t>(value));
        } else {
            return fmt::format("{}", value);
        }
    }

    void Write(LogLevel level, const std::exception_ptr& error, std::string_view message,
               std::initializer_list<std::string> values) const;

    std::string _sourceContext;
};

/// Adds a property to every line that is logged while it lives.
class LogContextProperty {
public:
    LogContextProperty(std::string name, std::string value);
    LogContextProperty(const LogContextProperty&) = delete;
    LogContextProperty& operator=(const LogContextProperty&) = delete;
    ~LogContextProperty();

private:
    LogProperty _property;
};

} // namespace Core
