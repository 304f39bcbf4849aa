/*
 * Cuts the text of a script into steps, one for each line that has a verb. Blanks outside quotes
 * part the words; the first word is the verb and the others stay text. Numbers are read only when
 * a step asks for them, so a bad one shows up when the step runs and not when the script is
 * parsed.
 */
#include "playtest/script.h"

#include <charconv>
#include <sstream>

namespace Playtest {
namespace {

Step ParseLine(std::string_view line, int number) {
    std::vector<std::string> words;
    std::vector<std::size_t> starts;
    std::size_t end = 0;
    bool quoted = false;
    bool inWord = false;
    for (std::size_t at = 0; at < line.size() && (quoted || line[at] != '#'); ++at) {
        if (!quoted && std::isspace(static_cast<unsigned char>(line[at])) != 0) {
            inWord = false;
            continue;
        }
        if (!std::exchange(inWord, true)) {
            words.emplace_back();
            starts.push_back(at);
        }
        if (line[at] == '"') {
            quoted = !quoted;
        } else {
            words.back() += line[at];
        }
        // Ends up just past the last character that is neither a blank between words nor part of a
        // comment, so no tail drags these along.
        end = at + 1;
    }
    if (quoted) {
        throw UsageError("line {}: a quote is not closed", number);
    }

    Step step{.Line = number, .Verb = words.empty() ? "" : words.front()};
    for (std::size_t index = 1; index < words.size(); ++index) {
        step.Arguments.push_back(words[index]);
        // For `say "a b" c # d` the first argument is `a b` and its tail is `"a b" c`.
        step.Tails.emplace_back(line.substr(starts[index], end - starts[index]));
    }
    return step;
}

} // namespace

double Step::Number(std::size_t index) const {
    std::string_view text = Arguments.at(index);
    text.remove_prefix(text.starts_with('+') ? 1 : 0);
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // from_chars also accepts "inf" and "nan", and it stops quietly at the first odd character:
    // "12px" gives 12 with `end` at the p.
    if (error != std::errc() || end != text.end() || !std::isfinite(value)) {
        throw UsageError("\"{}\" is not a number", Arguments[index]);
    }
    return value;
}

double Step::Number(std::size_t index, double fallback) const {
    return index < Arguments.size() ? Number(index) : fallback;
}

std::string Step::Text(std::size_t from) const {
    return fmt::to_string(fmt::join(std::span(Arguments).subspan(from), " "));
}

std::vector<Step> ParseScript(std::string_view text) {
    std::vector<Step> steps;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (Step step = ParseLine(line, number); !step.Verb.empty()) {
            steps.push_back(std::move(step));
        }
    }
    return steps;
}

} // namespace Playtest
