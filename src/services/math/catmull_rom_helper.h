#pragma once

#include "engine/base/math.h"

/// A smooth curve through path points. `alpha` 0 makes it uniform, 0.5 centripetal and 1 chordal.
namespace AppSystems::CatmullRomHelper {

/// The point on the stretch from `p1` (t = 0) to `p2` (t = 1).
Engine::Vector3 GetCatmullRomPosition(Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2, Engine::Vector3 p3,
                                      float t, float alpha);

/// The knot interval between two points; 1 where they coincide, which keeps the curve finite.
float GetTime(Engine::Vector3 p0, Engine::Vector3 p1, float alpha);

/// The cubic with these coefficients, lowest power first.
Engine::Vector3 CalculatePosition(float t, Engine::Vector3 c0, Engine::Vector3 c1, Engine::Vector3 c2,
                                  Engine::Vector3 c3);

} // namespace AppSystems::CatmullRomHelper
