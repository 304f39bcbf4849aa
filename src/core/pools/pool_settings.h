#pragma once

#include "engine/assets/assets.h"
#include "engine/assets/fields.h"
#include "engine/base/handle.h"

namespace Engine {
class Object;
class Template;
} // namespace Engine

namespace Core {

struct PoolSettings {
    /// How many instances are made with the pool.
    int PreloadCount = 0;
    /// False destroys a returned instance instead of keeping it.
    bool Pooling = true;

    NERILO_RECORD(PoolSettings, PreloadCount, Pooling)
};

struct ScenicPoolSettings : PoolSettings {
    Engine::Asset<Engine::Template> Context;
    /// Where the free instances are parked.
    Engine::Handle<Engine::Object> Root;
};

} // namespace Core
