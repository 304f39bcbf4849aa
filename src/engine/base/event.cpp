#include "engine/base/event.h"

#include <algorithm>

namespace Engine {
namespace {

int LiveSlots = 0;

} // namespace

Subscription::Slot::Slot(Token owner) : Owner(std::move(owner)) {
    ++LiveSlots;
}

Subscription::Slot::~Slot() {
    --LiveSlots;
}

void Subscription::Cancel() {
    if (const auto slot = _slot.lock(); slot && slot->Source != nullptr) {
        slot->Source->Unsubscribe(*this);
    }
}

bool Subscription::IsActive() const {
    const auto slot = _slot.lock();
    return slot && slot->Source != nullptr && slot->Owner.IsAlive();
}

int Subscription::LiveCount() {
    return LiveSlots;
}

void EventBase::Unsubscribe(const Subscription& subscription) {
    const auto slot = subscription._slot.lock();
    if (slot && slot->Source == this) {
        slot->Source = nullptr;
        std::erase(SlotsForChange(), slot);
    }
}

void EventBase::Clear() {
    if (const auto slots = std::exchange(_slots, nullptr)) {
        for (const auto& slot : *slots) {
            slot->Source = nullptr;
        }
    }
}

bool EventBase::HasSubscribers() const {
    return _slots && std::ranges::any_of(*_slots, [](const auto& slot) { return slot->Owner.IsAlive(); });
}

Subscription EventBase::Add(std::shared_ptr<Slot> slot) {
    Slots& slots = SlotsForChange();
    // Owners that went without unsubscribing are swept here, so that a long-lived event does not grow.
    std::erase_if(slots, [](const auto& old) {
        if (!old->Owner.IsAlive()) {
            old->Source = nullptr;
        }
        return old->Source == nullptr;
    });
    slot->Source = this;
    return Subscription(slots.emplace_back(std::move(slot)));
}

EventBase::Slots& EventBase::SlotsForChange() {
    if (!_slots) {
        _slots = std::make_shared<Slots>();
    } else if (_slots.use_count() > 1) {
        _slots = std::make_shared<Slots>(*_slots);
    }
    return *_slots;
}

} // namespace Engine
