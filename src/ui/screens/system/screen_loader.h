#pragma once

#include "engine/base/routine.h"
#include "ui/screens/screen_base.h"

namespace Engine {
class Label;
class Slider;
} // namespace Engine

namespace Core {
class ScreenSleepTimeoutManager;
}

namespace Ui {

/// Covers the game while it loads, with a bar that eases after the real progress.
class ScreenLoader final : public ScreenBase {
public:
    void BuildView(std::function<void()> onLoadingFinished);

    void NotifyRealProgress(float progress) { _realProgress = progress; }
    /// After an error the screen stays as it is, under the error dialog.
    void NotifyFinishedAllTasks(bool errorHappened);
    void SetVersion(std::string_view version, std::string_view bundleCode);
    /// Label keys, shown in turn in a random order.
    void SetHints(std::vector<std::string> hints);
    void SetValue(float value);

private:
    void CustomUninit() override;

    Engine::Routine FollowProgress();
    Engine::Routine CycleHints();
    void ShowNextHint();

    Core::ScreenSleepTimeoutManager* _sleepTimeout = nullptr;

    Engine::Handle<Engine::Label> _labelProgress;
    Engine::Handle<Engine::Slider> _sliderProgress;
    Engine::Handle<Engine::Label> _labelVersion;
    Engine::Handle<Engine::Label> _labelHint;
    Engine::Handle<Engine::Object> _goHint;
    float _speedMultiplier = 20;

    float _displayedProgress = 0;
    float _realProgress = 0;
    bool _realFinishedSuccessfully = false;
    std::function<void()> _onLoadingFinished;
    std::vector<std::string> _hints;
    size_t _currentHintIndex = 0;

    NERILO_FIELDS(ScreenLoader, ScreenBase, _labelProgress, _sliderProgress, _labelVersion, _labelHint, _goHint,
                  _speedMultiplier)
};

} // namespace Ui
