/*
 * Lays out manager cards on two tabs and keeps an alert on each closed tab that has a manager
 * ready to upgrade. BuildView sets up the tab controller, fills both tabs from the definitions,
 * opens the requested one and starts a coroutine that checks the alerts every frame.
 */
#include "ui/dialogs/managers/dialog_upgrade_managers.h"

#include "logic/managers/managers_logic_manager.h"
#include "services/context/main_game_part_context.h"
#include "ui/dialogs/managers/widget_manager_card.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/kit/tabs/tabs_with_scroll_controller.h"
#include "ui/kit/widgets/widget_layout_sub_group_container.h"

namespace Ui {
namespace {

using Definitions::ManagerUiGroupDef;

// GroupsOf tells only tab 0 from the rest, so raising this number alone would repeat the second
// tab's groups on a third.
constexpr int TabCount = 2;

} // namespace

NERILO_REGISTER_COMPONENT(DialogUpgradeManagers)

void DialogUpgradeManagers::BuildView(DialogStateManagers initialState) {
    Core::DependencyScope::Game().Inject(_mainGamePartContext, _managersLogic);
    _tabsController->Init(*_viewBuilder, *this, *_processAggregator);
    AddCloseButton(_widgetButtonClose);

    for (int tab = 0; tab < TabCount; ++tab) {
        FillTab(tab);
    }
    const int initialTab = static_cast<int>(initialState);
    // The cards were only just added, so the layouts are brought up to date before the scroll
    // position is worked out from them.
    _tabsController->RebuildContentLayoutsImmediate();
    _tabsController->SetTabActive(initialTab, true);
    _tabsController->ScrollTabInFrame(initialTab, 1);
    _processAggregator->RegisterCoroutine(UpdateTabAlerts());
}

const std::vector<ManagerUiGroupDef>& DialogUpgradeManagers::GroupsOf(int tabIndex) const {
    const Definitions::ManagersDef& managers = _mainGamePartContext->MainDefs().Managers;
    return tabIndex == 0 ? managers.ManagerUiGroup1 : managers.ManagerUiGroup2;
}

void DialogUpgradeManagers::FillTab(int tabIndex) {
    Engine::RectTransform& content = _tabsController->GetTabContentContainer(tabIndex);
    for (const ManagerUiGroupDef& group : GroupsOf(tabIndex)) {
        const auto container = _viewBuilder->CreateLayoutSubGroupContainer(this, content);
        for (const std::string& managerId : group.ManagerIds) {
            // A click on a locked card opens nothing; hiring goes through the card's own button.
            _viewBuilder->CreateManagerCard(
                container.Get(), container->GetTransform(),
                ManagerCardConfig{.ManagerId = managerId,
                                  .ClickOpensUpgrade = ManagerCardConfig::ClickHandleType::OpenIfUnlocked,
                                  .ShowUnlockButton = true,
                                  .GrayscaleEffects = true});
        }
    }
}

bool DialogUpgradeManagers::IsManagerInTabGroupReadyToUpgrade(int tabIndex) const {
    const auto isReady = [this](const std::string& id) { return _managersLogic->IsManagerReadyToUpgrade(id); };
    // Stops at the first ready manager, which keeps the check per frame short. A tab without
    // managers is never ready.
    return std::ranges::any_of(GroupsOf(tabIndex), [&](const ManagerUiGroupDef& group) {
        return std::ranges::any_of(group.ManagerIds, isReady);
    });
}

Engine::Routine DialogUpgradeManagers::UpdateTabAlerts() {
    // There is no exit here, so the coroutine runs for as long as _processAggregator keeps it. The
    // yield hands control back between passes; without it the loop would block the game.
    while (true) {
        for (int tab = 0; tab < TabCount; ++tab) {
            // The open tab gets no alert, since its cards are already in view. Polling also
            // catches a change of tab, with no event needed.
            _tabsController->SetTabAlertActive(tab, !_tabsController->GetTabState(tab) &&
                                                        IsManagerInTabGroupReadyToUpgrade(tab));
        }
        co_yield Engine::NextFrame;
    }
}

} // namespace Ui
