#pragma once

#include "engine/render/camera.h"
#include "engine/render/graphics.h"

#include <fmt/format.h>

namespace Testing {

/// A picture of the screen as it is now.
class Screenshot {
public:
    /// The pixel at which the first camera shows a point of the world, as "#RRGGBB".
    std::string At(Engine::Vector3 world) const {
        return AtPixel(Engine::Vector2(Engine::Camera::AllActive().at(0)->WorldToScreenPoint(world)));
    }

    /// From the bottom left.
    std::string AtPixel(glm::ivec2 point) const {
        const std::uint8_t* pixel = _picture.Pixel(point.x, _picture.Height - 1 - point.y);
        return fmt::format("#{:02X}{:02X}{:02X}", pixel[0], pixel[1], pixel[2]);
    }

private:
    Engine::Bitmap _picture = Engine::Graphics::CaptureScreenshot();
};

} // namespace Testing
