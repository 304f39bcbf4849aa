/*
 * Converts content nodes into the engine's basic value types and refuses unknown fields. The
 * header's templates call these overloads for each element or field, and errors are raised through
 * the node, so that they name its place.
 */
#include "engine/assets/field_reader.h"

#include "engine/assets/theme.h"

namespace Engine {
namespace {

// A single 2 fills a three-part vector as (2, 2, 2); a list must have exactly as many numbers as
// the vector has parts.
template <typename Vector>
void ReadVector(const DataNode& node, Vector& value) {
    if (node.IsNumber()) {
        value = Vector(node.AsFloat());
        return;
    }
    const auto elements = node.Elements();
    if (std::ssize(elements) != Vector::length()) {
        node.Fail(fmt::format("expected {} numbers", Vector::length()));
    }
    for (int axis = 0; axis < Vector::length(); ++axis) {
        value[axis] = elements[axis].AsFloat();
    }
}

} // namespace

void FieldReader::Read(const DataNode& node, bool& value) const {
    value = node.AsBool();
}

void FieldReader::Read(const DataNode& node, std::string& value) const {
    value = node.AsString();
}

void FieldReader::Read(const DataNode& node, Vector2& value) const {
    ReadVector(node, value);
}

void FieldReader::Read(const DataNode& node, Vector3& value) const {
    ReadVector(node, value);
}

void FieldReader::Read(const DataNode& node, Vector4& value) const {
    ReadVector(node, value);
}

void FieldReader::Read(const DataNode& node, Quaternion& value) const {
    // Read as a vector, so a single number stands for all three angles.
    value = FromEuler(As<Vector3>(node));
}

void FieldReader::Read(const DataNode& node, Rect& value) const {
    // Takes the vector's short form too: 5 alone gives position (5, 5) and size (5, 5).
    const auto numbers = As<Vector4>(node);
    value = {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
}

void FieldReader::Read(const DataNode& node, Color& value) const {
    const auto color = Theme::Current()->ParseColor(node.AsString());
    if (!color) {
        node.Fail(fmt::format("\"{}\" is not a colour", node.AsString()));
    }
    value = *color;
}

void FieldReader::RefuseUnknownKeys(const DataNode& node, std::span<const std::string_view> known) {
    for (const auto& [key, value] : node.Members()) {
        if (std::ranges::find(known, key) == known.end()) {
            // Blames the member, not `node`, so the path in the message ends with the unknown key.
            value.Fail(fmt::format("there is no such field (there are: {})", fmt::join(known, ", ")));
        }
    }
}

} // namespace Engine
