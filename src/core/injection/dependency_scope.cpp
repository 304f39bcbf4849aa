/*
 * Holds the shared containers as function statics, each made on first use.
 */
#include "core/injection/dependency_scope.h"

namespace Core {

DependencyContainer& DependencyScope::Application() {
    static DependencyContainer container;
    return container;
}

DependencyContainer& DependencyScope::Game() {
    // Calling `Application()` here builds the parent first, so it is also destroyed after its
    // child.
    static DependencyContainer container(&Application());
    return container;
}

DependencyContainer& DependencyScope::Tutorial() {
    static DependencyContainer container;
    return container;
}

void DependencyScope::Clear() {
    Application().UnbindAll();
    Game().UnbindAll();
    Tutorial().UnbindAll();
}

} // namespace Core
