#pragma once

#include "engine/scene/component.h"
#include "view/camera/camera_area_settings.h"

namespace Game::FeaturesView {

/// A place that the camera can be sent to. Its object is the area's zero point.
class CameraSettingsProvider : public Engine::Component {
public:
    virtual const CameraAreaSettings& GetSettings();

protected:
    CameraSettingsProvider() = default;

private:
    CameraAreaSettings _areaSettings;

    NERILO_FIELDS(CameraSettingsProvider, Engine::Component, _areaSettings)
};

/// The level's map.
class LevelCameraSettingsProvider final : public CameraSettingsProvider {
    NERILO_FIELDS(LevelCameraSettingsProvider, CameraSettingsProvider)
};

/// The stage on which loot boxes are opened.
class LootBoxOpeningCameraSettingsProvider final : public CameraSettingsProvider {
    NERILO_FIELDS(LootBoxOpeningCameraSettingsProvider, CameraSettingsProvider)
};

} // namespace Game::FeaturesView
