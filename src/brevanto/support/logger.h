/*
 * Formats a message with fmt, puts the prefix before it and passes it to the engine's log at the
 * matching level.
 */
#pragma once

#include "engine/base/log.h"

#include <fmt/format.h>

/// The engine's log, with the SDK's prefix.
namespace Brevanto::Logger {

inline constexpr const char* Prefix = "[BrevantoSDK] ";

template <typename... Args>
void LogVerbose(fmt::format_string<Args...> format, Args&&... arguments) {
    // The prefix is joined on after formatting. Braces inside an argument are not interpreted, so
    // foreign text belongs in an argument and not in the format.
    Engine::Log::Info(Prefix + fmt::format(format, std::forward<Args>(arguments)...));
}

template <typename... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... arguments) {
    Engine::Log::Warning(Prefix + fmt::format(format, std::forward<Args>(arguments)...));
}

template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... arguments) {
    Engine::Log::Error(Prefix + fmt::format(format, std::forward<Args>(arguments)...));
}

// Capitalised, unlike fmt's own "true" and "false".
inline const char* ToText(bool flag) {
    return flag ? "True" : "False";
}

} // namespace Brevanto::Logger
