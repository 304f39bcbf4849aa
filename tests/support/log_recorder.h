/*
 * Keeps the text of each engine log message so that a test can count them.
 */
#pragma once

#include "engine/base/log.h"

#include <string>
#include <vector>

namespace Testing {

/// Collects what reaches the engine's console while it lives.
class LogRecorder {
public:
    LogRecorder() {
        Engine::Log::OnMessage().Subscribe(
            _lifetime.GetToken(), [this](const std::string& text, const auto&, auto) { Lines.push_back(text); });
    }

    // Counts lines, not occurrences: a line that holds the part twice counts once.
    int Count(std::string_view part) const {
        return static_cast<int>(std::ranges::count_if(
            Lines, [part](const std::string& line) { return line.find(part) != std::string::npos; }));
    }

    std::vector<std::string> Lines;

private:
    // Bounds the subscription, whose callback writes to this object.
    Engine::Lifetime _lifetime;
};

} // namespace Testing
