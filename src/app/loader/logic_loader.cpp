#include "app/loader/logic_loader.h"

#include "app/loader/loader_tasks.h"
#include "core/coroutines/coroutine_manager.h"
#include "core/injection/dependency_scope.h"
#include "engine/base/time.h"
#include "generated/labels_map.h"
#include "services/settings/build_info.h"

namespace AppSystems::Loader {
namespace {

std::vector<std::string> HintKeys() {
    std::vector<std::string> keys;
    for (const std::string_view key : Generated::LabelsMap::All) {
        if (key.find("Loading_Hint_") != std::string_view::npos) {
            keys.emplace_back(key);
        }
    }
    return keys;
}

} // namespace

LogicLoader::LogicLoader(Pipeline tasks) : _tasks(std::move(tasks)) {
    Core::DependencyScope::Application().Inject(_coroutines, _buildInfo);
}

void LogicLoader::Start() {
    _coroutines->StartCoroutine(_lifetime.GetToken(), Load(), Core::CoroutineOrder::Default,
                                std::bind_front(&LogicLoader::HandleLoadFailed, this));
}

Engine::Routine LogicLoader::Load() {
    const LogicLoaderTasksContext context{.LoadingStartTime = Engine::Time::UnscaledElapsed()};
    const auto count = static_cast<float>(_tasks.size());
    for (std::size_t index = 0; index < _tasks.size(); ++index) {
        LoaderTask& task = *_tasks[index];
        OnProgress.Invoke(static_cast<float>(index) / count);
        const double start = Engine::Time::UnscaledElapsed();
        co_yield task.Execute(context);
        _logger.Debug("Task {operation} completed in {totalTimeS} s", Engine::ShortName(typeid(task)),
                      static_cast<float>(Engine::Time::UnscaledElapsed() - start));
        OnProgress.Invoke(static_cast<float>(index + 1) / count);
        AnnounceResultOf(task);
    }
    OnFinished.Invoke();
}

void LogicLoader::AnnounceResultOf(const LoaderTask& task) {
    if (typeid(task) == typeid(LoadDefinitionsTask)) {
        const std::string bundleCode = std::to_string(_buildInfo->BuildNumber);
        _logger.Debug("Version Id: {version}, Bundle code: {bundleCode}", _buildInfo->BundleVersion, bundleCode);
        OnVersionKnown.Invoke(_buildInfo->BundleVersion, bundleCode);
    } else if (dynamic_cast<const LoadLocalizationTask*>(&task) != nullptr) {
        OnHintsKnown.Invoke(HintKeys());
    }
}

void LogicLoader::HandleLoadFailed(const std::exception_ptr& error) {
    _logger.Error(error, "Exception occured");
    OnFailed.Invoke(error);
}

} // namespace AppSystems::Loader
