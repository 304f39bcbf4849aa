/*
 * Connects handlers to the events of UI controls through `Listen`, which records each subscription
 * for the aggregator's common teardown. On request, most of these methods then call the handler
 * once themselves, so that the owner can take over the control's present state without waiting for
 * a change. No `HandlerId` is passed, so `RemoveSubscription` does not find these subscriptions.
 */
#include "core/events/subscribe_aggregator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"

namespace Core {

void SubscribeAggregator::ListenClick(Engine::Button& button, std::function<void()> handler,
                                      bool invokeAfterSubscribe) {
    // Passed as a copy, since a moved-from handler could not be relied on below. State that the
    // handler holds by value is therefore not shared between the two.
    Listen(button.OnClick, handler);
    if (invokeAfterSubscribe) {
        handler();
    }
}

void SubscribeAggregator::ListenSlider(Engine::Slider& slider, std::function<void(float)> handler,
                                       bool invokeAfterSubscribe) {
    Listen(slider.OnValueChanged, handler);
    // The subscription is already recorded here, so it stays in place even if this first call
    // throws.
    if (invokeAfterSubscribe) {
        handler(slider.Value());
    }
}

void SubscribeAggregator::ListenToggle(Engine::Toggle& toggle, std::function<void(bool)> handler,
                                       bool invokeAfterSubscribe) {
    Listen(toggle.OnValueChanged, handler);
    if (invokeAfterSubscribe) {
        handler(toggle.IsOn());
    }
}

void SubscribeAggregator::ListenDropdown(Engine::Dropdown& dropdown, std::function<void(int)> handler,
                                         bool invokeAfterSubscribe) {
    Listen(dropdown.OnValueChanged, handler);
    if (invokeAfterSubscribe) {
        handler(dropdown.Value());
    }
}

void SubscribeAggregator::ListenLabelInputField(Engine::InputField& field,
                                                std::function<void(const std::string&)> handler,
                                                bool invokeAfterSubscribe) {
    Listen(field.OnValueChanged, handler);
    if (invokeAfterSubscribe) {
        handler(field.Text());
    }
}

void SubscribeAggregator::ListenScrollRect(Engine::ScrollView& scroll, std::function<void(glm::vec2)> handler) {
    // There is no immediate call, so the handler can be moved.
    Listen(scroll.OnValueChanged, std::move(handler));
}

} // namespace Core
