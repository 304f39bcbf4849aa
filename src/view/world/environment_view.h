#pragma once

#include "engine/scene/object.h"
#include "services/game_state/logic_managers.h"

namespace Game::FeaturesView {

struct EnvironmentContainer {
    int GlobalLevelIndex = 0;
    Engine::Handle<Engine::Object> EnvironmentObject;

    NERILO_RECORD(EnvironmentContainer, GlobalLevelIndex, EnvironmentObject)
};

/// The level scene's sceneries, one for each global level.
class EnvironmentView final : public Engine::Component {
public:
    const std::vector<EnvironmentContainer>& EnvironmentContainers() const { return _environmentContainers; }

private:
    std::vector<EnvironmentContainer> _environmentContainers;

    NERILO_FIELDS(EnvironmentView, Engine::Component, _environmentContainers)
};

/// Shows the current global level's scenery, and no other.
class EnvironmentViewController final : public AppSystems::ILevelViewController {
public:
    void Init() override;
    void Uninit() override {}
};

} // namespace Game::FeaturesView
