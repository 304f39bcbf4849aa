#pragma once

#include "core/injection/dependency_scope.h"

namespace Playtest {

/// A manager of the running game. Those of a level are replaced when the next is bought, so keep none.
template <class Manager>
Manager& The() {
    return Core::DependencyScope::Game().Resolve<Manager>();
}

} // namespace Playtest
