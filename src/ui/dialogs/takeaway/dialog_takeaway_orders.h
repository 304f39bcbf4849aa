/*
 * Declares the takeaway dialog, which holds a panel for each phase of the orders and the widgets
 * that fill them. BuildView has to run first, since the logic pointer is null until then and
 * RefreshView reads the state through it.
 */
#pragma once

#include "ui/dialogs/dialog_base_disable_camera.h"

namespace Game::FeaturesLogic {
class TakeawayOrdersLogicManager;
}

namespace Ui {

class WidgetAdsButtonsView;
class WidgetTakeawayOrder;
class WidgetTakeawayOrderProgress;
class WidgetTimer;

/// The takeaway counter. It shows the wait for new orders, the three on offer, or the one that was accepted.
class DialogTakeawayOrders final : public DialogBaseDisableCamera {
public:
    void BuildView();
    void RefreshView();

private:
    // Called from BuildView after the logic has been injected; the click handlers use that
    // pointer.
    void BuildSkipButtons();

    Game::FeaturesLogic::TakeawayOrdersLogicManager* _takeawayOrdersLogic = nullptr;

    Engine::Handle<Engine::Object> _goOnCooldownState;
    Engine::Handle<Engine::Object> _goGeneratedState;
    Engine::Handle<Engine::Object> _goInProgressFinishedState;
    // The position in this list is the index of the order that the card shows and accepts.
    std::vector<Engine::Handle<WidgetTakeawayOrder>> _widgetOrders;
    Engine::Handle<WidgetTakeawayOrderProgress> _widgetTakeawayOrderProgress;
    Engine::Handle<WidgetTimer> _widgetTimer;
    Engine::Handle<WidgetButton> _widgetButtonClose;
    Engine::Handle<WidgetButton> _widgetButtonSkipCooldownHard;
    Engine::Handle<WidgetAdsButtonsView> _widgetAdsButtonsSkipCooldown;

    NERILO_FIELDS(DialogTakeawayOrders, DialogBaseDisableCamera, _goOnCooldownState, _goGeneratedState,
                  _goInProgressFinishedState, _widgetOrders, _widgetTakeawayOrderProgress, _widgetTimer,
                  _widgetButtonClose, _widgetButtonSkipCooldownHard, _widgetAdsButtonsSkipCooldown)
};

} // namespace Ui
