#pragma once

#include "engine/base/math.h"

#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class Object;

/// An enabled graphic on a canvas, with what the objects above it do to it.
struct CanvasItem {
    Graphic* Visual = nullptr;
    const Canvas* Root = nullptr;
    /// In pixels; never more than the screen.
    Rect Clip;
    float Alpha = 1;
    bool BlocksRaycasts = true;
};

/// All canvases together.
namespace Canvases {

/// Their graphics in the order of drawing. Good until the tree changes.
std::vector<CanvasItem> Items();

/// The objects whose graphics catch a pointer at that point, topmost first.
std::vector<Object*> Raycast(Vector2 screenPoint);
/// The first of those, or null.
Object* TopmostAt(Vector2 screenPoint);

/// Fits the roots to the screen and redoes the layouts that have changed. The frame does this before it draws.
void Update();
void Reset();

} // namespace Canvases
} // namespace Engine
