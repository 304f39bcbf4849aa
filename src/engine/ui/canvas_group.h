#pragma once

#include "engine/ui/ui_component.h"

namespace Engine {

/// Fades its object and all below it, and can let pointers pass through them.
class CanvasGroup final : public UiPart<CanvasGroup, &UiParts::Group> {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    bool BlocksRaycasts() const { return _blocksRaycasts; }

private:
    float _alpha = 1;
    bool _blocksRaycasts = true;

    NERILO_FIELDS(CanvasGroup, UiComponent, _alpha, _blocksRaycasts)
};

} // namespace Engine
