#pragma once

#include "engine/render/bitmap.h"

#include <functional>

namespace Core::RuntimeScreenshotMaker {

/// Hands over a picture of the whole screen at the end of this frame, even if the scene changes meanwhile.
void CaptureScreenshot(std::function<void(Engine::Bitmap)> callback);

} // namespace Core::RuntimeScreenshotMaker
