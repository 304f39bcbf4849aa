#pragma once

#include "core/helpers/date_time.h"
#include "engine/base/routine.h"
#include "ui/framework/widget_game_base.h"
#include "ui/labels/time_formatter.h"

namespace Engine {
class Label;
}

namespace AppSystems {
class TimeManager;
}

namespace Ui {

struct WidgetTimerConfig {
    static WidgetTimerConfig Create(Core::DateTime targetTime, TimeFormatMode mode,
                                    std::function<void()> onTimerFinished, bool scenicScaledTime = false,
                                    bool increasing = false);
    /// Shows nothing and calls nothing.
    static WidgetTimerConfig CreateDefault();

    Core::DateTime TargetTime;
    TimeFormatMode Mode = TimeFormatMode::None;
    /// Only for a countdown.
    std::function<void()> OnTimerFinished;
    /// Shows the time since the target rather than the time left.
    bool Increasing = false;
    /// Goes by the game clock rather than by real time.
    bool ScenicScaledTime = false;
};

/// A label that counts down to a moment, or up from it.
class WidgetTimer final : public WidgetGameBase {
public:
    /// It stays idle until `SetTimer`.
    void BuildView() {}
    void BuildView(const WidgetTimerConfig& config) { SetTimer(config); }

    void SetTimer(const WidgetTimerConfig& config);
    /// The label keeps its last text.
    void StopTimer();
    /// Stops it and stores the two values.
    void SetDataIncreasing(Core::DateTime targetTime, TimeFormatMode mode);

    TimeFormatMode Mode() const { return _mode; }
    Core::DateTime TargetTime() const { return _targetTime; }
    bool ScenicScaledTime() const { return _scenicScaledTime; }

private:
    void CustomUninit() override;

    Engine::Routine Count(bool increasing, std::function<void()> onFinished);
    /// Returns what it shows.
    Core::TimeSpan ShowSpan(bool increasing);

    AppSystems::TimeManager* _timeManager = nullptr;
    Engine::Handle<Engine::Label> _labelTimer;

    TimeFormatMode _mode = TimeFormatMode::None;
    Core::DateTime _targetTime;
    bool _scenicScaledTime = false;

    NERILO_FIELDS(WidgetTimer, WidgetGameBase, _labelTimer)
};

} // namespace Ui
