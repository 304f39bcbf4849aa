#pragma once

namespace Engine {

class RectTransform;

/// Runs the rows, columns, grids and fitters: only those that something has changed in, once before each drawing.
/// Widths are settled first and heights after them, since a text's height depends on its width.
class Layout {
public:
    /// Asks for the layout that the rectangle takes part in to be redone.
    static void Request(RectTransform& rect);
    /// Redoes all that have been asked for.
    static void Flush();
    /// Brings the rectangle and all below it up to date now.
    static void RebuildNow(RectTransform& rect);

    /// What the rectangle asks of a layout: its own size if it has one, or else what its content needs.
    static float PreferredLength(const RectTransform& rect, int axis);
    /// Whether that is a size of its own, which a layout leaves as it is.
    static bool HasFixedLength(const RectTransform& rect, int axis);
    /// What it takes of the room across a row or a column: all of it, unless it has a size or a fitter.
    static float LengthWithin(const RectTransform& rect, int axis, float room);
    /// The length, kept within the limits of the rectangle's layout element.
    static float Limited(const RectTransform& rect, int axis, float length);
    static bool IsIgnored(const RectTransform& rect);

    static void Reset();

private:
    static void Rebuild(RectTransform& root);
};

} // namespace Engine
