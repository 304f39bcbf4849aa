#pragma once

#include "brevanto/events/event_local_storage.h"
#include "engine/base/lifetime.h"

namespace Brevanto {

class IQueueSender;

/// Takes events into the queue and keeps the stash in step with it, whether or not anything is sending.
class EventManager {
public:
    /// Begins with the events of the stash. With a capacity, only that many of the newest are kept.
    EventManager(int maxChunkSize, std::optional<std::size_t> capacity);

    EventQueue& Queue() { return _eventQueue; }
    /// Null for none.
    void SetSendWorker(IQueueSender* sendWorker);

    void SendEvent(EventData event);
    /// Also has the worker send at its next tick.
    void SendEventForced(EventData event);
    /// Returns when the stash is written.
    void SaveQueueInFile();

    void Pause();
    void Unpause();

private:
    void RestoreQueueFromFile();
    void OnQueueChanged();

    EventQueue _eventQueue;
    EventLocalStorage _localStorage;
    std::optional<std::size_t> _capacity;
    IQueueSender* _sendWorker = nullptr;
    Engine::Lifetime _workerSubscription;
};

} // namespace Brevanto
