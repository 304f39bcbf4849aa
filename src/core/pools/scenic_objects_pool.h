#pragma once

#include "core/pools/pool_settings.h"
#include "engine/base/math.h"

#include <optional>

namespace Core {

class ScenicPoolableObject;

/// Keeps instances of one template for reuse, last in first out. Make it with `std::make_shared`: each instance that
/// is out keeps its pool alive.
class ScenicObjectsPool : public std::enable_shared_from_this<ScenicObjectsPool> {
public:
    /// How far above the root free instances are parked.
    static constexpr float HideShift = 100000;

    explicit ScenicObjectsPool(ScenicPoolSettings settings);

    const PoolSettings& Settings() const { return _settings; }
    int FreeItemsCount() const { return static_cast<int>(_freeItems.size()); }

    /// A free or a new instance, still under the root: the caller places it.
    Engine::Object& GetItem();
    void DisposeItem(Engine::Object& item);
    /// Adds a free instance.
    void Extend();
    /// Destroys the free instances; those in use are not touched.
    void ClearFromFreeItems();

private:
    struct InitRectTransformSettings {
        Engine::Vector2 AnchorMin, AnchorMax, OffsetMin, OffsetMax;
    };

    ScenicPoolableObject& Create();
    void HandleDispose(ScenicPoolableObject& item);
    void MoveItemToPool(Engine::Object& item) const;

    ScenicPoolSettings _settings;
    std::vector<Engine::Handle<ScenicPoolableObject>> _freeItems;
    std::optional<InitRectTransformSettings> _initRectTransformSettings;
};

} // namespace Core
