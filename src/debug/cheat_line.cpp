/*
 * Runs a typed console line against the command table and works out how it could be completed.
 * Each function takes the line as text and splits it afresh, so nothing is remembered between
 * calls. Attempt checks the name, then the number of words, then the choices, and only then calls
 * the command; Run adds the logging.
 */
#include "debug/cheat_line.h"

#include "core/injection/dependency_container.h"
#include "core/logging/logger.h"
#include "debug/cheat_console_commands.h"

#include <boost/algorithm/string/predicate.hpp>

#include <sstream>

namespace RuntimeDebug::CheatLine {
namespace {

// Reading by >> skips any run of whitespace, so extra blanks make no empty words. There is no
// quoting: an argument can't contain a blank.
Words Split(std::string_view line) {
    std::istringstream stream{std::string(line)};
    return {std::istream_iterator<std::string>(stream), {}};
}

// For "AddCurrency go" this is 12, where "go" begins. After a final blank it is the line's length,
// so the last word is empty.
std::size_t StartOfLastWord(std::string_view line) {
    const std::size_t blank = line.rfind(' ');
    return blank == std::string_view::npos ? 0 : blank + 1;
}

/// The choice as the tables spell it.
std::string Choose(const CheatParameter& parameter, const std::string& word) {
    const Words choices = parameter.Completions();
    const auto choice = std::ranges::find_if(choices, [&](const auto& each) { return boost::iequals(each, word); });
    if (choice == choices.end()) {
        throw CheatRefusal("Can't parse {}: {} is one of {}", word, parameter.Name, fmt::join(choices, ", "));
    }
    return *choice;
}

Result Attempt(std::string_view line) {
    const CheatCommand* command = CommandOf(line);
    if (command == nullptr) {
        return {Outcome::Malformed, fmt::format("Unknown command: {}", line)};
    }
    if (!IsComplete(line)) {
        return {Outcome::Malformed, "Usage: " + command->Usage()};
    }
    Words arguments = Split(line);
    arguments.erase(arguments.begin());
    try {
        // IsComplete has matched the counts, so every argument has a parameter at its index.
        // Choose stays inside the try because its list may need a service that isn't there yet.
        for (std::size_t index = 0; index < arguments.size(); ++index) {
            if (command->Parameters[index].IsChoice) {
                arguments[index] = Choose(command->Parameters[index], arguments[index]);
            }
        }
        command->Run(arguments);
    } catch (const CheatRefusal& refusal) {
        return {Outcome::Refused, refusal.what()};
    } catch (const Core::DependencyException& missing) {
        return {Outcome::Refused, fmt::format("{} is not available yet: {}", command->Name, missing.what())};
    }
    return {};
}

/// All that can stand after these words.
Words Candidates(std::string_view before) {
    // The number of words before the last is the place to fill: 0 is the name, and n is parameter
    // n - 1. After "AddCurrency " it is 1, which offers currency ids; with both arguments written
    // it is 3, past the two parameters, and nothing is offered.
    const std::size_t position = Split(before).size();
    if (position == 0) {
        Words names;
        for (const CheatCommand& command : CheatConsoleCommands::All()) {
            names.emplace_back(command.Name);
        }
        return names;
    }
    const CheatCommand* command = CommandOf(before);
    if (command == nullptr || position > command->Parameters.size()) {
        return {};
    }
    try {
        const auto completions = command->Parameters[position - 1].Completions;
        return completions != nullptr ? completions() : Words();
    } catch (const Core::DependencyException&) {
        // A list that can't be made yet is no error while typing; there is just nothing to offer.
        return {};
    }
}

} // namespace

Result Run(std::string_view line) {
    const Result result = Attempt(line);
    if (result.Outcome != Outcome::Done) {
        Core::Logger::For<CheatConsoleCommands>().Warning("{reason}", result.Reason);
    }
    return result;
}

const CheatCommand* CommandOf(std::string_view line) {
    const Words words = Split(line);
    for (const CheatCommand& command : CheatConsoleCommands::All()) {
        if (!words.empty() && boost::iequals(command.Name, words.front())) {
            return &command;
        }
    }
    return nullptr;
}

bool IsComplete(std::string_view line) {
    const CheatCommand* command = CommandOf(line);
    return command != nullptr && Split(line).size() == command->Parameters.size() + 1;
}

Words Complete(std::string_view line) {
    const std::size_t start = StartOfLastWord(line);
    Words matches = Candidates(line.substr(0, start));
    // An empty last word is a prefix of everything, so after a blank the whole list stays.
    std::erase_if(matches, [&](const auto& word) { return !boost::istarts_with(word, line.substr(start)); });
    return matches;
}

std::string WithLastWord(std::string_view line, std::string_view word) {
    return fmt::format("{}{}", line.substr(0, StartOfLastWord(line)), word);
}

} // namespace RuntimeDebug::CheatLine
