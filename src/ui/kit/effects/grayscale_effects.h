#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace Ui {

/// Greys a part of something that is locked.
class GrayscaleEffectBase : public Engine::Component {
public:
    /// Takes the present look as the one to come back to.
    virtual void ResetDefault() = 0;
    virtual void SetEffect(bool active) = 0;

protected:
    // As soon as the template is read, so that it also works on an object that has not been shown yet.
    void OnFieldsRead() override { ResetDefault(); }

    NERILO_FIELDS(GrayscaleEffectBase, Component)
};

/// Greys the colour of its object's graphic.
class GraphicGrayscaleEffect : public GrayscaleEffectBase {
public:
    void ResetDefault() override;
    void SetEffect(bool active) override;
    void SetDefaultColor(Engine::Color color, bool applyColor = false);

private:
    Engine::Color _defaultColor;

    NERILO_FIELDS(GraphicGrayscaleEffect, GrayscaleEffectBase)
};

class ImageGrayscaleEffect final : public GraphicGrayscaleEffect {
    NERILO_FIELDS(ImageGrayscaleEffect, GraphicGrayscaleEffect)
};

class LabelGrayscaleEffect final : public GraphicGrayscaleEffect {
    NERILO_FIELDS(LabelGrayscaleEffect, GraphicGrayscaleEffect)
};

/// Greys both colours of its object's `GradientFill`.
class GradientGrayScaleEffect final : public GrayscaleEffectBase {
public:
    void ResetDefault() override;
    void SetEffect(bool active) override;
    void SetDefaultColor(Engine::Color first, Engine::Color second, bool applyColor);

private:
    Engine::Color _defaultColorFirst;
    Engine::Color _defaultColorSecond;

    NERILO_FIELDS(GradientGrayScaleEffect, GrayscaleEffectBase)
};

/// Greys a whole picture, through its object's `GreyOut`.
class EffectFactorGrayscaleEffect final : public GrayscaleEffectBase {
public:
    void ResetDefault() override {}
    void SetEffect(bool active) override;

    NERILO_FIELDS(EffectFactorGrayscaleEffect, GrayscaleEffectBase)
};

} // namespace Ui
