#pragma once

#include "ui/dialogs/stations/dialog_tabbed_sheet.h"

namespace Ui {

enum class DialogWarehouseAndTransportState { Warehouse, Carriers, Trucks, Boats };

/// The sheet of the supply chain: the warehouse's stock, and the carriers, trucks and ships that move it.
class DialogWarehouseAndTransport final : public DialogTabbedSheet {
public:
    using State = DialogWarehouseAndTransportState;

    /// Opens on the tab that this pooled sheet showed last.
    void BuildView() { BuildView(_lastUsedState); }
    void BuildView(State initialState);

    State CurrentState() const { return static_cast<State>(CurrentTab()); }
    void SetState(State newState) { SwitchDialogState(static_cast<int>(newState)); }

private:
    void HandleTabOpened() override { _lastUsedState = CurrentState(); }

    Engine::Handle<WidgetTabButton> _widgetTabButtonWarehouse;
    Engine::Handle<WidgetTabButton> _widgetTabButtonCarriers;
    Engine::Handle<WidgetTabButton> _widgetTabButtonTrucks;
    Engine::Handle<WidgetTabButton> _widgetTabButtonBoats;

    State _lastUsedState = State::Warehouse;

    NERILO_FIELDS(DialogWarehouseAndTransport, DialogTabbedSheet, _widgetTabButtonWarehouse, _widgetTabButtonCarriers,
                  _widgetTabButtonTrucks, _widgetTabButtonBoats)
};

} // namespace Ui
