/*
 * Ties the application's life to a component that survives scene loads. Creation builds and
 * initializes the ApplicationManager, while quitting, a soft restart and destruction share one
 * shutdown path. The running flag is set only after a complete initialization, so that path does
 * nothing after a failed start.
 */
#include "app/application_manager.h"
#include "app/game_process.h"
#include "core/injection/dependency_scope.h"
#include "core/tools/debug_coroutine_processor.h"
#include "engine/base/deferred_release.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/scenes.h"
#include "services/restart/game_restarter.h"

namespace AppSystems {

/// The start scene's way into the game: it builds the application when it is created, and stops it on a quit or a
/// soft restart.
class ApplicationInitializer final : public Engine::Component {
    static constexpr int TargetFrameRate = 120;

    void OnCreated() override {
        Engine::Log::Info("App Created");
        GameRestarter::Initialize({std::string(Core::DebugCoroutineProcessor::Name)},
                                  [self = Engine::Handle<ApplicationInitializer>(this)] { self->OnQuitting(); });
        Engine::Time::SetTargetFrameRate(TargetFrameRate);
        Engine::Scenes::KeepAcrossLoads(GetObject());
        for (const auto& object : _keptSceneObjects) {
            Engine::Scenes::KeepAcrossLoads(*object);
        }
        Init();
    }

    void Init() {
        GameProcess& process = GameProcess::Current();
        try {
            _application = std::make_unique<ApplicationManager>(process, _launchApplication);
            _application->InitManager();
            _running = true;
        } catch (...) {
            // The error is handed over before the cleanup. If the manager's constructor threw,
            // there is no manager to roll back, but what it had bound is still cleared from the
            // scope.
            process.Fail(std::current_exception());
            if (_application) {
                Engine::Log::Guard([this] { _application->RollBackFailedInit(); });
            }
            Core::DependencyScope::Clear();
        }
    }

    void OnQuitting() override {
        // Quitting, restarting and destruction can follow one another, so the exchange lets only
        // the first of them uninitialize the manager.
        if (std::exchange(_running, false)) {
            Engine::Log::Guard([this] { _application->UninitManager(); });
            // Already done, unless a manager has thrown.
            Core::DependencyScope::Clear();
            Engine::Log::Info("App Destroyed");
        }
    }

    void OnDestroyed() override {
        OnQuitting();
        // The manager is handed over for release at the end of the frame, even when initialization
        // failed and OnQuitting had nothing to do.
        Engine::ReleaseLastAtFrameEnd(std::move(_application));
    }

    std::vector<Engine::Handle<Engine::Object>> _keptSceneObjects;
    // When false, the services are still built, but PostInit does not switch to a first scene.
    bool _launchApplication = true;

    std::unique_ptr<ApplicationManager> _application;
    bool _running = false;

    NERILO_FIELDS(ApplicationInitializer, Engine::Component, _keptSceneObjects, _launchApplication)
};

NERILO_REGISTER_COMPONENT(ApplicationInitializer)

} // namespace AppSystems
