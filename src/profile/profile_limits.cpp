/*
 * Walks the profile's records recursively and throws at the first `int` or 64-bit integer beyond
 * its limit; floating-point numbers, flags, enums and texts match no branch and pass unchecked.
 */
#include "profile/profile_limits.h"

#include "core/serialization/record_shapes.h"
#include "engine/assets/data_node.h"
#include "profile/game_data.h"

namespace Game::FeaturesData {
namespace {

namespace Shapes = Core::Shapes;

constexpr std::int64_t LargestCount = 100'000'000;
/// The end of the year 9999.
constexpr std::int64_t LatestSeconds = 253'402'300'800;

void RequireWithin(std::int64_t limit, std::string_view name, std::int64_t value) {
    if (value < -limit || value > limit) {
        throw Engine::ContentException("GameData: {} cannot be {}", name, value);
    }
}

template <class T>
void Check(std::string_view name, const T& value) {
    if constexpr (std::is_same_v<T, int>) {
        RequireWithin(LargestCount, name, value);
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        // The seed is not a time stamp and may be any 64-bit number, so it is exempted by its
        // member name.
        if (name != "VisualsSeed") {
            RequireWithin(LatestSeconds * 1000, name, value);
        }
    } else if constexpr (Shapes::Record<T>) {
        Shapes::ForEachMember(value, [](std::string_view member, const auto& inner) { Check(member, inner); });
    } else if constexpr (Shapes::Nullable<T>) {
        if (value) {
            Check(name, *value);
        }
    } else if constexpr (Shapes::Map<T>) {
        // Only the values are checked, and an error names the map's member, not the key.
        for (const auto& [key, element] : value) {
            Check(name, element);
        }
    } else if constexpr (Shapes::List<T>) {
        for (const auto& element : value) {
            Check(name, element);
        }
    }
}

} // namespace

void RequireWithinLimits(const GameData& profile) {
    Check("", profile);
    // This stamp is in seconds, so the walk's limit in milliseconds was 1000 times too wide for
    // it.
    RequireWithin(LatestSeconds, "LastRefreshDateTimeStamp", profile.Main.DailyTasksData.LastRefreshDateTimeStamp);
}

} // namespace Game::FeaturesData
