#include "core/events/subscribe_aggregator.h"

#include "engine/base/log.h"

#include <algorithm>

namespace Core {

SubscribeAggregator::~SubscribeAggregator() {
    Engine::Log::Guard([this] { ClearSubscriptions(); });
}

void SubscribeAggregator::AddSubscription(const void* notifyContainer, std::function<void()> unsubscribeAction,
                                          HandlerId handler) {
    Add({.Notifier = notifyContainer, .Handler = handler, .UnsubscribeHandler = std::move(unsubscribeAction)});
}

void SubscribeAggregator::RemoveSubscription(const void* notifyContainer, const HandlerId& handler) {
    std::vector<Entry> removed;
    for (Entry& entry : std::exchange(_subscriptions, {})) {
        const bool matches = entry.Notifier == notifyContainer && entry.Handler.Matches(handler);
        (matches ? removed : _subscriptions).push_back(std::move(entry));
    }
    Undo(std::move(removed));
}

void SubscribeAggregator::ClearSubscriptions() {
    _lifetime.Renew();
    Undo(std::exchange(_subscriptions, {}));
}

void SubscribeAggregator::Add(Entry entry) {
    // An owner that listens to one short-lived publisher after another must not grow with each.
    if (_subscriptions.size() == _subscriptions.capacity()) {
        std::erase_if(_subscriptions, [](const Entry& old) { return !old.UnsubscribeHandler && !old.Link.IsActive(); });
    }
    _subscriptions.push_back(std::move(entry));
}

void SubscribeAggregator::Undo(std::vector<Entry> entries) {
    for (Entry& entry : entries) {
        entry.Link.Cancel();
        if (entry.UnsubscribeHandler) {
            entry.UnsubscribeHandler();
        }
    }
}

} // namespace Core
