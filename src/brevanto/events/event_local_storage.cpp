/*
 * Mirrors the event queue in a file from changes alone, without seeing the queue. Callers put
 * changes into an inbox; the writer thread, or the caller of `SaveToFile`, merges them into
 * `_stashed` and rewrites the whole file. `_fileMutex` is taken before `_inboxMutex`, and the
 * inbox is unlocked during the disk work, so `SaveSoon` does not wait for the disk.
 */
#include "brevanto/events/event_local_storage.h"

#include "brevanto/support/logger.h"
#include "engine/assets/data_node.h"
#include "engine/base/files.h"

namespace Brevanto {
namespace {

constexpr std::chrono::milliseconds GatheringTime{500};

} // namespace

EventLocalStorage::EventLocalStorage()
    : _path(Engine::Files::DataFolder() / "_eventStash"),
      _writer([this](const std::stop_token& stop) { WriteUntilStopped(stop); }) {}

EventLocalStorage::~EventLocalStorage() {
    _writer.request_stop();
    _writer.join();
    // The loop may stop with changes still in the inbox; they are written here, once the thread
    // has ended.
    WriteChanges();
}

void EventLocalStorage::SaveSoon(std::vector<EventChange> changes) {
    Logger::LogVerbose("Writing event stash {}", _path.string());
    ReportWriteError();
    const std::scoped_lock lock(_inboxMutex);
    if (_inbox.empty()) {
        _inboxFilled.notify_one();
    }
    std::ranges::move(changes, std::back_inserter(_inbox));
}

void EventLocalStorage::SaveToFile(std::vector<EventChange> changes) {
    SaveSoon(std::move(changes));
    // If the writer has already taken these changes, this waits on `_fileMutex` until its write is
    // over.
    WriteChanges();
    ReportWriteError();
}

EventList EventLocalStorage::LoadFromFile() const {
    EventList events;
    try {
        if (!exists(_path)) {
            return events;
        }
        Engine::Log::Info("[Brevanto] Loading event stash from file: " + _path.string());
        const std::string text = Engine::Files::Read(_path);
        if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
            return events;
        }
        for (const Engine::DataNode& element : Engine::DataNode::Parse(text, "_eventStash").Elements()) {
            Values values;
            for (const auto& [key, value] : element.Members()) {
                values.emplace_back(key, Value(value));
            }
            events.push_back(std::make_shared<EventData>(std::move(values)));
        }
    } catch (const std::exception& error) {
        Logger::LogError("Exception during loading event stash {}", error.what());
    }
    return events;
}

void EventLocalStorage::RemoveFile() const {
    std::error_code error;
    // A file that does not exist gives false without an error, so nothing is logged.
    if (remove(_path, error)) {
        Logger::LogVerbose("Deleting event stash {}", _path.string());
    } else if (error) {
        Logger::LogError("Exception during removing file with event stash {}", error.message());
    }
}

void EventLocalStorage::WriteUntilStopped(const std::stop_token& stop) {
    std::unique_lock lock(_inboxMutex);
    // The wait returns the predicate's result even after a stop, hence the second test.
    while (_inboxFilled.wait(lock, stop, [this] { return !_inbox.empty(); }) && !stop.stop_requested()) {
        // The predicate is never true, so only a stop cuts this short, and changes arriving
        // meanwhile share one rewrite.
        _inboxFilled.wait_for(lock, stop, GatheringTime, [] { return false; });
        lock.unlock();
        WriteChanges();
        lock.lock();
    }
}

void EventLocalStorage::WriteChanges() {
    const std::scoped_lock fileLock(_fileMutex);
    std::unique_lock inboxLock(_inboxMutex);
    auto changes = std::exchange(_inbox, {});
    inboxLock.unlock();

    for (EventChange& change : changes) {
        // A change does not say where the event was before, so both places are cleared. When event
        // 5 goes in flight, `{false, 5}` disappears and `{true, 5}` is added; an empty `Json` only
        // erases.
        _stashed.erase({false, change.Id});
        _stashed.erase({true, change.Id});
        if (!change.Json.empty()) {
            _stashed.emplace(std::pair(change.InFlight, change.Id), std::move(change.Json));
        }
        _fileIsStale = true;
    }
    // The flag survives a failed write, so the next call tries again even with an empty inbox.
    if (!_fileIsStale) {
        return;
    }
    std::string text = "[";
    for (const auto& [place, json] : _stashed) {
        text.append(text.size() > 1 ? "," : "").append(json);
    }
    try {
        Engine::Files::WriteAtomically(_path, text.append("]"));
        _fileIsStale = false;
    } catch (const std::exception& error) {
        inboxLock.lock();
        _writeError = error.what();
    }
}

// The log belongs to the main thread, so the writer leaves its error for the next call.
void EventLocalStorage::ReportWriteError() {
    std::unique_lock lock(_inboxMutex);
    const std::string error = std::exchange(_writeError, {});
    lock.unlock();
    if (!error.empty()) {
        Logger::LogError("Error during event stash save {}", error);
    }
}

} // namespace Brevanto
