#pragma once

#include "ui/dialogs/dialog_base.h"

namespace Engine {
class Image;
}

namespace Ui {

/// Dims the screen, and meanwhile catches all input but that for the elements lifted onto it.
class DialogHardTutorialFade final : public DialogBase {
public:
    /// It starts transparent.
    void BuildView();
    /// Replaces a running change, which then does not call back.
    void SetFade(bool active, bool immediate, const std::function<void()>& onComplete = {});

private:
    void CustomUninit() override;

    Engine::Handle<Engine::Image> _imageFadeBgr;
    float _fadeValue = 0;
    float _fadeInDuration = 0;
    float _fadeOutDuration = 0;

    NERILO_FIELDS(DialogHardTutorialFade, DialogBase, _imageFadeBgr, _fadeValue, _fadeInDuration, _fadeOutDuration)
};

} // namespace Ui
