#pragma once

#include "core/helpers/type_extentions.h"
#include "engine/scene/object.h"

namespace Core::SceneObjectExtensions {

/// The names from the root down to the object, joined by "/".
inline std::string HeirarchyPath(const Engine::Object& object) {
    return object.Path();
}

} // namespace Core::SceneObjectExtensions

namespace Core::ObjectExtensions {

/// For logs: the class's name, after the path in the scene if it is a scene object or a component.
template <typename T>
std::string ScenicName(const T& thing) {
    const std::string type = TypeExtentions::ReadableName(typeid(thing));
    if constexpr (std::is_same_v<T, Engine::Object>) {
        return fmt::format("{} ({})", SceneObjectExtensions::HeirarchyPath(thing), type);
    } else if constexpr (std::derived_from<T, Engine::Component>) {
        return fmt::format("{} ({})", SceneObjectExtensions::HeirarchyPath(thing.GetObject()), type);
    } else {
        return type;
    }
}

/// Unlike `std::clamp`, it allows `min` above `max`; `max` is tested first.
template <typename T>
constexpr T Clamp(T value, T min, T max) {
    return max < value ? max : std::max(value, min);
}

} // namespace Core::ObjectExtensions
