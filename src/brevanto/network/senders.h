#pragma once

#include "brevanto/session/session_providers.h"
#include "engine/base/event.h"

namespace Brevanto {

/// What a sender tells about one chunk.
struct SendCallbacks {
    /// Its events have been stamped for an attempt.
    std::function<void()> OnStamped;
    /// Nothing of it is left to wait for.
    std::function<void()> OnComplete;
};

/// Delivers chunks of events.
class ISender {
public:
    virtual ~ISender() = default;
    virtual Engine::Routine SendAsync(EventList events, SendCallbacks callbacks) = 0;

    /// The ids of events that the service refuses.
    Engine::Event<const std::vector<std::string>&> OnInvalidEvents;
    Engine::Event<> OnTimeout;
    /// With the events that were left out of the batch.
    Engine::Event<const EventList&> OnSuccessfulSend;
};

/// Posts batches to the event service. After a failure it uses the fallback address and half batches, until one
/// succeeds.
class Sender final : public ISender {
public:
    Sender(const AppKnowledge& knowledge, WebHelper vessaWebHelper, std::unique_ptr<ISessionProvider> sessionProvider);

    /// Tries until the service accepts. After a time-out the chunk stays in flight until the next start.
    Engine::Routine SendAsync(EventList events, SendCallbacks callbacks) override;
    Engine::Routine SendAsync(EventData event, SendCallbacks callbacks);

private:
    struct Batch {
        EventList EventsToSend;
        EventList RemainingEvents;
    };

    int BatchSize() const;
    Batch Split(const EventList& events) const;
    void SetBackingOff(bool backingOff);
    void RemoveInvalidEvents(const ScenicWebRequestException& error, EventList& events) const;

    const AppKnowledge& _appKnowledge;
    WebHelper _vessaWebHelper;
    std::unique_ptr<ISessionProvider> _sessionProvider;
    bool _limitBatchSize = false;
};

/// The sender of an offline run. It only stamps events, which stay in the stash for a later start.
class FileSender final : public ISender {
public:
    explicit FileSender(std::unique_ptr<ISessionProvider> sessionProvider)
        : _sessionProvider(std::move(sessionProvider)) {}

    Engine::Routine SendAsync(EventList events, SendCallbacks callbacks) override;

private:
    std::unique_ptr<ISessionProvider> _sessionProvider;
};

} // namespace Brevanto
