/*
 * Writes log events to a numbered series of files. `Emit` checks the current file before each line
 * and opens the next one when needed, and only that opening removes old files. `_files` runs from
 * the oldest to the one being written, which is the one behind `_writer`.
 */
#include "core/logging/file_log_sink.h"

#include "engine/base/exception.h"

#include <spdlog/logger.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/basic_file_sink.h>

#include <array>

namespace Core {
namespace {

// Indexed by the numeric value of an event's level, so the order has to match that enum.
constexpr std::array LevelNames{"VRB", "DBG", "INF", "WRN", "ERR", "FTL"};

} // namespace

FileLogSink::FileLogSink(std::filesystem::path firstFile, FileLogLimits limits)
    : _firstFile(std::move(firstFile)), _limits(limits) {}

void FileLogSink::Emit(const LogEvent& event) {
    std::error_code missing;
    // `_writer` is tested first because `_files` is empty until a file has been opened. If the
    // size can't be read, `file_size` returns the largest value, so a file that has vanished also
    // leads to a new one. A file may pass the limit by its last line.
    if (!_writer || file_size(_files.back().Path, missing) >= _limits.FileBytes) {
        OpenNextFile(event.TimestampMs);
    }
    const std::string line = fmt::format("[{}] {} {}\n{}", LevelNames.at(static_cast<std::size_t>(event.Level)),
                                         event.SourceContext, event.Message, event.Exception);
    const spdlog::log_clock::time_point time(std::chrono::milliseconds(event.TimestampMs));
    // Every line goes out as `info`, whatever its own level, so that `flush_on` below applies to
    // it.
    _writer->log(time, {}, spdlog::level::info, line);
    _files.back().LastWriteMs = event.TimestampMs;
}

void FileLogSink::OpenNextFile(std::int64_t nowMs) {
    std::filesystem::path path = _firstFile;
    if (const int sequence = _nextSequence++; sequence > 0) {
        // Starts from the first name each time, so numbers don't pile up: game.log, game_001.log,
        // game_002.log.
        path.replace_filename(fmt::format("{}_{:03}{}", path.stem().string(), sequence, path.extension().string()));
    }
    _writer = std::make_shared<spdlog::logger>("file", std::make_shared<spdlog::sinks::basic_file_sink_st>(path));
    _writer->set_formatter(std::make_unique<spdlog::pattern_formatter>("%Y-%m-%d %H:%M:%S.%e %z %v",
                                                                       spdlog::pattern_time_type::local, ""));
    _writer->flush_on(spdlog::level::info);
    // spdlog hands write errors to this handler instead of throwing, so the handler throws them on
    // to the caller of `Emit`.
    _writer->set_error_handler([](const std::string& problem) { throw Engine::Exception(problem); });
    // The new file is entered with the current time, so its age is 0 and the age limit stops at
    // it.
    _files.push_back({path, nowMs});
    RemoveOldFiles(nowMs);
}

void FileLogSink::RemoveOldFiles(std::int64_t nowMs) {
    while (_files.size() > _limits.FileCount || nowMs - _files.front().LastWriteMs > _limits.FileAge.count()) {
        std::error_code ignored;
        remove(_files.front().Path, ignored);
        // The entry goes even if the file couldn't be removed, so the loop moves on and doesn't
        // try it again.
        _files.pop_front();
    }
}

} // namespace Core
