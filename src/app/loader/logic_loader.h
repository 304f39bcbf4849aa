#pragma once

#include "app/loader/base_task.h"
#include "core/events/game_event.h"
#include "core/logging/logger.h"

namespace Core {
class CoroutineManager;
}
namespace AppSystems {
struct BuildInfo;
}

namespace AppSystems::Loader {

/// Runs loading tasks one after another, and tells the loader screen what to show. The first failure ends it.
class LogicLoader {
public:
    explicit LogicLoader(Pipeline tasks);

    void Start();

    /// From 0 to 1, before and after each task.
    Core::GameEvent<float> OnProgress;
    /// The version and the build number, once the definitions are there.
    Core::GameEvent<const std::string&, const std::string&> OnVersionKnown;
    /// The label keys of the loading hints, once their texts are there.
    Core::GameEvent<const std::vector<std::string>&> OnHintsKnown;
    Core::GameEvent<> OnFinished;
    Core::GameEvent<std::exception_ptr> OnFailed;

private:
    Engine::Routine Load();
    void AnnounceResultOf(const LoaderTask& task);
    void HandleLoadFailed(const std::exception_ptr& error);

    Core::CoroutineManager* _coroutines = nullptr;
    BuildInfo* _buildInfo = nullptr;
    Core::Logger _logger = Core::Logger::For<LogicLoader>();
    Pipeline _tasks;
    Engine::Lifetime _lifetime;
};

} // namespace AppSystems::Loader
