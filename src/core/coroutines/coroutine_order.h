#pragma once

/// Where in the tick a coroutine runs: lower first, and first come first served among equals.
namespace Core::CoroutineOrder {

inline constexpr int Default = 0;
inline constexpr int UpdateViews = 250;
inline constexpr int MoveCamera = 500;
/// Widgets that follow scene objects, and so must come after the camera.
inline constexpr int MoveUi = 1000;

} // namespace Core::CoroutineOrder
