#pragma once

#include "core/coroutines/coroutine_processor.h"
#include "core/injection/owned.h"
#include "engine/animation/tween.h"
#include "ui/framework/dialog_styles.h"

#include <cstdint>
#include <deque>
#include <optional>

namespace Core {
class ProcessAggregator;
class SoundManager;
} // namespace Core

namespace Ui {

class DialogBase;

/// Plays the dialogs' animations and sounds. They appear one after another, in the order of their opening, and each
/// leaves as soon as it is closed. Nothing that it started touches a dialog whose use has ended.
class DialogQueueAnimator {
public:
    DialogQueueAnimator();

    /// A dialog with no animation does not wait, and puts all that do wait into their final pose.
    void AddToShowQueue(DialogBase& dialog, DialogAnimationType animationType);
    /// Does nothing, and never calls back, for a dialog that is not on screen or is leaving already.
    void AddToHideQueue(DialogBase& dialog, std::function<void()> onAnimationCompleted);
    /// Forgets the dialogs that were closed without it, as with their whole layer.
    void NotifyDialogsClosed();
    /// Whether the dialog is on screen and had finished appearing before the given frame began.
    bool HasAppearedBefore(const DialogBase& dialog, std::int64_t frame) const;

private:
    struct DialogAnimationData {
        /// Empty once this showing is over.
        Engine::Handle<DialogBase> Dialog;
        DialogAnimationType AnimationType = DialogAnimationType::None;
        Engine::Tween ShowTween;
        /// The frame in which it stood in its final pose; none while it waits or appears.
        std::optional<std::int64_t> AppearedFrame;
    };

    DialogAnimationData* FindOnScreen(const DialogBase* dialog);
    const DialogAnimationData* FindOnScreen(const DialogBase* dialog) const;
    void ShowAllQueueImmediately();
    Engine::Routine ShowDialogQueue();
    Engine::Tween AnimateShow(DialogAnimationData& data) const;
    Engine::Routine AnimateHide(DialogAnimationData data, std::function<void()> onAnimationCompleted);
    void PlaySound(const DialogBase& dialog, const std::string& sound) const;

    Core::Owned<Core::ProcessAggregator> _processAggregator;
    Core::SoundManager* _soundManager = nullptr;
    std::vector<DialogAnimationData> _dialogsOnScreen;
    std::deque<Engine::Handle<DialogBase>> _dialogsForShow;
    Core::CoroutineHandle _showingProcess;
};

} // namespace Ui
