/*
 * Runs a sheet of tabs that keeps one content widget at a time. BuildTabs stores the tabs, wires
 * each button to its index, opens the initial tab and starts the coroutine that polls alerts.
 * Later clicks go through SwitchDialogState, which replaces the content and updates the buttons.
 */
#include "ui/dialogs/stations/dialog_tabbed_sheet.h"

#include "engine/ui/controls/scroll_view.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/kit/tabs/widget_tab_button.h"

namespace Ui {

void DialogTabbedSheet::BuildTabs(std::vector<Tab> tabs, int initialState) {
    _tabs = std::move(tabs);
    for (int index = 0; index < std::ssize(_tabs); ++index) {
        _viewBuilder->AddInnerView(this, _tabs[index].Button, [this, index] { SwitchDialogState(index); });
    }
    AddCloseButton(_widgetButtonClose);
    SwitchDialogState(initialState);
    _processAggregator->RegisterCoroutine(UpdateTabAlerts());
}

void DialogTabbedSheet::SwitchDialogState(int newState) {
    if (newState < 0 || newState >= std::ssize(_tabs)) {
        throw Engine::ArgumentException("newState {} is out of range", newState);
    }
    // `_currentTab` alone can't tell that nothing is open yet: it starts at 0, so opening tab 0
    // first would return here without content.
    if (_firstTabOpened && newState == _currentTab) {
        return;
    }
    _currentTab = newState;
    // Runs after `_currentTab` has changed but before the content is swapped, so the subclass sees
    // the new index and the old widget.
    HandleTabOpened();

    if (_currentTabContentWidget) {
        RemoveInnerView(_currentTabContentWidget);
    }
    const Tab& opened = _tabs[newState];
    _labelTabContentName->SetText(Localization->GetLabel(opened.TitleKey));
    _currentTabContentWidget = opened.CreateContent(*_pivotTabContentWidget);
    _currentTabContentWidget->GetRectTransform().Stretch();
    // The content is pooled, and its list is still where it was left.
    if (auto* list = _currentTabContentWidget->GetObject().FindComponentInChildren<Engine::ScrollView>()) {
        list->SetVerticalNormalizedPosition(1);
    }

    for (const Tab& tab : _tabs) {
        tab.Button->SetState(&tab == &opened, !_firstTabOpened);
    }
    _firstTabOpened = true;
}

Engine::Routine DialogTabbedSheet::UpdateTabAlerts() {
    while (true) {
        for (const Tab& tab : _tabs) {
            // The test for an empty `HasAlert` comes before the call, since calling an empty
            // std::function throws.
            tab.Button->SetAlert(!tab.Button->State() && tab.HasAlert && tab.HasAlert());
        }
        co_yield Engine::NextFrame;
    }
}

void DialogTabbedSheet::CustomUninit() {
    _currentTabContentWidget = nullptr;
    // `_currentTab` keeps its value, so this reset is what lets a rebuilt sheet open on the same
    // tab again.
    _firstTabOpened = false;
    _tabs.clear();
    DialogLobbyBase::CustomUninit();
}

} // namespace Ui
