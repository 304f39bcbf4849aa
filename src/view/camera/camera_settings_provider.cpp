/*
 * Sets the area's zero point to the object's position on each request, so that the settings follow
 * an object that has moved.
 */
#include "view/camera/camera_settings_provider.h"

#include "engine/scene/component_registry.h"

namespace Game::FeaturesView {

const CameraAreaSettings& CameraSettingsProvider::GetSettings() {
    _areaSettings.AreaZeroPoint = GetTransform().Position();
    return _areaSettings;
}

NERILO_REGISTER_COMPONENT(LevelCameraSettingsProvider)
NERILO_REGISTER_COMPONENT(LootBoxOpeningCameraSettingsProvider)

} // namespace Game::FeaturesView
