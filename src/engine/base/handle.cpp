/*
 * Throws for `Handle`, telling a destroyed target from a reference never set.
 */
#include "engine/base/handle.h"

#include "engine/base/exception.h"

namespace Engine {

void ThrowEmptyHandle(bool destroyed) {
    throw Exception(destroyed ? "An object was used after it was destroyed" : "An empty reference was used");
}

} // namespace Engine
