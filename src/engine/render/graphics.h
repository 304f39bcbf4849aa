#pragma once

#include "engine/base/event.h"
#include "engine/render/bitmap.h"
#include "engine/render/gpu/gl.h"

/// The drawing of a frame: the cameras, then the canvases, then the overlay. Without a window nothing is drawn unless
/// it is asked for here, and the graphics driver is not even loaded until then.
namespace Engine::Graphics {

/// Draws the scene as it is now, and shows it if there is a window. `DrawStats::Current()` then holds its cost.
void DrawFrame();
/// Returns when the driver has finished all that was asked of it.
void Finish();
/// Draws a frame and gives its picture.
Bitmap CaptureScreenshot();

/// Raised last while a frame is drawn, with the screen as the target.
Event<>& OnDrawOverlay();

void Reset();

} // namespace Engine::Graphics
