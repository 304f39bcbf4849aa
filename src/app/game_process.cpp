/*
 * Brings the game up by loading the start scene and takes it down again in the destructor.
 * Meanwhile a file-level pointer lets the code of that scene find the process through Current. An
 * error during the load does not leave the constructor: Fail logs it, sets the flag behind
 * HasFailed and has a routine quit the runtime.
 */
#include "app/game_process.h"

#include "engine/base/deferred_release.h"
#include "engine/base/log.h"
#include "engine/base/routine_runner.h"
#include "engine/scene/scenes.h"
#include "services/restart/game_restarter.h"

namespace AppSystems {
namespace {

GameProcess* CurrentProcess = nullptr;

} // namespace

GameProcess::GameProcess(Engine::Runtime& runtime, const std::filesystem::path& settingsFile)
    : _runtime(runtime), _settings(Settings::Load()) {
    if (!settingsFile.empty()) {
        _settings.Override(settingsFile);
    }
    // Read after the override, so the settings file can still change Testing.
    Engine::Log::SetQuiet(!_settings.ApplicationSettings.Testing);
    // Must come before the load, since Current throws while this is null.
    CurrentProcess = this;
    try {
        Engine::Scenes::Load(GameRestarter::StartScene);
    } catch (...) {
        Fail(std::current_exception());
    }
}

GameProcess::~GameProcess() {
    // Quitting comes first, while the scene and the current process are still there for whatever
    // runs on the way out.
    _runtime.Quit();
    Engine::Scenes::Reset();
    Engine::ReleaseDeferred();
    Core::Logger::SetSinks({});
    Engine::Log::SetQuiet(false);
    CurrentProcess = nullptr;
}

GameProcess& GameProcess::Current() {
    if (CurrentProcess == nullptr) {
        throw Engine::InvalidOperationException("The start scene needs a GameProcess");
    }
    return *CurrentProcess;
}

void GameProcess::Fail(const std::exception_ptr& error) {
    _failed = true;
    Core::Logger::For<GameProcess>().Fatal(error, "The game cannot start: {reason}", Engine::MessageOf(error));
    Engine::RoutineRunner::Start(_lifetime.GetToken(), QuitAfterTheCaller());
}

Engine::Routine GameProcess::QuitAfterTheCaller() {
    _runtime.Quit();
    co_return;
}

} // namespace AppSystems
