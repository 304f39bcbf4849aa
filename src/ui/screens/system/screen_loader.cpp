/*
 * Drives the loading screen with two coroutines: one moves the shown percentage towards the
 * reported progress each frame, the other changes the hint every 15 seconds. The Notify methods
 * only set fields, which FollowProgress reads when it next runs; after a success it shows the last
 * progress and calls back. SetHints belongs after BuildView, which hides the hint object.
 */
#include "ui/screens/system/screen_loader.h"

#include "core/helpers/random_pick.h"
#include "core/tools/screen_sleep_timeout_manager.h"
#include "engine/base/time.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/label.h"
#include "ui/framework/view_support.h"
#include "ui/kit/call_if_set.h"

namespace Ui {
namespace {

constexpr float SliderSpeed = 4;
constexpr double HintSeconds = 15;

} // namespace

NERILO_REGISTER_COMPONENT(ScreenLoader)

void ScreenLoader::BuildView(std::function<void()> onLoadingFinished) {
    Core::DependencyScope::Game().Inject(_sleepTimeout);
    _onLoadingFinished = std::move(onLoadingFinished);
    _realFinishedSuccessfully = false;
    _realProgress = 0;
    // Cleared directly, because SetValue only eases the bar from wherever it stands.
    _sliderProgress->SetValue(0);
    SetValue(0);
    _labelVersion->SetText({});
    _goHint->SetActive(false);
    _sleepTimeout->SetLoading(true);
    _processAggregator->RegisterCoroutine(FollowProgress());
    _processAggregator->RegisterCoroutine(CycleHints());
}

// Ends the loading state that BuildView set on the sleep timeout manager.
void ScreenLoader::CustomUninit() {
    _sleepTimeout->SetLoading(false);
    ScreenBase::CustomUninit();
}

void ScreenLoader::NotifyFinishedAllTasks(bool errorHappened) {
    // A success sticks, even if a later call reports an error.
    _realFinishedSuccessfully |= !errorHappened;
}

void ScreenLoader::SetVersion(std::string_view version, std::string_view bundleCode) {
    _labelVersion->SetText(fmt::format("v{} b{}", version, bundleCode));
}

void ScreenLoader::SetHints(std::vector<std::string> hints) {
    Core::IListExtensions::Shuffle(hints, Engine::Random::Drawing());
    _hints = std::move(hints);
    _goHint->SetActive(true);
    ShowNextHint();
}

void ScreenLoader::SetValue(float value) {
    _displayedProgress = value;
    // The cast cuts off the fraction: 0.999 shows as 99%.
    _labelProgress->SetText(fmt::format("{}%", static_cast<int>(value * 100)));
    _sliderProgress->SetValue(Engine::Lerp(_sliderProgress->Value(), value, Engine::Time::DeltaTime() * SliderSpeed));
}

Engine::Routine ScreenLoader::FollowProgress() {
    while (!_realFinishedSuccessfully) {
        // At a multiplier of 20 and 0.02 s per frame, each step covers 0.4 of the gap: towards
        // 0.5, the value goes 0, 0.2, 0.32.
        SetValue(Engine::Lerp(_displayedProgress, _realProgress, Engine::Time::DeltaTime() * _speedMultiplier));
        co_yield Engine::NextFrame;
    }
    SetValue(_realProgress);
    CallIfSet(_onLoadingFinished);
}

Engine::Routine ScreenLoader::CycleHints() {
    while (true) {
        // Waits first, since SetHints shows the first hint itself.
        co_yield Core::CoroutineSystemWaitForSeconds(HintSeconds);
        ShowNextHint();
    }
}

void ScreenLoader::ShowNextHint() {
    if (!_hints.empty()) {
        // The index only grows and the remainder wraps it: with 3 hints, index 4 shows hint 1.
        _labelHint->SetText(Localization->GetLabel(_hints[_currentHintIndex++ % _hints.size()]));
    }
}

} // namespace Ui
