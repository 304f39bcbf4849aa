/*
 * Fills the dialog once, at opening: the chests, a countdown to the next refresh, and one widget
 * for each quest processor of the manager. There is no listener for a new day.
 */
#include "ui/dialogs/daily_tasks/dialog_daily_tasks.h"

#include "logic/daily_tasks/daily_tasks_logic_manager.h"
#include "ui/dialogs/daily_tasks/widget_daily_rewards.h"
#include "ui/dialogs/daily_tasks/widget_daily_task.h"
#include "ui/framework/view_support.h"
#include "ui/kit/buttons/widget_button.h"
#include "ui/kit/widgets/widget_timer.h"

namespace Ui {

NERILO_REGISTER_COMPONENT(DialogDailyTasks)

void DialogDailyTasks::BuildView() {
    auto& dailyTasks = Core::DependencyScope::Game().Resolve<Game::FeaturesLogic::DailyTasksLogicManager>();
    AddCloseButton(_widgetButtonClose);
    _viewBuilder->AddInnerView(this, _widgetDailyRewards);
    _viewBuilder->AddInnerView(this, _widgetDailyTasksTimer,
                               WidgetTimerConfig::Create(dailyTasks.GetDateTimeToNextRefresh(),
                                                         TimeFormatMode::DigitalClock_HoursMinutesSeconds, {}));
    for (const auto& task : dailyTasks.Quests().QuestProcessors()) {
        // `SetData` follows creation, which hands over the hint's action. That action closes the
        // dialog directly, without the close button's check of when the press began.
        _viewBuilder->CreateDailyTask(this, *_containerDailyTasks, [this] { HandleCloseClicked(); })->SetData(task);
    }
}

} // namespace Ui
