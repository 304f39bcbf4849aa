#pragma once

#include <glm/vec2.hpp>

namespace Engine {
class ScrollView;
}

/// The normalized scroll positions that bring an element into view: 0 is the left end, and 1 the top. An element's
/// place is that of its middle, from the content's top left corner. Content that fits has nowhere to go, and stays at
/// its left and top.
namespace Core::ScrollRectExtensions {

struct EdgePosition {
    float Position = 0;
    /// The element is then at the left side of the view, rather than the right.
    bool Left = true;
};

float PositionOfCenterHorizontally(const Engine::ScrollView& scroll, float localPos, float offset = 0);
float PositionOfCenterVertically(const Engine::ScrollView& scroll, float localPos);
/// The position nearest to the present one that shows the whole element.
float PositionOfVisibilityHorizontally(const Engine::ScrollView& scroll, float elementPos, float elementWidth);
/// Puts the element `margin` from the left side, or from the right if the content ends too soon for that.
EdgePosition PositionToLeftOrRight(const Engine::ScrollView& scroll, float elementPos, float elementWidth,
                                   float margin);

bool IsVisibleFromTheRight(const Engine::ScrollView& scroll, float elementPos, float elementWidth);
bool IsFullyVisible(const Engine::ScrollView& scroll, float elementPos, float elementWidth);
/// From and to. Here `elementPos` is itself a normalized vertical position.
glm::vec2 CalculateVisibleRangeForElement(const Engine::ScrollView& scroll, float elementPos, float elementHeight);

/// Of an item's row, in a grid of `constraintCount` columns.
float PositionOfRowVertically(int totalCount, int constraintCount, int itemIndex);

} // namespace Core::ScrollRectExtensions
