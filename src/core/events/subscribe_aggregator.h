#pragma once

#include "core/events/game_event.h"

#include <glm/vec2.hpp>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {
class Button;
class Dropdown;
class InputField;
class ScrollView;
class Slider;
class Toggle;
} // namespace Engine

namespace Core {

/// Tells one member function of one object from all others. A default one matches nothing.
class HandlerId {
public:
    HandlerId() = default;

    template <typename Method>
        requires std::is_member_function_pointer_v<Method>
    HandlerId(const void* receiver, Method method) : _receiver(receiver) {
        static_assert(sizeof(method) == sizeof(_method));
        std::memcpy(_method.data(), &method, sizeof(method));
    }

    bool Matches(const HandlerId& other) const {
        return _receiver != nullptr && _receiver == other._receiver && _method == other._method;
    }

private:
    const void* _receiver = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> _method{};
};

/// One owner's subscriptions, undone together when it is torn down. It does not matter which side goes first.
class SubscribeAggregator {
public:
    SubscribeAggregator() = default;
    SubscribeAggregator(const SubscribeAggregator&) = delete;
    SubscribeAggregator& operator=(const SubscribeAggregator&) = delete;
    ~SubscribeAggregator();

    /// Records how to undo a subscription to something that is not an event.
    void AddSubscription(const void* notifyContainer, std::function<void()> unsubscribeAction, HandlerId handler = {});

    /// Undoes every subscription of that handler to that notifier.
    void RemoveSubscription(const void* notifyContainer, const HandlerId& handler);

    template <typename Receiver, typename Method>
    void RemoveSubscription(const GameEventBase& event, Receiver* receiver, Method method) {
        RemoveSubscription(&event, HandlerId(receiver, method));
    }

    /// No handler is called after this, not even by an `Invoke` in progress. The aggregator stays usable.
    /// When an undo action throws, the error goes on, and that one and those not reached yet stay recorded.
    void ClearSubscriptions();

    /// With `invokeAfterSubscribe` the handler is also called at once, with the control's present value.
    void ListenClick(Engine::Button& button, std::function<void()> handler, bool invokeAfterSubscribe = false);
    void ListenSlider(Engine::Slider& slider, std::function<void(float)> handler, bool invokeAfterSubscribe = false);
    void ListenToggle(Engine::Toggle& toggle, std::function<void(bool)> handler, bool invokeAfterSubscribe = false);
    void ListenDropdown(Engine::Dropdown& dropdown, std::function<void(int)> handler,
                        bool invokeAfterSubscribe = false);
    void ListenLabelInputField(Engine::InputField& field, std::function<void(const std::string&)> handler,
                               bool invokeAfterSubscribe = false);
    void ListenScrollRect(Engine::ScrollView& scroll, std::function<void(glm::vec2)> handler);

protected:
    template <typename... Args, typename Handler>
    Engine::Subscription Listen(GameEvent<Args...>& event, Handler handler, HandlerId id = {}) {
        if constexpr (std::is_invocable_v<Handler&, Args...>) {
            const Engine::Subscription subscription = event.Subscribe(_lifetime.GetToken(), std::move(handler));
            Add({.Notifier = static_cast<const GameEventBase*>(&event), .Handler = id, .Link = subscription});
            return subscription;
        } else {
            static_assert(std::is_invocable_v<Handler&>, "A handler takes all of the event's arguments, or none");
            return Listen(event, [handler = std::move(handler)](const Args&...) mutable { handler(); }, id);
        }
    }

private:
    struct Entry {
        const void* Notifier = nullptr;
        HandlerId Handler;
        Engine::Subscription Link;
        std::function<void()> UnsubscribeHandler;
    };

    void Add(Entry entry);
    /// Notifier by notifier, in the order of their first use; each one's in the order they were added.
    static std::vector<Entry> ByNotifier(std::vector<Entry> entries);
    static void Undo(Entry& entry);

    std::vector<Entry> _subscriptions;
    Engine::Lifetime _lifetime;
};

/// The aggregator that game code injects. A handler takes either all of the event's arguments or none.
class GameSubscribeAggregator : public SubscribeAggregator {
public:
    /// The result may be dropped, or kept to cancel just this subscription.
    template <typename... Args, typename Handler>
    Engine::Subscription ListenGameEvent(GameEvent<Args...>& event, Handler handler) {
        return Listen(event, std::move(handler));
    }

    template <typename... Args, typename Receiver, typename Method>
    Engine::Subscription ListenGameEvent(GameEvent<Args...>& event, Receiver* receiver, Method method) {
        return Listen(event, std::bind_front(method, receiver), HandlerId(receiver, method));
    }
};

} // namespace Core
