#pragma once

#include "core/managers/base_manager.h"
#include "core/pools/scenic_objects_pool.h"
#include "engine/scene/object.h"

#include <map>

namespace Core {

/// The application's pools, by id.
class PoolManager : public BaseManager {
public:
    ScenicObjectsPool& CreatePool(const std::string& id, ScenicPoolSettings settings);
    ScenicObjectsPool& GetPool(std::string_view id) const;
    bool ExistPool(std::string_view id) const { return _pools.contains(id); }

    /// The component `T` of an instance from that pool.
    template <typename T>
    T& GetItemFromPool(std::string_view id) const {
        Engine::Object& item = GetPool(id).GetItem();
        T* component = item.FindComponent<T>();
        if (component == nullptr) {
            RefuseItem(id, item, typeid(T));
        }
        return *component;
    }

    /// These two destroy free instances only. An unknown id is ignored.
    void ClearAllPools();
    void ClearPoolWithId(std::string_view id);
    /// Also forgets the pools. An instance that is out can still be returned.
    void DestroyAllPools();

protected:
    void Init() override {}
    void Uninit() override { DestroyAllPools(); }

private:
    [[noreturn]] void RefuseItem(std::string_view id, Engine::Object& item, const std::type_info& wanted) const;

    std::map<std::string, std::shared_ptr<ScenicObjectsPool>, std::less<>> _pools;
};

} // namespace Core
