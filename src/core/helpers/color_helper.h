#pragma once

#include "engine/base/math.h"

#include <string>
#include <string_view>

namespace Core::ColorHelper {

/// Eight upper-case digits: RRGGBBAA.
std::string ToHex(Engine::Color color);
/// Reads RRGGBBAA as one number, so a shorter text lacks its red rather than its alpha. An empty one is white.
Engine::Color ToColor(std::string_view hex);

} // namespace Core::ColorHelper
