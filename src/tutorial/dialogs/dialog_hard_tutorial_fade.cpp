/*
 * Fades the backdrop image with a tween or sets it at once, and ends both ways in the same
 * completion step.
 */
#include "tutorial/dialogs/dialog_hard_tutorial_fade.h"

#include "engine/animation/tween.h"
#include "engine/ui/image.h"
#include "ui/framework/view_support.h"
#include "ui/kit/call_if_set.h"

namespace Ui {

using namespace Engine;

NERILO_REGISTER_COMPONENT(DialogHardTutorialFade)

void DialogHardTutorialFade::BuildView() {
    Mute = true;
    SetFade(false, true);
}

void DialogHardTutorialFade::SetFade(bool active, bool immediate, const std::function<void()>& onComplete) {
    const float alpha = active ? _fadeValue : 0;
    // The image is what is switched off, because the layers switch a dialog on again whenever another opens.
    const auto complete = [this, active, onComplete] {
        _imageFadeBgr->GetObject().SetActive(active);
        CallIfSet(onComplete);
    };
    // Has to come first, or an old fade-out could still finish and switch the image off under the
    // new change.
    Tweens::Kill(this);
    // An earlier fade-out may have left the image inactive, and a fade-in has to be seen from its
    // start.
    _imageFadeBgr->GetObject().SetActive(true);
    if (immediate) {
        _imageFadeBgr->SetAlpha(alpha);
        complete();
        return;
    }
    Tweens::Property(*_imageFadeBgr, &Image::Alpha, &Image::SetAlpha, alpha,
                     active ? _fadeInDuration : _fadeOutDuration)
        .SetEase(active ? Ease::OutQuad : Ease::InQuad)
        .SetId(this)
        .OnComplete(complete);
}

void DialogHardTutorialFade::CustomUninit() {
    // The tween's completion uses this dialog, so it must not outlive it.
    Tweens::Kill(this);
    DialogBase::CustomUninit();
}

} // namespace Ui
