#pragma once

#include "core/injection/dependency_container.h"

namespace Core {

/// The containers in which everything finds its collaborators: `DependencyScope::Game().Inject(_saves, _processes);`
class DependencyScope {
public:
    /// What lives as long as the application.
    static DependencyContainer& Application();
    /// The running game part and level. It also answers for `Application`.
    static DependencyContainer& Game();
    static DependencyContainer& Tutorial();

    static void Clear();
};

} // namespace Core
