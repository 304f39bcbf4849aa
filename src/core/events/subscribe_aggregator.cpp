/*
 * Records how to undo one owner's subscriptions and carries that out on removal or teardown. Undo
 * actions are outside code that may call back in, so entries are taken out of `_subscriptions`
 * before they are undone. Event subscriptions are also tied to `_lifetime`, and renewing it
 * silences them all at once.
 */
#include "core/events/subscribe_aggregator.h"

#include "engine/base/log.h"

#include <algorithm>
#include <map>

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
        // An entry recorded without a handler matches nothing and is kept.
        const bool matches = entry.Notifier == notifyContainer && entry.Handler.Matches(handler);
        (matches ? removed : _subscriptions).push_back(std::move(entry));
    }
    // Undone only after the list is rebuilt, so an action that adds or removes subscriptions finds
    // it complete.
    for (Entry& entry : removed) {
        Undo(entry);
    }
}

void SubscribeAggregator::ClearSubscriptions() {
    // Handlers are cut off before the first undo action runs. The token must be taken after the
    // renewal; it expires if an action clears the aggregator again.
    _lifetime.Renew();
    const Engine::Token alive = _lifetime.GetToken();
    std::vector<Entry> entries = ByNotifier(std::exchange(_subscriptions, {}));
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
        try {
            Undo(*entry);
        } catch (...) {
            // The one that failed and those after it are kept for another try; what was undone is not undone twice.
            if (alive.IsAlive()) {
                // Put in front, because they are older than what the actions may have added
                // meanwhile.
                _subscriptions.insert(_subscriptions.begin(), std::make_move_iterator(entry),
                                      std::make_move_iterator(entries.end()));
            }
            throw;
        }
    }
}

void SubscribeAggregator::Add(Entry entry) {
    // An owner that listens to one short-lived publisher after another must not grow with each.
    if (_subscriptions.size() == _subscriptions.capacity()) {
        // An entry with an undo action stays, as that action has yet to run.
        std::erase_if(_subscriptions, [](const Entry& old) { return !old.UnsubscribeHandler && !old.Link.IsActive(); });
    }
    _subscriptions.push_back(std::move(entry));
}

std::vector<SubscribeAggregator::Entry> SubscribeAggregator::ByNotifier(std::vector<Entry> entries) {
    std::map<const void*, std::size_t> firstUse;
    for (const Entry& entry : entries) {
        // Only a notifier's first entry sets its rank: for A, B, A the ranks are A 0 and B 1, and
        // the stable sort gives A, A, B.
        firstUse.try_emplace(entry.Notifier, firstUse.size());
    }
    std::ranges::stable_sort(entries, {}, [&](const Entry& entry) { return firstUse.at(entry.Notifier); });
    return entries;
}

// Serves both kinds of entry: those from `Listen` carry a link, those from `AddSubscription` an
// action.
void SubscribeAggregator::Undo(Entry& entry) {
    entry.Link.Cancel();
    if (entry.UnsubscribeHandler) {
        entry.UnsubscribeHandler();
    }
}

} // namespace Core
