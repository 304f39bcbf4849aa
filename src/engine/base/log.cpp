/*
 * Sends each message two ways: to the standard error stream, as far as the two switches allow, and
 * to the listeners of `OnMessage`. The shorthands and `ReportException` all go through `Write`.
 */
#include "engine/base/log.h"

#include "engine/base/exception.h"

#include <cstdio>

namespace Engine::Log {
namespace {

bool Printing = true;
bool Quiet = false;

} // namespace

void Write(LogType type, const std::string& text, const std::string& trace) {
    if (Printing && !(Quiet && type == LogType::Info)) {
        std::fprintf(stderr, "%s\n%s", text.c_str(), trace.c_str());
    }
    // Outside the condition, so that listeners still hear what the switches keep off the stream.
    OnMessage().Invoke(text, trace, type);
}

void Info(const std::string& text) {
    Write(LogType::Info, text);
}

void Warning(const std::string& text) {
    Write(LogType::Warning, text);
}

void Error(const std::string& text) {
    Write(LogType::Error, text);
}

void ReportException(const std::exception_ptr& error) {
    Write(LogType::Exception, fmt::format("{}: {}", TypeNameOf(error), MessageOf(error)), TraceOf(error));
}

Event<const std::string&, const std::string&, LogType>& OnMessage() {
    // Made on first use, so that even code running before `main` can subscribe.
    static Event<const std::string&, const std::string&, LogType> event;
    return event;
}

void SetPrinting(bool printing) {
    Printing = printing;
}

void SetQuiet(bool quiet) {
    Quiet = quiet;
}

} // namespace Engine::Log
