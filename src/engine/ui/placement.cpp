/*
 * Reads edges, alignments and anchors from content, trying the special notations before the
 * general one. Anchors build on the other two: four numbers are read as edges, and whatever is
 * neither that nor a strip is read as an alignment.
 */
#include "engine/ui/placement.h"

#include "engine/assets/field_reader.h"

#include <map>

namespace Engine {

Edges Edges::FromData(const DataNode& node, const FieldReader& reader) {
    if (node.IsArray() && node.Elements().size() == 4) {
        const auto sides = reader.As<Vector4>(node);
        return {{sides.x, sides.y}, {sides.z, sides.w}};
    }
    // Opposite sides get the same distance: [10, 20] means 10 at left and right, 20 at bottom and
    // top.
    const auto both = reader.As<Vector2>(node);
    return {both, both};
}

Alignment Alignment::FromData(const DataNode& node, const FieldReader& reader) {
    static const std::map<std::string_view, Vector2> points{
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}}};
    if (!node.IsString()) {
        return {reader.As<Vector2>(node)};
    }
    const auto point = points.find(node.AsString());
    if (point == points.end()) {
        // Must not return, since the end iterator would be dereferenced next.
        node.Fail(fmt::format("\"{}\" is not the name of a place", node.AsString()));
    }
    return {point->second};
}

Anchors Anchors::FromData(const DataNode& node, const FieldReader& reader) {
    static const std::map<std::string_view, Anchors> strips{
        {"fill", {{0, 0}, {1, 1}}},        {"fill-top", {{0, 1}, {1, 1}}},  {"fill-middle", {{0, 0.5f}, {1, 0.5f}}},
        {"fill-bottom", {{0, 0}, {1, 0}}}, {"fill-left", {{0, 0}, {0, 1}}}, {"fill-center", {{0.5f, 0}, {0.5f, 1}}},
        {"fill-right", {{1, 0}, {1, 1}}}};
    // Other names go on to the alignment, which also reports unknown ones.
    if (node.IsString() && strips.contains(node.AsString())) {
        return strips.at(node.AsString());
    }
    if (node.IsArray() && node.Elements().size() == 4) {
        const Edges corners = Edges::FromData(node, reader);
        return {corners.Min, corners.Max};
    }
    const Vector2 point = Alignment::FromData(node, reader).Share;
    // With both corners in one point, the rectangle does not stretch with its parent.
    return {point, point};
}

} // namespace Engine
