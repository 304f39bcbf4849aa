#pragma once

#include "engine/ui/label.h"
#include "ui/framework/widget_game_base.h"
#include "ui/kit/buttons/widget_upgrade_button.h"

namespace Ui {

/// What a row shows of its cook, carrier or vehicle.
struct WorkerStatus {
    template <typename Logic>
    static WorkerStatus Of(const Logic& worker) {
        return {.Unlocked = worker.IsUnlocked(),
                .Level = worker.Level(),
                .UnlockPrice = worker.GetUnlockPrice(),
                .UpgradePrice = worker.CheckIsMaxLevel() ? std::nullopt : std::optional(worker.GetUpgradePrice())};
    }

    bool Unlocked;
    int Level;
    double UnlockPrice;
    /// Empty at the last level.
    std::optional<double> UpgradePrice;
};

/// The row of something that is bought once and then upgraded level by level: a cook, a carrier, a truck or a ship.
class WidgetWorker : public WidgetGameBase {
protected:
    /// Draws the row too, so the subclass must be ready to answer. `kind` is its name in analytics.
    void BuildRow(int index, const char* nameKey, const char* kind);
    void BindUnlockButtonForTutorial(std::string_view id);
    void RefreshView();

    virtual WorkerStatus Status() const = 0;
    /// Empty for the one that is next to be unlocked.
    virtual std::optional<std::string> LockReason() const = 0;
    virtual void ShowValues(int level, bool isMaxLevel) = 0;
    virtual bool TryUnlock() = 0;
    virtual bool TryUpgradeLevel() = 0;

private:
    void ShowLocked(const WorkerStatus& status);
    void ShowUnlocked(const WorkerStatus& status);

    Engine::Handle<Engine::Object> _goUnlockedState;
    Engine::Handle<Engine::Object> _goLockedState;
    Engine::Handle<WidgetUpgradeButton> _widgetUpgradeButtonUnlock;
    Engine::Handle<WidgetUpgradeButton> _widgetUpgradeButtonUpgrade;
    Engine::Handle<Engine::Label> _labelName;
    Engine::Handle<Engine::Label> _labelNameLocked;
    Engine::Handle<Engine::Label> _labelLevel;
    Engine::Handle<Engine::Object> _goLockReason;
    Engine::Handle<Engine::Label> _labelLockReason;

    NERILO_FIELDS(WidgetWorker, WidgetGameBase, _goUnlockedState, _goLockedState, _widgetUpgradeButtonUnlock,
                  _widgetUpgradeButtonUpgrade, _labelName, _labelNameLocked, _labelLevel, _goLockReason,
                  _labelLockReason)
};

} // namespace Ui
