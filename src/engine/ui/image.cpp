/*
 * Paints a rectangle with a sprite or a plain colour, cut down to the fill amount. Paint chooses
 * between three ways: wedges for a partial radial fill, nine cells for a sprite with borders, and
 * a single quad for the rest. A new sprite requests a layout, because the preferred length comes
 * from its size.
 */
#include "engine/ui/image.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/canvas_painter.h"

namespace Engine {
namespace {

/// The part of `whole` that `share` is of the unit square.
Rect PartOf(const Rect& whole, const Rect& share) {
    return {whole.Min + whole.Size * share.Min, whole.Size * share.Size};
}

Rect FitInside(const Rect& area, Vector2 shape) {
    // The smaller factor wins: a 50 by 50 shape in a 200 by 100 area has factors 4 and 2, so it
    // becomes 100 by 100, centred.
    const Vector2 factors = area.Size / shape;
    const Vector2 size = shape * std::min(factors.x, factors.y);
    return {area.Center() - size / 2.0f, size};
}

} // namespace

NERILO_REGISTER_COMPONENT(Image)
NERILO_REGISTER_COMPONENT(HitArea)

void Image::SetSprite(Asset<Sprite> sprite) {
    if (sprite != _sprite) {
        _sprite = std::move(sprite);
        RequestLayout();
    }
}

void Image::SetFillAmount(float amount) {
    // A NaN would pass the check for an empty fill in Paint, as it compares false with everything.
    _fillAmount = std::isnan(amount) ? 0 : Clamp01(amount);
}

float Image::PreferredLength(int axis) const {
    return _sprite ? _sprite->Size[axis] : 0;
}

void Image::Paint(CanvasPainter& painter) const {
    Rect area = GetRectTransform().LocalRect();
    if (_fillAmount <= 0 || area.Size.x <= 0 || area.Size.y <= 0) {
        return;
    }
    if (_sprite && _preserveAspect) {
        area = FitInside(area, _sprite->Size);
    }
    const Rect uv = _sprite ? _sprite->Uv : Rect();
    const Rect part = FilledPart();
    // A full radial fill is the whole rectangle, so it takes the other branches and keeps its
    // borders.
    if (_fillDirection == FillDirection::Radial && _fillAmount < 1) {
        PaintRadial(painter, area, uv);
    } else if (_sprite && _sprite->Border.Sum() != Vector2(0)) {
        PaintSliced(painter, PartOf(area, part));
    } else {
        painter.AddQuad(PartOf(area, part), PartOf(uv, part), GetColor(), _sprite ? Brush::Sprites() : Brush::Solid());
    }
}

Rect Image::FilledPart() const {
    const bool sideways = _fillDirection == FillDirection::Right || _fillDirection == FillDirection::Left;
    const bool backwards = _fillDirection == FillDirection::Left || _fillDirection == FillDirection::Down;
    const Vector2 size = sideways ? Vector2(_fillAmount, 1) : Vector2(1, _fillAmount);
    // At 0.3, Right covers 0 to 0.3 and Left covers 0.7 to 1.
    return {backwards ? 1.0f - size : Vector2(0), size};
}

void Image::PaintSliced(CanvasPainter& painter, const Rect& area) const {
    const Edges& border = _sprite->Border;
    // Borders that do not fit shrink in both directions alike, so that round corners stay round.
    float scale = _borderScale * painter.BorderScale();
    // The second axis starts from the scale the first one left, so the tighter one decides.
    // Borders that add up to 40 each way in a 100 by 20 area get a scale of 0.5.
    for (const int axis : {Horizontal, Vertical}) {
        if (border.Sum()[axis] * scale > area.Size[axis]) {
            scale = area.Size[axis] / border.Sum()[axis];
        }
    }
    // Four points on each axis bound three columns and rows; the texture points below match them
    // one for one.
    const std::array points{area.Min, area.Min + border.Min * scale, area.Max() - border.Max * scale, area.Max()};
    const std::array uvs{_sprite->UvAt(Vector2(0)), _sprite->UvAt(border.Min / _sprite->Size),
                         _sprite->UvAt(1.0f - border.Max / _sprite->Size), _sprite->UvAt(Vector2(1))};
    const auto corner = [&](int column, int row) {
        return ShapeCorner{{points.at(column).x, points.at(row).y}, {uvs.at(column).x, uvs.at(row).y}};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const std::array cell{corner(column, row), corner(column, row + 1), corner(column + 1, row + 1),
                                  corner(column + 1, row)};
            // Skips cells without width or height, such as those of a zero border or a middle
            // squeezed out by the borders.
            if (all(lessThan(cell[0].Position, cell[2].Position))) {
                painter.AddShape(cell, GetColor());
            }
        }
    }
}

void Image::PaintRadial(CanvasPainter& painter, const Rect& area, const Rect& uv) const {
    const auto corner = [&](Vector2 share) {
        return ShapeCorner{area.Min + area.Size * share, uv.Min + uv.Size * share};
    };
    const auto onRim = [&](float turns) {
        const float angle = glm::radians(turns * 360);
        const Vector2 direction(std::sin(angle), std::cos(angle));
        // Stretches the direction until its longer part is 1, which puts it on the rim of the unit
        // square. No turn gives the top middle (0.5, 1), and an eighth gives the corner (1, 1).
        return corner(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // In eighths of a turn, so that no wedge reaches round a corner.
    constexpr int Wedges = 8;
    // An amount of 0.3 makes three wedges, ending at 0.125, 0.25 and 0.3.
    for (int wedge = 0; static_cast<float>(wedge) / Wedges < _fillAmount; ++wedge) {
        const float end = std::min(static_cast<float>(wedge + 1) / Wedges, _fillAmount);
        const std::array triangle{corner(Vector2(0.5f)), onRim(static_cast<float>(wedge) / Wedges), onRim(end)};
        painter.AddShape(triangle, GetColor(), _sprite ? Brush::Sprites() : Brush::Solid());
    }
}

} // namespace Engine
