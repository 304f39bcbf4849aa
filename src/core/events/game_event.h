#pragma once

#include "engine/base/event.h"

namespace Core {

/// A notification that its publisher holds as a public field. Listen through a `GameSubscribeAggregator`.
template <typename... Args>
using GameEvent = Engine::Event<Args...>;

using GameEventBase = Engine::EventBase;

} // namespace Core
