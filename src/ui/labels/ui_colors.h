/*
 * Compile-time colour constants; the rarity ones are written in 0 to 255 channels and scaled to
 * the 0 to 1 range.
 */
#pragma once

#include "engine/base/math.h"

/// The few colours that code sets; all others come from the theme.
namespace Ui::UiColors {

// The parameters are floats so that the division keeps its fraction: 43 becomes about 0.169. The
// result is fully opaque.
constexpr Engine::Color FromBytes(float red, float green, float blue) {
    return {red / 255, green / 255, blue / 255, 1};
}

inline constexpr Engine::Color PurchaseButtonUpperColor{1, 1, 1, 1};
inline constexpr Engine::Color ColorBonusTipsLabel{0.95f, 0.95f, 0.3f, 1};
inline constexpr Engine::Color RarityColorCommon = FromBytes(140, 148, 156);
inline constexpr Engine::Color RarityColorRare = FromBytes(43, 169, 164);
inline constexpr Engine::Color RarityColorEpic = FromBytes(232, 149, 34);
inline constexpr Engine::Color RarityColorLegendary = FromBytes(217, 71, 48);
inline constexpr Engine::Color RarityColorEvent = FromBytes(255, 150, 150);

} // namespace Ui::UiColors
