#pragma once

#include "engine/base/lifetime.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class EventBase;

/// Names one handler of one event. Dropping it leaves the handler subscribed; it stays safe after the event has gone.
class Subscription {
public:
    Subscription() = default;

    /// Removes the handler, from the next `Invoke` on.
    void Cancel();
    bool IsActive() const;

    /// How many handlers all events together hold.
    static int LiveCount();

private:
    friend class EventBase;

    struct Slot {
        explicit Slot(Token owner);
        virtual ~Slot();

        Token Owner;
        EventBase* Source = nullptr;
    };

    explicit Subscription(std::weak_ptr<Slot> slot) : _slot(std::move(slot)) {}

    std::weak_ptr<Slot> _slot;
};

/// The list of handlers that all kinds of `Event` share.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    ~EventBase() { Clear(); }

    void Unsubscribe(const Subscription& subscription);
    void Clear();
    bool HasSubscribers() const;

protected:
    using Slot = Subscription::Slot;
    using Slots = std::vector<std::shared_ptr<Slot>>;

    Subscription Add(std::shared_ptr<Slot> slot);
    std::shared_ptr<const Slots> Snapshot() const { return _slots; }

private:
    Slots& SlotsForChange();

    // Shared with every `Invoke` in progress, and copied before a change while there is one.
    std::shared_ptr<Slots> _slots;
};

/// Calls its handlers in the order of their subscription. A handler may subscribe, unsubscribe, or destroy the event:
/// `Invoke` goes through the handlers that it began with, but passes over one whose owner has been torn down.
template <typename... Args>
class Event : public EventBase {
public:
    using Handler = std::function<void(Args...)>;

    /// The handler is called until it is unsubscribed or `owner` expires.
    Subscription Subscribe(Token owner, Handler handler) {
        return Add(std::make_shared<HandlerSlot>(std::move(owner), std::move(handler)));
    }

    Subscription Subscribe(Handler handler) { return Subscribe(Token::Forever(), std::move(handler)); }

    void Invoke(Args... arguments) const {
        if (const auto slots = Snapshot()) {
            for (const auto& slot : *slots) {
                if (slot->Owner.IsAlive()) {
                    static_cast<const HandlerSlot&>(*slot).Call(arguments...);
                }
            }
        }
    }

private:
    struct HandlerSlot : Slot {
        HandlerSlot(Token owner, Handler handler) : Slot(std::move(owner)), Call(std::move(handler)) {}

        Handler Call;
    };
};

} // namespace Engine
