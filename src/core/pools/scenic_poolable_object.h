#pragma once

#include "core/events/game_event.h"
#include "engine/scene/component.h"

namespace Core {

/// The mark on every pooled instance, through which it goes back to its pool. A template may carry a subclass to
/// hear of both moves; otherwise the pool adds a plain one.
class ScenicPoolableObject : public Engine::Component {
public:
    /// Returns any pooled instance to its pool. One that is there already stays there; an object without the mark
    /// throws a `PoolException`.
    static void DisposeAny(Engine::Object& target);

    void Use() { PreUse(); }
    void Dispose();

    GameEvent<ScenicPoolableObject&> OnDispose;

protected:
    virtual void PreUse() {}
    virtual void PreDispose() {}

    NERILO_FIELDS(ScenicPoolableObject, Engine::Component)
};

} // namespace Core
