// Usage: fuzz --reader=NAME [LIBFUZZER-OPTION...] [CORPUS-FOLDER | INPUT...]

#include "engine/base/log.h"
#include "fuzz/readers.h"
#include "fuzz/shared_runtime.h"

#include <cstring>
#include <random>

// Provided by libFuzzer: its ordinary mutation, used below when no value was replaced.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using Reader = void (*)(const std::string&);

// The keys are the names that --reader accepts, and the usage message lists them.
const std::map<std::string_view, Reader> Readers{{"profile", Fuzz::ReadProfile}, {"definitions", Fuzz::ReadDefinitions},
                                                 {"csv", Fuzz::ReadCsv},         {"template", Fuzz::ReadTemplate},
                                                 {"stash", Fuzz::ReadStash},     {"reply", Fuzz::ReadReply}};

// Each is a complete JSON value, so the text around it still parses. Among them are the limits of
// 32-bit integers, the largest unsigned 64-bit one, and -1e308, which fits a double but not a
// float.
constexpr std::array OddValues{"null",   "true",       "0",           "-1",    "0.5",    "1e38",
                               "-1e308", "2147483647", "-2147483648", "[]",    "[null]", "[1,2,3,4]",
                               "{}",     "\"\"",       "\"NaN\"",     "\"/\"", "\"..\"", "18446744073709551615"};

Reader Chosen = nullptr;

/// Puts an odd value in place of a JSON member's. Most changes of single bytes never get past the parser.
void ReplaceSomeValue(std::string& text, std::minstd_rand& random) {
    // Adding 1 avoids a division by zero for empty text, and a start at the very end is allowed
    // and finds nothing. The search does not wrap around.
    const std::size_t colon = text.find("\":", random() % (text.size() + 1));
    if (colon == std::string::npos) {
        return;
    }
    const std::size_t start = colon + 2;
    std::size_t end = start;
    // Stops at the comma or bracket that follows the value, but not at one nested within it: in
    // {"a":[1,2],"b":3} the first comma is passed at depth 1, and the second ends the value [1,2].
    // A zero byte also stops it, since strchr finds the terminator.
    for (int depth = 0; end < text.size() && (depth > 0 || std::strchr(",]}", text[end]) == nullptr); ++end) {
        depth += text[end] == '[' || text[end] == '{' ? 1 : text[end] == ']' || text[end] == '}' ? -1 : 0;
    }
    text.replace(start, end - start, OddValues.at(random() % OddValues.size()));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(const int* count, char*** words) {
    constexpr std::string_view Option = "--reader=";
    for (const std::string_view word : std::span(*words, *count)) {
        // An unknown name is passed over and leads to the usage message below; of several known
        // ones, the last counts.
        if (word.starts_with(Option) && Readers.contains(word.substr(Option.size()))) {
            Chosen = Readers.at(word.substr(Option.size()));
        }
    }
    if (Chosen == nullptr) {
        fmt::print(stderr, "Name a reader: --reader={}\n", fmt::join(std::views::keys(Readers), "|"));
        std::exit(2);
    }
    Engine::Log::SetPrinting(false);
    Fuzz::SharedRuntime();
    return 0;
}

// Nothing is caught here, so an exception that a reader lets out ends the run as a finding. The
// step of no length lets the runtime do a frame's work between inputs without moving its clock.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Chosen(std::string(data, data + size));
    Fuzz::SharedRuntime().Step(0);
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    // All chance comes from the seed, so the same input and seed give the same result.
    std::minstd_rand random(seed);
    const std::string before(data, data + size);
    std::string text = before;
    if (random() % 2 == 0) {
        ReplaceSomeValue(text, random);
    }
    // Covers the half of the calls that try no replacement, text without a member, a value
    // replaced by itself, and a result too long for the buffer.
    if (text == before || text.size() > maxSize) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    std::ranges::copy(text, data);
    return text.size();
}
