#pragma once

#include "brevanto/events/event_data.h"

#include <cstdint>
#include <map>
#include <set>

namespace Brevanto {

/// The oldest pending events, taken for one batch. Ids between the two ends may be missing.
struct EventChunk {
    EventList Events;
    std::int64_t FirstId = std::numeric_limits<std::int64_t>::max();
    std::int64_t LastId = 0;
};

/// What has become of one event since the stash last heard of it.
struct EventChange {
    std::int64_t Id = 0;
    bool InFlight = false;
    /// Empty when the event has gone.
    std::string Json;
};

/// The events that wait to be sent, and those whose delivery is not confirmed yet.
class EventQueue {
public:
    explicit EventQueue(int maxChunkSize) : _maxChunkSize(maxChunkSize) {}

    /// Of the pending events.
    std::size_t Count() const { return _dictionary.size(); }
    void Enqueue(std::shared_ptr<EventData> event);

    /// The events stay pending until `MoveToSentBuffer`. None when there are none.
    std::optional<EventChunk> TryDequeue(int chunkSize) const;
    std::optional<EventChunk> TryDequeueChunk() const { return TryDequeue(_maxChunkSize); }
    std::optional<EventChunk> TryDequeueAll() const { return TryDequeue(std::numeric_limits<int>::max()); }

    void MoveToSentBuffer(std::int64_t firstId, std::int64_t lastId);
    void RemoveFromSentBuffer(std::int64_t firstId, std::int64_t lastId);
    void RemoveFromQueue(std::int64_t firstId, std::int64_t lastId);
    /// Among the pending events only.
    void RemoveFromQueueByUUID(const std::string& uuid);
    /// Drops the oldest pending events.
    void KeepNewest(std::size_t count);
    /// Makes the events in flight pending again, since nobody waits for their replies any more.
    void RecallSent();

    /// The pending events, then those in flight.
    EventList GetAllEvents() const;

    /// For events that were changed in place.
    void MarkChanged(std::int64_t firstId, std::int64_t lastId);
    std::vector<EventChange> TakeChanges();

private:
    using EventsById = std::map<std::int64_t, std::shared_ptr<EventData>>;

    /// Takes the events out of the map.
    EventsById Extract(EventsById& events, std::int64_t firstId, std::int64_t lastId);

    EventsById _dictionary;
    EventsById _sentEventsBuffer;
    std::set<std::int64_t> _changedIds;
    std::int64_t _currentId = 0;
    int _maxChunkSize;
};

} // namespace Brevanto
