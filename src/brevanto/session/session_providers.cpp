/*
 * Obtains the session under which events are sent and stamps its ids on outgoing events. The
 * online provider posts a start event, and the reply's body supplies three ids while its Date
 * header supplies the server time. The ids go into the shared AppKnowledge, from which Stamp and
 * the getters read them, so the providers keep no copy of their own. The offline provider writes a
 * random session id there on construction and then reports success at once.
 */
#include "brevanto/session/session_providers.h"

#include "brevanto/app_knowledge.h"
#include "brevanto/events/event_factory.h"
#include "brevanto/support/logger.h"
#include "engine/assets/data_node.h"

namespace Brevanto {
namespace {

constexpr int StartAttempts = 10;

// The server time is handed on before the ids are checked, so a reply that is rejected for an
// empty id has still delivered its time. A missing or unreadable Date header rejects the reply
// before the handler is called.
SessionData ReadStartReply(const Engine::WebResponse& response, const StartRequest::ServerTimeHandler& onServerTime) {
    const auto reply = Engine::DataNode::Parse(response.Body, "the start reply");
    const auto date = response.Headers.find("date");
    const auto serverTime = date != response.Headers.end() ? ParseHttpDate(date->second) : std::nullopt;
    if (!serverTime) {
        reply.Fail("it has no readable \"Date\" header");
    }
    onServerTime(*serverTime);
    Logger::LogVerbose("Server time received: {}", ToRoundTripText(*serverTime));
    Logger::LogVerbose("[BrevantoSDK] Response: {}", response.Body);

    SessionData session{reply["brev_id"].AsString(), reply["node_id"].AsString(), reply["session_id"].AsString()};
    Logger::LogVerbose("BrevID: {} NodeID: {} SessionID: {}", session.BrevantoId, session.NodeId, session.SessionId);
    // The device would keep an empty id for good, and no event could be delivered under one.
    for (const char* key : {"brev_id", "node_id", "session_id"}) {
        if (reply[key].AsString().empty()) {
            reply.Fail(fmt::format("its \"{}\" is empty", key));
        }
    }
    return session;
}

} // namespace

Engine::Routine StartRequest::ExecuteAsync(WebHelper vessaWebHelper, EventData data, ServerTimeHandler onServerTime,
                                           std::optional<SessionData>* session) {
    // A std::exception from building, sending or reading is logged and uses up one attempt; the
    // first good reply ends the loop. Since the same event data serves each attempt, it must not
    // be moved into the request.
    for (int attempt = 0; attempt < StartAttempts; ++attempt) {
        try {
            const Request request(vessaWebHelper.CreatePostRequest("start", data));
            co_yield request.Completion();
            SessionData reply = ReadStartReply(request.GetResult(), onServerTime);
            if (session != nullptr) {
                *session = std::move(reply);
            }
            co_return;
        } catch (const std::exception& error) {
            Engine::Log::Error(error.what());
        }
    }
}

Text ISessionProvider::CurrentSessionId() const {
    return _appKnowledge.SessionId;
}

Text ISessionProvider::BrevantoId() const {
    return _appKnowledge.BrevantoId();
}

void ISessionProvider::Stamp(const EventList& events) const {
    // Both ids are read once, before the loop, so that a whole batch is offered the same pair.
    const Text sessionId = CurrentSessionId();
    const Text brevantoId = BrevantoId();
    for (const auto& event : events) {
        event->CollectAttemptNumber().SetSessionIdIfNull(sessionId).SetBrevantoIdIfNull(brevantoId).CollectSentAt();
    }
}

SessionProvider::SessionProvider(AppKnowledge& knowledge, WebHelper vessaWebHelper,
                                 StartRequest::ServerTimeHandler onServerTime)
    : ISessionProvider(knowledge), _vessaWebHelper(std::move(vessaWebHelper)), _onServerTime(std::move(onServerTime)) {}

// The nested routine writes through a pointer to a local of this one, which is valid because this
// frame stays suspended until the nested routine ends. The caller's flag must likewise outlive
// this routine. On failure the ids already in AppKnowledge are left as they were.
Engine::Routine SessionProvider::TryGetSessionAsync(bool* obtained) {
    std::optional<SessionData> session;
    co_yield StartRequest::ExecuteAsync(_vessaWebHelper, EventFactory(_appKnowledge).GetStartEvent(), _onServerTime,
                                        &session);
    if (session) {
        _appKnowledge.SetBrevantoAndSessionIds(session->BrevantoId, session->NodeId, session->SessionId);
    }
    *obtained = session.has_value();
}

LocalSessionProvider::LocalSessionProvider(AppKnowledge& knowledge) : ISessionProvider(knowledge) {
    knowledge.SessionId = NewGuid();
    Logger::LogVerbose("LocalSessionProvider SessionID: {}", *knowledge.SessionId);
}

Engine::Routine LocalSessionProvider::TryGetSessionAsync(bool* obtained) {
    *obtained = true;
    // Without this statement the function would be no coroutine and would have no routine to
    // return.
    co_return;
}

} // namespace Brevanto
