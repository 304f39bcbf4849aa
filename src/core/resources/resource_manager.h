#pragma once

#include "core/managers/base_manager.h"
#include "engine/assets/assets.h"

#include <map>
#include <set>

namespace Core {

class ResourceSystemException : public Engine::Exception {
public:
    using Exception::Exception;
};

/// On whose behalf assets are held, such as the interface or the scene.
struct ResourceOwner {
    std::string Id;

    auto operator<=>(const ResourceOwner&) const = default;
};

/// Keeps assets in memory by name. They are loaded in batches for an owner, taken at once by anyone afterwards, and
/// dropped when their last owner is unloaded.
class ResourceManager : public BaseManager {
public:
    /// If any of the assets fails, the routine throws naming all that failed, and none is kept.
    template <typename T>
    Engine::Routine PreloadResourcesAsync(std::vector<std::string> names, ResourceOwner owner) {
        return Preload(std::move(names), std::move(owner), typeid(T*),
                       [](std::string_view name) -> Engine::Asset<void> { return Engine::Assets::Load<T>(name); });
    }

    /// `T` may be only declared.
    template <typename T>
    Engine::Asset<T> LoadResourcePreloaded(std::string_view name) const {
        return std::static_pointer_cast<const T>(Find(name, typeid(T*)));
    }

    void UnloadForOwner(const ResourceOwner& owner);

protected:
    void Init() override {}
    void Uninit() override { _resourceHandlers.clear(); }

private:
    struct ResourceHandler {
        Engine::Asset<void> LoadedObject;
        const std::type_info* PointerType = nullptr;
        std::set<ResourceOwner> Owners;
    };

    Engine::Routine Preload(std::vector<std::string> names, ResourceOwner owner, const std::type_info& pointerType,
                            Engine::Assets::Batch::LoadOne load);
    const Engine::Asset<void>& Find(std::string_view name, const std::type_info& pointerType) const;

    std::map<std::string, ResourceHandler, std::less<>> _resourceHandlers;
};

} // namespace Core
