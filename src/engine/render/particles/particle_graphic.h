#pragma once

#include "engine/ui/graphic.h"

namespace Engine {

/// Shows the `ParticleSystem` of its object on a canvas, in canvas units from the object's pivot.
class ParticleGraphic final : public Graphic {
public:
    void Paint(CanvasPainter& painter) const override;

    NERILO_FIELDS(ParticleGraphic, Graphic)
};

} // namespace Engine
