/*
 * Holds one event for the whole process, created on first use.
 */
#include "core/managers/manager_calls.h"

namespace Core {

Engine::Event<std::string_view, const std::type_info&>& ManagerCalls() {
    static Engine::Event<std::string_view, const std::type_info&> calls;
    return calls;
}

} // namespace Core
