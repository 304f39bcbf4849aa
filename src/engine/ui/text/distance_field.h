#pragma once

#include "engine/render/bitmap.h"

namespace Engine {

/// Turns a shape's anti-aliased coverage into the distance from its edge: 128 on the edge, rising to 255 at `reach`
/// pixels inside and falling to 0 as far outside. The shape must have a clear margin of `reach` pixels.
///
/// FreeType can do this too, but takes milliseconds for each glyph, which shows when a dialog opens.
Bitmap MakeDistanceField(const Bitmap& coverage, int reach);

} // namespace Engine
