#pragma once

#include "engine/base/routine.h"
#include "engine/ui/label.h"
#include "ui/dialogs/dialog_lobby_base.h"
#include "ui/kit/buttons/widget_button.h"

namespace Ui {

class WidgetTabButton;

/// A lobby sheet with tabs, of which only the open one has its content built.
class DialogTabbedSheet : public DialogLobbyBase {
protected:
    struct Tab {
        Engine::Handle<WidgetTabButton> Button;
        const char* TitleKey;
        std::function<Engine::Handle<WidgetGameBase>(Engine::Transform& pivot)> CreateContent;
        /// Asked every frame while another tab is open. Empty for a tab that has no alert.
        std::function<bool()> HasAlert;
    };

    void BuildTabs(std::vector<Tab> tabs, int initialState);
    int CurrentTab() const { return _currentTab; }
    /// Does nothing for the tab that is open.
    void SwitchDialogState(int newState);
    virtual void HandleTabOpened() = 0;
    void CustomUninit() override;

private:
    Engine::Routine UpdateTabAlerts();

    Engine::Handle<Engine::Label> _labelTabContentName;
    Engine::Handle<Engine::Transform> _pivotTabContentWidget;
    Engine::Handle<WidgetButton> _widgetButtonClose;

    std::vector<Tab> _tabs;
    Engine::Handle<WidgetGameBase> _currentTabContentWidget;
    int _currentTab = 0;
    bool _firstTabOpened = false;

    NERILO_FIELDS(DialogTabbedSheet, DialogLobbyBase, _labelTabContentName, _pivotTabContentWidget, _widgetButtonClose)
};

} // namespace Ui
