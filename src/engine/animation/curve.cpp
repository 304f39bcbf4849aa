/*
 * Reads a curve from [time, value] keys and evaluates it smoothly between them. Outside the keys,
 * the nearest end value holds.
 */
#include "engine/animation/curve.h"

#include "engine/assets/field_reader.h"

#include <glm/gtx/spline.hpp>

namespace Engine {

Curve Curve::FromData(const DataNode& node, const FieldReader& reader) {
    Curve curve;
    reader.Read(node, curve._keys);
    // Equal times are refused too, since they would make a span of zero to divide by.
    const auto outOfOrder = [](Vector2 key, Vector2 next) { return key.x >= next.x; };
    if (curve._keys.empty() || std::ranges::adjacent_find(curve._keys, outOfOrder) != curve._keys.end()) {
        node.Fail("expected [time, value] keys in rising order of time");
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    const auto next = std::ranges::find_if(_keys, [time](Vector2 key) { return key.x > time; });
    if (next == _keys.begin() || next == _keys.end()) {
        return (next == _keys.begin() ? _keys.front() : _keys.back()).y;
    }
    const std::size_t to = next - _keys.begin();
    const Vector2 from = _keys[to - 1];
    const float span = next->x - from.x;
    // Tangents are scaled to the span, which makes x run evenly from key to key, so the y found
    // belongs to the time asked for.
    const Vector2 leaving = Vector2(1, SlopeAt(to - 1)) * span;
    const Vector2 arriving = Vector2(1, SlopeAt(to)) * span;
    return glm::hermite(from, leaving, *next, arriving, (time - from.x) / span).y;
}

float Curve::SlopeAt(std::size_t key) const {
    if (key == 0 || key + 1 == _keys.size()) {
        return 0;
    }
    const auto slope = [](Vector2 step) { return step.y / step.x; };
    // Slopes of 1 and 3 give 2 * 3 / 4 = 1.5. At a peak or a valley the signs differ, and the
    // slope is 0.
    const float before = slope(_keys[key] - _keys[key - 1]);
    const float after = slope(_keys[key + 1] - _keys[key]);
    // The harmonic mean is what keeps the curve between its keys.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

} // namespace Engine
