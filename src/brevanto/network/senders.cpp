/*
 * Delivers a chunk of events, or only stamps it in an offline run. Each pass of Sender stamps the
 * events, posts the part that Split selects, and reports the outcome through events that
 * SendWorker listens to. A failed request, unless it timed out, leads to another pass after a
 * pause as long as events are left. Time-outs and error replies other than a missing authorisation
 * also switch to the fallback address and halve the batch, until a success undoes both.
 */
#include "brevanto/network/senders.h"

#include "brevanto/app_knowledge.h"
#include "brevanto/support/logger.h"
#include "brevanto/support/tasks.h"
#include "engine/assets/field_reader.h"

namespace Brevanto {
namespace {

constexpr double DelayOnErrorSeconds = 5;

/// The "event_uuids" of an error reply; none if it is anything else.
std::vector<std::string> RefusedIds(const std::string& message) {
    try {
        // The message holds the error, a line break and the body, so the JSON is sought from the
        // first brace. Without a brace find returns npos, and min turns that into an empty text
        // where substr would throw std::out_of_range.
        const auto details =
            Engine::DataNode::Parse(message.substr(std::min(message.find('{'), message.size())), "error");
        return Engine::FieldReader().As<std::vector<std::string>>(details["event_uuids"]);
    } catch (const Engine::ContentException&) {
        return {};
    }
}

/// Inside the handler only: the trace is found through the error being handled.
void LogSenderException(const std::exception& error) {
    Logger::LogWarning("Sender Exception: {} \n{}", error.what(), Engine::TraceOf(std::current_exception()));
}

} // namespace

Sender::Sender(const AppKnowledge& knowledge, WebHelper vessaWebHelper,
               std::unique_ptr<ISessionProvider> sessionProvider)
    : _appKnowledge(knowledge),
      _vessaWebHelper(std::move(vessaWebHelper)),
      _sessionProvider(std::move(sessionProvider)) {}

// The events come by value because the routine runs on after the call has returned.
Engine::Routine Sender::SendAsync(EventList events, SendCallbacks callbacks) {
    while (!events.empty()) {
        _sessionProvider->Stamp(events);
        callbacks.OnStamped();
        const Batch batch = Split(events);
        const std::string target = EscapePathSegment(_appKnowledge.NodeId) + "/batch/events?session_id=" +
                                   Engine::WebRequest::EscapeUrl(_appKnowledge.SessionId.value_or(""));
        try {
            const Request request(_vessaWebHelper.CreatePostRequest(target, ToJson(batch.EventsToSend)));
            co_yield request.Completion();
            Logger::LogVerbose("Sender Response: {}", request.GetResult().Body);
            // Before the chunk is completed, so that the stash is never without them.
            OnSuccessfulSend.Invoke(batch.RemainingEvents);
            SetBackingOff(false);
            break;
        } catch (const TimeoutException& error) {
            Engine::Log::Warning(fmt::format("Sender Timeout: {}", error.what()));
            SetBackingOff(true);
            // OnComplete is not called, so the chunk stays in the sent buffer.
            co_return;
        } catch (const ScenicWebRequestException& error) {
            SetBackingOff(true);
            Logger::LogWarning("{}", error.what());
            RemoveInvalidEvents(error, events);
            LogSenderException(error);
            // The retry removes them as well, and so reports the same ids again; its pass finds nothing more.
            RemoveInvalidEvents(error, events);
        } catch (const ScenicWebRequestNotAuthorizedException& error) {
            LogSenderException(error);
        }
        // A coroutine cannot yield inside a handler, so the pause stands after the try block. If
        // every event was refused, the loop ends without a pause and the chunk counts as complete.
        if (!events.empty()) {
            co_yield Delay(DelayOnErrorSeconds);
        }
    }
    callbacks.OnComplete();
}

Engine::Routine Sender::SendAsync(EventData event, SendCallbacks callbacks) {
    return SendAsync(EventList{std::make_shared<EventData>(std::move(event))}, std::move(callbacks));
}

int Sender::BatchSize() const {
    // A queue size of 25 gives batches of 25, or 12 while backing off; a size of 1 would halve to
    // 0, which max raises to 1.
    return std::max(1, _appKnowledge.SDKSettings.EventQueueSize / (_limitBatchSize ? 2 : 1));
}

Sender::Batch Sender::Split(const EventList& events) const {
    Batch batch;
    for (const auto& event : events) {
        // An event that lacks either id is left out whatever the room. With a size of 25, 30
        // complete events split into 25 and 5, in their order.
        const bool hasIds = !event->Get("brev_id").IsEmpty() && !event->Get("session_id").IsEmpty();
        (hasIds && std::ssize(batch.EventsToSend) < BatchSize() ? batch.EventsToSend : batch.RemainingEvents)
            .push_back(event);
    }
    return batch;
}

void Sender::SetBackingOff(bool backingOff) {
    _vessaWebHelper.UseProxy = _limitBatchSize = backingOff;
    Logger::LogVerbose("Sender use proxy is {}, Batch Size: {} Uri: {}", backingOff, BatchSize(),
                       _vessaWebHelper.Uri());
    // Raised for error replies too, not just for time-outs, so both can lengthen the interval of
    // SendWorker.
    if (backingOff) {
        OnTimeout.Invoke();
    }
}

void Sender::RemoveInvalidEvents(const ScenicWebRequestException& error, EventList& events) const {
    const auto ids = RefusedIds(error.what());
    std::erase_if(events,
                  [&ids](const auto& event) { return std::ranges::count(ids, event->Get("event_uuid").Text()) > 0; });
    OnInvalidEvents.Invoke(ids);
}

// OnComplete is not called here, so the chunk is stamped but not removed from the sent buffer.
Engine::Routine FileSender::SendAsync(EventList events, SendCallbacks callbacks) {
    co_yield Delay(0.1);
    _sessionProvider->Stamp(events);
    callbacks.OnStamped();
}

} // namespace Brevanto
