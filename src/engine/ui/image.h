#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace Engine {

/// The way in which an image fills up. `Radial` is clockwise from the top.
enum class FillDirection { Right, Left, Up, Down, Radial };
BOOST_DESCRIBE_ENUM(FillDirection, Right, Left, Up, Down, Radial)

/// Shows a sprite, or a plain colour when it has none. A sprite with a border is sliced: only its middle stretches.
class Image : public Graphic {
public:
    Image() : Graphic(true) {}

    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite);

    /// How much of it shows, clamped to 0..1. A sliced image shortens and keeps its ends; any other is cut off.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    void Paint(CanvasPainter& painter) const override;
    float PreferredLength(int axis) const override;

private:
    Rect FilledPart() const;
    void PaintSliced(CanvasPainter& painter, const Rect& area) const;
    void PaintRadial(CanvasPainter& painter, const Rect& area, const Rect& uv) const;

    Asset<Sprite> _sprite;
    bool _preserveAspect = false;
    float _borderScale = 1;
    FillDirection _fillDirection = FillDirection::Right;
    float _fillAmount = 1;

    NERILO_FIELDS(Image, Graphic, _sprite, _preserveAspect, _borderScale, _fillDirection, _fillAmount)
};

} // namespace Engine
