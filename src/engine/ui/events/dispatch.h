#pragma once

#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/ui/events/handlers.h"

/// Delivers events to the enabled components that handle them: `Bubble(hit, &IDropHandler::OnDrop, event)`.
/// A null object takes nothing, and what a handler throws is reported to the log.
namespace Engine::Dispatch {

template <typename Handler>
std::vector<Handle<Component>> HandlersOn(const Object& object) {
    std::vector<Handle<Component>> handlers;
    for (const auto& component : object.Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()) != nullptr) {
            handlers.emplace_back(component.get());
        }
    }
    return handlers;
}

/// The first object that handles the event, from this one upwards. Null if none.
template <typename Handler>
Object* FindReceiver(Object* object) {
    while (object != nullptr && HandlersOn<Handler>(*object).empty()) {
        object = object->Parent();
    }
    return object;
}

/// To that object alone.
template <typename Handler, typename Data>
void Send(Object* object, void (Handler::*callback)(Data&), std::type_identity_t<Data>& event) {
    if (object == nullptr) {
        return;
    }
    for (const auto& component : HandlersOn<Handler>(*object)) {
        if (component) {
            Log::Guard([&] { (dynamic_cast<Handler&>(*component).*callback)(event); });
        }
    }
}

/// To the first object that handles it, which is returned.
template <typename Handler, typename Data>
Object* Bubble(Object* object, void (Handler::*callback)(Data&), std::type_identity_t<Data>& event) {
    Object* receiver = FindReceiver<Handler>(object);
    Send(receiver, callback, event);
    return receiver;
}

} // namespace Engine::Dispatch
