#pragma once

#include "core/coroutines/process_aggregator.h"
#include "core/injection/owned.h"
#include "definitions/camera_defs.h"
#include "services/game_state/logic_managers.h"

namespace Game::HardTutorials {
class HardTutorialAggregator;
}

namespace Game::FeaturesView {

class CameraController;

/// Plays the camera moves that the tables describe.
class CameraSoftFollowController final : public AppSystems::IGlobalLogicManager {
public:
    void Init() override;
    /// Waits for a target that is not there yet.
    void StartFollow(const Definitions::CameraZoomAndFollowProcessDef& def);

private:
    Engine::Routine ZoomAndFollow(Definitions::CameraZoomAndFollowProcessDef def);

    CameraController* _cameraController = nullptr;
    HardTutorials::HardTutorialAggregator* _hardTutorialAggregator = nullptr;
    Core::Owned<Core::ProcessAggregator> _processAggregator;
};

} // namespace Game::FeaturesView
