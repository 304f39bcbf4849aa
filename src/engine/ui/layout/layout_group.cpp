/*
 * Measures and places the children of rows, columns and grids, one axis per call. The base class
 * picks the children and works out the padded room and the alignment, while the line and the grid
 * turn these into an inset and a length for each child. Arranging reads the group's own rectangle,
 * so its length on that axis must be set beforehand; a grid's rows also need its width.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/scene/component_registry.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_element.h"

#include <numeric>

namespace Engine {
namespace {

float GrowOf(const RectTransform& rect) {
    return rect.Parts().Element != nullptr ? rect.Parts().Element->Grow() : 0;
}

float GapsBetween(std::ptrdiff_t count, float spacing) {
    // Three children at a spacing of 10 have gaps of 20; none have 0, not -10.
    return static_cast<float>(std::max<std::ptrdiff_t>(count - 1, 0)) * spacing;
}

} // namespace

NERILO_REGISTER_COMPONENT(Row)
NERILO_REGISTER_COMPONENT(Column)
NERILO_REGISTER_COMPONENT(Grid)

LayoutGroup::Members LayoutGroup::ArrangedChildren() const {
    Members members;
    for (const auto& child : GetObject().Children()) {
        RectTransform* rect = child->IsActiveSelf() ? RectTransform::Find(child.get()) : nullptr;
        if (rect != nullptr && !Layout::IsIgnored(*rect)) {
            members.push_back(rect);
        }
    }
    return members;
}

void LayoutGroup::SetSpacing(Vector2 spacing) {
    _spacing = spacing;
    Layout::Request(GetRectTransform());
}

float LayoutGroup::Room(int axis) const {
    return std::max(GetRectTransform().Size()[axis] - _padding.Sum()[axis], 0.0f);
}

float LayoutGroup::AlignedInset(int axis, float length) const {
    // Negative when the content is too long, which then sticks out by its alignment: 140 centred
    // in 100 starts 20 before the padding's edge. Vertical insets run down from the top while
    // shares run up, hence the `1 -`.
    const float spare = Room(axis) - length;
    return axis == Horizontal ? _padding.Min.x + spare * _align.Share.x : _padding.Max.y + spare * (1 - _align.Share.y);
}

float LineLayout::ContentLength(const Members& children, int axis) const {
    // Along the line lengths and gaps add up; across it the longest child decides.
    float length = axis == _axis ? GapsBetween(std::ssize(children), Spacing(axis)) : 0;
    for (const RectTransform* child : children) {
        const float preferred = Layout::PreferredLength(*child, axis);
        length = axis == _axis ? length + preferred : std::max(length, preferred);
    }
    return length;
}

void LineLayout::Arrange(const Members& children, int axis) const {
    if (axis != _axis) {
        for (RectTransform* child : children) {
            const float length = Layout::LengthWithin(*child, axis, Room(axis));
            child->Drive(axis, AlignedInset(axis, length), length);
        }
        return;
    }
    const float gaps = GapsBetween(std::ssize(children), Spacing(axis));
    const auto lengths = ShareOut(children, Room(axis) - gaps);
    // The sum starts from the gaps, so that the line is aligned as a whole.
    float inset = AlignedInset(axis, std::accumulate(lengths.begin(), lengths.end(), gaps));
    for (std::size_t index = 0; index < children.size(); ++index) {
        children[index]->Drive(axis, inset, lengths[index]);
        inset += lengths[index] + Spacing(axis);
    }
}

std::vector<float> LineLayout::ShareOut(const Members& children, float room) const {
    // A child that grows starts from nothing, so that equal shares come out equally long.
    std::vector<float> lengths;
    float totalGrow = 0;
    float yielding = 0;
    for (const RectTransform* child : children) {
        const bool fixed = Layout::HasFixedLength(*child, _axis);
        lengths.push_back(GrowOf(*child) > 0 && !fixed ? 0 : Layout::PreferredLength(*child, _axis));
        room -= lengths.back();
        totalGrow += GrowOf(*child);
        yielding += fixed ? 0 : lengths.back();
    }
    for (std::size_t index = 0; index < children.size(); ++index) {
        const RectTransform& child = *children[index];
        if (room > 0 && totalGrow > 0) {
            // With 200 left, grow values of 1 and 3 receive 50 and 150. A fixed child that grows
            // gets its share on top of its size.
            lengths[index] += room * GrowOf(child) / totalGrow;
        } else if (room < 0 && yielding > 0 && !Layout::HasFixedLength(child, _axis)) {
            // Only children without a fixed length give way, in proportion: 200 and 100 beside a
            // fixed 100 in a room of 250 are 150 over, so they halve to 100 and 50. The floor of 0
            // matters when the fixed ones alone are too long.
            lengths[index] *= std::max(1 + room / yielding, 0.0f);
        }
        // Limits come last, and what they add or cut is not shared out again.
        lengths[index] = Layout::Limited(child, _axis, lengths[index]);
    }
    return lengths;
}

void Grid::SetCellSize(Vector2 size) {
    _cellSize = size;
    Layout::Request(GetRectTransform());
}

int Grid::ColumnCount() const {
    if (_columns > 0) {
        return _columns;
    }
    constexpr float Rounding = 0.01f;
    // At least 1, so that empty cells without spacing cannot cause a division by zero.
    const float step = std::max(_cellSize.x + Spacing(Horizontal), 1.0f);
    // One spacing is added because n cells have only n - 1 gaps: cells of 100 spaced by 10 in 320
    // give 330 / 110, so 3. The rounding keeps a result just below 3 from being cut to 2, and the
    // minimum of 1 lets callers divide by it.
    return std::max(static_cast<int>((Room(Horizontal) + Spacing(Horizontal) + Rounding) / step), 1);
}

float Grid::Span(int cells, int axis) const {
    return static_cast<float>(cells) * _cellSize[axis] + GapsBetween(cells, Spacing(axis));
}

float Grid::ContentLength(const Members& children, int axis) const {
    const int count = static_cast<int>(children.size());
    if (axis == Horizontal) {
        // Without a set number of columns, the grid asks for room for all its cells in one row.
        return Span(_columns > 0 ? std::min(_columns, count) : count, axis);
    }
    // Rounds up: 7 children in 3 columns need 3 rows.
    return Span((count + ColumnCount() - 1) / ColumnCount(), axis);
}

void Grid::Arrange(const Members& children, int axis) const {
    const int count = static_cast<int>(children.size());
    const int columns = ColumnCount();
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        // A last row that is not full is aligned by its own cells: with 7 children in 3 columns,
        // its span is a single cell.
        const float span =
            axis == Horizontal ? Span(std::min(columns, count - row * columns), axis) : ContentLength(children, axis);
        const auto cell = static_cast<float>(axis == Horizontal ? index % columns : row);
        children[index]->Drive(axis, AlignedInset(axis, span) + cell * (_cellSize[axis] + Spacing(axis)),
                               _cellSize[axis]);
    }
}

} // namespace Engine
