#pragma once

#include "engine/base/routine.h"
#include "engine/scene/object.h"

namespace Engine {

enum class LoadSceneMode { Single, Additive };

/// A scene load or unload under way.
class SceneOperation : public AsyncOperation {
public:
    bool IsDone() const override { return Done; }

    bool Done = false;
    /// Why it failed; nothing was loaded or unloaded then.
    std::exception_ptr Error;
};

/// The loaded scenes (scenes/NAME.json) and their root objects.
namespace Scenes {

/// Loads at once. `Single` first destroys every object that does not survive scene loads.
void Load(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);

/// Loads over the next frames; the objects' `OnCreated` have run when it is done.
std::shared_ptr<SceneOperation> LoadAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
std::shared_ptr<SceneOperation> UnloadAsync(std::string name);

bool IsLoaded(std::string_view name);

/// The scene that new root objects belong to.
const std::string& ActiveScene();
void SetActiveScene(const std::string& name);

/// Lets the object's root, and all below it, survive scene loads.
void KeepAcrossLoads(Object& object);

std::vector<Object*> Roots();

/// The first active object of that name, or with that tag. Null if none.
Object* FindByName(std::string_view name);
Object* FindByTag(std::string_view tag);

template <typename T>
std::vector<T*> FindAllOfType(bool includeInactive = false) {
    std::vector<T*> found;
    for (const Object* root : Roots()) {
        if (includeInactive || root->IsActiveSelf()) {
            const auto components = root->FindComponentsInChildren<T>(includeInactive);
            found.insert(found.end(), components.begin(), components.end());
        }
    }
    return found;
}

/// Null if none.
template <typename T>
T* FindOfType(bool includeInactive = false) {
    const auto found = FindAllOfType<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
}

void Reset();

} // namespace Scenes
} // namespace Engine
