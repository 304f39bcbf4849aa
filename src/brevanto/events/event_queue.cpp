/*
 * Holds events in two maps ordered by id, pending and in flight, and notes the id of each one
 * added, moved or removed. A batch is read with `TryDequeue`, moved by its two end ids, and then
 * either removed from the sent buffer or recalled. `TakeChanges` turns the noted ids into the
 * state of each event at that moment.
 */
#include "brevanto/events/event_queue.h"

namespace Brevanto {

void EventQueue::Enqueue(std::shared_ptr<EventData> event) {
    _changedIds.insert(_currentId);
    _dictionary.emplace(_currentId++, std::move(event));
}

std::optional<EventChunk> EventQueue::TryDequeue(int chunkSize) const {
    if (_dictionary.empty()) {
        return std::nullopt;
    }
    EventChunk chunk{.FirstId = _dictionary.begin()->first};
    for (const auto& [id, event] : _dictionary) {
        chunk.LastId = id;
        chunk.Events.push_back(event);
        // Tested after the insertion, so a chunk holds at least one event whatever the size.
        if (std::ssize(chunk.Events) >= chunkSize) {
            break;
        }
    }
    return chunk;
}

void EventQueue::MoveToSentBuffer(std::int64_t firstId, std::int64_t lastId) {
    _sentEventsBuffer.merge(Extract(_dictionary, firstId, lastId));
}

void EventQueue::RemoveFromSentBuffer(std::int64_t firstId, std::int64_t lastId) {
    Extract(_sentEventsBuffer, firstId, lastId);
}

void EventQueue::RemoveFromQueue(std::int64_t firstId, std::int64_t lastId) {
    Extract(_dictionary, firstId, lastId);
}

void EventQueue::RemoveFromQueueByUUID(const std::string& uuid) {
    const Value wanted(uuid);
    std::erase_if(_dictionary, [&](const auto& entry) {
        const bool matches = entry.second->Get("event_uuid").Json() == wanted.Json();
        if (matches) {
            _changedIds.insert(entry.first);
        }
        return matches;
    });
}

void EventQueue::KeepNewest(std::size_t count) {
    while (_dictionary.size() > count) {
        // The range ends at the oldest id, so each round drops one event: 4, 5, 6 with a count of
        // 2 loses 4.
        RemoveFromQueue(0, _dictionary.begin()->first);
    }
}

void EventQueue::RecallSent() {
    // Events keep their ids, so recalled 3 and 4 come before a pending 7 again.
    _dictionary.merge(Extract(_sentEventsBuffer, 0, _currentId));
}

EventList EventQueue::GetAllEvents() const {
    EventList all;
    for (const EventsById* events : {&_dictionary, &_sentEventsBuffer}) {
        for (const auto& [id, event] : *events) {
            all.push_back(event);
        }
    }
    return all;
}

void EventQueue::MarkChanged(std::int64_t firstId, std::int64_t lastId) {
    for (std::int64_t id = firstId; id <= lastId; ++id) {
        _changedIds.insert(id);
    }
}

std::vector<EventChange> EventQueue::TakeChanges() {
    std::vector<EventChange> changes;
    // Several changes to one event give a single entry with its latest state. An id found in
    // neither map gets an empty `Json`.
    for (const std::int64_t id : std::exchange(_changedIds, {})) {
        const bool inFlight = _sentEventsBuffer.contains(id);
        const EventsById& events = inFlight ? _sentEventsBuffer : _dictionary;
        changes.push_back({id, inFlight, events.contains(id) ? events.at(id)->ToJson() : ""});
    }
    return changes;
}

EventQueue::EventsById EventQueue::Extract(EventsById& events, std::int64_t firstId, std::int64_t lastId) {
    EventsById taken;
    for (auto entry = events.lower_bound(firstId); entry != events.end() && entry->first <= lastId;) {
        _changedIds.insert(entry->first);
        // The iterator moves on before `extract` invalidates the old position.
        taken.insert(events.extract(entry++));
    }
    return taken;
}

} // namespace Brevanto
