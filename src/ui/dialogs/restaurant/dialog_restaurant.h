#pragma once

#include "ui/dialogs/stations/dialog_tabbed_sheet.h"

namespace Ui {

enum class DialogRestaurantState { Cooks, Fridges };

/// The sheet on which cooks are hired and upgraded, and fridges enlarged.
class DialogRestaurant final : public DialogTabbedSheet {
public:
    /// Opens on the tab that any restaurant sheet of this run showed last.
    void BuildView() { BuildView(_lastUsedState); }
    void BuildView(DialogRestaurantState initialState);

    DialogRestaurantState CurrentState() const { return static_cast<DialogRestaurantState>(CurrentTab()); }
    void SetState(DialogRestaurantState newState) { SwitchDialogState(static_cast<int>(newState)); }

private:
    void HandleTabOpened() override { _lastUsedState = CurrentState(); }

    static inline DialogRestaurantState _lastUsedState = DialogRestaurantState::Cooks;

    Engine::Handle<WidgetTabButton> _widgetTabButtonCooks;
    Engine::Handle<WidgetTabButton> _widgetTabButtonFridges;

    NERILO_FIELDS(DialogRestaurant, DialogTabbedSheet, _widgetTabButtonCooks, _widgetTabButtonFridges)
};

} // namespace Ui
