/*
 * Paints the living particles of the object's `ParticleSystem` as four-cornered shapes, flattened
 * to the X and Y of their centres.
 */
#include "engine/render/particles/particle_graphic.h"

#include "engine/render/particles/particle_system.h"
#include "engine/scene/component_registry.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/sprite.h"

namespace Engine {

NERILO_REGISTER_COMPONENT(ParticleGraphic)

void ParticleGraphic::Paint(CanvasPainter& painter) const {
    // Kept between calls to reuse its memory, and shared by all graphics, so painting must neither
    // nest nor run on several threads.
    static std::vector<ParticleQuad> quads;
    quads.clear();
    GetObject().GetComponent<ParticleSystem>().CollectQuads(quads);
    for (const ParticleQuad& quad : quads) {
        // Corners run from -1 to 1 and the picture from 0 to 1, so corner (-1, 1) reads the
        // picture at (0, 1).
        const auto corner = [&](float x, float y) {
            return ShapeCorner{Vector2(quad.Center) + quad.Right * x + quad.Up * y,
                               quad.Picture->UvAt(Vector2(x + 1, y + 1) / 2.0f)};
        };
        painter.AddShape(std::array{corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)},
                         quad.Tint * GetColor());
    }
}

} // namespace Engine
