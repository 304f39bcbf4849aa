#pragma once

#include "brevanto/events/event_data.h"
#include "brevanto/network/web_helper.h"

namespace Brevanto {

struct SessionData {
    std::string BrevantoId;
    std::string NodeId;
    std::string SessionId;
};

/// Asks the event service for a session.
class StartRequest {
public:
    using ServerTimeHandler = std::function<void(DateTime)>;

    /// `session` may be null, and stays empty after ten failed attempts.
    static Engine::Routine ExecuteAsync(WebHelper vessaWebHelper, EventData data, ServerTimeHandler onServerTime,
                                        std::optional<SessionData>* session);
};

/// Gives the senders the ids that events are stamped with.
class ISessionProvider {
public:
    explicit ISessionProvider(AppKnowledge& knowledge) : _appKnowledge(knowledge) {}
    virtual ~ISessionProvider() = default;

    Text CurrentSessionId() const;
    Text BrevantoId() const;
    virtual Engine::Routine TryGetSessionAsync(bool* obtained) = 0;

    /// Notes one more attempt to send each of the events.
    void Stamp(const EventList& events) const;

protected:
    AppKnowledge& _appKnowledge;
};

/// A session of the event service.
class SessionProvider final : public ISessionProvider {
public:
    SessionProvider(AppKnowledge& knowledge, WebHelper vessaWebHelper, StartRequest::ServerTimeHandler onServerTime);

    Engine::Routine TryGetSessionAsync(bool* obtained) override;

private:
    WebHelper _vessaWebHelper;
    StartRequest::ServerTimeHandler _onServerTime;
};

/// A session that the SDK makes up while it is offline.
class LocalSessionProvider final : public ISessionProvider {
public:
    explicit LocalSessionProvider(AppKnowledge& knowledge);

    Engine::Routine TryGetSessionAsync(bool* obtained) override;
};

} // namespace Brevanto
