/*
 * Shows dialogs one at a time and hides them as soon as they are closed. `AddToShowQueue` records
 * a dialog as on screen and, if it is animated, lets it wait; `ShowDialogQueue` takes the first
 * one, waits for its tween and registers a new routine for the rest. `AddToHideQueue` drops the
 * dialog from both lists and gives a copy of its record to `AnimateHide`. A dialog can go away
 * during any wait, so the routines check their handles or look the record up again afterwards.
 */
#include "ui/framework/dialog_queue_animator.h"

#include "core/coroutines/process_aggregator.h"
#include "core/injection/dependency_scope.h"
#include "core/sound/sound_manager.h"
#include "engine/base/time.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "ui/dialogs/dialog_base.h"

namespace Ui {
namespace {

using Engine::Ease;
using Engine::RectTransform;

constexpr float ScaleSeconds = 0.25f;
constexpr float SlideSeconds = 0.35f;
/// In heights of the dialog: a little more than one, so that its shadow goes too.
constexpr float SlideDistance = 1.1f;
// Added to the dialog's own hide time: 0.5 seconds there means a wait of 0.6 before the callback.
constexpr float AnimatorExtraSeconds = 0.1f;

enum class Pose { Hidden, Shown };

Engine::Vector3 ScaleAt(Pose pose) {
    return Engine::Vector3(pose == Pose::Shown ? 1 : 0);
}

Engine::Vector2 PositionAt(Pose pose, RectTransform& rect) {
    // A sheet that fits its content has no height until it is laid out.
    Engine::Layout::RebuildNow(rect);
    // Zero is the resting place. A sheet 1000 high hides at -1100, fully below it.
    return {0, pose == Pose::Shown ? 0 : -SlideDistance * rect.Size().y};
}

// Leaves `None` and `Animator` dialogs untouched, as they have no pose to set.
void SetPose(const DialogBase& dialog, DialogAnimationType type, Pose pose) {
    RectTransform& rect = dialog.GetRectTransform();
    if (type == DialogAnimationType::ScaleFromZero) {
        rect.SetLocalScale(ScaleAt(pose));
    } else if (type == DialogAnimationType::SlideFromBottom) {
        rect.SetAnchoredPosition(PositionAt(pose, rect));
    }
}

/// No tween for the types that have no poses.
Engine::Tween TweenTo(const DialogBase& dialog, DialogAnimationType type, Pose pose, const DialogQueueAnimator* id) {
    RectTransform& rect = dialog.GetRectTransform();
    if (type == DialogAnimationType::ScaleFromZero) {
        return Engine::Tweens::Scale(rect, ScaleAt(pose), ScaleSeconds)
            .SetEase(Ease::InOutQuad)
            .SetId(id, dialog.UseToken());
    }
    if (type == DialogAnimationType::SlideFromBottom) {
        // The tween reads its start from the sheet, so one closed while still sliding in leaves
        // from where it is. It slows down on arrival and speeds up on leaving.
        return Engine::Tweens::Property(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                                        PositionAt(pose, rect), SlideSeconds)
            .SetEase(pose == Pose::Shown ? Ease::OutQuad : Ease::InQuad)
            .SetId(id, dialog.UseToken());
    }
    return {};
}

} // namespace

DialogQueueAnimator::DialogQueueAnimator() {
    Core::DependencyScope::Game().Inject(_processAggregator, _soundManager);
}

void DialogQueueAnimator::AddToShowQueue(DialogBase& dialog, DialogAnimationType animationType) {
    // Lookups stop at the first match, so a second record for the same dialog would never be
    // found. Throwing here leaves both lists as they were.
    if (FindOnScreen(&dialog) != nullptr) {
        throw Engine::InvalidOperationException("The dialog is on screen already");
    }
    _dialogsOnScreen.push_back({Core::UseHandle(dialog), animationType});
    if (animationType == DialogAnimationType::None) {
        // This dialog never enters the waiting queue, so nothing later would set its frame and
        // `HasAppearedBefore` would stay false.
        _dialogsOnScreen.back().AppearedFrame = Engine::Time::FrameCount();
        ShowAllQueueImmediately();
        return;
    }
    _dialogsForShow.push_back(Core::UseHandle(dialog));
    // Hidden at once, or it would stand in full view while waiting its turn.
    SetPose(dialog, animationType, Pose::Hidden);
    // A running routine reaches the new dialog by itself; a second one would play two dialogs at
    // the same time.
    if (!_showingProcess || _showingProcess->IsCompleted()) {
        _showingProcess = _processAggregator->RegisterCoroutine(ShowDialogQueue());
    }
}

void DialogQueueAnimator::AddToHideQueue(DialogBase& dialog, std::function<void()> onAnimationCompleted) {
    if (const DialogAnimationData* data = FindOnScreen(&dialog)) {
        // Stopped first, so that the show and hide tweens do not pull the same property in
        // opposite directions.
        data->ShowTween.Kill();
        _processAggregator->RegisterCoroutine(AnimateHide(*data, std::move(onAnimationCompleted)));
        std::erase(_dialogsForShow, &dialog);
        // The pointer becomes an index here: the third record gives 2. The hide routine has its
        // own copy, so it does not depend on this entry.
        _dialogsOnScreen.erase(_dialogsOnScreen.begin() + (data - _dialogsOnScreen.data()));
    }
}

void DialogQueueAnimator::NotifyDialogsClosed() {
    std::erase_if(_dialogsOnScreen, [](const DialogAnimationData& data) { return !data.Dialog; });
    std::erase_if(_dialogsForShow, [](const Engine::Handle<DialogBase>& dialog) { return !dialog; });
}

bool DialogQueueAnimator::HasAppearedBefore(const DialogBase& dialog, std::int64_t frame) const {
    const DialogAnimationData* data = FindOnScreen(&dialog);
    // Strictly earlier: a dialog that appeared in frame 100 counts for frame 101 but not for frame
    // 100.
    return data != nullptr && data->AppearedFrame && *data->AppearedFrame < frame;
}

// The result points into the vector, so it must not be kept across an addition, a removal or a
// wait.
DialogQueueAnimator::DialogAnimationData* DialogQueueAnimator::FindOnScreen(const DialogBase* dialog) {
    return const_cast<DialogAnimationData*>(std::as_const(*this).FindOnScreen(dialog));
}

const DialogQueueAnimator::DialogAnimationData* DialogQueueAnimator::FindOnScreen(const DialogBase* dialog) const {
    const auto data = std::ranges::find(_dialogsOnScreen, dialog, [](const auto& each) { return each.Dialog.Get(); });
    // A null argument would otherwise match a record whose handle has become empty.
    return dialog != nullptr && data != _dialogsOnScreen.end() ? &*data : nullptr;
}

void DialogQueueAnimator::ShowAllQueueImmediately() {
    // Stopped before the queue is emptied, so that the routine does not resume and animate what is
    // now being shown at once.
    _processAggregator->UnregisterCoroutineProcessor(_showingProcess);
    for (const auto& dialog : std::exchange(_dialogsForShow, {})) {
        if (DialogAnimationData* data = FindOnScreen(dialog.Get())) {
            Engine::Tweens::Complete(&dialog->GetTransform(), false);
            SetPose(*dialog, data->AnimationType, Pose::Shown);
            data->AppearedFrame = Engine::Time::FrameCount();
        }
    }
}

Engine::Routine DialogQueueAnimator::ShowDialogQueue() {
    // Removing ended dialogs first means the front one is alive and still has its record, which
    // the unchecked dereference below relies on.
    NotifyDialogsClosed();
    if (_dialogsForShow.empty()) {
        co_return;
    }
    const Engine::Handle<DialogBase> dialog = _dialogsForShow.front();
    _dialogsForShow.pop_front();
    // An `Animator` dialog gets an empty tween here, so it does not hold up the queue and counts
    // as appeared straight away.
    if (const Engine::Tween tween = AnimateShow(*FindOnScreen(dialog.Get())); tween.IsActive()) {
        co_yield tween;
    }
    // The rest of the queue gets a routine of its own first, so that it goes on even if the dialog's hook throws.
    _showingProcess = _processAggregator->RegisterCoroutine(ShowDialogQueue());
    // Looked up again because the dialog may have been closed during the wait; then it gets
    // neither a frame nor the hook.
    if (DialogAnimationData* data = FindOnScreen(dialog.Get())) {
        data->AppearedFrame = Engine::Time::FrameCount();
        dialog->OnShowAnimationCompleted();
    }
}

Engine::Tween DialogQueueAnimator::AnimateShow(DialogAnimationData& data) const {
    PlaySound(*data.Dialog, data.Dialog->ShowSound);
    // Stored as well as returned: the routine waits on it, and `AddToHideQueue` needs it to cut
    // the showing short.
    return data.ShowTween = TweenTo(*data.Dialog, data.AnimationType, Pose::Shown, this);
}

Engine::Routine DialogQueueAnimator::AnimateHide(DialogAnimationData data, std::function<void()> onAnimationCompleted) {
    if (!data.Dialog) {
        co_return;
    }
    PlaySound(*data.Dialog, data.Dialog->HideSound);
    if (data.AnimationType == DialogAnimationType::Animator) {
        co_yield Core::CoroutineSystemWaitForSeconds(data.Dialog->GetDialogHideAnimationTime() + AnimatorExtraSeconds);
    } else if (data.AnimationType != DialogAnimationType::None) {
        co_yield TweenTo(*data.Dialog, data.AnimationType, Pose::Hidden, this);
    }
    // If the dialog ended some other way during the wait, the callback is dropped.
    if (data.Dialog) {
        onAnimationCompleted();
    }
}

void DialogQueueAnimator::PlaySound(const DialogBase& dialog, const std::string& sound) const {
    if (!dialog.Mute) {
        _soundManager->Ui().PlaySound(sound);
    }
}

} // namespace Ui
