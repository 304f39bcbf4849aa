#pragma once

#include "engine/base/routine.h"
#include "engine/scene/component.h"

#include <string_view>

namespace Core {

/// Hosts the few routines that must outlive the game's scheduler, such as the soft restart. The engine runs them.
class DebugCoroutineProcessor final : public Engine::Component {
public:
    static constexpr std::string_view Name = "-DebugCoroutineProcessor";

    static DebugCoroutineProcessor& Instance();

    void StartCoroutine(Engine::Routine routine);
};

} // namespace Core
