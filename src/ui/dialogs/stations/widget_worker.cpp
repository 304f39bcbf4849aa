/*
 * Draws a worker's row in its locked or unlocked form and wires its two buttons. The subclass
 * supplies the state and the actions through virtual methods. BuildRow sets up the buttons and
 * names and draws once; each RefreshView then takes one status snapshot and passes it to the
 * matching half.
 */
#include "ui/dialogs/stations/widget_worker.h"

#include "generated/labels_map.h"
#include "services/analytics/analytics_event_manager.h"
#include "tutorial/hard_tutorial_aggregator.h"
#include "ui/dialogs/upgrade_buttons.h"
#include "ui/framework/view_support.h"

namespace Ui {

using Generated::LabelsMap;

void WidgetWorker::BuildRow(int index, const char* nameKey, const char* kind) {
    // Indices start at 0 but names and analytics at 1, so index 0 gives a name ending in "1".
    const int number = index + 1;
    const auto unlock = [this, number, kind] {
        // Progress is tracked only when the unlock went through. The lambda keeps the `kind`
        // pointer, not a copy of the text, so that string must outlive the row.
        if (TryUnlock()) {
            Core::DependencyScope::Game().Resolve<AppSystems::AnalyticsEventManager>().TrackLevelProgress(number, kind);
        }
    };
    const auto upgrade = [this] { TryUpgradeLevel(); };
    AddUnlockButton(*_viewBuilder, *this, _widgetUpgradeButtonUnlock, unlock);
    AddUpgradeButton(*_viewBuilder, *this, _widgetUpgradeButtonUpgrade, upgrade);

    const std::string name = fmt::format("{} {}", Localization->GetLabel(nameKey), number);
    _labelName->SetText(name);
    _labelNameLocked->SetText(name);
    RefreshView();
}

void WidgetWorker::BindUnlockButtonForTutorial(std::string_view id) {
    _hardTutorialAggregator->Bind(this, _widgetUpgradeButtonUnlock->GetRectTransform(), id, true);
}

void WidgetWorker::RefreshView() {
    const WorkerStatus status = Status();
    _goUnlockedState->SetActive(status.Unlocked);
    _goLockedState->SetActive(!status.Unlocked);
    // The buttons are switched by themselves, since the tutorial lifts one out of the row.
    _widgetUpgradeButtonUpgrade->GetObject().SetActive(status.Unlocked);
    _widgetUpgradeButtonUnlock->GetObject().SetActive(!status.Unlocked);
    if (status.Unlocked) {
        ShowUnlocked(status);
    } else {
        ShowLocked(status);
    }
}

void WidgetWorker::ShowLocked(const WorkerStatus& status) {
    const std::optional<std::string> lockReason = LockReason();
    _goLockReason->SetActive(lockReason.has_value());
    _labelLockReason->SetText(lockReason.value_or(""));
    // A reason to stay locked disables the button, but the price is still set below.
    _widgetUpgradeButtonUnlock->SetInteractable(!lockReason);
    _widgetUpgradeButtonUnlock->SetPrice(status.UnlockPrice, true, true);
}

void WidgetWorker::ShowUnlocked(const WorkerStatus& status) {
    _labelLevel->SetText(Localization->GetLabelFormat(LabelsMap::LvlPostFormat, status.Level));
    // A missing upgrade price is what marks the last level, both for the values and for the
    // button.
    ShowValues(status.Level, !status.UpgradePrice);
    ShowUpgradePrice(*_widgetUpgradeButtonUpgrade, status.UpgradePrice);
}

} // namespace Ui
