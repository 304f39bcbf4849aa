/*
 * Plays the animations and effects of a single box. Appearing combines an animator state with a
 * growing shadow and, if there is one, delayed smoke. The glowing effects depend on the reward's
 * tier: SetVfx replaces them each time, using the services that Init has injected, so Init must
 * run before it.
 */
#include "view/loot_boxes/loot_box_view.h"

#include "core/injection/dependency_scope.h"
#include "core/resources/resource_manager.h"
#include "definitions/definitions_holder.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/template.h"
#include "services/context/main_game_part_context.h"

namespace Game::FeaturesView {

using namespace Engine;

void LootBoxView::Init() {
    Core::DependencyScope::Game().Inject(_resources, _mainGamePartContext);
}

void LootBoxView::PlayAppearAnimation() {
    constexpr float ShadowGrowthSeconds = 0.25f;
    _animator->Play(_appearStateName);

    // Read before the scale is set to zero below, or the shadow would have no size to grow to. The
    // x scale serves for all three axes.
    const Vector3 fullSize(_pivotShadow->LocalScale().x);
    _pivotShadow->GetObject().SetActive(true);
    _pivotShadow->SetLocalScale(Vector3(0));
    Tweens::Scale(*_pivotShadow, fullSize, ShadowGrowthSeconds).SetDelay(_shadowScaleDelay).SetId(this);

    if (_particlesSmoke) {
        Tweens::Wait(*this, _smokeDelay).OnComplete([this] { _particlesSmoke->Play(); });
    }
}

void LootBoxView::PlayOpeningAnimation() const {
    _animator->Play(_openStateName);
}

void LootBoxView::PlayTouchAnimation() const {
    _animator->Play(_touchStateName);
}

void LootBoxView::PlayVfxTouch() const {
    _particlesTouch->Play();
}

void LootBoxView::SetVfx(Definitions::Tier tier) {
    // A tier without settings throws here, before either effect is replaced.
    const auto& settings = _mainGamePartContext->MainDefs().LootBoxes.LootBoxTierSettings.at(tier);
    ReplaceEffect(_particlesOpenedIdle, settings.VfxLootBoxOpenedIdle);
    // The idle effect starts at once, while the touch effect waits for PlayVfxTouch.
    _particlesOpenedIdle->Play();
    ReplaceEffect(_particlesTouch, settings.VfxLootBoxTouch);
}

void LootBoxView::ReplaceEffect(Handle<ParticleSystem>& effect, const std::string& name) const {
    if (effect) {
        // The old effect goes with its whole object, or effects would pile up under the pivot with
        // each tier.
        Destroy(effect->GetObject());
    }
    const auto source = _resources->LoadResourcePreloaded<Template>(name);
    effect = &Instantiate(*source, _pivotVfx.Get()).GetComponent<ParticleSystem>();
}

NERILO_REGISTER_COMPONENT(LootBoxView)

} // namespace Game::FeaturesView
