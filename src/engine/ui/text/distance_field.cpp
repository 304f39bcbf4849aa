/*
 * Finds the pixels that the shape's edge crosses and treats the edge in each as a short straight
 * piece. Each piece lowers the squared distances in the square of texels round it, so a texel ends
 * up with its nearest piece. A last pass takes the roots and gets the sign from the coverage.
 */
#include "engine/ui/text/distance_field.h"

#include "engine/base/math.h"

namespace Engine {
namespace {

/// The piece of the shape's edge that crosses one pixel.
struct EdgePiece {
    /// Points into the shape.
    Vector2 Normal;
    /// How far inside the edge the pixel's middle lies.
    float Depth;
};

std::optional<EdgePiece> EdgeAt(const Bitmap& coverage, int x, int y) {
    const auto at = [&](int right, int down) { return static_cast<float>(*coverage.Pixel(x + right, y + down)) / 255; };
    const float covered = at(0, 0);
    // A full pixel counts as edge when a direct neighbour is empty, since the edge then runs
    // exactly between the two and no partly covered pixel marks it.
    if (covered == 0 || (covered == 1 && std::min({at(-1, 0), at(1, 0), at(0, -1), at(0, 1)}) > 0)) {
        return std::nullopt;
    }
    const Vector2 gradient(at(1, -1) + 2 * at(1, 0) + at(1, 1) - at(-1, -1) - 2 * at(-1, 0) - at(-1, 1),
                           at(-1, 1) + 2 * at(0, 1) + at(1, 1) - at(-1, -1) - 2 * at(0, -1) - at(1, -1));
    // Evenly lit surroundings, as round a single dot, have no gradient, so a fixed direction
    // stands in. A coverage of 0.75 puts the pixel's middle 0.25 inside.
    const Vector2 normal = Normalized(gradient);
    return EdgePiece{normal != Vector2(0) ? normal : Vector2(1, 0), covered - 0.5f};
}

/// Lowers the squared distances round `middle`, whose rows are `width` apart, to those from the piece.
void Spread(const EdgePiece& piece, float* middle, std::ptrdiff_t width, int reach) {
    for (int down = -reach; down <= reach; ++down) {
        float* row = middle + down * width;
        for (int right = -reach; right <= reach; ++right) {
            const auto x = static_cast<float>(right);
            const auto y = static_cast<float>(down);
            // The piece is one pixel long, hence the half taken off `along`. With normal (1, 0)
            // and depth 0, the texel at (2, 1) gets 2² + 0.5² = 4.25.
            const float across = x * piece.Normal.x + y * piece.Normal.y + piece.Depth;
            const float along = std::max(std::abs(x * piece.Normal.y - y * piece.Normal.x) - 0.5f, 0.0f);
            row[right] = std::min(row[right], across * across + along * along);
        }
    }
}

} // namespace

Bitmap MakeDistanceField(const Bitmap& coverage, int reach) {
    // Texels that no piece comes near keep this full distance, and so end at 0 or 255.
    std::vector<float> squared(coverage.Bytes.size(), static_cast<float>(reach * reach));
    // Staying `reach` away from the border keeps the writes of `Spread` inside the array.
    for (int y = reach; y < coverage.Height - reach; ++y) {
        for (int x = reach; x < coverage.Width - reach; ++x) {
            if (const auto piece = EdgeAt(coverage, x, y)) {
                Spread(*piece, &squared[y * coverage.Width + x], coverage.Width, reach);
            }
        }
    }
    Bitmap field(coverage.Width, coverage.Height, 1);
    std::ranges::transform(squared, coverage.Bytes, field.Bytes.begin(), [reach](float square, std::uint8_t covered) {
        // With a reach of 9, a texel 4.5 inside becomes 192 and one 4.5 outside 64. Fully inside
        // would be 256, hence the cap.
        const float share = std::sqrt(square) / static_cast<float>(reach) * (covered >= 128 ? 1.0f : -1.0f);
        return static_cast<std::uint8_t>(std::min(std::lround(128 + 128 * share), 255L));
    });
    return field;
}

} // namespace Engine
