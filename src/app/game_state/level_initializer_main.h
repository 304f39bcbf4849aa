#pragma once

#include "app/game_state/manager_group.h"
#include "services/game_state/logic_managers.h"

namespace AppSystems {

/// One installed level: its logic managers and its view controllers. All are bound before any starts, so each may
/// inject any other.
class LevelInitializerMain {
public:
    void InitializeLevel();
    /// Frees nothing; the managers go together with this object.
    void Uninit();

private:
    void RegisterLogicManagers();
    void RegisterViewControllers();

    ManagerGroup<ILevelLogicManager> _logic;
    ManagerGroup<ILevelViewController> _views;
};

} // namespace AppSystems
