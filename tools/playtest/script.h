#pragma once

#include "engine/base/exception.h"

#include <string>
#include <vector>

namespace Playtest {

/// The script or the command line is wrong.
class UsageError : public Engine::Exception {
public:
    using Exception::Exception;
};

/// The game did not do what a step expects.
class StepFailure : public Engine::Exception {
public:
    using Exception::Exception;
};

/// One line of a script.
struct Step {
    int Line = 0;
    std::string Verb;
    /// Without their quotes.
    std::vector<std::string> Arguments;
    /// The line as written, from each argument on.
    std::vector<std::string> Tails;

    double Number(std::size_t index) const;
    double Number(std::size_t index, double fallback) const;
    /// The arguments from that one on, joined by blanks.
    std::string Text(std::size_t from) const;
};

std::vector<Step> ParseScript(std::string_view text);

} // namespace Playtest
