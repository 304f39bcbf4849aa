/*
 * Runs two periodic jobs: handing queued events to the sender, and the heartbeat. Loop calls Tick
 * every half second, and each Tick decides for itself whether its work is due. Sends run as tasks
 * of their own, so a tick does not wait for them; their outcome comes back through the sender's
 * events, which change the queue and the send interval.
 */
#include "brevanto/network/workers.h"

#include "brevanto/support/logger.h"

namespace Brevanto {
namespace {

constexpr double TickSeconds = 0.5;
constexpr int IntervalStepSeconds = 30;

} // namespace

void Worker::Start() {
    if (!std::exchange(_started, true)) {
        _tasks.Run(Loop());
    }
}

Engine::Routine Worker::Loop() {
    for (;;) {
        try {
            // An exception costs one tick, not the loop.
            Tick();
        } catch (const std::exception& error) {
            Logger::LogError("{}", error.what());
        }
        co_yield Delay(TickSeconds);
    }
}

SendWorker::SendWorker(EventQueue& queue, std::unique_ptr<ISender> sender, int minSendIntervalSeconds)
    : _eventQueue(queue),
      _sender(std::move(sender)),
      _initialMinSendInterval(minSendIntervalSeconds),
      _minSendInterval(minSendIntervalSeconds) {
    _sender->OnInvalidEvents.Subscribe(std::bind_front(&SendWorker::OnInvalidEvents, this));
    _sender->OnTimeout.Subscribe(std::bind_front(&SendWorker::OnTimeout, this));
    _sender->OnSuccessfulSend.Subscribe(std::bind_front(&SendWorker::OnSuccessfulSend, this));
}

void SendWorker::Tick() {
    // A pause wins over a forced send, which stays requested until the pause ends.
    if (_paused || (!_forced && SecondsBetween(_lastSendTime, UtcNow()) < _minSendInterval)) {
        return;
    }
    _forced = false;
    while (const auto chunk = _eventQueue.TryDequeueChunk()) {
        Send(*chunk);
    }
    _sendTimeIncreasedToTimeout = false;
    _lastSendTime = UtcNow();
}

void SendWorker::Send(const EventChunk& chunk) {
    // The callbacks can run after the chunk is gone, so they copy its two ids instead of referring
    // to it.
    const auto change = [this, &chunk](void (EventQueue::*operation)(std::int64_t, std::int64_t)) {
        return [this, operation, first = chunk.FirstId, last = chunk.LastId] {
            (_eventQueue.*operation)(first, last);
            OnQueueChanged.Invoke();
        };
    };
    _tasks.Run(_sender->SendAsync(chunk.Events, {.OnStamped = change(&EventQueue::MarkChanged),
                                                 .OnComplete = change(&EventQueue::RemoveFromSentBuffer)}));
    // The stash hears of the move when the chunk is stamped.
    _eventQueue.MoveToSentBuffer(chunk.FirstId, chunk.LastId);
}

void SendWorker::OnInvalidEvents(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        _eventQueue.RemoveFromQueueByUUID(id);
    }
}

void SendWorker::OnTimeout() {
    // Chunks that time out between two rounds of sending lengthen the interval just once.
    if (!std::exchange(_sendTimeIncreasedToTimeout, true)) {
        // From 15 the interval grows to 45, 75 and so on up to 285 and 315; there it stops, as 315
        // exceeds the limit of 300.
        _minSendInterval += _minSendInterval <= MaxSendInterval ? IntervalStepSeconds : 0;
        Logger::LogVerbose("SendWorker: OnTimeout. New send interval: {} seconds", _minSendInterval);
    }
}

void SendWorker::OnSuccessfulSend(const EventList& remaining) {
    // What the batch left out goes back into the queue for a later round.
    for (const auto& event : remaining) {
        _eventQueue.Enqueue(event);
    }
    if (std::exchange(_minSendInterval, _initialMinSendInterval) > _initialMinSendInterval) {
        Logger::LogVerbose("SendWorker: OnSuccessfulSend. New send interval: {} seconds", _minSendInterval);
    }
}

HeartbeatWorker::HeartbeatWorker(std::chrono::seconds interval, std::function<void()> heartbeatAction)
    : _heartbeatInterval(interval), _heartbeatAction(std::move(heartbeatAction)) {
    // Without this check an empty action would throw at every tick, and Loop would merely log it.
    if (!_heartbeatAction) {
        throw Engine::ArgumentException("heartbeatAction");
    }
}

void HeartbeatWorker::Tick() {
    if (_heartbeatTime <= UtcNow()) {
        // If the action throws, the due time stays as it was and the next tick tries again.
        _heartbeatAction();
        _heartbeatTime = UtcNow() + _heartbeatInterval;
    }
}

} // namespace Brevanto
