/*
 * Shows one-off effects at a point in the world, each removed again after five seconds. Init must
 * come first, since it fills the two pointers that the effect call reads.
 */
#include "view/world/vfx_common_view_controller.h"

#include "core/injection/dependency_scope.h"
#include "core/resources/resource_manager.h"
#include "engine/scene/template.h"
#include "view/camera/cameras_holder.h"

namespace Game::FeaturesView {

void VfxCommonViewController::Init() {
    Core::DependencyScope::Game().Inject(_resources, _camerasHolder);
}

void VfxCommonViewController::ShowCurrencySoftEffectWorld(Engine::Vector3 worldPosition) const {
    constexpr float LifeSeconds = 5;
    const auto effect = _resources->LoadResourcePreloaded<Engine::Template>("CurrencyEffect_Soft");
    // Read once, so the effect faces the camera as it stood at the start.
    const Engine::Quaternion facingCamera = _camerasHolder->MainCamera().GetTransform().Rotation();
    Engine::Destroy(Engine::Instantiate(*effect, worldPosition, facingCamera), LifeSeconds);
}

} // namespace Game::FeaturesView
