/*
 * Keeps one data folder for the whole process, finds the shared folder from the program's own
 * place on disk, and reads or replaces files whole. When reading or writing fails, the caller gets
 * an `Exception` with the file's path and a reason.
 */
#include "engine/base/files.h"

#include "engine/base/exception.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace Engine::Files {
namespace {

std::filesystem::path CurrentDataFolder;

} // namespace

const std::filesystem::path& DataFolder() {
    return CurrentDataFolder;
}

void SetDataFolder(std::filesystem::path folder) {
    CurrentDataFolder = std::move(folder);
}

std::filesystem::path SharedFolder(std::string_view name) {
    // The link resolves to the running program, and each `parent_path` drops one part:
    // `/opt/game/bin/run` leads to `/opt/game/share/NAME`.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "share" / name;
}

std::string Read(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) {
        throw Exception("Cannot read {}: {}", file.string(), error.message());
    }
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw Exception("Cannot read {}: {}", file.string(), std::strerror(errno));
    }
    return bytes;
}

void WriteAtomically(const std::filesystem::path& file, std::string_view bytes) {
    // Beside the target, so that the rename stays within one file system, where it swaps the file
    // in a single step.
    const std::filesystem::path draft = file.string() + ".new";
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closed before the check, since this flushes the last bytes and can itself fail.
    stream.close();

    std::error_code error(stream ? 0 : errno, std::generic_category());
    if (stream) {
        std::filesystem::rename(draft, file, error);
    }
    if (!stream || error) {
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
        throw Exception("Cannot write {}: {}", file.string(), error.message());
    }
}

} // namespace Engine::Files
