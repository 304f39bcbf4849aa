#pragma once

#include "ui/dialogs/takeaway/widget_takeaway_order_base.h"

namespace Ui {

class WidgetAdsButtonsView;
class WidgetButton;
class WidgetProgressBar;

/// The accepted order. It can be cancelled while it is cooked, and claimed, once or twice over, when it is ready.
class WidgetTakeawayOrderProgress final : public WidgetTakeawayOrderBase {
public:
    void BuildView();
    /// Changes nothing unless an order has been accepted.
    void RefreshView();
    void RefreshProgress();

private:
    void Claim(bool doubleBonus);

    Engine::Handle<Engine::Object> _goStatusInProgress;
    Engine::Handle<Engine::Object> _goStatusFinished;
    Engine::Handle<Engine::Object> _goButtonsInProgress;
    Engine::Handle<Engine::Object> _goButtonsFinished;
    Engine::Handle<WidgetButton> _widgetButtonClaimReward;
    Engine::Handle<WidgetAdsButtonsView> _widgetAdsButtonsClaimDouble;
    Engine::Handle<WidgetButton> _widgetButtonCancel;
    Engine::Handle<WidgetProgressBar> _widgetProgressBar;

    NERILO_FIELDS(WidgetTakeawayOrderProgress, WidgetTakeawayOrderBase, _goStatusInProgress, _goStatusFinished,
                  _goButtonsInProgress, _goButtonsFinished, _widgetButtonClaimReward, _widgetAdsButtonsClaimDouble,
                  _widgetButtonCancel, _widgetProgressBar)
};

} // namespace Ui
