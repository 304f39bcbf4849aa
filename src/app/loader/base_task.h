#pragma once

#include "engine/base/routine.h"

namespace AppSystems::Loader {

struct LogicLoaderTasksContext {
    /// Unscaled time at which the loader began.
    double LoadingStartTime = 0;
};

/// One step of loading. It fails by throwing.
template <typename Context>
class BaseTask {
public:
    virtual ~BaseTask() = default;

    virtual Engine::Routine Execute(Context context) = 0;
};

using LoaderTask = BaseTask<LogicLoaderTasksContext>;
using Pipeline = std::vector<std::unique_ptr<LoaderTask>>;

} // namespace AppSystems::Loader
