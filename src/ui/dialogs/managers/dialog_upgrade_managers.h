#pragma once

#include "engine/base/routine.h"
#include "ui/dialogs/dialog_base.h"

namespace AppSystems {
class MainGamePartContext;
}
namespace Definitions {
struct ManagerUiGroupDef;
}
namespace Game::FeaturesLogic {
class ManagersLogicManager;
}

namespace Ui {

class TabsWithScrollController;

/// Serves as the index of the tab to open, and there are only two tabs.
enum class DialogStateManagers { Restaurant, Transport, ProductionPoints };

/// The cards of all managers, on two tabs.
class DialogUpgradeManagers final : public DialogBase {
public:
    void BuildView(DialogStateManagers initialState);
    bool IsManagerInTabGroupReadyToUpgrade(int tabIndex) const;

private:
    const std::vector<Definitions::ManagerUiGroupDef>& GroupsOf(int tabIndex) const;
    void FillTab(int tabIndex);
    Engine::Routine UpdateTabAlerts();

    AppSystems::MainGamePartContext* _mainGamePartContext = nullptr;
    Game::FeaturesLogic::ManagersLogicManager* _managersLogic = nullptr;

    Engine::Handle<TabsWithScrollController> _tabsController;
    Engine::Handle<WidgetButton> _widgetButtonClose;

    NERILO_FIELDS(DialogUpgradeManagers, DialogBase, _tabsController, _widgetButtonClose)
};

} // namespace Ui
