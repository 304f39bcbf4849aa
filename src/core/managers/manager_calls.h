#pragma once

#include "engine/base/event.h"

#include <string_view>
#include <typeinfo>

namespace Core {

/// Each call by which a container or a group starts or stops one of its managers, just before it is made: "Init",
/// "PostInit" or "Uninit", and the manager's class. The game does not listen; it is there to watch the order of a
/// whole start-up from outside.
Engine::Event<std::string_view, const std::type_info&>& ManagerCalls();

/// Reports the call and makes it.
template <typename Manager, typename Call>
void CallManager(std::string_view name, Manager& manager, Call call) {
    ManagerCalls().Invoke(name, typeid(manager));
    (manager.*call)();
}

} // namespace Core
