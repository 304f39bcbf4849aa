#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine::Files {

/// The folder for everything that the game writes.
const std::filesystem::path& DataFolder();
void SetDataFolder(std::filesystem::path folder);

/// The folder `share/NAME` of the build or installation that this program belongs to.
std::filesystem::path SharedFolder(std::string_view name);

/// Throws, naming the file, when it cannot be read.
std::string Read(const std::filesystem::path& file);

/// Replaces the file whole or not at all, even if the process is killed meanwhile. Throws when it cannot.
void WriteAtomically(const std::filesystem::path& file, std::string_view bytes);

} // namespace Engine::Files
