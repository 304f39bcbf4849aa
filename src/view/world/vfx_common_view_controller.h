#pragma once

#include "engine/base/math.h"
#include "services/game_state/logic_managers.h"

namespace Core {
class ResourceManager;
}

namespace Game::FeaturesView {

class CamerasHolder;

/// Plays the world's effects that belong to no one view.
class VfxCommonViewController final : public AppSystems::ILevelViewController {
public:
    void Init() override;
    void Uninit() override {}

    /// The coins of a paid bill.
    void ShowCurrencySoftEffectWorld(Engine::Vector3 worldPosition) const;

private:
    Core::ResourceManager* _resources = nullptr;
    CamerasHolder* _camerasHolder = nullptr;
};

} // namespace Game::FeaturesView
