/*
 * Fills a message template, gathers the event's properties and hands the event to the sinks, then
 * to the engine's console. The sinks and the context properties are shared by the loggers of the
 * whole process. LogContextProperty objects put themselves on the context list and take themselves
 * off, and Write copies what is there at that moment.
 */
#include "core/logging/logger.h"

#include "engine/base/exception.h"
#include "engine/base/log.h"
#include "engine/base/time.h"

#include <algorithm>
#include <cctype>
#include <span>

namespace Core {
namespace {

constexpr LogLevel MinimumLevel = LogLevel::Debug;

std::vector<std::unique_ptr<ILogSink>> Sinks;
// Points into live LogContextProperty objects, which cannot be copied and remove their own entry
// when destroyed.
std::vector<const LogProperty*> ContextProperties;

/// The name in the hole that `text` starts with; empty when it starts with anything else.
std::string_view HoleName(std::string_view text) {
    if (!text.starts_with('{')) {
        return {};
    }
    // The parameter is unsigned char because isalnum is undefined for negative values.
    const auto* end =
        std::find_if(text.begin() + 1, text.end(), [](unsigned char c) { return std::isalnum(c) == 0 && c != '_'; });
    return end != text.end() && *end == '}' ? std::string_view(text.begin() + 1, end) : std::string_view();
}

// Values go to holes by position, not by name. "Task {id} done" with "7" gives "Task 7 done" and
// the property id = 7. An empty "{}" is plain text and uses up no value, and values left over are
// ignored.
void Render(std::string_view text, std::span<const std::string> values, LogEvent& event) {
    while (!text.empty() && !values.empty()) {
        if (const std::string_view name = HoleName(text); !name.empty()) {
            event.Message += values.front();
            event.Properties.push_back({std::string(name), values.front()});
            // The 2 is for the braces.
            text.remove_prefix(name.size() + 2);
            values = values.subspan(1);
        } else {
            event.Message += text.front();
            text.remove_prefix(1);
        }
    }
    event.Message += text;
}

std::string Describe(const std::exception_ptr& error) {
    std::string text =
        fmt::format("{}: {}\n{}", Engine::TypeNameOf(error), Engine::MessageOf(error), Engine::TraceOf(error));
    // Recurses from the outer error to its innermost cause, which has no inner error.
    if (const std::exception_ptr inner = Engine::InnerOf(error)) {
        text += "Caused by " + Describe(inner);
    }
    return text;
}

Engine::LogType ConsoleType(LogLevel level) {
    // Relies on the enum's order, so that Fatal counts as an error too.
    if (level >= LogLevel::Error) {
        return Engine::LogType::Error;
    }
    return level == LogLevel::Warning ? Engine::LogType::Warning : Engine::LogType::Info;
}

} // namespace

void Logger::SetSinks(std::vector<std::unique_ptr<ILogSink>> sinks) {
    Sinks = std::move(sinks);
}

void Logger::Write(LogLevel level, const std::exception_ptr& error, std::string_view message,
                   std::initializer_list<std::string> values) const {
    if (level < MinimumLevel) {
        return;
    }
    LogEvent event{.TimestampMs = Engine::Time::UtcNowMs(), .Level = level, .SourceContext = _sourceContext};
    Render(message, values, event);
    // Added after the message's own properties, so a sink that lets later names win prefers the
    // context.
    for (const LogProperty* property : ContextProperties) {
        event.Properties.push_back(*property);
    }
    if (error) {
        event.Exception = Describe(error);
    }

    // A sink that throws is removed and destroyed, while the others still get the event. The
    // warning goes straight to the engine's log, because Write would walk through Sinks again in
    // the middle of this erase.
    std::erase_if(Sinks, [&event](const std::unique_ptr<ILogSink>& sink) {
        try {
            sink->Emit(event);
            return false;
        } catch (const std::exception& failure) {
            Engine::Log::Warning(fmt::format("A log sink failed and is switched off: {}", failure.what()));
            return true;
        }
    });
    Engine::Log::Write(ConsoleType(level), fmt::format("[{}] {}", _sourceContext, event.Message), event.Exception);
}

LogContextProperty::LogContextProperty(std::string name, std::string value)
    : _property{std::move(name), std::move(value)} {
    ContextProperties.push_back(&_property);
}

LogContextProperty::~LogContextProperty() {
    std::erase(ContextProperties, &_property);
}

} // namespace Core
