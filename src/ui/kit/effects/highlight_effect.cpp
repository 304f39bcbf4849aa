/*
 * Swells an object and tints its image for a moment, then brings both back. The colour to return
 * to is read with the fields, so it must be the resting one at that time.
 */
#include "ui/kit/effects/highlight_effect.h"

#include "engine/animation/tween.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/image.h"

namespace Ui {

using namespace Engine;

namespace {

constexpr float SwollenScale = 1.03f;
constexpr float RiseSeconds = 0.25f;
constexpr float HoldSeconds = 0.2f;
constexpr float FallSeconds = 0.2f;

Tween Tint(Image& image, Color color, float seconds) {
    return Tweens::Property(image, &Image::GetColor, &Image::SetColor, color, seconds);
}

} // namespace

NERILO_REGISTER_COMPONENT(HighlightEffect)

void HighlightEffect::OnFieldsRead() {
    _defaultColor = _imageHighlight->GetColor();
}

void HighlightEffect::Init() {
    _imageHighlight->SetColor(_defaultColor);
    GetTransform().SetLocalScale(Vector3(1));
}

// Both sequences take 0.25 + 0.2 + 0.2, or 0.65 seconds, so scale and tint rise and fall together.
void HighlightEffect::Highlight() {
    Tweens::Scale(GetTransform(), Vector3(SwollenScale), RiseSeconds)
        .ThenWait(HoldSeconds)
        .Then(Tweens::Scale(GetTransform(), Vector3(1), FallSeconds))
        .SetId(this);
    Tint(*_imageHighlight, _highlightColor, RiseSeconds)
        .ThenWait(HoldSeconds)
        .Then(Tint(*_imageHighlight, _defaultColor, FallSeconds))
        .SetId(this);
}

void HighlightEffect::Uninit() {
    // Both sequences carry this id, so one call ends them. Init puts the resting scale and colour
    // back.
    Tweens::Kill(this);
}

} // namespace Ui
