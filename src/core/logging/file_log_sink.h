#pragma once

#include "core/logging/log_event.h"

#include <chrono>
#include <deque>
#include <filesystem>
#include <memory>

namespace spdlog {
class logger;
}

namespace Core {

struct FileLogLimits {
    std::uintmax_t FileBytes = 2 * 1024 * 1024;
    std::size_t FileCount = 31;
    std::chrono::milliseconds FileAge = std::chrono::days(1);
};

/// Writes every line, unbuffered, to NAME.log and, when that is full, to NAME_001.log and so on. It removes its own
/// older files beyond the limits, and never anybody else's.
class FileLogSink final : public ILogSink {
public:
    explicit FileLogSink(std::filesystem::path firstFile, FileLogLimits limits = {});

    void Emit(const LogEvent& event) override;

private:
    struct File {
        std::filesystem::path Path;
        std::int64_t LastWriteMs = 0;
    };

    void OpenNextFile(std::int64_t nowMs);
    void RemoveOldFiles(std::int64_t nowMs);

    std::filesystem::path _firstFile;
    FileLogLimits _limits;
    std::shared_ptr<spdlog::logger> _writer;
    std::deque<File> _files;
    int _nextSequence = 0;
};

} // namespace Core
