/*
 * Joins the queue to its stash: events enter the queue, and `OnQueueChanged` passes the resulting
 * changes to the storage. The same handler runs when the send worker reports a change. The
 * constructor first refills the queue from the file.
 */
#include "brevanto/events/event_manager.h"

#include "brevanto/network/workers.h"
#include "brevanto/support/logger.h"

namespace Brevanto {
namespace {

constexpr std::chrono::days StashLife{14};

// An event without a time is kept, and one whose time cannot be parsed is dropped. At 13 days it
// still passes, at exactly 14 it does not.
bool IsWorthSending(const EventData& event) {
    if (!event.Contains("generated_at")) {
        return true;
    }
    const auto generated = ParseRoundTripText(event.Get("generated_at").Text());
    return generated && UtcNow() - *generated < StashLife;
}

} // namespace

EventManager::EventManager(int maxChunkSize, std::optional<std::size_t> capacity)
    : _eventQueue(maxChunkSize), _capacity(capacity) {
    RestoreQueueFromFile();
}

void EventManager::SetSendWorker(IQueueSender* sendWorker) {
    _workerSubscription.Renew();
    _sendWorker = sendWorker;
    if (sendWorker != nullptr) {
        sendWorker->OnQueueChanged.Subscribe(_workerSubscription.GetToken(), [this] { OnQueueChanged(); });
    }
}

void EventManager::SendEvent(EventData event) {
    _eventQueue.Enqueue(std::make_shared<EventData>(std::move(event)));
    OnQueueChanged();
}

void EventManager::SendEventForced(EventData event) {
    SendEvent(std::move(event));
    if (_sendWorker != nullptr) {
        _sendWorker->ForceSendNextTick();
    }
}

void EventManager::SaveQueueInFile() {
    Logger::LogVerbose("BrevantoSDKRoot SaveQueueInFile()");
    _localStorage.SaveToFile(_eventQueue.TakeChanges());
}

void EventManager::Pause() {
    if (_sendWorker != nullptr) {
        _sendWorker->Pause();
    }
}

void EventManager::Unpause() {
    if (_sendWorker != nullptr) {
        _sendWorker->ForceSendNextTick();
        _sendWorker->Unpause();
    }
}

void EventManager::RestoreQueueFromFile() {
    Logger::LogVerbose("BrevantoSDKRoot RestoreQueueFromFile()");
    for (auto& event : _localStorage.LoadFromFile()) {
        if (IsWorthSending(*event)) {
            _eventQueue.Enqueue(std::move(event));
        }
    }
    if (_eventQueue.Count() == 0) {
        // The storage never heard of the events dropped above, so no change would clear them from
        // the file.
        _localStorage.RemoveFile();
    } else {
        OnQueueChanged();
    }
}

void EventManager::OnQueueChanged() {
    if (_capacity) {
        // Trimming comes first, so that the removals are among the changes taken below.
        _eventQueue.KeepNewest(*_capacity);
    }
    _localStorage.SaveSoon(_eventQueue.TakeChanges());
}

} // namespace Brevanto
