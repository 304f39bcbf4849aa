#pragma once

#include "engine/base/math.h"
#include "engine/scene/object.h"
#include "services/game_state/logic_managers.h"

namespace Game::FeaturesView {

struct EnvironmentContainer {
    int GlobalLevelIndex = 0;
    Engine::Handle<Engine::Object> EnvironmentObject;
    /// A scenery has its hour painted in. These tint the buildings that all sceneries share, to match.
    Engine::Color IndoorLight;
    Engine::Color OutdoorLight;

    NERILO_RECORD(EnvironmentContainer, GlobalLevelIndex, EnvironmentObject, IndoorLight, OutdoorLight)
};

/// The level scene's sceneries, one for each global level.
class EnvironmentView final : public Engine::Component {
public:
    const std::vector<EnvironmentContainer>& EnvironmentContainers() const { return _environmentContainers; }
    void LightBuildingsFor(const EnvironmentContainer& scenery) const;

private:
    std::vector<EnvironmentContainer> _environmentContainers;
    std::vector<Engine::Handle<Engine::Object>> _indoors;
    std::vector<Engine::Handle<Engine::Object>> _outdoors;

    NERILO_FIELDS(EnvironmentView, Engine::Component, _environmentContainers, _indoors, _outdoors)
};

/// Shows the current global level's scenery, and no other.
class EnvironmentViewController final : public AppSystems::ILevelViewController {
public:
    void Init() override;
    void Uninit() override {}
};

} // namespace Game::FeaturesView
