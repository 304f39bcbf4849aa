#pragma once

#include "definitions/common_defs.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace AppSystems {
class MainGamePartContext;
}
namespace Core {
class ResourceManager;
}
namespace Engine {
class Animator;
class ParticleSystem;
} // namespace Engine

namespace Game::FeaturesView {

/// One box on the opening stage, which shines in the colour of the reward that is coming out of it.
class LootBoxView final : public Engine::Component {
public:
    void Init();

    void PlayAppearAnimation();
    void PlayOpeningAnimation() const;
    void PlayTouchAnimation() const;
    /// Needs the effects of a tier.
    void PlayVfxTouch() const;
    void SetVfx(Definitions::Tier tier);

private:
    void ReplaceEffect(Engine::Handle<Engine::ParticleSystem>& effect, const std::string& name) const;

    Engine::Handle<Engine::Animator> _animator;
    std::string _appearStateName;
    std::string _openStateName;
    std::string _touchStateName;
    Engine::Handle<Engine::Transform> _pivotShadow;
    Engine::Handle<Engine::Object> _pivotVfx;
    Engine::OptionalHandle<Engine::ParticleSystem> _particlesSmoke;
    float _smokeDelay = 0;
    float _shadowScaleDelay = 0;

    Core::ResourceManager* _resources = nullptr;
    AppSystems::MainGamePartContext* _mainGamePartContext = nullptr;
    Engine::Handle<Engine::ParticleSystem> _particlesOpenedIdle;
    Engine::Handle<Engine::ParticleSystem> _particlesTouch;

    NERILO_FIELDS(LootBoxView, Engine::Component, _animator, _appearStateName, _openStateName, _touchStateName,
                  _pivotShadow, _pivotVfx, _particlesSmoke, _smokeDelay, _shadowScaleDelay)
};

} // namespace Game::FeaturesView
