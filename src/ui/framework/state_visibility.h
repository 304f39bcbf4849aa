#pragma once

#include "engine/scene/object.h"

namespace Ui {

/// For a component's fields: an object that shows in one state only.
template <typename State>
struct StateVisibility {
    void Apply(const State& state) const { Target->SetActive(state == Key); }

    State Key{};
    Engine::Handle<Engine::Object> Target;

    NERILO_RECORD(StateVisibility, Key, Target)
};

} // namespace Ui
