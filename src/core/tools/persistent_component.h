#pragma once

#include "engine/scene/scenes.h"

namespace Core {

/// The one `T` of the process. If the scenes hold none, it is made on a new object that survives scene loads.
template <typename T>
T& PersistentComponent(std::string_view objectName) {
    static Engine::Handle<T> instance;
    if (!instance) {
        instance = Engine::Scenes::FindOfType<T>();
    }
    if (!instance) {
        Engine::Object& object = Engine::Object::Create(std::string(objectName));
        Engine::Scenes::KeepAcrossLoads(object);
        instance = &object.AddComponent<T>();
    }
    return *instance;
}

} // namespace Core
