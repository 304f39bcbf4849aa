#pragma once

#include "services/game_state/logic_managers.h"

namespace Game::FeaturesLogic {

/// On the first entry into a global level, wipes the soft currency and gives the level's starting money and stock.
class LevelStateLogicManager final : public AppSystems::ILevelLogicManager {
public:
    void Init() override;
    void PostInit() override {}
    void Uninit() override {}
};

} // namespace Game::FeaturesLogic
