#pragma once

#include "brevanto/events/event_queue.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace Brevanto {

/// The stash file: every undelivered event, as one JSON array. A thread of its own keeps a copy of the queue and
/// rewrites the file, so that what an event costs the frame does not depend on how many are waiting.
class EventLocalStorage {
public:
    EventLocalStorage();
    /// Writes what is still unwritten.
    ~EventLocalStorage();

    const std::filesystem::path& Path() const { return _path; }

    /// The file has the changes within a second.
    void SaveSoon(std::vector<EventChange> changes);
    /// Returns when it has them, or the failure is logged.
    void SaveToFile(std::vector<EventChange> changes);

    /// The events before the first thing that cannot be read.
    EventList LoadFromFile() const;
    void RemoveFile() const;

private:
    void WriteUntilStopped(const std::stop_token& stop);
    void WriteChanges();
    void ReportWriteError();

    const std::filesystem::path _path;

    std::mutex _inboxMutex;
    std::condition_variable_any _inboxFilled;
    std::vector<EventChange> _inbox;
    std::string _writeError;

    /// Held through a whole write.
    std::mutex _fileMutex;
    /// By whether in flight, then by id, which is the file's order.
    std::map<std::pair<bool, std::int64_t>, std::string> _stashed;
    bool _fileIsStale = false;

    std::jthread _writer;
};

} // namespace Brevanto
