/*
 * Runs a countdown or a count up as a coroutine that keeps rewriting the label. Setting a timer
 * stores the target, stops the earlier routine, shows the text once and registers the new routine.
 * The clock is read afresh at each refresh, so late ticks don't add up to an error.
 */
#include "ui/kit/widgets/widget_timer.h"

#include "engine/base/time.h"
#include "engine/ui/label.h"
#include "services/time/time_manager.h"
#include "ui/framework/view_support.h"
#include "ui/kit/call_if_set.h"

namespace Ui {
namespace {

constexpr double RefreshSeconds = 0.2;

} // namespace

NERILO_REGISTER_COMPONENT(WidgetTimer)

WidgetTimerConfig WidgetTimerConfig::Create(Core::DateTime targetTime, TimeFormatMode mode,
                                            std::function<void()> onTimerFinished, bool scenicScaledTime,
                                            bool increasing) {
    // The last two change places, as the struct declares them the other way round. Both are bools,
    // so a mix-up would still compile.
    return {targetTime, mode, std::move(onTimerFinished), increasing, scenicScaledTime};
}

WidgetTimerConfig WidgetTimerConfig::CreateDefault() {
    return Create(Core::FromUnixMilliseconds(Engine::Time::UtcNowMs()), TimeFormatMode::None, nullptr);
}

void WidgetTimer::SetTimer(const WidgetTimerConfig& config) {
    Core::DependencyScope::Game().Inject(_timeManager);
    GetObject().SetActive(true);
    // Has to come before the new routine is registered, or it would stop that one too.
    SetDataIncreasing(config.TargetTime, config.Mode);
    _scenicScaledTime = config.ScenicScaledTime;
    // Already now, or an earlier use's text would show for a frame.
    ShowSpan(config.Increasing);
    _processAggregator->RegisterCoroutine(Count(config.Increasing, config.OnTimerFinished));
}

void WidgetTimer::StopTimer() {
    _processAggregator->Uninit();
}

void WidgetTimer::SetDataIncreasing(Core::DateTime targetTime, TimeFormatMode mode) {
    _targetTime = targetTime;
    _mode = mode;
    StopTimer();
}

void WidgetTimer::CustomUninit() {
    if (IsDynamicCreated()) {
        GetRectTransform().SetAnchors(Engine::Vector2(0.5f), Engine::Vector2(0.5f));
    }
    WidgetGameBase::CustomUninit();
}

Engine::Routine WidgetTimer::Count(bool increasing, std::function<void()> onFinished) {
    // The call stands first because it also writes the text: with `increasing` in front, a count
    // up would skip it.
    while (ShowSpan(increasing) >= Core::TimeSpan::zero() || increasing) {
        co_yield Core::CoroutineSystemWaitForSeconds(RefreshSeconds);
    }
    // Only a countdown gets here, once its span is below zero.
    CallIfSet(onFinished);
}

Core::TimeSpan WidgetTimer::ShowSpan(bool increasing) {
    const Core::DateTime now = _scenicScaledTime ? _timeManager->ScenicScaledDateTime() : _timeManager->DateTime();
    const Core::TimeSpan span = increasing ? now - _targetTime : _targetTime - now;
    _labelTimer->SetText(TimeFormatter::TimeFormat(_mode, span, *Localization));
    return span;
}

} // namespace Ui
