/*
 * Turns places in a scroll view's content into normalized positions, and tests what is visible.
 * Horizontally, the present position times the travel gives the content at the view's left side;
 * dividing a wanted left side by the travel and clamping it gives a position back. Vertical
 * positions count from the top, which is 1. The functions only read the view and return a value
 * for the caller to apply.
 */
#include "core/helpers/scroll_rect_extensions.h"

#include "engine/base/exception.h"
#include "engine/ui/controls/scroll_view.h"

namespace Core::ScrollRectExtensions {
namespace {

using Engine::Clamp01;
using Engine::ScrollView;

glm::vec2 ViewSize(const ScrollView& scroll) {
    return scroll.Viewport().Size();
}

/// How far the content can move.
glm::vec2 Travel(const ScrollView& scroll) {
    // Content smaller than the view gives 0 rather than a negative travel, and Share then avoids
    // the division.
    return glm::max(scroll.Content().Size() - ViewSize(scroll), 0.0f);
}

float Share(float part, float whole) {
    return whole > 0 ? part / whole : 0;
}

/// The place in the content that is at the view's left side.
float LeftSide(const ScrollView& scroll) {
    return scroll.HorizontalNormalizedPosition() * Travel(scroll).x;
}

float PositionWithLeftSideAt(const ScrollView& scroll, float place) {
    return Clamp01(Share(place, Travel(scroll).x));
}

} // namespace

float PositionOfCenterHorizontally(const ScrollView& scroll, float localPos, float offset) {
    // With a view of 100, content of 500 and a place of 250, the left side goes to 200 of 400,
    // which is 0.5.
    return PositionWithLeftSideAt(scroll, offset / 2 + localPos - ViewSize(scroll).x / 2);
}

float PositionOfCenterVertically(const ScrollView& scroll, float localPos) {
    // Places below the top are negative here: with the same sizes, -250 gives (50 - 250) / 400 + 1
    // = 0.5.
    return Clamp01(Share(ViewSize(scroll).y / 2 + localPos, Travel(scroll).y) + 1);
}

float PositionOfVisibilityHorizontally(const ScrollView& scroll, float elementPos, float elementWidth) {
    // Aligning the hidden edge with the same edge of the view is the shortest move; an element
    // already in view keeps the present position.
    if (const float left = elementPos - elementWidth / 2; left < LeftSide(scroll)) {
        return PositionWithLeftSideAt(scroll, left);
    }
    if (!IsVisibleFromTheRight(scroll, elementPos, elementWidth)) {
        return PositionWithLeftSideAt(scroll, elementPos + elementWidth / 2 - ViewSize(scroll).x);
    }
    return scroll.HorizontalNormalizedPosition();
}

EdgePosition PositionToLeftOrRight(const ScrollView& scroll, float elementPos, float elementWidth, float margin) {
    const float reach = elementWidth / 2 + margin;
    // A clamped 1 means that the content ends at or before the wanted place, so the element is
    // measured from the right instead.
    if (const float position = PositionWithLeftSideAt(scroll, elementPos - reach); position < 1) {
        return {position, true};
    }
    return {PositionWithLeftSideAt(scroll, elementPos + reach - ViewSize(scroll).x), false};
}

bool IsVisibleFromTheRight(const ScrollView& scroll, float elementPos, float elementWidth) {
    const float leftSide = LeftSide(scroll);
    return elementPos + elementWidth / 2 - leftSide <= ViewSize(scroll).x;
}

bool IsFullyVisible(const ScrollView& scroll, float elementPos, float elementWidth) {
    return IsVisibleFromTheRight(scroll, elementPos, elementWidth) && elementPos - elementWidth / 2 >= LeftSide(scroll);
}

glm::vec2 CalculateVisibleRangeForElement(const ScrollView& scroll, float elementPos, float elementHeight) {
    // Half of the view and element together, as a share of the content: 100 and 20 in 600 reach
    // 0.1 each way.
    const float reach = Share(ViewSize(scroll).y + elementHeight, 2 * scroll.Content().Size().y);
    return {elementPos - reach, elementPos + reach};
}

float PositionOfRowVertically(int totalCount, int constraintCount, int itemIndex) {
    if (constraintCount <= 0) {
        throw Engine::ArgumentException("A grid needs at least one column");
    }
    // Both divisions drop the remainder: item 7 of 10 in 3 columns is on row 2 of 3, which gives
    // one third. Fewer items than columns give 1, the top.
    const int row = itemIndex / constraintCount;
    const int fullRows = totalCount / constraintCount;
    return 1 - Share(static_cast<float>(row), static_cast<float>(fullRows));
}

} // namespace Core::ScrollRectExtensions
