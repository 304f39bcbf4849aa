#pragma once

#include "core/injection/bound_objects.h"
#include "core/injection/dependency_scope.h"
#include "core/managers/base_managers_container.h"
#include "engine/base/event.h"
#include "services/settings/settings.h"

namespace AppSystems {

class GameProcess;

/// One run of the application, from a start or a soft restart to the next quit. It makes everything that lives that
/// long, binds it in the Application scope, and starts and stops the managers among it.
///
/// The order of making matters twice: a constructor can only inject what is bound before it, and managers start in
/// that order and stop in its reverse.
class ApplicationManager final : public Core::BaseManagersContainer {
public:
    /// Without `launchApplication` everything starts, but no game is loaded.
    ApplicationManager(GameProcess& process, bool launchApplication);

private:
    void PreInit() override;
    void PostInit() override;
    void PreUninit() override {}
    void PostUninit() override;

    void InitLogging();
    void AddFoundation();
    void AddContentServices();
    void AddInterfaceBase();
    void AddGameServices();
    void AddCamera();
    void ReportErrorsOf(Engine::Event<std::exception_ptr>& source);

    template <typename T, typename... Args>
    T& AddManager(Args&&... arguments) {
        return _objects.Bind(RegisterManager(std::make_unique<T>(std::forward<Args>(arguments)...)));
    }

    GameProcess& _process;
    Settings _settings;
    bool _launchApplication;
    Core::BoundObjects _objects{Core::DependencyScope::Application()};
    Engine::Lifetime _running;
};

} // namespace AppSystems
