#pragma once

#include "ui/dialogs/dialog_base.h"

namespace Ui {

class WidgetDailyRewards;
class WidgetTimer;

/// The day's tasks, the row of chests that whole days unlock, and the time until the next day. A day that begins while
/// it is open shows at its next opening.
class DialogDailyTasks final : public DialogBase {
public:
    void BuildView();

private:
    Engine::Handle<WidgetButton> _widgetButtonClose;
    Engine::Handle<Engine::Transform> _containerDailyTasks;
    Engine::Handle<WidgetDailyRewards> _widgetDailyRewards;
    Engine::Handle<WidgetTimer> _widgetDailyTasksTimer;

    NERILO_FIELDS(DialogDailyTasks, DialogBase, _widgetButtonClose, _containerDailyTasks, _widgetDailyRewards,
                  _widgetDailyTasksTimer)
};

} // namespace Ui
