/*
 * Finds the mark on an object and announces its return through OnDispose, to which the pool
 * listens.
 */
#include "core/pools/scenic_poolable_object.h"

#include "core/pools/pool_exceptions.h"
#include "engine/scene/object.h"

namespace Core {

void ScenicPoolableObject::DisposeAny(Engine::Object& target) {
    auto* marker = target.FindComponent<ScenicPoolableObject>();
    if (marker == nullptr) {
        throw PoolException("Scenic object dispose exception. Item {} of type {} doesn't have PoolableObject "
                            "component, but it have to be poolable in ScenicObjectsPool",
                            target.Name(), Engine::ShortName(typeid(target)));
    }
    marker->Dispose();
}

void ScenicPoolableObject::Dispose() {
    // Runs before the pool moves or destroys the instance. It runs on a repeated Dispose too, so
    // overrides must bear that.
    PreDispose();
    OnDispose.Invoke(*this);
}

} // namespace Core
