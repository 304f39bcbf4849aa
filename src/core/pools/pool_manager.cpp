/*
 * Maps ids to shared pools and turns a missing or duplicate id into an exception where a pool must
 * be found or made.
 */
#include "core/pools/pool_manager.h"

#include "core/pools/pool_exceptions.h"

namespace Core {

ScenicObjectsPool& PoolManager::CreatePool(const std::string& id, ScenicPoolSettings settings) {
    if (ExistPool(id)) {
        throw PoolManagerException("Pool with id {} already registered", id);
    }
    // Made as a shared_ptr because the pool calls shared_from_this when it hands out an instance.
    return *_pools.emplace(id, std::make_shared<ScenicObjectsPool>(std::move(settings))).first->second;
}

ScenicObjectsPool& PoolManager::GetPool(std::string_view id) const {
    const auto entry = _pools.find(id);
    if (entry == _pools.end()) {
        throw PoolManagerException("Missing pool with id: {} in PoolManager", id);
    }
    return *entry->second;
}

void PoolManager::ClearAllPools() {
    for (const auto& [id, pool] : _pools) {
        pool->ClearFromFreeItems();
    }
}

void PoolManager::ClearPoolWithId(std::string_view id) {
    if (ExistPool(id)) {
        GetPool(id).ClearFromFreeItems();
    }
}

void PoolManager::DestroyAllPools() {
    // Comes first because a pool has no destructor that destroys its free instances.
    ClearAllPools();
    _pools.clear();
}

void PoolManager::RefuseItem(std::string_view id, Engine::Object& item, const std::type_info& wanted) const {
    // The instance was already taken out by GetItemFromPool, so it goes back before the throw; the
    // caller never gets a reference to return it by.
    GetPool(id).DisposeItem(item);
    throw PoolException("Pool cast exception. Pool with id {} isn't pool of type {} and it's real type is {}", id,
                        Engine::ShortName(wanted), item.Name());
}

} // namespace Core
