#include "services/restart/game_restarter.h"

#include "core/logging/logger.h"
#include "core/tools/debug_coroutine_processor.h"
#include "engine/animation/tween.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"

namespace AppSystems {
namespace {

std::vector<std::string> KeptObjects;
std::function<void()> OnApplicationQuit;
bool Restarting = false;

void DestroyAllButKeptObjects() {
    for (Engine::Object* root : Engine::Scenes::Roots()) {
        if (std::ranges::find(KeptObjects, root->Name()) == KeptObjects.end()) {
            DestroyImmediate(*root);
        }
    }
}

Engine::Routine RunRestart() {
    // All in one step, so that no object gets a frame or a click after its application has stopped. A quit path that
    // fails must not stop the restart, which may be the player's only way out of that very error.
    if (const auto quit = std::exchange(OnApplicationQuit, {})) {
        Engine::Log::Guard(quit);
    }
    Engine::Scenes::Load(GameRestarter::EmptyScene);
    DestroyAllButKeptObjects();
    Engine::Tweens::KillAll();
    co_yield Engine::NextFrame;

    Engine::Assets::UnloadUnused();
    co_yield Engine::NextFrame;

    KeptObjects.clear();
    Engine::Scenes::Load(GameRestarter::StartScene);
}

} // namespace

void GameRestarter::Initialize(std::vector<std::string> keptObjects, std::function<void()> onApplicationQuit) {
    KeptObjects = std::move(keptObjects);
    OnApplicationQuit = std::move(onApplicationQuit);
    Restarting = false;
}

void GameRestarter::Restart(GameRestartReason reason) {
    Core::Logger::For<GameRestarter>().Warning("Restart reason: {restartReason}", reason);
    if (!std::exchange(Restarting, true)) {
        Core::DebugCoroutineProcessor::Instance().StartCoroutine(RunRestart());
    }
}

} // namespace AppSystems
