#pragma once

#include "engine/base/math.h"

#include <vector>

namespace Engine {

class DataNode;
class FieldReader;

/// A value over time. In content it is a list of [time, value] keys in rising order of time. It comes to rest at each
/// peak and at both ends, never swings beyond its keys, and stays level before the first and after the last.
class Curve {
public:
    static Curve FromData(const DataNode& node, const FieldReader& reader);

    float Evaluate(float time) const;

private:
    float SlopeAt(std::size_t key) const;

    std::vector<Vector2> _keys{{0, 0}, {1, 1}};
};

} // namespace Engine
