/*
 * Answers questions about the machine from SDL, uname, the environment and a few system files,
 * which are read anew on each call. The graphics facts work differently: SetGraphics stores them,
 * and until then Graphics returns the defaults. Texts looked up in files or in the language table
 * fall back to Unknown.
 */
#include "engine/system/device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <sys/utsname.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>

namespace Engine {
namespace {

constexpr const char* Unknown = "Unknown";

// The keys are bare codes without a region. "C" and "POSIX" name the default locale, which counts
// as English here.
constexpr auto LanguageNames = std::to_array<std::pair<std::string_view, const char*>>({
    {"C", "English"},     {"POSIX", "English"}, {"ar", "Arabic"},     {"be", "Belarusian"}, {"cs", "Czech"},
    {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},      {"en", "English"},    {"es", "Spanish"},
    {"fi", "Finnish"},    {"fr", "French"},     {"he", "Hebrew"},     {"hi", "Hindi"},      {"hu", "Hungarian"},
    {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},     {"nb", "Norwegian"},
    {"nl", "Dutch"},      {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},
    {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
    {"zh", "Chinese"},
});

GraphicsDeviceInfo CurrentGraphics;

/// The rest of the file's first line that starts with `label`, without the punctuation around it.
std::string ReadValue(const char* path, std::string_view label = {}) {
    constexpr const char* Punctuation = " \t:=\"";
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        // For PRETTY_NAME="Some Linux" the search starts at 11, just past the label, skips the
        // equals sign and the quote, and finds the value at 13. A line with nothing after its
        // label is passed over.
        const size_t first = line.find_first_not_of(Punctuation, label.size());
        if (line.starts_with(label) && first != std::string::npos) {
            return line.substr(first, line.find_last_not_of(Punctuation) + 1 - first);
        }
    }
    // A file that cannot be opened ends up here too, since getline then fails at once.
    return Unknown;
}

utsname Kernel() {
    utsname kernel{};
    uname(&kernel);
    return kernel;
}

std::string_view MessagesLocale() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable that is set but empty counts as unset, and the next one is tried. The
        // returned view points into the environment, so it must be used before that changes.
        if (const char* value = std::getenv(variable); value && *value) {
            return value;
        }
    }
    return "C";
}

} // namespace

std::string Device::PlatformName() {
    return SDL_GetPlatform();
}

std::string Device::Model() {
    return ReadValue("/sys/class/dmi/id/product_name");
}

std::string Device::Name() {
    return Kernel().nodename;
}

std::string Device::OperatingSystem() {
    const utsname kernel = Kernel();
    return fmt::format("{} {} ({})", kernel.sysname, kernel.release, ReadValue("/etc/os-release", "PRETTY_NAME"));
}

std::string Device::ProcessorName() {
    return ReadValue("/proc/cpuinfo", "model name");
}

int Device::ProcessorCount() {
    return SDL_GetCPUCount();
}

int Device::MemoryMegabytes() {
    return SDL_GetSystemRAM();
}

std::string Device::SystemLanguage() {
    const std::string_view locale = MessagesLocale();
    // "pt_BR.UTF-8" becomes "pt", and a list such as "de:en" gives its first entry, "de". Without
    // a separator the whole text is kept.
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@:"));
    const auto* entry = std::ranges::find_if(LanguageNames, [&](const auto& name) { return name.first == code; });
    return entry == LanguageNames.end() ? Unknown : entry->second;
}

const GraphicsDeviceInfo& Device::Graphics() {
    return CurrentGraphics;
}

void Device::SetGraphics(GraphicsDeviceInfo info) {
    CurrentGraphics = std::move(info);
}

Event<>& Device::OnLowMemory() {
    // Created on the first call and shared by later ones, so it exists however early someone asks
    // for it.
    static Event<> event;
    return event;
}

void Device::SetScreenSleepTimeout(SleepTimeout timeout) {
    if (timeout == SleepTimeout::NeverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

} // namespace Engine
