/*
 * Picks one input module per frame to process input, and tells objects when they lose or gain the
 * selection. Update first lets all enabled modules update, then settles which is current, then
 * runs it.
 */
#include "engine/ui/events/event_system.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/events/dispatch.h"

namespace Engine {

NERILO_REGISTER_COMPONENT(EventSystem)

EventSystem& InputModule::GetEventSystem() const {
    return GetObject().GetComponent<EventSystem>();
}

EventSystem* EventSystem::Current() {
    return AllActive().empty() ? nullptr : AllActive().front();
}

void EventSystem::SetSelected(Object* object) {
    if (_selected == object) {
        return;
    }
    UiEvent event;
    // The new selection is stored first, so a deselect handler that asks already sees it.
    Dispatch::Send(std::exchange(_selected, object).Get(), &IDeselectHandler::OnDeselect, event);
    Dispatch::Send(_selected.Get(), &ISelectHandler::OnSelect, event);
}

void EventSystem::Update() {
    auto modules = GetObject().FindComponentsInChildren<InputModule>();
    std::erase_if(modules, [](const InputModule* module) { return !module->IsActiveAndEnabled(); });
    std::ranges::for_each(modules, &InputModule::UpdateModule);

    // The first willing module in the list wins; if none is willing, the current one stays as long
    // as it is enabled.
    if (const auto eager = std::ranges::find_if(modules, &InputModule::ShouldActivateModule); eager != modules.end()) {
        SwitchTo(*eager);
    } else if (!_module || !_module->IsActiveAndEnabled()) {
        SwitchTo(modules.empty() ? nullptr : modules.front());
    }
    if (_module) {
        _module->Process();
    }
}

void EventSystem::OnDisabled() {
    ActiveSet::OnDisabled();
    // Gives the module its DeactivateModule call, in which it can end open presses.
    SwitchTo(nullptr);
}

void EventSystem::SwitchTo(InputModule* module) {
    if (_module == module) {
        return;
    }
    if (const auto previous = std::exchange(_module, module)) {
        previous->DeactivateModule();
    }
    if (_module) {
        _module->ActivateModule();
    }
}

} // namespace Engine
