#pragma once

#include "engine/scene/object.h"

namespace Playtest {

/// The visible object that a path of names, or "text:LABEL", means. Null if there is none now.
Engine::Object* FindTarget(std::string_view target);

/// The same, but fails the step if there is none.
Engine::Object& RequireTarget(std::string_view target);

/// Where a player would press the object, in pixels; none if it is off screen or covered, and `why` then says which.
std::optional<Engine::Vector2> ReachablePoint(Engine::Object& object, std::string* why = nullptr);

/// The same for any kind of target, "X,Y" included; fails the step if it cannot be pressed.
Engine::Vector2 RequirePoint(std::string_view target);

/// The texts of the visible labels at and below the object.
std::vector<std::string> VisibleTexts(Engine::Object& object);

/// The visible objects, one a line, with their rectangles from the top left and their texts.
std::string DescribeVisibleTree();

} // namespace Playtest
