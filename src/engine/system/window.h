#pragma once

#include "engine/base/event.h"

#include <glm/glm.hpp>

#include <string>

union SDL_Event;

namespace Engine {

struct WindowOptions {
    /// False runs the game with no display: the screen is only a size, and is drawn offscreen on demand.
    bool Open = false;
    /// In the desktop's points; a dense screen has more pixels than that.
    glm::ivec2 Size{540, 960};
    std::string Title;
};

/// The screen: a window with its OpenGL ES 3 context, or a stand-in of a given size.
namespace Window {

/// Throws, with one clear line, when there is no display or no OpenGL ES 3.
void Create(const WindowOptions& options);
void Destroy();
bool IsOpen();

/// In pixels; never less than one.
glm::ivec2 Size();
/// Changes the size of the screen that stands in for a window.
void SetSize(glm::ivec2 size);
/// What the coordinates of mouse events must be multiplied by.
float PixelsPerPoint();
/// Pixels per inch, as the desktop reckons them.
float Dpi();

/// Raised for every event of the system, input among them.
Event<const SDL_Event&>& OnEvent();
/// Raises `OnEvent` for all that have come.
void PumpEvents();

/// Makes sure that OpenGL can be called. Throws like `Create`.
void RequireContext();
void Present();
/// Of the display that the window is on; 0 if unknown.
int RefreshRate();

} // namespace Window
} // namespace Engine
