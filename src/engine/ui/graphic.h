#pragma once

#include "engine/assets/assets.h"
#include "engine/ui/ui_component.h"

namespace Engine {

class CanvasPainter;
class Material;

/// Something that shows on a canvas and that pointers can hit. An object has at most one.
class Graphic : public UiPart<Graphic, &UiParts::Visual> {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { _color.A = alpha; }

    /// Whether pointers hit its rectangle, however transparent it is.
    bool IsRaycastTarget() const { return _raycastTarget; }

    /// A material's "_Saturation" and "_Tint" change the graphic's look; none is the plain look.
    const Asset<Material>& GetMaterial() const { return _material; }
    void SetMaterial(Asset<Material> material) { _material = std::move(material); }

    /// Darkens the graphic without touching its colour, for a control that is pressed. 1 is the plain look.
    float Brightness() const { return _brightness; }
    void SetBrightness(float brightness) { _brightness = brightness; }

    /// Adds its shapes, in its local space.
    virtual void Paint(CanvasPainter& painter) const = 0;
    /// The length that shows its content as it is meant to be seen. The height may depend on the present width.
    virtual float PreferredLength(int /*axis*/) const { return 0; }

protected:
    explicit Graphic(bool raycastTarget = false) : _raycastTarget(raycastTarget) {}

private:
    Color _color;
    bool _raycastTarget;
    float _brightness = 1;
    Asset<Material> _material;

    NERILO_FIELDS(Graphic, UiComponent, _color, _raycastTarget)
};

/// An unseen rectangle that catches pointers.
class HitArea final : public Graphic {
public:
    HitArea() : Graphic(true) {}
    void Paint(CanvasPainter& /*painter*/) const override {}

    NERILO_FIELDS(HitArea, Graphic)
};

} // namespace Engine
