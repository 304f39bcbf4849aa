#pragma once

#include "engine/ui/ui_component.h"

#include <vector>

namespace Engine {

/// Places and sizes its object's active children, and anchors them to its top left.
class LayoutGroup : public UiPart<LayoutGroup, &UiParts::Arranger> {
public:
    using Members = std::vector<RectTransform*>;

    Members ArrangedChildren() const;
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing);
    /// The length at which every child has what it prefers.
    float PreferredLength(int axis) const { return ContentLength(ArrangedChildren(), axis) + _padding.Sum()[axis]; }
    virtual void Arrange(const Members& children, int axis) const = 0;

protected:
    virtual float ContentLength(const Members& children, int axis) const = 0;

    float Spacing(int axis) const { return _spacing[axis]; }
    /// The length within the padding.
    float Room(int axis) const;
    /// How far from the left or the top something of that length starts, when it is aligned within the padding.
    float AlignedInset(int axis, float length) const;

private:
    Edges _padding;
    Vector2 _spacing{0};
    Alignment _align;

    NERILO_FIELDS(LayoutGroup, UiComponent, _padding, _spacing, _align)
};

/// Children in a line. One without a size of its own takes what its content needs along the line, giving way when the
/// line is too short, and fills the line across.
class LineLayout : public LayoutGroup {
public:
    void Arrange(const Members& children, int axis) const override;

protected:
    explicit LineLayout(int axis) : _axis(axis) {}
    float ContentLength(const Members& children, int axis) const override;

private:
    std::vector<float> ShareOut(const Members& children, float room) const;

    int _axis;

    NERILO_FIELDS(LineLayout, LayoutGroup)
};

/// From left to right.
class Row final : public LineLayout {
public:
    Row() : LineLayout(Horizontal) {}

    NERILO_FIELDS(Row, LineLayout)
};

/// From the top down.
class Column final : public LineLayout {
public:
    Column() : LineLayout(Vertical) {}

    NERILO_FIELDS(Column, LineLayout)
};

/// Children in cells of one size, row by row. Each row is aligned by itself.
class Grid final : public LayoutGroup {
public:
    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size);
    void Arrange(const Members& children, int axis) const override;

private:
    float ContentLength(const Members& children, int axis) const override;
    int ColumnCount() const;
    float Span(int cells, int axis) const;

    Vector2 _cellSize{100};
    /// 0 for as many as fit.
    int _columns = 0;

    NERILO_FIELDS(Grid, LayoutGroup, _cellSize, _columns)
};

} // namespace Engine
