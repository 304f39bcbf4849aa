/*
 * Switches colours between a remembered default and its grey, or turns a GreyOut on and off. The
 * defaults are first taken when the fields are read. The colour effects work from the default and
 * not from the colour now shown, so repeated calls change nothing further. For the same reason
 * ResetDefault must not be called while grey, or the grey becomes the default.
 */
#include "ui/kit/effects/grayscale_effects.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/effects.h"
#include "engine/ui/graphic.h"

namespace Ui {

using namespace Engine;

namespace {

Color Shown(Color color, bool grey) {
    // A plain mean: (1, 0.5, 0) gives 0.5 for each of the three.
    const float mean = (color.R + color.G + color.B) / 3;
    return grey ? Color{mean, mean, mean, 1} : color;
}

} // namespace

NERILO_REGISTER_COMPONENT(ImageGrayscaleEffect)
NERILO_REGISTER_COMPONENT(LabelGrayscaleEffect)
NERILO_REGISTER_COMPONENT(GradientGrayScaleEffect)
NERILO_REGISTER_COMPONENT(EffectFactorGrayscaleEffect)

void GraphicGrayscaleEffect::ResetDefault() {
    _defaultColor = GetObject().GetComponent<Graphic>().GetColor();
}

void GraphicGrayscaleEffect::SetEffect(bool active) {
    GetObject().GetComponent<Graphic>().SetColor(Shown(_defaultColor, active));
}

void GraphicGrayscaleEffect::SetDefaultColor(Color color, bool applyColor) {
    _defaultColor = color;
    // Applying also ends a grey state. Otherwise the new default waits for the next SetEffect.
    if (applyColor) {
        SetEffect(false);
    }
}

void GradientGrayScaleEffect::ResetDefault() {
    const auto& gradient = GetObject().GetComponent<GradientFill>();
    // Nothing to apply, since these colours have just come from the gradient itself.
    SetDefaultColor(gradient.FirstColor(), gradient.SecondColor(), false);
}

void GradientGrayScaleEffect::SetEffect(bool active) {
    GetObject().GetComponent<GradientFill>().SetColors(Shown(_defaultColorFirst, active),
                                                       Shown(_defaultColorSecond, active));
}

void GradientGrayScaleEffect::SetDefaultColor(Color first, Color second, bool applyColor) {
    _defaultColorFirst = first;
    _defaultColorSecond = second;
    if (applyColor) {
        SetEffect(false);
    }
}

void EffectFactorGrayscaleEffect::SetEffect(bool active) {
    auto& effect = GetObject().GetComponent<GreyOut>();
    effect.SetEnabled(active);
    effect.SetFactor(active ? 1 : 0);
}

} // namespace Ui
