#pragma once

#include "brevanto/events/event_queue.h"
#include "brevanto/network/senders.h"
#include "brevanto/support/tasks.h"

namespace Brevanto {

/// A loop that ticks twice a second from `Start` until `Stop`. It does not start a second time.
class Worker {
public:
    virtual ~Worker() = default;

    void Start();
    void Stop() { _tasks.CancelAll(); }

protected:
    Tasks _tasks;

private:
    virtual void Tick() = 0;
    Engine::Routine Loop();

    bool _started = false;
};

/// What the event manager asks of whoever empties its queue.
class IQueueSender {
public:
    virtual ~IQueueSender() = default;

    virtual void Pause() = 0;
    virtual void Unpause() = 0;
    virtual void ForceSendNextTick() = 0;

    Engine::Event<> OnQueueChanged;
};

/// Hands all pending events to the sender, once in every interval. The interval grows while the service fails.
class SendWorker final : public Worker, public IQueueSender {
public:
    static constexpr int MaxSendInterval = 300;

    SendWorker(EventQueue& queue, std::unique_ptr<ISender> sender, int minSendIntervalSeconds);

    void Pause() override { _paused = true; }
    void Unpause() override { _paused = false; }
    void ForceSendNextTick() override { _forced = true; }

private:
    void Tick() override;
    void Send(const EventChunk& chunk);
    void OnInvalidEvents(const std::vector<std::string>& ids);
    void OnTimeout();
    void OnSuccessfulSend(const EventList& remaining);

    EventQueue& _eventQueue;
    std::unique_ptr<ISender> _sender;
    const int _initialMinSendInterval;
    int _minSendInterval;
    bool _forced = false;
    bool _paused = false;
    bool _sendTimeIncreasedToTimeout = false;
    DateTime _lastSendTime;
};

/// Calls its action at once, and then at every interval.
class HeartbeatWorker final : public Worker {
public:
    HeartbeatWorker(std::chrono::seconds interval, std::function<void()> heartbeatAction);

private:
    void Tick() override;

    std::chrono::seconds _heartbeatInterval;
    std::function<void()> _heartbeatAction;
    DateTime _heartbeatTime = UtcNow();
};

} // namespace Brevanto
