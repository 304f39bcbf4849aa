#pragma once

#include "debug/cheat_command.h"

/// A typed line of the cheat console: a command's name and its arguments, with blanks between. Names and choices may
/// be written in any case.
namespace RuntimeDebug::CheatLine {

enum class Outcome {
    Done,
    /// An argument was no good, or what the command acts on is not there yet.
    Refused,
    /// No such command, or the wrong number of arguments.
    Malformed,
};

struct Result {
    CheatLine::Outcome Outcome{};
    /// Why it was not done. This is also logged as a warning.
    std::string Reason;
};

Result Run(std::string_view line);

/// The command that the line begins with; null if none.
const CheatCommand* CommandOf(std::string_view line);
/// Whether it has a word for each of its command's parameters.
bool IsComplete(std::string_view line);
/// What the line's last word could become, or, after a blank, what could follow.
Words Complete(std::string_view line);
/// The line with `word` as that last word.
std::string WithLastWord(std::string_view line, std::string_view word);

} // namespace RuntimeDebug::CheatLine
