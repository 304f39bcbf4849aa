#pragma once

#include "engine/base/event.h"

#include <exception>
#include <string>

namespace Engine {

enum class LogType { Info, Warning, Error, Exception };

/// The engine's console. The game's own logging sits on top of it.
namespace Log {

void Write(LogType type, const std::string& text, const std::string& trace = {});
void Info(const std::string& text);
void Warning(const std::string& text);
void Error(const std::string& text);
void ReportException(const std::exception_ptr& error);

/// Raised for every line, with its text, trace and type.
Event<const std::string&, const std::string&, LogType>& OnMessage();

/// Whether lines are also printed on the standard error stream, as they are at first.
void SetPrinting(bool printing);
/// While quiet, only warnings and errors are printed.
void SetQuiet(bool quiet);

/// Calls into game code. What it throws is reported, not passed on; the result is false then.
template <typename Callback>
bool Guard(Callback&& callback) {
    try {
        callback();
        return true;
    } catch (...) {
        ReportException(std::current_exception());
        return false;
    }
}

} // namespace Log
} // namespace Engine
